// The hall measured by ear: its decay time, its fade-out and self-reset, what it leaves alone,
// and how closely its cheap evaluation follows the plain one.

#include "dsp/Lanes.h"
#include "effects/GlimmraHall.h"
#include "support/Analysis.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace glimmra;

namespace
{
/** Runs a buffer through the hall in place in blocks of blockSize. */
void run (GlimmraHall& hall, juce::AudioBuffer<float>& b, const GlimmraHall::Settings& s, int blockSize = 512)
{
    for (int start = 0; start < b.getNumSamples(); start += blockSize)
    {
        const int n = std::min (blockSize, b.getNumSamples() - start);
        juce::AudioBuffer<float> view (b.getArrayOfWritePointers(), b.getNumChannels(), start, n);
        hall.process (view, n, s);
    }
}

void runSilence (GlimmraHall& hall, double seconds, double rate, const GlimmraHall::Settings& s)
{
    juce::AudioBuffer<float> b (2, (int) (seconds * rate));
    b.clear();
    run (hall, b, s);
}

juce::AudioBuffer<float> noiseBurst (int numSamples, int burstSamples, int seed)
{
    juce::Random random (seed);
    juce::AudioBuffer<float> b (2, numSamples);
    b.clear();

    for (int ch = 0; ch < 2; ++ch)
        for (int i = 0; i < burstSamples; ++i)
            b.setSample (ch, i, 0.5f * (2.0f * random.nextFloat() - 1.0f));

    return b;
}
} // namespace

TEST (GlimmraHall, DecaysInTheReverbTimeThatSizeAndBridgeSet)
{
    // The line gains alone set the decay: measured in the 125 Hz band, where the damping loses
    // less than 0.5 %. In the 500 Hz band the damping barely acts on the shorter halls; on the
    // largest (13.65 s against a 4.2 kHz damping) its 0.06 dB per pass, 15 passes a second,
    // shorten the decay there to about 11.4 s.
    struct Case { double rate; float size; float bridge; };
    const Case cases[] = {
        { 44100.0, 0.0f, 0.5f }, { 44100.0, 0.5f, 0.5f }, { 44100.0, 1.0f, 0.5f },
        { 48000.0, 0.0f, 0.5f }, { 48000.0, 0.5f, 0.5f }, { 48000.0, 1.0f, 0.5f },
        { 96000.0, 0.0f, 0.5f }, { 96000.0, 0.5f, 0.5f }, { 96000.0, 1.0f, 0.5f },
        { 48000.0, 0.5f, 0.0f }, { 48000.0, 0.5f, 1.0f }, // the bridge's ends
        { 22050.0, 1.0f, 0.5f }, { 192000.0, 0.5f, 0.5f }, // the outer host rates
    };

    for (const auto& c : cases)
    {
        GlimmraHall hall;
        hall.prepare (c.rate);
        const GlimmraHall::Settings settings { c.size, 1.0f, c.bridge };

        // Let size, level and bridge settle, then record the response to a click.
        runSilence (hall, 8.0, c.rate, settings);
        const double expected = GlimmraHall::reverbTimeSeconds (c.size, c.bridge);
        juce::AudioBuffer<float> ir (2, (int) ((1.25 * expected + 0.5) * c.rate));
        ir.clear();
        ir.setSample (0, 0, 1.0f);
        ir.setSample (1, 0, 1.0f);
        run (hall, ir, settings);
        ir.setSample (0, 0, ir.getSample (0, 0) - 1.0f);
        ir.setSample (1, 0, ir.getSample (1, 0) - 1.0f);

        for (int ch = 0; ch < 2; ++ch)
        {
            const auto rt60 = [&] (double bandHz)
            {
                return glimmra::test::octaveBandRt60 (ir.getReadPointer (ch), ir.getNumSamples(), c.rate, bandHz);
            };
            const double low = rt60 (125.0), mid = rt60 (500.0);
            const auto where = ::testing::Message() << c.rate << " Hz, size " << c.size << ", bridge " << c.bridge
                                                    << ", channel " << ch << ": set " << expected << " s, 125 Hz "
                                                    << low << " s, 500 Hz " << mid << " s";

            EXPECT_NEAR (low / expected, 1.0, 0.05) << where;

            if (c.size <= 0.5f)
                EXPECT_NEAR (mid / expected, 1.0, 0.10) << where;
            else
                EXPECT_NEAR (mid / expected, 0.84, 0.05) << where;
        }
    }
}

