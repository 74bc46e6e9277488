#include "effects/OutputStage.h"

#include "effects/FastTanh.h"

#include <algorithm>
#include <cmath>

namespace glimmra
{
OutputReport OutputStage::process (juce::AudioBuffer<float>& buffer, int numSamples, float outDb) noexcept
{
    OutputReport report;

    if (! primed || outDb != lastDb)
    {
        lastDb = outDb;
        targetGain = std::pow (10.0f, outDb / 20.0f);
    }

    if (! primed)
    {
        gain = targetGain;
        primed = true;
    }

    // The level moves sample by sample only while it is on its way; at rest the loop is plain.
    // In double precision: a float one-pole stalls a few millionths short of its target.
    const double start = gain, pole = 1.0 - coefficient;
    const bool moving = gain != targetGain;

    for (int ch = 0; ch < buffer.getNumChannels(); ++ch)
    {
        float* data = buffer.getWritePointer (ch);
        float peak = 0.0f;
        bool faulty = false;
        double g = start;

        // Branch-free, so the loop vectorises: a non-finite sample is replaced, not skipped.
        const auto ceiling = [&faulty] (float x) noexcept
        {
            const bool finite = std::isfinite (x);
            faulty |= ! finite;
            return finite ? kLimit * fastTanh (0.8f * x) : 0.0f;
        };

        if (moving)
        {
            for (int i = 0; i < numSamples; ++i)
            {
                g = targetGain + (g - targetGain) * pole;
                data[i] = ceiling (data[i] * (float) g);
            }
        }
        else
        {
            const auto level = (float) g;

            for (int i = 0; i < numSamples; ++i)
                data[i] = ceiling (data[i] * level);
        }

        // The blocker's pass: it moves a wave by no more than the mean it takes off, and a
        // wave that sat at the ceiling for seconds on end cannot step beyond it either.
        if (ch < 2)
        {
            auto blocker = dc[(size_t) ch];

            for (int i = 0; i < numSamples; ++i)
            {
                const float y = std::clamp (blocker.process (data[i], dcPole), -kLimit, kLimit);
                peak = std::max (peak, std::abs (y));
                data[i] = y;
            }

            dc[(size_t) ch] = blocker;
        }
        else
        {
            for (int i = 0; i < numSamples; ++i)
                peak = std::max (peak, std::abs (data[i]));
        }

        report.faulty |= faulty;

        if (ch < 2)
            report.peak[ch] = peak;

        if (ch == 0)
            gain = g;
    }

    // Within a billionth of its target the level is on it, and the loop goes back to plain.
    if (moving && std::abs (gain - targetGain) <= 1.0e-9 * targetGain)
        gain = targetGain;

    return report;
}
} // namespace glimmra
