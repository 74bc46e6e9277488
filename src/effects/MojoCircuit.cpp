#include "effects/MojoCircuit.h"

#include "dsp/Lanes.h"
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

    /** Adds the squares of numSamples samples of each channel to its sum, in double, one
        sample after another per channel; the two channels' sums advance side by side, so that
        neither waits for the other. */
    void addSquares (const float* const* channels, int numChannels, int numSamples, std::array<double, 2>& sums) noexcept
    {
        if (numChannels < 2)
        {
            double sum = sums[0];

            for (int i = 0; i < numSamples; ++i)
                sum += (double) channels[0][i] * (double) channels[0][i];

            sums[0] = sum;
            return;
        }

        const float* left = channels[0];
        const float* right = channels[1];
        double sumL = sums[0], sumR = sums[1];

        for (int i = 0; i < numSamples; ++i)
        {
            sumL += (double) left[i] * (double) left[i];
            sumR += (double) right[i] * (double) right[i];
        }

        sums[0] = sumL;
        sums[1] = sumR;
    }

    /** The shaper's settings for one slice and the DC blocker's pole. */
    struct Curve
    {
        float drive, bias, even, invTanhDrive, norm, offset, pole;
    };

    /** The asymmetric curve over the oversampled channels, then the DC blocker at the
        oversampled rate, the normalisation and a safety clamp. The curve is elementwise and
        vectorises (eight samples at a time in the wide version); the blocker is a recursion,
        so the two channels' recursions run side by side. */
    template <int numChannels>
    inline void shapeChannels (float* const* x, int length, const Curve& c, float* lastInput, float* lastOutput) noexcept
    {
        const float C = c.drive, b = c.bias, k = c.even, invTanhC = c.invTanhDrive, fNorm = c.norm, offset = c.offset;
        const float R = c.pole;

        // Even harmonics from k x^2, odd ones from the biased tanh.
        for (int ch = 0; ch < numChannels; ++ch)
        {
            float* data = x[ch];

            for (int i = 0; i < length; ++i)
                data[i] = k * data[i] * data[i] + fastTanh (C * (data[i] + b)) * invTanhC - offset;
        }

        float x1[numChannels], y1[numChannels];

        for (int ch = 0; ch < numChannels; ++ch)
        {
            x1[ch] = lastInput[ch];
            y1[ch] = lastOutput[ch];
        }

        for (int i = 0; i < length; ++i)
        {
            for (int ch = 0; ch < numChannels; ++ch)
            {
                const float y = x[ch][i];
                const float z = R * y1[ch] + (y - x1[ch]);
                x1[ch] = y;
                y1[ch] = z;
                x[ch][i] = juce::jlimit (-1.5f, 1.5f, z * fNorm);
            }
        }

        for (int ch = 0; ch < numChannels; ++ch)
        {
            lastInput[ch] = x1[ch];
            lastOutput[ch] = y1[ch];
        }
    }

    void shapeBaseline (float* const* x, int numChannels, int length, const Curve& c, float* lastInput, float* lastOutput) noexcept
    {
        if (numChannels > 1)
            shapeChannels<2> (x, length, c, lastInput, lastOutput);
        else
            shapeChannels<1> (x, length, c, lastInput, lastOutput);
    }

#if GLIMMRA_HAS_WIDE_LANES
    GLIMMRA_WIDE_LANES void shapeWide (float* const* x, int numChannels, int length, const Curve& c, float* lastInput,
                                       float* lastOutput) noexcept
    {
        if (numChannels > 1)
            shapeChannels<2> (x, length, c, lastInput, lastOutput);
        else
            shapeChannels<1> (x, length, c, lastInput, lastOutput);
    }
#endif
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

    slicePeriod = controlPeriodFor (sampleRate);
    followerStep = (float) blockStep (slicePeriod * kSlicesPerMeasure, 0.18, sampleRate);
    mixSliceStep = blockStep (slicePeriod, 0.025, sampleRate);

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

    // The slice grid starts again here, with no statistics from before.
    sliceRemaining = 0;
    sliceSamples = 0;
    slicesMeasured = 0;
    inSquares = {};
    wetSquares = {};
    wetMeasured = false;
    gainTarget = 1.0f;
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

    // The settings change only on a fixed grid of slices counted from the last reset, so the
    // circuit sounds the same whatever the host's block size.
    for (int start = 0; start < numSamples;)
    {
        if (sliceRemaining <= 0)
            beginSlice (numChannels, amount);

        const int length = juce::jmin (numSamples - start, sliceRemaining, preparedBlockSize);

        for (int ch = 0; ch < numChannels; ++ch)
            channels[ch] = buffer.getWritePointer (ch, start);

        processSpan (channels, numChannels, length);
        sliceRemaining -= length;
        start += length;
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
    if (intensity != driftStepIntensity || numSamples != driftStepLength)
    {
        driftStepIntensity = intensity;
        driftStepLength = numSamples;
        driftStep = (float) blockStep (numSamples, 1.15 - 0.45 * intensity, sampleRate);
    }

    drift.value += (drift.target - drift.value) * driftStep;
}