TEST (GlimmraHall, LevelAtZeroFadesTheTailThenClearsTheHall)
{
    const double rate = 48000.0;
    const GlimmraHall::Settings on { 0.6f, 1.0f, 0.5f }, off { 0.6f, 0.0f, 0.5f };

    // Two identical halls ring the same tail; then one is turned down.
    GlimmraHall fading, steady;
    juce::AudioBuffer<float> tail[2] = { noiseBurst (48000, 24000, 3), noiseBurst (48000, 24000, 3) };

    for (auto* hall : { &fading, &steady })
    {
        hall->prepare (rate);
        runSilence (*hall, 4.0, rate, on);
    }

    run (fading, tail[0], on);
    run (steady, tail[1], on);

    juce::AudioBuffer<float> faded (2, 12000), reference (2, 12000);
    faded.clear();
    reference.clear();
    run (fading, faded, off);
    run (steady, reference, on);

    // No new input enters in either; the turned-down one is scaled by the 30 ms fade.
    for (int i : { 0, 480, 1440, 2880, 4800 })
    {
        const float expected = std::exp (-(float) (i + 1) / (0.03f * (float) rate));
        EXPECT_NEAR (faded.getSample (0, i) / reference.getSample (0, i), expected, 1e-3f) << i;
    }

    // Below 0.00001 (after about 0.35 s) it clears itself once and stops working.
    EXPECT_FALSE (fading.isCleared());
    juce::AudioBuffer<float> later (2, 24000);
    later.clear();
    run (fading, later, off);
    EXPECT_TRUE (fading.isCleared());

    auto passing = noiseBurst (4800, 4800, 5);
    const auto input = passing;
    run (fading, passing, off);

    for (int ch = 0; ch < 2; ++ch)
        for (int i = 0; i < passing.getNumSamples(); ++i)
            ASSERT_EQ (passing.getSample (ch, i), input.getSample (ch, i));

    // Turned up again it starts from silence: nothing of the old tail comes back.
    juce::AudioBuffer<float> silence (2, 48000);
    silence.clear();
    run (fading, silence, on);
    EXPECT_EQ (silence.getMagnitude (0, silence.getNumSamples()), 0.0f);
    EXPECT_FALSE (fading.isCleared());
}

TEST (GlimmraHall, MonoBlocksAndAZeroLevelPassUntouched)
{
    struct Case { int channels; float mix; };

    for (const auto& c : { Case { 1, 1.0f }, Case { 2, 0.0f } })
    {
        GlimmraHall hall;
        hall.prepare (44100.0);
        juce::Random random (9);
        juce::AudioBuffer<float> b (c.channels, 44100);

        for (int ch = 0; ch < c.channels; ++ch)
            for (int i = 0; i < b.getNumSamples(); ++i)
                b.setSample (ch, i, random.nextFloat() - 0.5f);

        const auto input = b;
        run (hall, b, { 0.8f, c.mix, 0.2f });

        for (int ch = 0; ch < c.channels; ++ch)
            for (int i = 0; i < b.getNumSamples(); ++i)
                ASSERT_EQ (b.getSample (ch, i), input.getSample (ch, i)) << c.channels << " channels";
    }
}

