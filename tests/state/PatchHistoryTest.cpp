// The undo history's own rules: how many steps it keeps, which moves merge, what a new step drops.

#include "state/PatchHistory.h"

#include <gtest/gtest.h>

using glimmra::PatchHistory;

TEST (PatchHistory, KeepsTheNewestStepsAndDropsWhatCouldHaveBeenRedone)
{
    PatchHistory history;

    // Moves of alternating knobs, far apart in time: a step each, the oldest falling away.
    const int moves = (int) PatchHistory::kMaxSteps + 500;
    for (int i = 0; i < moves; ++i)
        history.pushParameterMove (i % 2, (float) i, (float) i + 1.0f, (juce::uint32) i * 1000u, (juce::uint32) i * 1000u + 10u);

    EXPECT_EQ (history.size(), PatchHistory::kMaxSteps);
    ASSERT_NE (history.nextToUndo(), nullptr);
    EXPECT_EQ (history.nextToUndo()->before, (float) moves - 1.0f);

    int undone = 0;
    while (history.canUndo())
    {
        history.undone();
        ++undone;
    }
    EXPECT_EQ (undone, (int) PatchHistory::kMaxSteps);
    EXPECT_EQ (history.nextToRedo()->before, (float) (moves - (int) PatchHistory::kMaxSteps)); // the oldest kept

    // A new step after undoing drops every step that could have been redone.
    history.redone();
    history.pushParameterMove (5, 0.0f, 1.0f, 10'000'000u, 10'000'010u);
    EXPECT_EQ (history.size(), 2u);
    EXPECT_FALSE (history.canRedo());

    // Ten thousand moves cost what a thousand steps cost.
    PatchHistory busy;
    for (int i = 0; i < 10'000; ++i)
        busy.pushParameterMove (i % 7, 0.25f, 0.75f, (juce::uint32) i * 1000u, (juce::uint32) i * 1000u + 50u);
    EXPECT_EQ (busy.size(), PatchHistory::kMaxSteps);
    EXPECT_EQ (busy.memoryBytes(), PatchHistory::kMaxSteps * sizeof (PatchHistory::Step));
}

TEST (PatchHistory, CloseMovesOfOneParameterMerge)
{
    struct Case
    {
        int secondParameter;
        juce::uint32 gap;   // from the first move's end to the second's start, ms
        float secondAfter;
        std::size_t steps;  // kept afterwards
        const char* what;
    };

    const Case cases[] = {
        { 3, 40, 0.8f, 1, "the same knob soon after: one step from 0.2 to 0.8" },
        { 3, PatchHistory::kMergeMilliseconds + 1, 0.8f, 2, "the same knob later: two steps" },
        { 4, 40, 0.8f, 2, "another knob: two steps" },
        { 3, 40, 0.2f, 0, "back where it began: nothing to undo" },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.what);
        PatchHistory history;
        history.pushParameterMove (3, 0.2f, 0.5f, 1000, 1100);
        history.pushParameterMove (c.secondParameter, 0.5f, c.secondAfter, 1100 + c.gap, 1200 + c.gap);
        EXPECT_EQ (history.size(), c.steps);

        if (c.steps == 1)
        {
            EXPECT_EQ (history.nextToUndo()->before, 0.2f);
            EXPECT_EQ (history.nextToUndo()->after, 0.8f);
        }
    }

    // A move that changes nothing is no step.
    PatchHistory history;
    history.pushParameterMove (1, 0.5f, 0.5f, 0, 10);
    EXPECT_FALSE (history.canUndo());
}
