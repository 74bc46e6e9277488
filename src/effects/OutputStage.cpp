#include "effects/OutputStage.h"

#include "effects/FastTanh.h"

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
        const auto ceiling = [&faulty, &peak] (float x) noexcept
        {
            const bool finite = std::isfinite (x);
            faulty |= ! finite;
            const float y = finite ? 1.25f * fastTanh (0.8f * x) : 0.0f;
            peak = std::max (peak, std::abs (y));
            return y;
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
