// The engine played alone, without the plug-in around it: its parameters in a row of values the
// test owns, its MIDI and audio buffers the test's own.

#include "engine/GlimmraEngine.h"
#include "params/ParameterTable.h"
#include "play/MidiLearn.h"
#include "play/PlayerSettings.h"
#include "support/Analysis.h"
#include "support/ProcessorHarness.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace glimmra::test
{
namespace
{
constexpr double kRate = 48000.0;

/** An engine on a row of parameter values of its own, every value at the table's default. */
struct EngineRig
{
    std::array<std::atomic<float>, kNumParameters> values {};
    MidiLearn learn;
    PlayerSettings player;
    std::unique_ptr<GlimmraEngine> engine;

    EngineRig()
    {
        ParameterReader::Values pointers {};
        ParameterReader::LimitRow limits {};

        for (std::size_t i = 0; i < kNumParameters; ++i)
        {
            const auto& info = kParameterTable[i];
            values[i].store (info.defaultValue);
            pointers[i] = &values[i];
            limits[i] = { info.start, info.end, info.defaultValue };
        }

        engine = std::make_unique<GlimmraEngine> (ParameterReader (pointers, limits), learn, player);
    }

    void set (Param p, float realValue) { values[static_cast<std::size_t> (p)].store (realValue); }

    /** Renders in blocks of the sizes given (cycled), events at absolute sample positions. */
    juce::AudioBuffer<float> render (int numSamples, const std::vector<TimedMidi>& events, const std::vector<int>& blockSizes,
                                     juce::AudioPlayHead* playHead = nullptr)
    {
        juce::AudioBuffer<float> result (2, numSamples);
        juce::MidiBuffer midi;
        size_t sizeIndex = 0;

        for (int start = 0; start < numSamples;)
        {
            const int n = juce::jmin (blockSizes[sizeIndex++ % blockSizes.size()], numSamples - start);
            juce::AudioBuffer<float> block (2, n);
            midi.clear();

            for (const auto& e : events)
                if (e.samplePosition >= start && e.samplePosition < start + n)
                    midi.addEvent (e.message, e.samplePosition - start);

            engine->process (block, midi, playHead);

            for (int ch = 0; ch < 2; ++ch)
                result.copyFrom (ch, start, block, ch, 0, n);

            start += n;
        }

        return result;
    }
};
} // namespace

TEST (GlimmraEngine, PlaysANoteAtItsPitchWithoutThePlugIn)
{
    EngineRig rig;
    rig.engine->seedRandomness (7);
    rig.engine->prepare (kRate, 512);

    // A4 held for half a second: the first 0.1 s is left to the attack.
    const int held = (int) kRate / 2;
    const auto out = rig.render (held, { noteOn (0, 69) }, { 512 });

    const int from = (int) kRate / 10;
    const double pitchHz = peakFrequencyNear (out.getReadPointer (0) + from, held - from, kRate, 440.0, 40.0);
    EXPECT_NEAR (centsBetween (pitchHz, 440.0), 0.0, 5.0);

    const float heldDb = juce::Decibels::gainToDecibels (out.getRMSLevel (0, from, held - from));
    EXPECT_GT (heldDb, -30.0f);
    EXPECT_LT (heldDb, 0.0f);

    // The meters show the note's level.
    EXPECT_NEAR (rig.engine->getMeters().leftDb(), juce::Decibels::gainToDecibels (out.getMagnitude (0, held - 512, 512)), 0.01f);

    // Let go, the release ends in silence, and the meters fall to their floor.
    const int tail = (int) kRate / 10;
    const auto released = rig.render (held, { noteOff (0, 69) }, { 512 });
    EXPECT_LT (released.getMagnitude (0, held - tail, tail), 1.0e-3f);
    EXPECT_FLOAT_EQ (rig.engine->getMeters().leftDb(), PublishedMeters::kFloorDb);
}

TEST (GlimmraEngine, SoundsExactlyAsThePlugInAroundIt)
{
    // Every stage at work: the arpeggiator, mojo, both chorus lines, echo and hall, and a
    // block size that moves against the control grid.
    const std::pair<Param, float> settings[] = {
        { Param::arpon, 1 }, { Param::arpdiv, 2 }, { Param::mojo, 0.6f }, { Param::chorus, 3 }, { Param::echomix, 0.4f },
        { Param::echofb, 0.5f }, { Param::rvbmix, 0.4f }, { Param::rvbsize, 0.7f }, { Param::bridge, 0.2f }, { Param::bloom, 0.5f },
    };
    const std::vector<TimedMidi> events { noteOn (0, 48), noteOn (30, 55), noteOn (700, 64), noteOff (30000, 55) };
    const std::vector<int> blockSizes { 256, 97, 512, 1 };
    const int length = (int) kRate;

    ProcessorHarness h (kRate, 512);
    h.processor().seedRandomness (99);

    for (const auto& [p, value] : settings)
        h.set (kParameterIds[static_cast<std::size_t> (p)], value);

    // Prepared, seeded and then set, as the harness does.
    EngineRig rig;
    rig.engine->prepare (kRate, 512);
    rig.engine->seedRandomness (99);
    const auto processorValues = rawParameterValues (h.processor());

    for (std::size_t i = 0; i < kNumParameters; ++i)
        rig.values[i].store (processorValues[i]);

    const auto expected = h.render (length, events, blockSizes);
    const auto played = rig.render (length, events, blockSizes, &h.playHead());

    int differing = 0;

    for (int ch = 0; ch < 2; ++ch)
        for (int i = 0; i < length; ++i)
            differing += played.getSample (ch, i) != expected.getSample (ch, i) ? 1 : 0;

    EXPECT_EQ (differing, 0);
    EXPECT_GT (expected.getMagnitude (0, length), 0.05f);
}
} // namespace glimmra::test
