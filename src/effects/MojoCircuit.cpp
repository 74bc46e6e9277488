#include "effects/MojoCircuit.h"

#include "effects/FastTanh.h"

#include <algorithm>
#include <cmath>

namespace glimmra
{
namespace
{
    /** Largest float below 1: keeps a draw of [0, 1) strictly inside its range. */
    constexpr float kBelowOne = 0.99999988f;

    /** One-pole step for a smoother advanced once per numSamples samples. */
    double blockStep (int numSamples, double timeConstantSeconds, double sampleRate) noexcept
    {
        return 1.0 - std::exp (-numSamples / (timeConstantSeconds * sampleRate));
    }

    /** RMS over the first numSamples samples of numChannels channels, in double precision
        (four running sums, so the additions overlap). */
    double rmsOf (const float* const* channels, int numChannels, int numSamples) noexcept
    {
        double sums[4] = {};

        for (int ch = 0; ch < numChannels; ++ch)
        {
            const float* x = channels[ch];
            int i = 0;

            for (; i + 4 <= numSamples; i += 4)
                for (int j = 0; j < 4; ++j)
                    sums[j] += (double) x[i + j] * (double) x[i + j];

            for (; i < numSamples; ++i)
                sums[0] += (double) x[i] * (double) x[i];
        }

        const double sum = (sums[0] + sums[1]) + (sums[2] + sums[3]);
        return std::sqrt (sum / std::max (numChannels * numSamples, 1));
    }
} // namespace

MojoCircuit::MojoCircuit() : MojoCircuit (juce::Time::currentTimeMillis()) {}

MojoCircuit::MojoCircuit (std::int64_t driftSeed) : driftRandom (driftSeed) {}

void MojoCircuit::prepare (double newSampleRate, int maxBlockSize, float amount)
{
    sampleRate = newSampleRate;
    preparedBlockSize = juce::jmax (1, maxBlockSize);

    // One 2x half-band polyphase IIR stage at maximum quality (up: 0.05 transition, -90 dB;
    // down: 0.06 transition, -75 dB), fractional latency allowed.
    oversampler = std::make_unique<juce::dsp::Oversampling<float>> (
        2, 1, juce::dsp::Oversampling<float>::filterHalfBandPolyphaseIIR, true, false);
    oversampler->initProcessing ((size_t) preparedBlockSize);

    dryBuffer.setSize (2, preparedBlockSize);
    // Whole samples of the latency (the fraction is below half a sample, so this is also the
    // rounded figure the host is told).
    dryDelaySamples = juce::jlimit (0, kMaxDryDelay, (int) std::floor (oversampler->getLatencyInSamples()));

    mixCoefficient = (float) blockStep (1, 0.025, sampleRate);
    gainCoefficient = (float) blockStep (1, 0.04, sampleRate);
    dcPole = (float) (1.0 - juce::MathConstants<double>::twoPi * 10.0 / (2.0 * sampleRate));

    mixSmoothed = juce::jlimit (0.0f, 1.0f, amount);
    reset();
    heat = 0.65f * mixSmoothed;
}

void MojoCircuit::reset() noexcept
{
    clearShapingPath();

    for (auto& history : dryHistory)
        history.fill (0.0f);

    dryBuffer.clear();

    intensity = 0.0f;
    drifts = {};
}

void MojoCircuit::clearShapingPath() noexcept
{
    if (oversampler != nullptr)
        oversampler->reset();

    gainSmoothed = 1.0f;
    dcLastInput = {};
    dcLastOutput = {};
}

void MojoCircuit::delayDry (int channel, const float* in, float* out, int numSamples) noexcept
{
    const int delay = dryDelaySamples;
    float* history = dryHistory[(size_t) channel].data();
    const int fromHistory = std::min (delay, numSamples);

    std::copy (history, history + fromHistory, out);
    std::copy (in, in + (numSamples - fromHistory), out + fromHistory);

    // The history becomes the last `delay` samples of history followed by input.
    if (numSamples >= delay)
    {
        std::copy (in + numSamples - delay, in + numSamples, history);
    }
    else
    {
        std::copy (history + numSamples, history + delay, history);
        std::copy (in, in + numSamples, history + delay - numSamples);
    }
}

int MojoCircuit::getLatencySamples() const noexcept
{
    return oversampler != nullptr ? juce::roundToInt (oversampler->getLatencyInSamples()) : 0;
}

void MojoCircuit::process (juce::AudioBuffer<float>& buffer, int numSamples, float amount) noexcept
{
    if (oversampler == nullptr || numSamples <= 0)
        return;

    const int numChannels = juce::jmin (buffer.getNumChannels(), 2);
    float* channels[2] = { nullptr, nullptr };

    for (int start = 0; start < numSamples; start += preparedBlockSize)
    {
        for (int ch = 0; ch < numChannels; ++ch)
            channels[ch] = buffer.getWritePointer (ch, start);

        processChunk (channels, numChannels, juce::jmin (preparedBlockSize, numSamples - start), amount);
    }
}

float MojoCircuit::nextUnitDraw() noexcept
{
    return std::min (driftRandom.nextFloat(), kBelowOne);
}

void MojoCircuit::advanceDrift (Drift& drift, int numSamples) noexcept
{
    drift.countdown -= numSamples;

    if (drift.countdown <= 0)
    {
        const float r1 = nextUnitDraw();
        const float r2 = nextUnitDraw();
        drift.target = 2.0f * r1 - 1.0f;
        drift.countdown = (int) ((2.0f * r2 + 0.5f) * sampleRate); // 0.5 to 2.5 seconds
    }

    // Dense playing makes the drifts move faster.
    const double timeConstant = 1.15 - 0.45 * intensity;
    drift.value += (drift.target - drift.value) * (float) blockStep (numSamples, timeConstant, sampleRate);
}

void MojoCircuit::processChunk (float* const* channels, int numChannels, int numSamples, float amount) noexcept
{
    const double sr = sampleRate;

    // Keep the dry input aligned with the oversampled path, and follow its loudness: 0 at
    // -36 dBFS RMS and below, 1 at -6 dBFS.
    for (int ch = 0; ch < numChannels; ++ch)
        delayDry (ch, channels[ch], dryBuffer.getWritePointer (ch), numSamples);

    const double inRms = rmsOf (channels, numChannels, numSamples);
    double intensityTarget = 0.0;

    if (inRms > 0.0)
        intensityTarget = juce::jlimit (0.0, 1.0, (std::max (20.0 * std::log10 (inRms), -60.0) + 36.0) / 30.0);

    intensity += (float) ((intensityTarget - intensity) * blockStep (numSamples, 0.18, sr));

    // Drive estimate for the block: the mean of the mix smoother now and at the block's end.
    amount = juce::jlimit (0.0f, 1.0f, amount);
    const double m = mixSmoothed;
    const double w = (m + (m + (amount - m) * blockStep (numSamples, 0.025, sr))) / 2.0;

    for (auto& drift : drifts)
        advanceDrift (drift, numSamples);

    if (amount == 0.0f && mixSmoothed == 0.0f)
    {
        // Out of the circuit: the output is the delayed dry signal, whatever the shaper would do.
        for (int ch = 0; ch < numChannels; ++ch)
            std::copy (dryBuffer.getReadPointer (ch), dryBuffer.getReadPointer (ch) + numSamples, channels[ch]);

        shapingIdle = true;
        heat = 0.0f;
        return;
    }

    if (shapingIdle)
    {
        clearShapingPath();
        shapingIdle = false;
    }

    // Shaper settings for the block.
    const double depth = (0.5 + 0.5 * intensity) * w;
    const double drive = (1.0 + 0.2 * intensity) * (1.0 + 3.4 * w) * (1.0 + 0.055 * depth * drifts[0].value);
    const double bias = 0.03 * depth * drifts[2].value;
    const double evenAmount = (1.0 + 0.25 * depth * drifts[1].value) * 0.16 * w;
    const double tanhDrive = std::tanh (drive);
    const double norm = 1.0 / std::max (4.0 * std::tanh (drive / 4.0) / tanhDrive, 1.0);

    const auto C = (float) drive, b = (float) bias, k = (float) evenAmount;
    const auto invTanhC = (float) (1.0 / tanhDrive), fNorm = (float) norm;
    const float R = dcPole;

    // The curve's value at zero, taken exactly as the loop takes it, so silence stays silence.
    const float offset = fastTanh (C * b) * invTanhC;

    juce::dsp::AudioBlock<float> block (channels, (size_t) numChannels, (size_t) numSamples);
    auto up = oversampler->processSamplesUp (block);
    const auto upLength = (int) up.getNumSamples();

    for (int ch = 0; ch < numChannels; ++ch)
    {
        // The asymmetric curve: even harmonics from k x^2, odd ones from the biased tanh.
        float* x = up.getChannelPointer ((size_t) ch);

        for (int i = 0; i < upLength; ++i)
            x[i] = k * x[i] * x[i] + fastTanh (C * (x[i] + b)) * invTanhC - offset;

        // DC blocker at the oversampled rate, then the normalisation and a safety clamp.
        float x1 = dcLastInput[(size_t) ch], y1 = dcLastOutput[(size_t) ch];

        for (int i = 0; i < upLength; ++i)
        {
            const float y = x[i];
            const float z = R * y1 + (y - x1);
            x1 = y;
            y1 = z;
            x[i] = juce::jlimit (-1.5f, 1.5f, z * fNorm);
        }

        dcLastInput[(size_t) ch] = x1;
        dcLastOutput[(size_t) ch] = y1;
    }

    oversampler->processSamplesDown (block);

    // Match the loudness of the shaped signal to the dry input.
    const double wetRms = rmsOf (channels, numChannels, numSamples);
    const float gain = (inRms > 1e-6 && wetRms > 1e-6) ? (float) juce::jlimit (0.35, 2.75, inRms / wetRms) : 1.0f;

    // Crossfade with the smoothed mix and gain.
    float mix = mixSmoothed, gainNow = gainSmoothed;
    const float* dryL = dryBuffer.getReadPointer (0);
    const float* dryR = dryBuffer.getReadPointer (numChannels > 1 ? 1 : 0);
    float* wetL = channels[0];
    float* wetR = channels[numChannels > 1 ? 1 : 0];

    for (int i = 0; i < numSamples; ++i)
    {
        mix += (amount - mix) * mixCoefficient;
        gainNow += (gain - gainNow) * gainCoefficient;
        wetL[i] = dryL[i] + mix * (gainNow * wetL[i] - dryL[i]);

        if (numChannels > 1)
            wetR[i] = dryR[i] + mix * (gainNow * wetR[i] - dryR[i]);
    }

    // A mix that has faded below -120 dB with the control at zero is out of the circuit.
    if (amount == 0.0f && mix < 1.0e-6f)
        mix = 0.0f;

    mixSmoothed = mix;
    gainSmoothed = gainNow;
    heat = juce::jlimit (0.0f, 1.0f, (0.42f * intensity + 0.58f) * mixSmoothed);
}
} // namespace glimmra
