#pragma once

#include "params/ParameterIds.h"

#include <juce_audio_processors/juce_audio_processors.h>

#include <array>
#include <atomic>

namespace glimmra
{
/** Lock-free access to the current real-unit value of every parameter, for the audio thread.
    The atomics are found by ID once, at construction; reading is one relaxed load. */
class ParameterReader
{
public:
    explicit ParameterReader (juce::AudioProcessorValueTreeState& tree)
    {
        for (std::size_t i = 0; i < kNumParameters; ++i)
        {
            values[i] = tree.getRawParameterValue (kParameterIds[i]);
            jassert (values[i] != nullptr);
        }
    }

    /** Real value: units for floats, item index for choices, 0 or 1 for switches. */
    float operator[] (Param p) const noexcept
    {
        return values[static_cast<std::size_t> (p)]->load (std::memory_order_relaxed);
    }

    /** Switches are on above one half. */
    bool isOn (Param p) const noexcept { return (*this)[p] > 0.5f; }

private:
    std::array<std::atomic<float>*, kNumParameters> values {};
};
} // namespace glimmra
