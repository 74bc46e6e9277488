#include "effects/OutputStage.h"

#include "effects/FastTanh.h"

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
        bool faulty = false;

        // Branch-free, so the loop vectorises: a non-finite sample is replaced, not skipped.
        for (int i = 0; i < numSamples; ++i)
        {
            const float x = data[i] * gain;
            const bool finite = std::isfinite (x);
            faulty |= ! finite;
            const float y = finite ? 1.25f * fastTanh (0.8f * x) : 0.0f;
            data[i] = y;
            peak = std::max (peak, std::abs (y));
        }

        report.faulty |= faulty;

        if (ch < 2)
            report.peak[ch] = peak;
    }

    return report;
}
} // namespace glimmra
