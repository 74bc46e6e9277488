/*
 * Measures one rendered buffer for the audition report. measureAudio makes one pass over the
 * samples for peak, RMS, DC and knee share, then asks integratedLoudness for the gated loudness
 * and ends with an FFT pass for the spectral centroid. integratedLoudness and
 * loudestMomentaryLoudness both start from blockMeanSquares, which filters each channel through
 * two biquads and collects the energy in 100 ms steps. Throughout, -200 stands for "no level", so
 * callers never meet the minus infinity that the logarithm of zero would give.
 */
#include "AudioMeasures.h"

#include <juce_dsp/juce_dsp.h>

#include <cmath>
#include <vector>

namespace glimmra::render
{
namespace
{
/** A biquad in direct form I, in double precision. */
struct Biquad
{
    // The defaults pass the input through unchanged. a0 is taken as 1, so a design has to divide
    // it out of the feedback coefficients.
    double b0 = 1, b1 = 0, b2 = 0, a1 = 0, a2 = 0;
    // The last two inputs and outputs. They belong to one signal, so two channels must not share a
    // Biquad.
    double x1 = 0, x2 = 0, y1 = 0, y2 = 0;

    double process (double x) noexcept
    {
        const double y = b0 * x + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
        // The older value moves first; the other way round, both slots would hold the newest
        // sample.
        x2 = x1; x1 = x;
        y2 = y1; y1 = y;
        return y;
    }
};

/** The two K-weighting stages (the head's high shelf, then the high-pass), designed for any
    sample rate from their analogue prototypes; at 48 kHz they give the coefficients printed in
    the recommendation. */
void designKWeighting (double sampleRate, Biquad& shelf, Biquad& highPass)
{
    {
        const double f0 = 1681.974450955533, gainDb = 3.999843853973347, q = 0.7071752369554196;
        // The bilinear transform's frequency warping: it puts f0 exactly where the analogue
        // prototype has it. At 48 kHz k is about 0.1105.
        const double k = std::tan (juce::MathConstants<double>::pi * f0 / sampleRate);
        // vh is the shelf's gain as a factor, about 1.585 for 4 dB, and vb is close to its square
        // root. The coefficients below give a gain of 1 at DC and vh at the top of the band.
        const double vh = std::pow (10.0, gainDb / 20.0);
        const double vb = std::pow (vh, 0.4996667741545416);
        const double a0 = 1.0 + k / q + k * k;
        shelf.b0 = (vh + vb * k / q + k * k) / a0;
        shelf.b1 = 2.0 * (k * k - vh) / a0;
        shelf.b2 = (vh - vb * k / q + k * k) / a0;
        shelf.a1 = 2.0 * (k * k - 1.0) / a0;
        shelf.a2 = (1.0 - k / q + k * k) / a0;
    }
    {
        const double f0 = 38.13547087602444, q = 0.5003270373238773;
        const double k = std::tan (juce::MathConstants<double>::pi * f0 / sampleRate);
        const double a0 = 1.0 + k / q + k * k;
        // The numerator 1, -2, 1 blocks DC completely. It is not divided by a0, unlike the
        // shelf's, which leaves a passband gain of a0, about 1.005 at 48 kHz.
        highPass.b0 = 1.0;
        highPass.b1 = -2.0;
        highPass.b2 = 1.0;
        highPass.a1 = 2.0 * (k * k - 1.0) / a0;
        highPass.a2 = (1.0 - k / q + k * k) / a0;
    }
}

// Needs a mean square above zero. The offset makes up for the K-weighting's gain near 1 kHz; a
// weighted mean square of 1 reads -0.691 LUFS.
double loudnessOf (double meanSquare) { return -0.691 + 10.0 * std::log10 (meanSquare); }

/** The K-weighted mean square of every 400 ms block, one block every 100 ms (overlapping by
    75 %), all channels added: what both loudness measures are made of. Empty for a render shorter
    than one block. */
std::vector<double> blockMeanSquares (const juce::AudioBuffer<float>& audio, double sampleRate)
{
    const int numSamples = audio.getNumSamples();
    const int step = juce::roundToInt (0.1 * sampleRate); // 100 ms: a quarter of a block
    // A last step that is not full is dropped. The jmax keeps a tiny sample rate, whose step
    // rounds to 0, from dividing by zero.
    const int numSteps = numSamples / juce::jmax (1, step);

    if (numSteps < 4)
        return {};

    // Sum of K-weighted squares per 100 ms step, all channels added.
    std::vector<double> stepEnergy ((size_t) numSteps, 0.0);

    for (int ch = 0; ch < audio.getNumChannels(); ++ch)
    {
        // New filters for each channel start from silence, and their state then runs on across the
        // step borders.
        Biquad shelf, highPass;
        designKWeighting (sampleRate, shelf, highPass);
        const float* x = audio.getReadPointer (ch);

        for (int i = 0; i < numSteps * step; ++i)
        {
            const double y = highPass.process (shelf.process (static_cast<double> (x[i])));
            stepEnergy[(size_t) (i / step)] += y * y;
        }
    }

    std::vector<double> blockMeanSquare;

    // Ten steps give seven blocks, starting at steps 0 to 6. The sum is divided by the block's
    // length but not by the channel count, so the same signal on two channels reads 3 dB above
    // one.
    for (int s = 0; s + 4 <= numSteps; ++s)
        blockMeanSquare.push_back ((stepEnergy[(size_t) s] + stepEnergy[(size_t) s + 1] + stepEnergy[(size_t) s + 2]
                                    + stepEnergy[(size_t) s + 3]) / (4.0 * step));

    return blockMeanSquare;
}
} // namespace

double integratedLoudness (const juce::AudioBuffer<float>& audio, double sampleRate)
{
    // Gating blocks of 400 ms, overlapping by 75 %.
    const auto blockMeanSquare = blockMeanSquares (audio, sampleRate);

    if (blockMeanSquare.empty())
        return -200.0;

    // Averages the mean squares of the blocks above the threshold, not their LUFS values. Gives 0
    // when no block passes.
    auto gatedMean = [&blockMeanSquare] (double thresholdLufs)
    {
        double sum = 0.0;
        int count = 0;

        for (double z : blockMeanSquare)
        {
            if (z > 0.0 && loudnessOf (z) > thresholdLufs)
            {
                sum += z;
                ++count;
            }
        }

        return count > 0 ? sum / count : 0.0;
    };

    const double absoluteMean = gatedMean (-70.0);

    if (absoluteMean <= 0.0)
        return -200.0;

    // An absolute-gated mean of -20 LUFS puts this threshold at -30, so quiet passages and the
    // tail do not pull the figure down.
    const double relativeMean = gatedMean (loudnessOf (absoluteMean) - 10.0);
    return relativeMean > 0.0 ? loudnessOf (relativeMean) : -200.0;
}

double loudestMomentaryLoudness (const juce::AudioBuffer<float>& audio, double sampleRate)
{
    // The logarithm rises with its argument, so comparing mean squares finds the same block and
    // needs one conversion at the end.
    double loudest = 0.0;

    for (double z : blockMeanSquares (audio, sampleRate))
        loudest = std::max (loudest, z);

    return loudest > 0.0 ? std::max (-200.0, loudnessOf (loudest)) : -200.0;
}

AudioMeasures measureAudio (const juce::AudioBuffer<float>& audio, double sampleRate)
{
    AudioMeasures m;
    const int numSamples = audio.getNumSamples();
    const int numChannels = audio.getNumChannels();

    float peak = 0.0f;
    juce::int64 inKnee = 0;
    double sumOfSquares = 0.0;

    for (int ch = 0; ch < numChannels; ++ch)
    {
        const float* x = audio.getReadPointer (ch);
        double sum = 0.0;

        for (int i = 0; i < numSamples; ++i)
        {
            if (! std::isfinite (x[i]))
            {
                m.nonFinite = true;
                continue;
            }

            const float a = std::abs (x[i]);
            peak = std::max (peak, a);
            sum += x[i];
            // Widened before the multiplication, so that long sums of small squares keep their
            // precision.
            sumOfSquares += (double) x[i] * x[i];

            if (a >= AudioMeasures::kKneeStart)
                ++inKnee;
        }

        const double mean = numSamples > 0 ? sum / numSamples : 0.0;

        // Compares magnitudes but keeps the sign: means of 0.01 and -0.02 give -0.02.
        if (std::abs (mean) > std::abs (m.dcOffset))
            m.dcOffset = mean;
    }

    if (numSamples > 0 && numChannels > 0)
        m.rms = std::sqrt (sumOfSquares / ((double) numSamples * numChannels));

    m.samplePeakDb = peak > 0.0f ? 20.0 * std::log10 ((double) peak) : -200.0;
    m.silent = peak < std::pow (10.0f, -90.0f / 20.0f);
    m.kneeShare = numSamples > 0 ? (double) inKnee / ((double) numSamples * numChannels) : 0.0;

    // One NaN would stay in the filters' feedback for the rest of the channel. Loudness and
    // centroid keep their defaults, -200 and 0.
    if (m.nonFinite)
        return m; // the figures below would mean nothing

    m.integratedLufs = integratedLoudness (audio, sampleRate);

    // Spectral centroid of the mono sum over Hann-windowed frames, weighted by power.
    constexpr int order = 12, size = 1 << order;
    juce::dsp::FFT fft (order);
    juce::dsp::WindowingFunction<float> window ((size_t) size, juce::dsp::WindowingFunction<float>::hann, false);
    // Twice the FFT size, because the transform works in place and needs the extra room.
    std::vector<float> frame ((size_t) size * 2);
    double weighted = 0.0, total = 0.0;

    // Frames of 4096 samples overlap by half. A render shorter than one frame leaves the centroid
    // at 0.
    for (int start = 0; start + size <= numSamples; start += size / 2)
    {
        // The previous transform left its magnitudes here, so the frame is cleared before it is
        // filled again.
        std::fill (frame.begin(), frame.end(), 0.0f);

        for (int i = 0; i < size; ++i)
        {
            float sum = 0.0f;

            for (int ch = 0; ch < numChannels; ++ch)
                sum += audio.getSample (ch, start + i);

            frame[(size_t) i] = sum / (float) numChannels;
        }

        window.multiplyWithWindowingTable (frame.data(), (size_t) size);
        fft.performFrequencyOnlyForwardTransform (frame.data(), true);

        // Bin 0 is left out so that a DC offset does not weigh on the centroid.
        for (int bin = 1; bin < size / 2; ++bin)
        {
            const double power = (double) frame[(size_t) bin] * frame[(size_t) bin];
            // Bin 100 at 48 kHz stands for 1171.875 Hz. Both sums run over all frames, so loud
            // frames count for more, and the window's scale cancels in the ratio.
            weighted += power * bin * sampleRate / size;
            total += power;
        }
    }

    m.centroidHz = total > 0.0 ? weighted / total : 0.0;
    return m;
}
} // namespace glimmra::render
