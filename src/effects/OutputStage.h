#pragma once

#include "dsp/DcBlocker.h"

#include <juce_audio_basics/juce_audio_basics.h>

#include <array>
#include <cmath>

namespace glimmra
{
/** What the output stage saw in one block. */
struct OutputReport
{
    bool faulty = false;          ///< a sample was NaN or infinite (it was replaced by 0)
    float peak[2] { 0.0f, 0.0f }; ///< peak |y| of channels 0 and 1 after the ceiling
};

/** The last stage of every block: the output level, then a gentle ceiling
    y = 1.25 tanh (0.8 x), unity gain for small signals and never beyond +-1.25, then a DC blocker
    at 4 Hz. The blocker takes off what the mix leaves (an envelope that cuts a low note short, the
    effects' lowest modes) and what the ceiling itself makes when it flattens one side of a lopsided
    wave more than the other. A non-finite sample becomes 0 and marks the block as faulty. The
    level follows its setting through a 5 ms smoother; the first block after prepare() or jump()
    starts on it. */
class OutputStage
{
public:
    void prepare (double sampleRate) noexcept
    {
        coefficient = 1.0 - std::exp (-1.0 / (0.005 * sampleRate));
        dcPole = DcBlocker::poleFor (kDcBlockerHz, sampleRate);
        primed = false;
        dc.fill ({});
    }

    /** The next block starts on its level instead of moving towards it, and from a clear blocker. */
    void jump() noexcept
    {
        primed = false;
        dc.fill ({});
    }

    OutputReport process (juce::AudioBuffer<float>& buffer, int numSamples, float outDb) noexcept;

    static constexpr float kLimit = 1.25f; ///< the ceiling: no sample goes beyond +-kLimit

private:
    static constexpr double kDcBlockerHz = 4.0;

    double coefficient = 1.0, gain = 1.0, targetGain = 1.0;
    std::array<DcBlocker, 2> dc;
    float dcPole = 0.9995f;
    float lastDb = 0.0f;
    bool primed = false;
};
} // namespace glimmra
