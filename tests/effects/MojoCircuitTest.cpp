// The harmonic circuit measured on its own: alignment at zero, level matching, colour, glow,
// and block splitting.

#include "dsp/Lanes.h"
#include "effects/MojoCircuit.h"
#include "support/Analysis.h"
#include "support/ProcessorHarness.h"

#include <gtest/gtest.h>

#include <cmath>

using glimmra::MojoCircuit;
using namespace glimmra::test;

namespace
{
/** A sustained stereo chord of sines (C major over two octaves), scaled to peakLevel. */
juce::AudioBuffer<float> chord (double sampleRate, int numSamples, float peakLevel)
{
    const double notesHz[] = { 130.81, 196.0, 261.63, 329.63, 392.0 };
    juce::AudioBuffer<float> b (2, numSamples);

    for (int ch = 0; ch < 2; ++ch)
        for (int i = 0; i < numSamples; ++i)
        {
            double sum = 0.0;

            for (size_t n = 0; n < std::size (notesHz); ++n)
                sum += std::sin (juce::MathConstants<double>::twoPi * notesHz[n] * (1.0 + 0.001 * ch) * i / sampleRate + (double) n);

            b.setSample (ch, i, (float) (peakLevel * sum / std::size (notesHz)));
        }

    return b;
}

juce::AudioBuffer<float> noise (int numChannels, int numSamples, float level, int seed)
{
    juce::Random random (seed);
    juce::AudioBuffer<float> b (numChannels, numSamples);

    for (int ch = 0; ch < numChannels; ++ch)
        for (int i = 0; i < numSamples; ++i)
            b.setSample (ch, i, level * (2.0f * random.nextFloat() - 1.0f));

    return b;
}

/** Runs buffer through the circuit in place, in blocks of the given size. */
void processInBlocks (MojoCircuit& mojo, juce::AudioBuffer<float>& buffer, int blockSize, float amount)
{
    for (int start = 0; start < buffer.getNumSamples(); start += blockSize)
    {
        const int n = std::min (blockSize, buffer.getNumSamples() - start);
        juce::AudioBuffer<float> view (buffer.getArrayOfWritePointers(), buffer.getNumChannels(), start, n);
        mojo.process (view, n, amount);
    }
}

double rms (const juce::AudioBuffer<float>& b, int start, int length)
{
    double sum = 0.0;

    for (int ch = 0; ch < b.getNumChannels(); ++ch)
        for (int i = start; i < start + length; ++i)
            sum += (double) b.getSample (ch, i) * b.getSample (ch, i);

    return std::sqrt (sum / (b.getNumChannels() * length));
}
} // namespace

TEST (MojoCircuit, AtZeroTheOutputIsTheInputDelayedByTheReportedLatency)
{
    struct Case { double rate; int preparedBlock; int hostBlock; int channels; };
    const Case cases[] = { { 44100.0, 256, 256, 2 }, { 48000.0, 512, 100, 2 }, { 96000.0, 64, 1000, 2 },
                           { 22050.0, 128, 37, 1 }, { 192000.0, 1024, 1024, 2 } };

    for (const auto& c : cases)
    {
        MojoCircuit mojo (1);
        mojo.prepare (c.rate, c.preparedBlock, 0.0f);
        const int latency = mojo.getLatencySamples();
        EXPECT_GT (latency, 0);

        const auto input = noise (c.channels, 20000, 0.9f, 7);
        auto output = input;
        processInBlocks (mojo, output, c.hostBlock, 0.0f);

        for (int ch = 0; ch < c.channels; ++ch)
            for (int i = 0; i < output.getNumSamples(); ++i)
                ASSERT_EQ (output.getSample (ch, i), i < latency ? 0.0f : input.getSample (ch, i - latency))
                    << c.rate << " Hz, channel " << ch << ", sample " << i;

        EXPECT_FLOAT_EQ (mojo.getHeat(), 0.0f);
    }
}

TEST (MojoCircuit, TheProcessorReportsTheCircuitLatency)
{
    for (double rate : { 44100.0, 48000.0, 96000.0 })
    {
        ProcessorHarness h (rate, 256);
        MojoCircuit mojo;
        mojo.prepare (rate, 256, 0.0f);
        EXPECT_EQ (h.processor().getLatencySamples(), mojo.getLatencySamples()) << rate;
    }
}

TEST (MojoCircuit, FullAmountKeepsTheLevelOfASustainedChord)
{
    const double rate = 48000.0;

    for (float peak : { 0.05f, 0.3f, 0.9f, 1.6f })
    {
        MojoCircuit mojo (3);
        mojo.prepare (rate, 256, 1.0f);
        const auto input = chord (rate, 3 * 48000, peak);
        auto output = input;
        processInBlocks (mojo, output, 256, 1.0f);

        // After the level match has settled (40 ms), over the last two seconds.
        const double inDb = 20.0 * std::log10 (rms (input, 48000, 96000));
        const double outDb = 20.0 * std::log10 (rms (output, 48000, 96000));
        EXPECT_NEAR (outDb, inDb, 1.0) << "chord peak " << peak;
    }
}

