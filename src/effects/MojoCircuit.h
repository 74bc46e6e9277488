#pragma once

#include <juce_dsp/juce_dsp.h>

#include <memory>

namespace glimmra
{
/** The harmonic circuit after the voices: a 2x oversampled stage whose latency the processor
    reports to the host, and a dry path delayed by the same whole number of samples so that
    both stay aligned. Until the shaping path is voiced the output is the aligned dry signal,
    which is also what the circuit gives at a mix of zero. */
class MojoCircuit
{
public:
    /** Rebuilds the oversampler and sizes every buffer for blocks of up to maxBlockSize. */
    void prepare (double sampleRate, int maxBlockSize);

    /** Clears the delay lines and filter memories. */
    void reset() noexcept;

    /** Processes channels 0 and 1 (or the single channel of a mono buffer) of the first
        numSamples samples in place. Longer blocks than prepared are processed in pieces.
        Does nothing before prepare. */
    void process (juce::AudioBuffer<float>& buffer, int numSamples) noexcept;

    /** The oversampler's latency, rounded to whole samples: what the host is told. */
    int getLatencySamples() const noexcept;

private:
    void processChunk (float* const* channels, int numChannels, int numSamples) noexcept;

    std::unique_ptr<juce::dsp::Oversampling<float>> oversampler;
    juce::dsp::DelayLine<float, juce::dsp::DelayLineInterpolationTypes::None> dryDelay { 128 };
    int preparedBlockSize = 0;
};
} // namespace glimmra
