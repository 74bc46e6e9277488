#pragma once

#include <juce_audio_basics/juce_audio_basics.h>

namespace glimmra
{
class GlimmraVoice;

/** The sources of several voices made side by side, in the wide lanes (AVX2 or NEON): the same
    loop as a voice's own, which mixes the oscillators' samples, shapes them in the tone stage and
    filters them, with one voice's side in each lane. Each lane does what the voice's own loop
    does, operation for operation, so the samples are the same bit for bit; the filters' feedback
    loops, which wait on their previous sample, then wait together instead of one after another. */
class VoiceLanes
{
public:
    static constexpr int kMaxVoices = 8;

    /** Makes the source of numSamples for each of the count voices (each at the start of a span
        for which drawsFromCursors() holds), one voice per lane, its oscillators drawn from their
        cursors, as renderSource() would, and returns true; or returns false having changed
        nothing, where the wide lanes are not available or the voices' shared settings
        (waveforms, tone stage, filter response) differ. */
    static bool renderFromCursors (GlimmraVoice* const* voices, int count, int numSamples) noexcept;

    /** Makes the sub oscillator's samples of numSamples for each of the count voices (each at the
        start of a span that will make oscillator rows, not gliding, its sub steady) side by side,
        into the row the voice's oscillator section reads them from, and returns true; the
        voices' own oscillator sections then leave their subs alone for this span. Or returns false
        having changed nothing, where the wide lanes are not available, there are fewer than two
        voices or their subs' waveforms differ. */
    static bool renderSubs (GlimmraVoice* const* voices, int count, int numSamples) noexcept;

    /** Mixes and filters both sides of each of the count voices from the oscillator rows that
        makeOscillatorRows() made, eight sides side by side, as mixAndFilterRows() would, and
        returns true; or returns false having changed nothing, where the wide lanes are not
        available, there are fewer than two voices or their tone stages or filter responses
        differ. */
    static bool mixAndFilterRows (GlimmraVoice* const* voices, int count, int numSamples) noexcept;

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