TEST (MojoCircuit, FullAmountAddsEvenHarmonicColour)
{
    // A 750 Hz sine at -6 dBFS: the asymmetric curve adds a second harmonic well above the
    // oversampler's residue; at zero there is none.
    const double rate = 48000.0;
    const int order = 14;

    for (float amount : { 0.0f, 1.0f })
    {
        MojoCircuit mojo (5);
        mojo.prepare (rate, 256, amount);
        juce::AudioBuffer<float> b (2, 48000);

        for (int i = 0; i < b.getNumSamples(); ++i)
            for (int ch = 0; ch < 2; ++ch)
                b.setSample (ch, i, 0.5f * (float) std::sin (juce::MathConstants<double>::twoPi * 750.0 * i / rate));

        processInBlocks (mojo, b, 256, amount);
        const auto spectrum = magnitudeSpectrum (b.getReadPointer (0, 24000), order);
        const auto binOf = [&] (double hz) { return (size_t) std::lround (hz * (1 << order) / rate); };
        const auto levelAround = [&] (double hz)
        {
            float level = 0.0f;
            for (size_t k = binOf (hz) - 3; k <= binOf (hz) + 3; ++k)
                level = std::max (level, spectrum[k]);
            return level;
        };

        const double secondDb = 20.0 * std::log10 (levelAround (1500.0) / levelAround (750.0));

        if (amount > 0.0f)
            EXPECT_GT (secondDb, -40.0);
        else
            EXPECT_LT (secondDb, -100.0);
    }
}

TEST (MojoCircuit, HeatFollowsTheMixAndThePlayingIntensity)
{
    struct Case { float amount; float level; float lowest; float highest; };
    const Case cases[] = {
        { 1.0f, 1.5f, 0.95f, 1.0f },    // loud and dense: approaches 1
        { 1.0f, 0.003f, 0.57f, 0.59f }, // quiet: settles near 0.58
        { 0.0f, 1.5f, 0.0f, 0.0f },     // clean: no glow
    };

    for (const auto& c : cases)
    {
        MojoCircuit mojo (11);
        mojo.prepare (48000.0, 256, c.amount);
        auto b = chord (48000.0, 3 * 48000, c.level);
        processInBlocks (mojo, b, 256, c.amount);
        EXPECT_GE (mojo.getHeat(), c.lowest) << c.amount << " at " << c.level;
        EXPECT_LE (mojo.getHeat(), c.highest) << c.amount << " at " << c.level;
    }
}

TEST (MojoCircuit, SilenceLetsTheIntensityFallAndKeepsTheOutputSilent)
{
    MojoCircuit mojo (13);
    mojo.prepare (48000.0, 480, 1.0f);
    auto loud = chord (48000.0, 48000, 1.5f);
    processInBlocks (mojo, loud, 480, 1.0f);
    EXPECT_GT (mojo.getIntensity(), 0.9f);

    // 180 ms after the input stops the follower has fallen to about 1/e.
    juce::AudioBuffer<float> silence (2, 48000);
    silence.clear();
    const float before = mojo.getIntensity();
    auto part = juce::AudioBuffer<float> (silence.getArrayOfWritePointers(), 2, 0, 8640);
    processInBlocks (mojo, part, 480, 1.0f);
    EXPECT_NEAR (mojo.getIntensity(), before * std::exp (-1.0f), 0.01f);

    processInBlocks (mojo, silence, 480, 1.0f);
    EXPECT_LT (silence.getMagnitude (24000, 24000), 1e-6f);
}

TEST (MojoCircuit, BlocksLongerThanPreparedMatchPreparedSizeBlocks)
{
    for (float amount : { 0.0f, 0.6f, 1.0f })
    {
        MojoCircuit whole (21), pieces (21);
        whole.prepare (48000.0, 256, amount);
        pieces.prepare (48000.0, 256, amount);

        const auto input = chord (48000.0, 3000, 0.8f);
        auto a = input, b = input;
        whole.process (a, 3000, amount);
        processInBlocks (pieces, b, 256, amount);

        for (int ch = 0; ch < 2; ++ch)
            for (int i = 0; i < 3000; ++i)
                ASSERT_EQ (a.getSample (ch, i), b.getSample (ch, i)) << amount << ", sample " << i;

        EXPECT_EQ (whole.getHeat(), pieces.getHeat());
    }
}

