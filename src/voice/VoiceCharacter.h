#pragma once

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
        {
            x = std::tanh (x * drive) * makeUp;
            state = x * (1.0f - pole) + state * pole;
            return state;
        }

        state = x; // the low-pass memory follows the signal

        if (modern)
            return (x + cubic * x * x * x) / (1.0f + cubic);

        return x;
    }

    /** Whether the stage low-passes, so that each sample depends on the one before. */
    bool hasMemory() const noexcept { return vintage; }

    /** process() of a tone stage that is not on the 1976 side, which keeps no memory between
        samples: the same value, and a loop over it vectorises. */
    float shapeWithoutMemory (float x) const noexcept
    {
        return modern ? (x + cubic * x * x * x) / (1.0f + cubic) : x;
    }

private:
    friend class VoiceLanes;

    bool vintage = false, modern = false;
    float drive = 1.0f, makeUp = 1.0f, pole = 0.0f, cubic = 0.0f;
};
} // namespace glimmra
