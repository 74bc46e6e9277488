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
    const float start = gain;
    const bool moving = gain != targetGain;

    for (int ch = 0; ch < buffer.getNumChannels(); ++ch)
    {
        float* data = buffer.getWritePointer (ch);
        float peak = 0.0f;
        bool faulty = false;
        float g = start;

        // Branch-free, so the loop vectorises: a non-finite sample is replaced, not skipped.
        for (int i = 0; i < numSamples; ++i)
        {
            if (moving)
                g += (targetGain - g) * coefficient;

            const float x = data[i] * g;
            const bool finite = std::isfinite (x);
            faulty |= ! finite;
            const float y = finite ? 1.25f * fastTanh (0.8f * x) : 0.0f;
            data[i] = y;
            peak = std::max (peak, std::abs (y));
        }

        report.faulty |= faulty;

        if (ch < 2)
            report.peak[ch] = peak;

        if (ch == 0)
            gain = g;
    }

    // Settled within a millionth: the level is on its target from here on.
    if (moving && std::abs (gain - targetGain) <= 1.0e-6f * targetGain)
        gain = targetGain;

    return report;
}
} // namespace glimmra
