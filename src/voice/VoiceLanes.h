#pragma once

#include <juce_audio_basics/juce_audio_basics.h>

namespace glimmra
{
class GlimmraVoice;

/** The one-pass source of several voices (both oscillators and the sub, the mix, ring and sub
    levels, the tone stage and the ladder filter) computed side by side, one voice per AVX2 lane.
    Each lane does what the voice's own one-pass loop does, operation for operation, so the
    samples are the same bit for bit; the filters' feedback loops, which wait on their previous
    sample, then wait together instead of one after another. */
class VoiceLanes
{
public:
    static constexpr int kMaxVoices = 8;

    /** Makes the one-pass source of numSamples for each of the count voices (each at the start
        of a span for which canRenderInOnePass() holds), as renderSource() would, and returns
        true; or returns false having changed nothing, where the wide lanes are not available or
        the voices' shared settings (waveforms, tone stage, filter response) differ. */
    static bool renderOnePass (GlimmraVoice* const* voices, int count, int numSamples) noexcept;

    /** Makes the sub oscillator's samples of numSamples for each of the count voices (each at the
        start of a span that will take the stage-by-stage source, not gliding, its sub steady) side
        by side, into the row the voice's oscillator section reads them from, and returns true; the
        voices' own oscillator sections then leave their subs alone for this span. Or returns false
        having changed nothing, where the wide lanes are not available, there are fewer than two
        voices or their subs' waveforms differ. */
    static bool renderSubs (GlimmraVoice* const* voices, int count, int numSamples) noexcept;

    /** Filters both channels of each of the count voices (their sources made by
        renderSourceBeforeFilter()), eight channels side by side, as filterSource() would, and
        returns true; or returns false having changed nothing, where the wide lanes are not
        available, there are fewer than two voices or their filter responses differ. */
    static bool filterStereo (GlimmraVoice* const* voices, int count, int numSamples) noexcept;

    /** Adds each of the count voices' spans to a stereo output (at startSample) through its
        amplifier (envelope, level ramp and DC blockers), voice after voice in the order given,
        as applyAmplifierAndMix() would, and returns true; or returns false having changed
        nothing, where the wide lanes are not available, there are fewer than two voices, the
        output is not stereo, or a voice is in the crossfade of a steal. */
    static bool mixAmplified (GlimmraVoice* const* voices, int count, juce::AudioBuffer<float>& output, int startSample,
                              int numSamples) noexcept;

private:
    struct Kernels;
};
} // namespace glimmra
