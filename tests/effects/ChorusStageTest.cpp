// The ensemble chorus: which settings each mode and the bridge haze give, and what it does to
// a steady tone.

#include "effects/ChorusStage.h"

#include <gtest/gtest.h>

#include <cmath>

using glimmra::ChorusSettings;
using glimmra::ChorusStage;

namespace
{
// Both channels carry the same tone with a peak of 0.5, starting at phase zero.
juce::AudioBuffer<float> sine (double rate, int numSamples, double hz)
{
    juce::AudioBuffer<float> b (2, numSamples);

    for (int i = 0; i < numSamples; ++i)
        for (int ch = 0; ch < 2; ++ch)
            b.setSample (ch, i, 0.5f * (float) std::sin (juce::MathConstants<double>::twoPi * hz * i / rate));

    return b;
}
} // namespace

TEST (ChorusStage, ModesAndTheBridgeHazeChooseTheVoicing)
{
    struct Case { float mode; float bridge; bool active; float rate; float depth; float mix; };
    // Below 0.5 the bridge brings in the haze, its mix growing linearly to 0.18 at 0: a bridge of
    // 0.25 is halfway and gives 0.09. Rate and depth stay fixed.
    const Case cases[] = {
        { 0, 0.5f, false, 0, 0, 0 },          // centre: no haze, no chorus
        { 0, 1.0f, false, 0, 0, 0 },
        { 0, 0.25f, true, 0.42f, 0.18f, 0.09f }, // half haze
        { 0, 0.0f, true, 0.42f, 0.18f, 0.18f },
        { 1, 0.5f, true, 0.55f, 0.22f, 0.50f },
        { 2, 0.0f, true, 0.74f, 0.27f, 0.40f }, // a selected mode replaces the haze
        { 3, 1.0f, true, 0.64f, 0.32f, 0.43f },
        { 3.7f, 0.5f, true, 0.64f, 0.32f, 0.43f }, // truncated
    };

    for (const auto& c : cases)
    {
        const auto s = ChorusSettings::forMode (c.mode, c.bridge);
        EXPECT_EQ (s.active, c.active) << c.mode << " / " << c.bridge;

        // The zeros in the inactive rows are not compared; only the active flag matters there.
        if (c.active)
        {
            EXPECT_FLOAT_EQ (s.rateHz, c.rate);
            EXPECT_FLOAT_EQ (s.depth, c.depth);
            EXPECT_FLOAT_EQ (s.mix, c.mix);
            EXPECT_FLOAT_EQ (s.centreDelayMs, 7.0f);
            EXPECT_FLOAT_EQ (s.feedback, 0.0f);
        }
    }
}

TEST (ChorusStage, InactiveLeavesTheBlockUntouchedAndAModeMovesATone)
{
    const double rate = 48000.0;
    const auto input = sine (rate, 96000, 440.0);

    // With the bridge at 0.5 there is no haze, so mode 0 is inactive and the other three run their
    // own voicing.
    for (float mode : { 0.0f, 1.0f, 2.0f, 3.0f })
    {
        ChorusStage chorus;
        const auto settings = ChorusSettings::forMode (mode, 0.5f);
        chorus.prepare (rate, 512, settings);
        auto b = input;

        for (int start = 0; start < b.getNumSamples(); start += 512)
        {
            // 96000 samples make 187 full blocks and a last one of 256.
            const int n = std::min (512, b.getNumSamples() - start);
            // Refers to b's own samples without copying, so the chorus works on b in place.
            juce::AudioBuffer<float> view (b.getArrayOfWritePointers(), 2, start, n);
            chorus.process (view, n, settings);
        }

        // The delayed copy beats against the dry tone: the short-term level swings.
        float lowest = 10.0f, highest = 0.0f;

        // Skips the first half second, then measures 150 windows of 10 ms. Each holds 4.4 cycles
        // of the tone, enough that the window's position alone shifts the level by far less than
        // the 1 dB asked for below.
        for (int start = 24000; start + 480 <= 96000; start += 480)
        {
            const float level = b.getRMSLevel (0, start, 480);
            lowest = std::min (lowest, level);
            highest = std::max (highest, level);
        }

        if (mode == 0.0f)
        {
            // Compared exactly, since an inactive chorus must not even rescale the samples.
            for (int i = 0; i < b.getNumSamples(); ++i)
                ASSERT_EQ (b.getSample (0, i), input.getSample (0, i));
        }
        else
        {
            EXPECT_GT (20.0f * std::log10 (highest / lowest), 1.0f) << "mode " << mode;
        }
    }
}

// One call with 5000 samples, far beyond the 128 prepared for, must give the same output as 39
// blocks of 128 and a last one of 8.
TEST (ChorusStage, BlocksLongerThanPreparedMatchPreparedSizeBlocks)
{
    const auto settings = ChorusSettings::forMode (3.0f, 0.5f);
    ChorusStage whole, pieces;
    whole.prepare (44100.0, 128, settings);
    pieces.prepare (44100.0, 128, settings);

    const auto input = sine (44100.0, 5000, 330.0);
    auto a = input, b = input;
    whole.process (a, 5000, settings);

    for (int start = 0; start < 5000; start += 128)
    {
        const int n = std::min (128, 5000 - start);
        juce::AudioBuffer<float> view (b.getArrayOfWritePointers(), 2, start, n);
        pieces.process (view, n, settings);
    }

    // Exact equality holds only if the delay and modulation carry on across block boundaries, with
    // nothing restarted or updated once per call.
    for (int ch = 0; ch < 2; ++ch)
        for (int i = 0; i < 5000; ++i)
            ASSERT_EQ (a.getSample (ch, i), b.getSample (ch, i)) << i;
}
