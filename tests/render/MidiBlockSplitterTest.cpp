/*
 * Cuts a timeline of timed MIDI events into consecutive blocks and checks that none is lost,
 * repeated, reordered or moved by a sample. Event times start as sample positions, go in as
 * seconds, and come back as an offset inside a block, which is added to the block's start and
 * compared with the original position. The block lengths come from fixed patterns or from the
 * seeded size source, which has its own test of range and repeatability.
 */
#include "BlockSizeSource.h"
#include "MidiBlockSplitter.h"

#include <gtest/gtest.h>

#include <functional>

using namespace glimmra::render;

namespace
{
constexpr double kSampleRate = 48000.0;

// Each event is a note-on whose note number is its index, so that order is visible.
const juce::int64 kEventPositions[] = { 0, 1, 511, 512, 513, 1000, 1000, 1023, 1024, 4095 };
constexpr juce::int64 kRenderLength = 4096;

std::vector<TimedMidiMessage> makeEvents()
{
    std::vector<TimedMidiMessage> events;

    for (size_t i = 0; i < std::size (kEventPositions); ++i)
        events.push_back ({ static_cast<double> (kEventPositions[i]) / kSampleRate,
                            juce::MidiMessage::noteOn (1, static_cast<int> (i), (juce::uint8) 100) });

    return events;
}
} // namespace

TEST (RenderMidiBlockSplitter, PlacesEveryEventAtItsOffsetForAnyBlockSizes)
{
    struct Case
    {
        const char* name;
        std::function<int()> nextBlockSize;
    };

    BlockSizeSource varied (64, true, 99);

    // The cycling lambda keeps its counter inside the std::function, so it can advance although
    // the cases are const.
    const Case cases[] = {
        { "one sample", [] { return 1; } },
        { "512", [] { return 512; } },
        { "100, not a divisor of the event positions", [] { return 100; } },
        { "cycling 3, 509, 1", [n = 0]() mutable { const int sizes[] = { 3, 509, 1 }; return sizes[n++ % 3]; } },
        { "varied up to 64", [&varied] { return varied.next(); } },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        MidiBlockSplitter splitter (makeEvents(), kSampleRate);
        juce::MidiBuffer midi;
        std::vector<std::pair<int, juce::int64>> placed; // note number, absolute position

        for (juce::int64 blockStart = 0; blockStart < kRenderLength;)
        {
            // The last block is cut to end at the render length: blocks of 100 reach 4000, and the
            // final one has 96 samples, which hold the event at 4095.
            const int numSamples = static_cast<int> (juce::jmin<juce::int64> (c.nextBlockSize(), kRenderLength - blockStart));
            // One buffer serves all the blocks, so fillBlock must drop the previous block's
            // events, or the count of placed events below would be too high.
            splitter.fillBlock (blockStart, numSamples, midi);

            for (const auto metadata : midi)
            {
                EXPECT_GE (metadata.samplePosition, 0);
                EXPECT_LT (metadata.samplePosition, numSamples);
                placed.emplace_back (metadata.getMessage().getNoteNumber(), blockStart + metadata.samplePosition);
            }

            blockStart += numSamples;
        }

        EXPECT_TRUE (splitter.isFinished());
        ASSERT_EQ (placed.size(), std::size (kEventPositions));

        for (size_t i = 0; i < placed.size(); ++i)
        {
            // Events 5 and 6 share position 1000, so this also checks that simultaneous events
            // keep their order.
            EXPECT_EQ (placed[i].first, static_cast<int> (i));
            EXPECT_EQ (placed[i].second, kEventPositions[i]);
        }
    }
}

TEST (RenderMidiBlockSplitter, EventLeftBehindAGapIsNotLost)
{
    MidiBlockSplitter splitter ({ { 10, juce::MidiMessage::noteOff (1, 60) } });
    juce::MidiBuffer midi;
    // The event at 10 lies before this block's start at 100, so it is delivered late, at offset 0,
    // instead of being skipped.
    splitter.fillBlock (100, 16, midi);

    ASSERT_EQ (midi.getNumEvents(), 1);
    EXPECT_EQ ((*midi.begin()).samplePosition, 0);
}

TEST (RenderBlockSizeSource, VariedSizesStayInRangeAndRepeatForASeed)
{
    // The first two share size, mode and seed and must agree draw by draw; the third differs in
    // its seed alone, and the fourth does not vary, so it must return 300 whatever its seed.
    BlockSizeSource first (300, true, 7), second (300, true, 7), otherSeed (300, true, 8), fixed (300, false, 7);
    std::vector<int> firstSizes, otherSizes;
    bool sawSmall = false, sawLarge = false;

    for (int i = 0; i < 2000; ++i)
    {
        const int size = first.next();
        ASSERT_GE (size, 1);
        ASSERT_LE (size, 300);
        EXPECT_EQ (second.next(), size);
        EXPECT_EQ (fixed.next(), 300);
        // Seeing both ends of the range rules out a source that stays in range but hardly varies.
        sawSmall = sawSmall || size <= 10;
        sawLarge = sawLarge || size >= 290;
        firstSizes.push_back (size);
        otherSizes.push_back (otherSeed.next());
    }

    EXPECT_TRUE (sawSmall);
    EXPECT_TRUE (sawLarge);
    EXPECT_NE (firstSizes, otherSizes);
}
