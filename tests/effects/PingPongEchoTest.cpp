// The tempo-locked ping-pong echo: where its repeats land and how loud, how the delay time
// follows the tempo, and when the stage stays out of the way.

#include "effects/PingPongEcho.h"

#include <gtest/gtest.h>

#include <cmath>

using glimmra::EchoSettings;
using glimmra::PingPongEcho;

namespace
{
/** Runs a stereo buffer through the echo in blocks of blockSize with fixed settings. */
void run (PingPongEcho& echo, juce::AudioBuffer<float>& b, const EchoSettings& s, int blockSize = 256)
{
    for (int start = 0; start < b.getNumSamples(); start += blockSize)
    {
        const int n = std::min (blockSize, b.getNumSamples() - start);
        juce::AudioBuffer<float> view (b.getArrayOfWritePointers(), b.getNumChannels(), start, n);
        echo.process (view, n, s);
    }
}

EchoSettings settings (int division, double bpm, float mix, float feedback)
{
    EchoSettings s;
    s.division = division;
    s.bpm = bpm;
    s.mix = mix;
    s.feedback = feedback;
    return s;
}
} // namespace

TEST (PingPongEcho, RepeatsAlternateSidesAtTheExactDelayEachFeedbackTimesTheLast)
{
    struct Case { double rate; int division; double bpm; float mix; float feedback; int delay; };
    const Case cases[] = {
        { 48000.0, 2, 120.0, 1.0f, 0.5f, 12000 },  // 1/8 at 120 bpm
        { 44100.0, 4, 90.0, 0.6f, 0.85f, 29400 },  // 1/4 at 90 bpm
        { 96000.0, 0, 150.0, 0.3f, 0.35f, 9600 },  // 1/16 at 150 bpm
    };

    for (const auto& c : cases)
    {
        PingPongEcho echo;
        echo.prepare (c.rate);
        juce::AudioBuffer<float> b (2, 4 * c.delay + 10);
        b.clear();
        b.setSample (0, 0, 1.0f); // hard left

        run (echo, b, settings (c.division, c.bpm, c.mix, c.feedback));

        // Repeat n sounds on the left for odd n, on the right for even n.
        std::vector<std::tuple<int, int, float>> expected { { 0, 0, 1.0f } };

        for (int n = 1; n <= 4; ++n)
            expected.emplace_back (n % 2 == 1 ? 0 : 1, n * c.delay, c.mix * std::pow (c.feedback, (float) (n - 1)));

        for (int ch = 0; ch < 2; ++ch)
            for (int i = 0; i < b.getNumSamples(); ++i)
            {
                float want = 0.0f;

                for (const auto& [side, at, level] : expected)
                    if (side == ch && at == i)
                        want = level;

                ASSERT_NEAR (b.getSample (ch, i), want, 1e-6f) << c.rate << " Hz, channel " << ch << ", sample " << i;
            }
    }
}

TEST (PingPongEcho, TheDelayGlidesToANewTempoAndJumpsAfterAReset)
{
    const double rate = 48000.0;
    PingPongEcho echo;
    echo.prepare (rate);
    juce::AudioBuffer<float> b (2, 480);
    b.clear();

    // First block after preparation: straight to 1/8 at 120 bpm.
    echo.process (b, 480, settings (2, 120.0, 0.5f, 0.3f));
    EXPECT_NEAR (echo.getDelaySamples(), 12000.0, 1e-9);

    // 100 bpm: the target is 14400; the time constant is 80 ms.
    juce::AudioBuffer<float> longer (2, (int) (rate * 2));
    longer.clear();
    const auto slower = settings (2, 100.0, 0.5f, 0.3f);
    juce::AudioBuffer<float> first80ms (longer.getArrayOfWritePointers(), 2, 0, 3840);
    run (echo, first80ms, slower, 128);
    EXPECT_NEAR (echo.getDelaySamples(), 14400.0 - 2400.0 * std::exp (-1.0), 0.5);

    run (echo, longer, slower, 128);
    EXPECT_NEAR (echo.getDelaySamples(), 14400.0, 1e-3); // reaches the tempo, not just near it

    // After a reset the first block jumps: no glide from the old time.
    echo.reset();
    EXPECT_EQ (echo.getDelaySamples(), 0.0);
    echo.process (b, 480, settings (2, 120.0, 0.5f, 0.3f));
    EXPECT_NEAR (echo.getDelaySamples(), 12000.0, 1e-9);
}

TEST (PingPongEcho, TheRepeatOfAClickMovesWithTheTempoGlide)
{
    // A click 1 s after a change from 120 to 60 bpm (12.5 time constants) repeats at the new time.
    const double rate = 48000.0;
    PingPongEcho echo;
    echo.prepare (rate);
    juce::AudioBuffer<float> warm (2, 256);
    warm.clear();
    echo.process (warm, 256, settings (2, 120.0, 1.0f, 0.0f));

    juce::AudioBuffer<float> b (2, 48000 + 24000 + 100);
    b.clear();
    b.setSample (0, 48000, 1.0f);
    run (echo, b, settings (2, 60.0, 1.0f, 0.0f));

    const auto* left = b.getReadPointer (0);
    const int loudest = (int) (std::max_element (left + 48001, left + b.getNumSamples()) - left);
    EXPECT_EQ (loudest, 48000 + 24000);
    EXPECT_NEAR (left[loudest], 1.0f, 1e-3f);
}

