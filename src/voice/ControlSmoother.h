#pragma once

#include "voice/VoiceParams.h"

#include <array>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <type_traits>

namespace glimmra
{
/** Moves the voices' continuous controls towards the values the parameters ask for, one step
    per control tick, so that a fast automation ramp or a jump of a level, a mix or a depth does
    not reach the voices as a step. Levels, mixes and depths follow with a 5 ms time constant; the
    cutoff knob follows in semitones with 10 ms. Switches, choices and times pass straight on. */
class ControlSmoother
{
public:
    /** The per-tick factors for a control period of periodSamples at sampleRate. */
    void prepare (double sampleRate, int periodSamples) noexcept
    {
        levelPole = (float) std::exp (-periodSamples / (0.005 * sampleRate));
        cutoffFactor = (float) (1.0 - std::exp (-periodSamples / (0.010 * sampleRate)));
        primed = false;
    }

    /** The next tick puts every control straight on its target (a new patch, a reset). */
    void jumpNextTick() noexcept { primed = false; }

    /** One tick: writes targets into voices, every smoothed field one step closer to its target
        and everything else as it is, except the just-intonation table, which is left alone. */
    void tick (const VoiceParams& targets, VoiceParams& voices) noexcept
    {
        const std::array<float, kSmoothed.size()> previous = read (voices);
        copyAllButNoteCents (targets, voices);

        const float targetCutoffSemitones = semitonesOf (targets.cutoffHz);

        if (! primed)
        {
            cutoffSemitones = targetCutoffSemitones;
            smoothedCutoffHz = targets.cutoffHz;
            primed = true;
            return;
        }

        for (size_t i = 0; i < kSmoothed.size(); ++i)
        {
            const float target = targets.*kSmoothed[i];
            voices.*kSmoothed[i] = target + (previous[i] - target) * levelPole; // settles exactly on the target
        }

        if (cutoffSemitones != targetCutoffSemitones)
        {
            cutoffSemitones += (targetCutoffSemitones - cutoffSemitones) * cutoffFactor;

            if (std::abs (cutoffSemitones - targetCutoffSemitones) < 1.0e-4f)
                cutoffSemitones = targetCutoffSemitones;

            smoothedCutoffHz = cutoffSemitones == targetCutoffSemitones ? targets.cutoffHz
                                                                        : 440.0f * std::exp2 ((cutoffSemitones - 69.0f) / 12.0f);
        }
        else
        {
            smoothedCutoffHz = targets.cutoffHz;
        }

        voices.cutoffHz = smoothedCutoffHz;
    }

private:
    /** The fields that follow through the smoother. */
    static constexpr std::array<float VoiceParams::*, 25> kSmoothed {
        &VoiceParams::osc1Shape,    &VoiceParams::osc2Shape,       &VoiceParams::osc2FineCents,
        &VoiceParams::oscMix,       &VoiceParams::subLevel,        &VoiceParams::noiseLevel,
        &VoiceParams::pulseWidth,   &VoiceParams::ringMod,         &VoiceParams::crossMod,
        &VoiceParams::unisonDetune, &VoiceParams::stereoWidth,     &VoiceParams::resonance,
        &VoiceParams::filterEnvAmount, &VoiceParams::filterDrive,  &VoiceParams::keyTrack,
        &VoiceParams::velocityToFilter, &VoiceParams::lfoToPitch,  &VoiceParams::lfoToCutoff,
        &VoiceParams::breathAmount, &VoiceParams::bridge,       &VoiceParams::age,
        &VoiceParams::wheelToVibrato, &VoiceParams::wheelToCutoff, &VoiceParams::pressureToCutoff,
        &VoiceParams::pressureToVibrato
    };

    /** The record is plain data: the bytes before and after the just-intonation table. */
    static void copyAllButNoteCents (const VoiceParams& from, VoiceParams& to) noexcept
    {
        static_assert (std::is_trivially_copyable_v<VoiceParams> && std::is_standard_layout_v<VoiceParams>);
        constexpr size_t tableStart = offsetof (VoiceParams, noteCents);
        constexpr size_t tableEnd = tableStart + sizeof (VoiceParams::noteCents);
        const auto* source = reinterpret_cast<const unsigned char*> (&from);
        auto* destination = reinterpret_cast<unsigned char*> (&to);
        std::memcpy (destination, source, tableStart);
        std::memcpy (destination + tableEnd, source + tableEnd, sizeof (VoiceParams) - tableEnd);
    }

    static std::array<float, kSmoothed.size()> read (const VoiceParams& v) noexcept
    {
        std::array<float, kSmoothed.size()> values {};

        for (size_t i = 0; i < kSmoothed.size(); ++i)
            values[i] = v.*kSmoothed[i];

        return values;
    }

    /** MIDI-style semitones of a frequency, cached for the last frequency asked. */
    float semitonesOf (float hz) noexcept
    {
        if (hz != lastHz)
        {
            lastHz = hz;
            lastSemitones = 69.0f + 12.0f * std::log2 (std::max (hz, 1.0f) / 440.0f);
        }

        return lastSemitones;
    }

    float levelPole = 0.0f, cutoffFactor = 1.0f;
    float cutoffSemitones = 0.0f, smoothedCutoffHz = defaultOf (Param::cutoff);
    float lastHz = -1.0f, lastSemitones = 0.0f;
    bool primed = false;
};
} // namespace glimmra
