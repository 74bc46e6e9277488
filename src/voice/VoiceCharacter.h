#pragma once

#include "dsp/Lanes.h"

#include <juce_core/juce_core.h>

#include <array>
#include <cmath>

namespace glimmra
{
/** How far the bridge macro leans each way, and the age it leaves the voices at. */
struct BridgeAmounts
{
    float vintage = 0.0f;      ///< 1 at the far left (1976), 0 from the centre rightwards
    float modern = 0.0f;       ///< 1 at the far right (2026), 0 from the centre leftwards
    float effectiveAge = 0.0f; ///< age pushed up by the vintage side and down by the modern side

    static BridgeAmounts from (float bridge, float age) noexcept
    {
        BridgeAmounts b;
        b.vintage = std::max (0.0f, 1.0f - 2.0f * bridge);
        b.modern = std::max (0.0f, 2.0f * bridge - 1.0f);
        b.effectiveAge = juce::jlimit (0.0f, 1.0f, age + 0.25f * b.vintage - 0.2f * b.modern);
        return b;
    }
};

/** The five component tolerances of one voice card, each in [-1, 1): oscillator 1 tuning,
    oscillator 2 tuning, filter cutoff, envelope timing, output level. They follow from the
    instrument seed and the voice index alone, so a seed always builds the same eight cards. */
using VoiceCard = std::array<float, 5>;

VoiceCard drawVoiceCard (juce::int64 instrumentSeed, int voiceIndex) noexcept;

/** Seed of a voice's drift and breath sequence. */
juce::int64 wanderSeed (juce::int64 instrumentSeed, int voiceIndex) noexcept;

/** The voice's source before its tone stage: the two oscillators crossfaded by mix, their ring
    modulation blended in by ring, and the sub and the noise added; for one float or a vector of
    lanes (each lane as the float). */
template <typename T>
GLIMMRA_LANE_INLINE T mixSources (T mix, T ring, T osc1, T osc2, T subSample, T noise) noexcept
{
    const T mixed = (1.0f - mix) * osc1 + mix * osc2;
    return 0.85f * (mixed + ring * (1.55f * osc1 * osc2 - mixed)) + subSample + noise;
}

/** The voice's tone stage for one block: the 1976 side saturates gently and rolls off the top
    with a one-pole low-pass; the 2026 side adds a touch of cubic edge; the centre passes. */
class ToneShaper
{
public:
    void setBlock (const BridgeAmounts& bridge, double sampleRate) noexcept
    {
        vintage = bridge.vintage > 0.0001f;
        modern = ! vintage && bridge.modern > 0.0001f;

        if (vintage)
        {
            drive = 1.0f + 0.12f * bridge.vintage;
            makeUp = (1.0f + 0.02f * bridge.vintage) / drive;
            const double cutoffHz = 19000.0 - 12500.0 * bridge.vintage;
            pole = (float) std::exp (-juce::MathConstants<double>::twoPi * cutoffHz / sampleRate);
        }

        cubic = 0.1f * bridge.modern;
    }

    /** Shapes one sample of one side; state is that side's low-pass memory. */
    float process (float x, float& state) const noexcept
    {
        if (vintage)
            return shape<vintageMode> (x, state, drive, makeUp, pole, cubic);

        if (modern)
            return shape<modernMode> (x, state, drive, makeUp, pole, cubic);

        return shape<centreMode> (x, state, drive, makeUp, pole, cubic);
    }

    enum Mode : int { centreMode, vintageMode, modernMode };

    /** The stage's arithmetic, written once for one float or a vector of lanes (each lane as the
        float): the 1976 side saturates and low-passes into state; elsewhere the low-pass memory
        follows the signal, and the 2026 side adds its cubic edge. */
    template <Mode mode, typename T>
    static GLIMMRA_LANE_INLINE T shape (T x, T& state, T driveAmount, T makeUpGain, T lowPassPole, T cubicAmount) noexcept
    {
        if constexpr (mode == vintageMode)
        {
            x = tanhOf (x * driveAmount) * makeUpGain;
            state = x * (1.0f - lowPassPole) + state * lowPassPole;
            return state;
        }

        state = x;

        if constexpr (mode == modernMode)
            return (x + cubicAmount * x * x * x) / (1.0f + cubicAmount);

        return x;
    }

    /** The mode this block's settings select. */
    Mode mode() const noexcept { return vintage ? vintageMode : (modern ? modernMode : centreMode); }

    /** The block's amounts, as shape() takes them. */
    struct Amounts
    {
        float drive, makeUp, pole, cubic;
    };

    Amounts amounts() const noexcept { return { drive, makeUp, pole, cubic }; }

private:
    static float tanhOf (float x) noexcept { return std::tanh (x); }

    static GLIMMRA_LANE_INLINE lanes::Float8 tanhOf (lanes::Float8 x) noexcept
    {
        for (int k = 0; k < lanes::kWidth; ++k)
            x[k] = std::tanh (x[k]);

        return x;
    }

    bool vintage = false, modern = false;
    float drive = 1.0f, makeUp = 1.0f, pole = 0.0f, cubic = 0.0f;
};
} // namespace glimmra