void MojoCircuit::beginSlice (int numChannels, float amount) noexcept
{
    // The loudness measured over the last few slices (a window long enough to hold a cycle of a
    // low note) drives the follower (0 at -36 dBFS RMS and below, 1 at -6 dBFS) and, if it went
    // through the shaper, the loudness match.
    if (sliceSamples > 0 && ++slicesMeasured >= kSlicesPerMeasure)
    {
        const double count = (double) (sliceSamples * numChannels);
        const double inRms = std::sqrt ((inSquares[0] + inSquares[1]) / count);
        double intensityTarget = 0.0;

        if (inRms > 0.0)
            intensityTarget = juce::jlimit (0.0, 1.0, (std::max (20.0 * std::log10 (inRms), -60.0) + 36.0) / 30.0);

        intensity += (float) (intensityTarget - intensity) * followerStep;

        if (wetMeasured)
        {
            const double wetRms = std::sqrt ((wetSquares[0] + wetSquares[1]) / count);
            gainTarget = (inRms > 1e-6 && wetRms > 1e-6) ? (float) juce::jlimit (0.35, 2.75, inRms / wetRms) : 1.0f;
        }

        slicesMeasured = 0;
        sliceSamples = 0;
        inSquares = {};
        wetSquares = {};
        wetMeasured = false;
    }

    sliceRemaining = slicePeriod;

    // A mix that has faded below -120 dB with the control at zero is out of the circuit.
    sliceAmount = juce::jlimit (0.0f, 1.0f, amount);

    if (sliceAmount == 0.0f && mixSmoothed < 1.0e-6f)
        mixSmoothed = 0.0f;

    // Drive estimate for the slice: the mean of the mix smoother now and at the slice's end.
    const double m = mixSmoothed;
    const double w = (m + (m + (sliceAmount - m) * mixSliceStep)) / 2.0;

    for (auto& drift : drifts)
        advanceDrift (drift, slicePeriod);

    sliceIdle = sliceAmount == 0.0f && mixSmoothed == 0.0f;

    if (sliceIdle)
        return;

    if (shapingIdle)
    {
        clearShapingPath();
        shapingIdle = false;
    }

    // Shaper settings for the slice.
    const double depth = (0.5 + 0.5 * intensity) * w;
    const double drive = (1.0 + 0.2 * intensity) * (1.0 + 3.4 * w) * (1.0 + 0.055 * depth * drifts[0].value);
    const double bias = 0.03 * depth * drifts[2].value;
    const double evenAmount = (1.0 + 0.25 * depth * drifts[1].value) * 0.16 * w;
    const double tanhDrive = std::tanh (drive);

    shaper.drive = (float) drive;
    shaper.bias = (float) bias;
    shaper.even = (float) evenAmount;
    shaper.invTanhDrive = (float) (1.0 / tanhDrive);
    shaper.norm = (float) (1.0 / std::max (4.0 * std::tanh (drive / 4.0) / tanhDrive, 1.0));

    // The curve's value at zero, taken exactly as the loop takes it, so silence stays silence.
    shaper.offset = fastTanh (shaper.drive * shaper.bias) * shaper.invTanhDrive;
}

void MojoCircuit::processSpan (float* const* channels, int numChannels, int numSamples) noexcept
{
    // Keep the dry input aligned with the oversampled path, and measure its loudness (one sum
    // per channel, sample after sample, so the sums do not depend on how the slice is split).
    for (int ch = 0; ch < numChannels; ++ch)
        delayDry (ch, channels[ch], dryBuffer.getWritePointer (ch), numSamples);

    addSquares (channels, numChannels, numSamples, inSquares);

    sliceSamples += numSamples;

    if (sliceIdle)
    {
        // Out of the circuit: the output is the delayed dry signal, whatever the shaper would do.
        for (int ch = 0; ch < numChannels; ++ch)
            std::copy (dryBuffer.getReadPointer (ch), dryBuffer.getReadPointer (ch) + numSamples, channels[ch]);

        shapingIdle = true;
        heat = 0.0f;
        return;
    }

    juce::dsp::AudioBlock<float> block (channels, (size_t) numChannels, (size_t) numSamples);
    auto up = oversampler->processSamplesUp (block);
    float* upChannels[2] = { up.getChannelPointer (0), numChannels > 1 ? up.getChannelPointer (1) : nullptr };
    const Curve curve { shaper.drive, shaper.bias, shaper.even, shaper.invTanhDrive, shaper.norm, shaper.offset, dcPole };

#if GLIMMRA_HAS_WIDE_LANES
    if (lanes::wideLanesActive())
        shapeWide (upChannels, numChannels, (int) up.getNumSamples(), curve, dcLastInput.data(), dcLastOutput.data());
    else
#endif
        shapeBaseline (upChannels, numChannels, (int) up.getNumSamples(), curve, dcLastInput.data(), dcLastOutput.data());

    oversampler->processSamplesDown (block);
    addSquares (channels, numChannels, numSamples, wetSquares);
    wetMeasured = true;

    // Crossfade with the smoothed mix and the loudness-match gain.
    const float amount = sliceAmount, gain = gainTarget;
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

    mixSmoothed = mix;
    gainSmoothed = gainNow;
    heat = juce::jlimit (0.0f, 1.0f, (0.42f * intensity + 0.58f) * mixSmoothed);
}
} // namespace glimmra
