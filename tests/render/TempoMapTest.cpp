/*
 * Checks the conversion between MIDI ticks, seconds and quarter-note position (ppq), and the
 * lookup of tempo and bar start. Maps are built by hand or from the time division of a MIDI
 * header, then filled with tempo and time signature events, partly out of order. The expected
 * values are worked out by hand in the tables.
 */
#include "TempoMap.h"

#include <gtest/gtest.h>

using glimmra::render::TempoMap;

namespace
{
constexpr double kTolerance = 1.0e-9;

// 480 ticks per quarter: 120 bpm, 60 bpm from beat 2 (1 s), 240 bpm from beat 4 (3 s).
TempoMap makeChangingTempoMap()
{
    auto map = TempoMap::withTicksPerQuarter (480.0);
    map.addTempoChange (1920.0, 240.0); // added out of order on purpose
    map.addTempoChange (0.0, 100.0);
    map.addTempoChange (0.0, 120.0);    // the later change at one tick wins
    map.addTempoChange (960.0, 60.0);
    return map;
}
} // namespace

TEST (RenderTempoMap, ConvertsTicksToSecondsAndSecondsToPositionAcrossTempoChanges)
{
    struct Case
    {
        double tick;
        double seconds;
        double bpm;
    };

    // A change takes effect on its own tick: 959 is still at 120 bpm, 960 already at 60. Times add
    // up segment by segment, so tick 4800 is 3 s plus 2880 ticks, or 6 quarters of 0.25 s, which
    // makes 4.5 s.
    const Case cases[] = {
        { 0.0, 0.0, 120.0 },     { 480.0, 0.5, 120.0 }, { 959.0, 959.0 / 960.0, 120.0 },
        { 960.0, 1.0, 60.0 },    { 1440.0, 2.0, 60.0 }, { 1920.0, 3.0, 240.0 },
        { 2400.0, 3.25, 240.0 }, { 4800.0, 4.5, 240.0 },
    };

    const auto map = makeChangingTempoMap();

    for (const auto& c : cases)
    {
        SCOPED_TRACE ("tick " + std::to_string (c.tick));
        EXPECT_NEAR (map.ticksToSeconds (c.tick), c.seconds, kTolerance);
        // The position in quarters depends on the tick alone, so it must come back as tick / 480
        // whatever tempos were passed on the way.
        EXPECT_NEAR (map.secondsToPpq (c.seconds), c.tick / 480.0, kTolerance);
        EXPECT_DOUBLE_EQ (map.bpmAtSeconds (c.seconds), c.bpm);
    }
}

TEST (RenderTempoMap, ReadsTheTimeDivisionOfTheHeader)
{
    struct Case
    {
        const char* name;
        // Positive values are ticks per quarter. Negative ones hold the frame rate, negated, in
        // the high byte and ticks per frame in the low byte: 25 fps * 40 ticks is 1000 ticks per
        // second, so 2500 ticks last 2.5 s.
        short timeDivision;
        bool valid;
        double tick;
        double seconds; // at 120 bpm for quarter-note time bases
    };

    const Case cases[] = {
        { "ticks per quarter", 480, true, 1440.0, 1.5 },
        { "25 fps, 40 ticks per frame", static_cast<short> ((-25 * 256) | 40), true, 2500.0, 2.5 },
        { "29.97 fps drop-frame, 100 ticks per frame", static_cast<short> ((-29 * 256) | 100), true, 2997.0, 2997.0 / 2997.002997 },
        { "zero", 0, false, 0.0, 0.0 },
        { "SMPTE with no ticks per frame", static_cast<short> (-25 * 256), false, 0.0, 0.0 },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        // Overwritten by a successful fromTimeDivision. No row uses 1 tick per quarter, so a map
        // left as it was would give wrong times below.
        auto map = TempoMap::withTicksPerQuarter (1.0);
        ASSERT_EQ (TempoMap::fromTimeDivision (c.timeDivision, map), c.valid);

        if (! c.valid)
            continue;

        // In SMPTE time tempo events do not move anything, and the position runs at 120 bpm.
        map.addTempoChange (c.tick / 2.0, 60.0);
        const bool smpte = c.timeDivision < 0;
        EXPECT_EQ (map.isSmpte(), smpte);

        if (smpte)
        {
            EXPECT_NEAR (map.ticksToSeconds (c.tick), c.seconds, 1.0e-6);
            // 120 bpm is two quarters per second, so 2.5 s is position 5.
            EXPECT_NEAR (map.secondsToPpq (c.seconds), c.seconds * 2.0, 1.0e-6);
            EXPECT_DOUBLE_EQ (map.bpmAtSeconds (c.seconds), 120.0);
        }
        else
        {
            // Looks at the halfway tick, where the change to 60 bpm sits: 720 ticks at 120 bpm are
            // 0.75 s. Beyond it the table's seconds, meant for 120 bpm, no longer apply.
            EXPECT_NEAR (map.ticksToSeconds (c.tick / 2.0), c.seconds / 2.0, kTolerance);
            EXPECT_DOUBLE_EQ (map.bpmAtSeconds (c.seconds), 60.0);
        }
    }
}

TEST (RenderTempoMap, FindsTheBarStartAcrossTimeSignatureChanges)
{
    struct Case
    {
        double ppq;
        int numerator;
        int denominator;
        // A bar lasts numerator * 4 / denominator quarters. 7/8 makes 3.5, so from ppq 6 the bars
        // start at 6 and 9.5, and the change at 13 falls on the next bar line.
        double barStartPpq;
    };

    // 3/4 from the start, 7/8 from ppq 6 (bar 3), 4/4 again from ppq 13 (two bars of 7/8 later).
    const Case cases[] = {
        { 0.0, 3, 4, 0.0 },  { 2.99, 3, 4, 0.0 }, { 3.0, 3, 4, 3.0 },   { 5.5, 3, 4, 3.0 },  { 6.0, 7, 8, 6.0 },
        { 9.49, 7, 8, 6.0 }, { 9.5, 7, 8, 9.5 },  { 12.9, 7, 8, 9.5 }, { 13.0, 4, 4, 13.0 }, { 18.0, 4, 4, 17.0 },
    };

    auto map = TempoMap::withTicksPerQuarter (480.0);
    // The latest signature is added first, so the map has to order them by tick itself.
    map.addTimeSignature (13.0 * 480.0, 4, 4);
    map.addTimeSignature (0.0, 3, 4);
    map.addTimeSignature (6.0 * 480.0, 7, 8);

    for (const auto& c : cases)
    {
        SCOPED_TRACE ("ppq " + std::to_string (c.ppq));
        const auto signature = map.timeSignatureAtPpq (c.ppq);
        EXPECT_EQ (signature.numerator, c.numerator);
        EXPECT_EQ (signature.denominator, c.denominator);
        EXPECT_NEAR (signature.barStartPpq, c.barStartPpq, kTolerance);
    }

    // Without any time signature event the bars are 4/4 from the start.
    const auto plain = TempoMap::withTicksPerQuarter (480.0).timeSignatureAtPpq (9.0);
    EXPECT_EQ (plain.numerator, 4);
    EXPECT_EQ (plain.denominator, 4);
    // Bars of four quarters start at 0, 4 and 8, so ppq 9 lies in the third.
    EXPECT_DOUBLE_EQ (plain.barStartPpq, 8.0);
}
