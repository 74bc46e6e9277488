// Automation of a level, a mix or a depth reaches the sound without a step, and two instances
// in one process play independently.

#include "support/Analysis.h"
#include "support/ProcessorHarness.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace glimmra::test;

namespace
{
/** Two sines an octave apart and nothing else: a smooth signal whose own slope is small, so a
    step in any level shows at once. */
void smoothTwoSines (ProcessorHarness& h)
{
    for (auto [id, value] : { std::pair ("o1shape", 0.0f), std::pair ("o2shape", 0.0f), std::pair ("o2oct", 3.0f),
                              std::pair ("o2fine", 0.0f), std::pair ("sub", 0.2f), std::pair ("cutoff", 6000.0f),
                              std::pair ("fenv", 0.0f), std::pair ("reso", 0.0f), std::pair ("age", 0.0f),
                              std::pair ("bridge", 0.5f), std::pair ("asus", 1.0f), std::pair ("aa", 0.001f) })
        h.set (id, value);
}

float largestStepIn (const juce::AudioBuffer<float>& b, int start, int length)
{
    float largest = 0.0f;

    for (int ch = 0; ch < b.getNumChannels(); ++ch)
        largest = std::max (largest, largestStep (b.getReadPointer (ch, start), length));

    return largest;
}
} // namespace

TEST (ControlSmoothing, AStepInALevelMixOrDepthDoesNotStepTheSignal)
{
    struct Case { const char* id; float from, to; };
    const Case cases[] = {
        { "oscmix", 0.0f, 1.0f },   { "sub", 0.0f, 1.0f },      { "ringmod", 0.0f, 1.0f },  { "crossmod", 0.0f, 1.0f },
        { "noise", 0.0f, 0.3f },    { "pwidth", -1.0f, 1.0f },  { "udetune", 0.0f, 1.0f },  { "width", 0.0f, 1.0f },
        { "fdrive", 1.0f, 10.0f },  { "reso", 0.0f, 0.9f },     { "cutoff", 300.0f, 6000.0f }, { "fenv", 0.0f, 1.0f },
        { "lfopitch", 0.0f, 1.0f }, { "lfocut", 0.0f, 1.0f },   { "echomix", 0.0f, 1.0f },  { "echofb", 0.0f, 0.85f },
        { "rvbmix", 0.0f, 1.0f },   { "mojo", 0.0f, 1.0f },     { "out", -24.0f, 6.0f },    { "o2fine", -50.0f, 50.0f },
    };

    constexpr int change = 24000, settle = 9600, window = 14400; // a window holds several LFO cycles

    for (const auto& c : cases)
    {
        ProcessorHarness h (48000.0, 128);
        smoothTwoSines (h);

        if (std::string (c.id) == "echofb")
            h.set ("echomix", 0.5f);

        h.set (c.id, c.from);
        auto before = h.render (change, { noteOn (0, 57) });
        h.set (c.id, c.to);
        auto after = h.render (settle + window);

        // The signal's own steepest slope, settled before and after the change.
        const float ownSlope = std::max (largestStepIn (before, change - window, window), largestStepIn (after, settle, window));
        const float atChange = largestStepIn (after, 0, settle);
        const float acrossJoin = std::abs (after.getSample (0, 0) - before.getSample (0, change - 1));

        EXPECT_LE (std::max (atChange, acrossJoin), 1.25f * ownSlope + 1.0e-4f) << c.id;
    }
}

TEST (ControlSmoothing, TwoInstancesKeepTheirOwnGlideMemory)
{
    // Polyphonic glide starts from the last note of the same instrument: an instrument's first
    // note never glides, whatever another instance in the process has played.
    ProcessorHarness other, fresh;

    for (auto* h : { &other, &fresh })
    {
        smoothTwoSines (*h);
        h->set ("o2on", 0.0f);
        h->set ("sub", 0.0f);
        h->set ("glide", 0.5f);
    }

    other.render (4800, { noteOn (0, 33) });
    const auto out = fresh.render (4800, { noteOn (0, 69) });

    EXPECT_NEAR (centsBetween (frequencyByZeroCrossings (out.getReadPointer (0, 480), 2400, 48000.0), 440.0), 0.0, 5.0);

    // Within one instance the second note does glide from the first.
    const auto second = fresh.render (4800, { noteOn (0, 81) });
    EXPECT_LT (frequencyByZeroCrossings (second.getReadPointer (0, 0), 960, 48000.0), 700.0);
}

TEST (ControlSmoothing, ALegatoNoteOfAnotherVelocityMovesTheLevelWithoutAStep)
{
    ProcessorHarness h;
    smoothTwoSines (h);
    h.set ("voicemode", 2.0f);
    h.set ("sub", 0.0f);

    // A loud note, then a quiet one played legato over it: the level falls, smoothly.
    const auto out = h.render (24000, { noteOn (0, 57, 1.0f), noteOn (12000, 59, 0.1f), noteOff (12000, 57) });
    const float ownSlope = largestStepIn (out, 6000, 6000);
    const float atTransfer = largestStepIn (out, 11990, 200);

    EXPECT_LT (rmsDb (out, 0, 18000, 6000), rmsDb (out, 0, 6000, 6000) - 6.0f); // the level did fall
    EXPECT_LE (atTransfer, 1.1f * ownSlope);
}