TEST (GlimmraHall, CheapEvaluationFollowsThePlainAlgorithm)
{
    // Size, bridge and level move during the render; both evaluations hear the same input.
    for (double rate : { 22050.0, 48000.0, 192000.0 })
    {
        GlimmraHall cheap, plain;
        plain.setExactEvaluation (true);
        cheap.prepare (rate);
        plain.prepare (rate);

        const int length = (int) (6.0 * rate);
        auto a = noiseBurst (length, (int) (0.3 * rate), 17);
        const auto input = a;
        auto b = a;
        const int block = 300;

        for (int start = 0; start < length; start += block)
        {
            const double t = start / rate;
            const GlimmraHall::Settings s { t < 2.0 ? 0.2f : 0.95f, t < 4.5 ? 0.8f : 0.4f, t < 3.0 ? 0.5f : 0.05f };
            const int n = std::min (block, length - start);
            juce::AudioBuffer<float> va (a.getArrayOfWritePointers(), 2, start, n);
            juce::AudioBuffer<float> vb (b.getArrayOfWritePointers(), 2, start, n);
            cheap.process (va, n, s);
            plain.process (vb, n, s);
        }

        float peakWet = 0.0f, largestDifference = 0.0f;

        for (int ch = 0; ch < 2; ++ch)
            for (int i = 0; i < length; ++i)
            {
                peakWet = std::max (peakWet, std::abs (b.getSample (ch, i) - input.getSample (ch, i)));
                largestDifference = std::max (largestDifference, std::abs (a.getSample (ch, i) - b.getSample (ch, i)));
            }

        // A long tail turns any rounding of the modulation into a slowly growing phase offset,
        // so the two differ by a few parts in 10^4 of the peak: the same as the plain
        // evaluation differs from itself with double-precision sines.
        EXPECT_GT (peakWet, 0.01f);
        EXPECT_LE (largestDifference, 5e-4f * peakWet) << rate << " Hz";
    }
}

TEST (GlimmraHall, WideAndBaselineLanesGiveTheSameSamples)
{
    // The line network runs in AVX2 lanes where the processor has them and in SSE2 pairs where
    // not: the same operations per lane, so the very same samples. Two halls hear the same input
    // under moving settings, block by block, one of them forced onto the baseline. (Without
    // AVX2 both run the baseline.)
    struct RestoreWideLanes
    {
        ~RestoreWideLanes() { lanes::setWideLanesAllowed (true); }
    } restore;

    lanes::setWideLanesAllowed (true);
    const std::string wideSet = lanes::instructionSetName();

    for (bool exact : { false, true })
    {
        for (double rate : { 44100.0, 96000.0 })
        {
            GlimmraHall wide, baseline;

            for (auto* hall : { &wide, &baseline })
            {
                hall->setExactEvaluation (exact);
                hall->prepare (rate);
            }

            const int length = (int) (3.0 * rate);
            auto a = noiseBurst (length, (int) (0.2 * rate), 29);
            auto b = a;
            const int block = 250;

            for (int start = 0; start < length; start += block)
            {
                const double t = start / rate;
                const GlimmraHall::Settings s { t < 1.0 ? 0.3f : 1.0f, t < 2.5 ? 0.9f : 0.0f, t < 1.5 ? 0.8f : 0.1f };
                const int n = std::min (block, length - start);
                juce::AudioBuffer<float> va (a.getArrayOfWritePointers(), 2, start, n);
                juce::AudioBuffer<float> vb (b.getArrayOfWritePointers(), 2, start, n);
                lanes::setWideLanesAllowed (true);
                wide.process (va, n, s);
                lanes::setWideLanesAllowed (false);
                baseline.process (vb, n, s);
            }

            EXPECT_GT (a.getMagnitude (0, (int) (0.5 * rate), (int) (0.5 * rate)), 0.01f);

            for (int ch = 0; ch < 2; ++ch)
                for (int i = 0; i < length; ++i)
                    ASSERT_EQ (a.getSample (ch, i), b.getSample (ch, i))
                        << (exact ? "plain" : "cheap") << " evaluation, " << rate << " Hz, channel " << ch << ", sample "
                        << i << " (" << wideSet << " against the baseline)";
        }
    }
}

TEST (GlimmraHall, ResetEmptiesTheTail)
{
    GlimmraHall hall;
    hall.prepare (48000.0);
    const GlimmraHall::Settings on { 1.0f, 1.0f, 1.0f };
    auto b = noiseBurst (24000, 12000, 23);
    run (hall, b, on);

    hall.reset();
    EXPECT_TRUE (hall.isCleared());
    EXPECT_EQ (hall.getSmoothedMix(), 0.0f);

    juce::AudioBuffer<float> silence (2, 48000);
    silence.clear();
    run (hall, silence, on);
    EXPECT_EQ (silence.getMagnitude (0, silence.getNumSamples()), 0.0f);
}
