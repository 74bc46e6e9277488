#include "effects/OutputStage.h"

#include <cmath>

namespace glimmra
{
OutputReport applyOutputStage (juce::AudioBuffer<float>& buffer, int numSamples, float outDb) noexcept
{
    OutputReport report;
    const float gain = std::pow (10.0f, outDb / 20.0f);

    for (int ch = 0; ch < buffer.getNumChannels(); ++ch)
    {
        float* data = buffer.getWritePointer (ch);
        float peak = 0.0f;

        for (int i = 0; i < numSamples; ++i)
        {
            const float x = data[i] * gain;

            if (! std::isfinite (x))
            {
                data[i] = 0.0f;
                report.faulty = true;
                continue;
            }

            const float y = 1.25f * std::tanh (0.8f * x);
            data[i] = y;
            peak = std::max (peak, std::abs (y));
        }

        if (ch < 2)
            report.peak[ch] = peak;
    }

    return report;
}
} // namespace glimmra
