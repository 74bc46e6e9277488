// The level meter's ballistics: what the bars, the peak marker and the clip lamp show for
// sequences of published levels, one 33 ms tick per level.

#include "editor/LcdMeter.h"

#include <gtest/gtest.h>

#include <atomic>
#include <vector>

namespace glimmra::test
{
namespace
{
struct BallisticsCase
{
    const char* name;
    std::vector<float> levels; ///< one published level per tick
    // What the channel holds after the last level; the steps between are not checked.
    float displayed, peak;
    bool clipLit;
};

// Each call starts a fresh channel, so no peak or clip count carries over from one case to the
// next.
LcdMeter::Channel run (const std::vector<float>& levels)
{
    LcdMeter::Channel channel;
    for (auto level : levels)
        channel.advance (level);
    return channel;
}

// Gives silentTicks + 1 levels, since the jump itself takes the first tick.
std::vector<float> jumpThenSilence (float level, int silentTicks)
{
    std::vector<float> levels { level };
    levels.insert (levels.end(), (size_t) silentTicks, -60.0f);
    return levels;
}

TEST (LcdMeterBallistics, TableOfLevelSequences)
{
    // Five silent ticks after -3 dB show -3 - 5 * 1.4 = -10 dB. The jump's own tick counts towards
    // the 45-tick hold, so 44 silent ticks leave the peak at -3 dB and 46 drop it twice, to -7 dB.
    // Long falls stop at -60 dB. In the last case the fall would reach -4.4 dB, but the new level
    // of -3.5 dB is higher and wins.
    const BallisticsCase cases[] = {
        { "silence", { -60.0f, -60.0f }, -60.0f, -60.0f, false },
        { "instant rise", { -60.0f, -3.0f }, -3.0f, -3.0f, false },
        { "falls 1.4 dB per tick", jumpThenSilence (-3.0f, 5), -10.0f, -3.0f, false },
        { "peak holds 45 ticks", jumpThenSilence (-3.0f, 44), -60.0f, -3.0f, false },
        { "then falls 2 dB per tick", jumpThenSilence (-3.0f, 46), -60.0f, -7.0f, false },
        { "clip lamp lights above -0.15 dB", { -0.1f }, -0.1f, -0.1f, true },
        { "exactly -0.15 dB does not clip", { -0.15f }, -0.15f, -0.15f, false },
        { "clip lamp stays 90 ticks", jumpThenSilence (-0.1f, 90), -60.0f, -60.0f, false },
        { "still lit after 89 ticks", jumpThenSilence (-0.1f, 89), -60.0f, -60.0f, true },
        { "a lower level stops the fall", { -3.0f, -3.5f }, -3.5f, -3.0f, false },
    };

    for (const auto& c : cases)
    {
        const auto channel = run (c.levels);
        // The tolerance absorbs the float rounding that builds up over repeated falls.
        EXPECT_NEAR (channel.displayedDb, c.displayed, 1.0e-4f) << c.name;
        EXPECT_NEAR (channel.peakDb, c.peak, 1.0e-4f) << c.name;
        EXPECT_EQ (channel.clipTicks > 0, c.clipLit) << c.name;
    }
}

/** Counts the lit segments of a bar showing a level (segment i lights at -60 + 2.5 (i - 1) dB). */
int litSegments (float displayedDb)
{
    int lit = 0;
    for (int i = 1; i <= LcdMeter::kNumSegments; ++i)
        if (displayedDb >= -60.0f + 2.5f * (float) (i - 1))
            ++lit;
    return lit;
}

// At -3 dB, segment 23 (from -5 dB) is lit and segment 24 (from -2.5 dB) is not.
TEST (LcdMeterBallistics, SegmentsLitForALevel)
{
    EXPECT_EQ (litSegments (-60.0f), 1); // silence keeps the bottom segment lit
    EXPECT_EQ (litSegments (-3.0f), 23);
    EXPECT_EQ (litSegments (0.0f), 24);
}

TEST (LcdMeter, ReadsBothPublishedLevelsAndAClickDarkensTheClipLamps)
{
    PublishedMeters levels;
    LcdMeter meter (levels, "LEVEL");

    // Publishing comes before the tick, which carries the levels into the channels; only the left
    // one is above -0.15 dB.
    levels.publishPeaks (-0.05f, -12.0f);
    meter.tick();
    EXPECT_FLOAT_EQ (meter.getLeft().displayedDb, -0.05f);
    EXPECT_FLOAT_EQ (meter.getRight().displayedDb, -12.0f);
    EXPECT_GT (meter.getLeft().clipTicks, 0);
    EXPECT_EQ (meter.getRight().clipTicks, 0);

    auto source = juce::Desktop::getInstance().getMainMouseSource();
    const auto now = juce::Time::getCurrentTime();
    // The handler is called directly and no tick follows, so the click alone must clear the count.
    meter.mouseDown (juce::MouseEvent (source, {}, {}, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, &meter, &meter, now, {}, now, 1, false));
    EXPECT_EQ (meter.getLeft().clipTicks, 0);
}
} // namespace
} // namespace glimmra::test