TEST (PingPongEcho, SlowTempiAreLimitedToTheBuffer)
{
    PingPongEcho echo;
    echo.prepare (48000.0);
    juce::AudioBuffer<float> b (2, 64);
    b.clear();
    echo.process (b, 64, settings (5, 30.0, 0.5f, 0.5f)); // a 1/2 at 30 bpm is 4 s
    EXPECT_NEAR (echo.getDelaySamples(), (int) (4.0 * 48000.0) + 1 - 2, 1e-9);

    echo.reset();
    echo.process (b, 64, settings (0, 1e9, 0.5f, 0.5f)); // the tempo is clamped to 300 bpm
    EXPECT_NEAR (echo.getDelaySamples(), 0.25 * 60.0 / 300.0 * 48000.0, 1e-9);
}

TEST (PingPongEcho, SilentLoopKeepsCirculatingUntilTheLevelIsRaised)
{
    PingPongEcho echo;
    echo.prepare (48000.0);
    juce::AudioBuffer<float> b (2, 12000 + 100);
    b.clear();
    b.setSample (0, 0, 1.0f);

    // Level 0, feedback on: nothing is heard but the loop runs.
    run (echo, b, settings (2, 120.0, 0.0f, 0.5f));
    EXPECT_EQ (b.getMagnitude (0, 1, b.getNumSamples() - 1), 0.0f);
    EXPECT_EQ (b.getMagnitude (1, 0, b.getNumSamples()), 0.0f);

    // Raised later: the second repeat (right, half as loud) is revealed at 24000.
    juce::AudioBuffer<float> later (2, 12000);
    later.clear();
    run (echo, later, settings (2, 120.0, 1.0f, 0.5f));
    EXPECT_NEAR (later.getSample (1, 24000 - 12100), 0.5f, 1e-6f);
}

TEST (PingPongEcho, InactiveStageTouchesNothing)
{
    PingPongEcho echo;
    echo.prepare (48000.0);
    juce::AudioBuffer<float> b (2, 12100);
    b.clear();
    b.setSample (0, 0, 1.0f);
    run (echo, b, settings (2, 120.0, 1.0f, 0.5f));

    // Level and feedback at zero: once they have faded out (a few tens of milliseconds), the
    // stage is skipped and the loop is frozen; nothing is heard meanwhile.
    juce::AudioBuffer<float> quiet (2, 30000);
    quiet.clear();
    run (echo, quiet, settings (2, 120.0, 0.0f, 0.0f));
    EXPECT_EQ (quiet.getMagnitude (0, 0, 30000), 0.0f);
    EXPECT_EQ (quiet.getMagnitude (1, 0, 30000), 0.0f);

    // When it resumes, the right-hand repeat still comes, as loud as it was.
    juce::AudioBuffer<float> resumed (2, 12000);
    resumed.clear();
    run (echo, resumed, settings (2, 120.0, 1.0f, 0.5f));
    EXPECT_NEAR (resumed.getMagnitude (1, 0, 12000), 0.5f, 1e-6f);
}

TEST (PingPongEcho, MonoBufferFeedsAndHearsBothSidesOnOneChannel)
{
    PingPongEcho echo;
    echo.prepare (48000.0);
    juce::AudioBuffer<float> b (1, 24100);
    b.clear();
    b.setSample (0, 0, 1.0f);
    run (echo, b, settings (2, 120.0, 1.0f, 0.5f));

    // The mono input enters both sides and channel 0 hears the left taps: the first repeat, then
    // the right side's repeat that crossed back.
    EXPECT_NEAR (b.getSample (0, 12000), 1.0f, 1e-6f);
    EXPECT_NEAR (b.getSample (0, 24000), 0.5f, 1e-6f);
}

TEST (PingPongEcho, AfterAResetTheLineSoundsFreshlyClearedWhateverItHeld)
{
    // Loud noise fills the start of the line, or all of it several times over; after a reset a
    // click must echo exactly as it does through a line that was never used. Right after the
    // reset the 4-second echo reads what the start of the line held, the 50 ms one its end.
    struct Case { double rate; double filledSeconds; int division; double bpm; };
    const Case cases[] = {
        { 48000.0, 0.5, 5, 30.0 }, { 48000.0, 9.0, 5, 30.0 }, { 48000.0, 9.0, 0, 300.0 },
        { 192000.0, 0.5, 5, 30.0 }, { 192000.0, 9.0, 5, 30.0 }, { 192000.0, 9.0, 0, 300.0 },
    };

    for (const auto& c : cases)
    {
        PingPongEcho used, unused;
        used.prepare (c.rate);
        unused.prepare (c.rate);

        juce::Random random (7);
        juce::AudioBuffer<float> noise (2, (int) (c.filledSeconds * c.rate));

        for (int ch = 0; ch < 2; ++ch)
            for (int i = 0; i < noise.getNumSamples(); ++i)
                noise.setSample (ch, i, random.nextFloat() * 2.0f - 1.0f);

        run (used, noise, settings (2, 97.0, 1.0f, 0.85f));
        used.reset();

        // A click, then more than a lap of the line, so the reads cross every written sample.
        const auto probeSettings = settings (c.division, c.bpm, 1.0f, 0.85f);
        juce::AudioBuffer<float> probes[2];

        for (auto* echo : { &used, &unused })
        {
            auto& probe = probes[echo == &used ? 0 : 1];
            probe.setSize (2, (int) (4.5 * c.rate));
            probe.clear();
            probe.setSample (0, 100, 1.0f);
            run (*echo, probe, probeSettings, 441);
        }

        for (int ch = 0; ch < 2; ++ch)
            for (int i = 0; i < probes[0].getNumSamples(); ++i)
                ASSERT_EQ (probes[0].getSample (ch, i), probes[1].getSample (ch, i))
                    << c.rate << " Hz after " << c.filledSeconds << " s, channel " << ch << ", sample " << i;
    }
}
