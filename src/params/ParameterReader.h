#pragma once

#include "params/ParameterIds.h"

#include <array>
#include <atomic>
#include <cstddef>

namespace glimmra
{
/** Lock-free access to the current real-unit value of every parameter, for the audio thread.

    This is the only way the audio path reads parameters, and every read is a value the
    parameter can hold: a stored value outside the parameter's range is clamped to it, and NaN
    reads as the parameter's default. Whatever a host, a state or a preset managed to write, no
    stage ever sees a non-finite or out-of-range control. The atomics, ranges and defaults are
    given once, at construction (the plug-in takes them from its parameter tree, see
    plugin/ParameterBinding.h); a read is one relaxed load and two comparisons. Free of the
    framework, so the engine and its tests can read parameters without a plug-in. */
class ParameterReader
{
public:
    /** A parameter's range in real units and the value NaN reads as. */
    struct Limits
    {
        float lowest = 0.0f, highest = 1.0f, fallback = 0.0f;
    };

    /** Where each parameter's real value is kept, by host index: the plug-in's parameter tree, or
        a test's own row of values. */
    using Values = std::array<const std::atomic<float>*, kNumParameters>;
    using LimitRow = std::array<Limits, kNumParameters>;

    /** Every value must stay alive, at the same place, as long as the reader is used. */
    ParameterReader (const Values& storedValues, const LimitRow& valueLimits) noexcept
        : values (storedValues), limits (valueLimits)
    {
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
    Values values {};
    LimitRow limits {};
};
} // namespace glimmra