TEST (MojoCircuit, WideAndBaselineLanesGiveTheSameSamples)
{
    // The curve runs eight samples at a time in AVX2 where the processor has it, four in SSE2
    // where not: the same operations per sample, so the very same output, in stereo and mono,
    // with the amount moving. (Without AVX2 both run the baseline.)
    struct RestoreWideLanes
    {
        ~RestoreWideLanes() { glimmra::lanes::setWideLanesAllowed (true); }
    } restore;

    glimmra::lanes::setWideLanesAllowed (true);
    const std::string wideSet = glimmra::lanes::instructionSetName();

    for (int channels : { 2, 1 })
    {
        MojoCircuit wide (13), baseline (13);
        wide.prepare (48000.0, 512, 0.2f);
        baseline.prepare (48000.0, 512, 0.2f);

        auto a = noise (channels, 48000, 0.9f, 11);
        auto b = a;

        for (int start = 0, piece = 0; start < a.getNumSamples(); start += 300, ++piece)
        {
            const int n = std::min (300, a.getNumSamples() - start);
            const float amount = piece % 40 < 20 ? 1.0f : 0.35f;
            juce::AudioBuffer<float> va (a.getArrayOfWritePointers(), channels, start, n);
            juce::AudioBuffer<float> vb (b.getArrayOfWritePointers(), channels, start, n);
            glimmra::lanes::setWideLanesAllowed (true);
            wide.process (va, n, amount);
            glimmra::lanes::setWideLanesAllowed (false);
            baseline.process (vb, n, amount);
        }

        for (int ch = 0; ch < channels; ++ch)
            for (int i = 0; i < a.getNumSamples(); ++i)
                ASSERT_EQ (a.getSample (ch, i), b.getSample (ch, i))
                    << channels << " channels, channel " << ch << ", sample " << i << " (" << wideSet << " against the baseline)";

        EXPECT_EQ (wide.getHeat(), baseline.getHeat());
    }
}

TEST (MojoCircuit, ResetSilencesTheCircuitButKeepsTheMix)
{
    MojoCircuit mojo (17);
    mojo.prepare (48000.0, 256, 1.0f);
    auto b = chord (48000.0, 4800, 1.0f);
    processInBlocks (mojo, b, 256, 1.0f);

    mojo.reset();
    EXPECT_EQ (mojo.getIntensity(), 0.0f);

    // Nothing of the old signal comes out, and the mix does not glide in again from zero:
    // a quiet signal right after the reset is shaped at once (heat stays near 0.58, not 0).
    juce::AudioBuffer<float> silence (2, 256);
    silence.clear();
    mojo.process (silence, 256, 1.0f);
    EXPECT_EQ (silence.getMagnitude (0, 256), 0.0f);
    EXPECT_NEAR (mojo.getHeat(), 0.58f, 0.01f);
}

TEST (MojoCircuit, TurnedOffItReturnsToTheExactDrySignalAndSwitchesBackInWithoutAStep)
{
    const double rate = 48000.0;
    MojoCircuit mojo (5);
    mojo.prepare (rate, 256, 1.0f);
    const int latency = mojo.getLatencySamples();

    // On, then off long enough for the mix to fade out, then on again.
    const int on = 24000, off = 4 * 48000, again = 24000;
    const auto input = chord (rate, on + off + again, 0.8f);
    auto output = input;
    juce::AudioBuffer<float> first (output.getArrayOfWritePointers(), 2, 0, on);
    juce::AudioBuffer<float> second (output.getArrayOfWritePointers(), 2, on, off);
    juce::AudioBuffer<float> third (output.getArrayOfWritePointers(), 2, on + off, again);
    processInBlocks (mojo, first, 256, 1.0f);
    processInBlocks (mojo, second, 256, 0.0f);
    EXPECT_FLOAT_EQ (mojo.getHeat(), 0.0f);
    processInBlocks (mojo, third, 256, 1.0f);

    // The last second of the off stretch is the input delayed, sample for sample.
    for (int ch = 0; ch < 2; ++ch)
        for (int i = on + off - 48000; i < on + off; ++i)
            ASSERT_EQ (output.getSample (ch, i), input.getSample (ch, i - latency)) << "channel " << ch << ", sample " << i;

    // Switching back in: no step larger than the fully shaped signal's own steepest slope.
    const auto steepest = [&] (int start, int length)
    {
        float largest = 0.0f;

        for (int ch = 0; ch < 2; ++ch)
            for (int i = start + 1; i < start + length; ++i)
                largest = std::max (largest, std::abs (output.getSample (ch, i) - output.getSample (ch, i - 1)));

        return largest;
    };

    const float atSwitch = steepest (on + off, 1440);
    const float settled = steepest (on + off + again - 4800, 4800);
    EXPECT_LE (atSwitch, 1.05f * settled) << "switch-in " << atSwitch << ", settled " << settled;
    EXPECT_GT (mojo.getHeat(), 0.3f);
}
