#pragma once

#include <juce_core/juce_core.h>

#include <cmath>

namespace glimmra
{
/** Samples between two control ticks at a sample rate: 32 at 48 kHz, the same span of time
    (two thirds of a millisecond) at other rates, and at least one sample. The voices compute
    their modulation and the mojo circuit its settings on this grid. */
inline int controlPeriodFor (double sampleRate) noexcept
{
    return juce::jmax (1, (int) std::lround (sampleRate * (32.0 / 48000.0)));
}
} // namespace glimmra
