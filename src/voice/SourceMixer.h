#pragma once

#include "voice/VoiceCharacter.h"
#include "voice/VoiceLadder.h"

namespace glimmra
{
/** One sample of each part of a side's source, as the mix takes them. */
template <typename T>
struct SourceSample
{
    T osc1, osc2, sub, noise;
};

/** One side of a voice's source stage, in one lane (T = float) or in a vector of lanes: the mix,
    ring and sub levels on their ramps, the tone stage's amounts and memory, and the side's filter.
    The voice hands it to the loop and takes it back (GlimmraVoice::mixerSide()). */
template <typename T>
struct MixerSide
{
    T mix, mixStep, ring, ringStep, subGain, subStep;
    T toneState, toneDrive, toneMakeUp, tonePole, toneCubic;
    VoiceLadder::Lane<T> filter;
};

/** The settings that choose the source loop's kernel: they must be the same in every lane. */
struct MixerKernel
{
    ToneShaper::Mode toneMode = ToneShaper::centreMode;
    VoiceLadder::Taps taps = VoiceLadder::allTaps;
    bool clean = false;

    bool operator== (const MixerKernel& o) const noexcept { return toneMode == o.toneMode && taps == o.taps && clean == o.clean; }
    bool operator!= (const MixerKernel& o) const noexcept { return ! (*this == o); }
};

/** The source's loop, written once for one voice alone (T = float, one set per side) and for
    several voices side by side (T a vector of lanes, each lane a side of a voice): sample by
    sample and set by set, the levels step along their ramps, the oscillators' samples
    (source.at (set, sample)) are mixed, shaped by the tone stage and filtered, and sink.put (set,
    sample, y) takes each result. The sets run in the same loop, so that each one's filter waits
    on its previous sample while the others' work fills the wait. */
template <ToneShaper::Mode toneMode, VoiceLadder::Taps taps, bool clean, int sets, typename T, typename Source, typename Sink>
GLIMMRA_LANE_INLINE void mixShapeAndFilter (MixerSide<T>* sides, Source& source, Sink& sink, int n) noexcept
{
    const VoiceLadder::SaturationPair* lookup = VoiceLadder::saturationPairs.data();

    for (int j = 0; j < n; ++j)
    {
        for (int s = 0; s < sets; ++s)
        {
            auto& x = sides[s];
            x.mix += x.mixStep;
            x.ring += x.ringStep;
            x.subGain += x.subStep;

            const SourceSample<T> in = source.at (s, j);
            const T mixed = mixSources (x.mix, x.ring, in.osc1, in.osc2, in.sub * x.subGain, in.noise);
            const T shaped = ToneShaper::shape<toneMode> (mixed, x.toneState, x.toneDrive, x.toneMakeUp, x.tonePole, x.toneCubic);
            sink.put (s, j, x.filter.template tick<taps, clean> (lookup, shaped));
        }
    }
}

/** Runs mixShapeAndFilter with the kernel chosen for settings: run.template go<toneMode, taps,
    clean>() is called, a plain chain of switches that inlines into the caller. */
template <ToneShaper::Mode toneMode, VoiceLadder::Taps taps, typename Run>
GLIMMRA_LANE_INLINE void withMixerKernel (bool clean, Run& run) noexcept
{
    if (clean)
        run.template go<toneMode, taps, true>();
    else
        run.template go<toneMode, taps, false>();
}

template <ToneShaper::Mode toneMode, typename Run>
GLIMMRA_LANE_INLINE void withMixerKernel (VoiceLadder::Taps taps, bool clean, Run& run) noexcept
{
    switch (taps)
    {
        case VoiceLadder::tapE: withMixerKernel<toneMode, VoiceLadder::tapE> (clean, run); break;
        case VoiceLadder::tapC: withMixerKernel<toneMode, VoiceLadder::tapC> (clean, run); break;
        case VoiceLadder::tapsCD: withMixerKernel<toneMode, VoiceLadder::tapsCD> (clean, run); break;
        case VoiceLadder::tapsABC: withMixerKernel<toneMode, VoiceLadder::tapsABC> (clean, run); break;
        case VoiceLadder::allTaps:
        default: withMixerKernel<toneMode, VoiceLadder::allTaps> (clean, run); break;
    }
}

template <typename Run>
GLIMMRA_LANE_INLINE void withMixerKernel (const MixerKernel& settings, Run& run) noexcept
{
    if (settings.toneMode == ToneShaper::vintageMode)
        withMixerKernel<ToneShaper::vintageMode> (settings.taps, settings.clean, run);
    else if (settings.toneMode == ToneShaper::modernMode)
        withMixerKernel<ToneShaper::modernMode> (settings.taps, settings.clean, run);
    else
        withMixerKernel<ToneShaper::centreMode> (settings.taps, settings.clean, run);
}
} // namespace glimmra
