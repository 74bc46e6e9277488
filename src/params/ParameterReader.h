#pragma once

#include "params/ParameterIds.h"

#include <juce_audio_processors/juce_audio_processors.h>

#include <array>
#include <atomic>

namespace glimmra
{
/** Lock-free access to the current real-unit value of every parameter, for the audio thread.

    This is the only way the audio path reads parameters, and every read is a value the
    parameter can hold: a stored value outside the parameter's range is clamped to it, and NaN
    reads as the parameter's default. Whatever a host, a state or a preset managed to write, no
    stage ever sees a non-finite or out-of-range control. The atomics, ranges and defaults are
    fetched once, at construction; a read is one relaxed load and two comparisons. */
class ParameterReader
{
public:
    explicit ParameterReader (juce::AudioProcessorValueTreeState& tree)
    {
        for (std::size_t i = 0; i < kNumParameters; ++i)
        {
            values[i] = tree.getRawParameterValue (kParameterIds[i]);
            jassert (values[i] != nullptr);

            if (const auto* parameter = tree.getParameter (kParameterIds[i]))
            {
                const auto& range = parameter->getNormalisableRange();
                limits[i] = { range.start, range.end, parameter->convertFrom0to1 (parameter->getDefaultValue()) };
            }
        }
    }

    /** Real value: units for floats, item index for choices, 0 or 1 for switches. */
    float operator[] (Param p) const noexcept
    {
        const auto i = static_cast<std::size_t> (p);
        const float value = values[i]->load (std::memory_order_relaxed);
        const auto& limit = limits[i];

        if (value >= limit.lowest && value <= limit.highest)
            return value;

        if (value < limit.lowest)
            return limit.lowest;

        return value > limit.highest ? limit.highest : limit.fallback; // only NaN is left
    }

    /** Switches are on above one half. */
    bool isOn (Param p) const noexcept { return (*this)[p] > 0.5f; }

private:
    struct Limits
    {
        float lowest = 0.0f, highest = 1.0f, fallback = 0.0f;
    };

    std::array<std::atomic<float>*, kNumParameters> values {};
    std::array<Limits, kNumParameters> limits {};
};
} // namespace glimmra
