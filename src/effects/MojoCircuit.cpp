#include "effects/MojoCircuit.h"

#include <cmath>

namespace glimmra
{
void MojoCircuit::prepare (double sampleRate, int maxBlockSize)
{
    preparedBlockSize = juce::jmax (1, maxBlockSize);

    // One 2x half-band polyphase IIR stage at maximum quality (up: 0.05 transition, -90 dB;
    // down: 0.06 transition, -75 dB), fractional latency allowed.
    oversampler = std::make_unique<juce::dsp::Oversampling<float>> (
        2, 1, juce::dsp::Oversampling<float>::filterHalfBandPolyphaseIIR, true, false);
    oversampler->initProcessing ((size_t) preparedBlockSize);
    oversampler->reset();

    dryDelay.prepare ({ sampleRate, (juce::uint32) preparedBlockSize, 2 });
    dryDelay.setDelay (oversampler->getLatencyInSamples());
    dryDelay.reset();
}

void MojoCircuit::reset() noexcept
{
    if (oversampler != nullptr)
        oversampler->reset();

    dryDelay.reset();
}

int MojoCircuit::getLatencySamples() const noexcept
{
    return oversampler != nullptr ? juce::roundToInt (oversampler->getLatencyInSamples()) : 0;
}

void MojoCircuit::process (juce::AudioBuffer<float>& buffer, int numSamples) noexcept
{
    if (oversampler == nullptr || numSamples <= 0)
        return;

    const int numChannels = juce::jmin (buffer.getNumChannels(), 2);
    float* channels[2] = { nullptr, nullptr };

    for (int start = 0; start < numSamples; start += preparedBlockSize)
    {
        for (int ch = 0; ch < numChannels; ++ch)
            channels[ch] = buffer.getWritePointer (ch, start);

        processChunk (channels, numChannels, juce::jmin (preparedBlockSize, numSamples - start));
    }
}

void MojoCircuit::processChunk (float* const* channels, int numChannels, int numSamples) noexcept
{
    for (int ch = 0; ch < numChannels; ++ch)
    {
        float* data = channels[ch];

        for (int i = 0; i < numSamples; ++i)
        {
            dryDelay.pushSample (ch, data[i]);
            data[i] = dryDelay.popSample (ch);
        }
    }
}
} // namespace glimmra
