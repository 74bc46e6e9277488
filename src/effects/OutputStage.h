#pragma once

#include <juce_audio_basics/juce_audio_basics.h>

namespace glimmra
{
/** What the output stage saw in one block. */
struct OutputReport
{
    bool faulty = false;          ///< a sample was NaN or infinite (it was replaced by 0)
    float peak[2] { 0.0f, 0.0f }; ///< peak |y| of channels 0 and 1 after the ceiling
};

/** The last stage of every block: the output level, then a gentle ceiling
    y = 1.25 tanh (0.8 x), unity gain for small signals and never beyond +-1.25.
    A non-finite sample becomes 0 and marks the block as faulty. */
OutputReport applyOutputStage (juce::AudioBuffer<float>& buffer, int numSamples, float outDb) noexcept;
} // namespace glimmra
