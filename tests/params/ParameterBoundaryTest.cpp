// Values from outside that no parameter can hold: NaN, infinities, huge numbers and values just
// past either end, sent the way hosts send them, while everything in the instrument sounds.

#include "params/ParameterIds.h"
#include "params/ParameterReader.h"
#include "plugin/ParameterBinding.h"
#include "support/ProcessorHarness.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace glimmra;
using namespace glimmra::test;

namespace
{
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInf = std::numeric_limits<float>::infinity();
constexpr double kRate = 48000.0;
constexpr int kWindow = 7200; ///< 0.15 s: the level is measured over this much sound

/** The held chord with every stage sounding: the arpeggiator plays it through mojo, both
    chorus lines, echo and hall. */
void playEverything (ProcessorHarness& h)
{
    const std::pair<const char*, float> settings[] = {
        { "arpon", 1 }, { "arpdiv", 1 }, { "arpgate", 0.9f }, { "arpsaga", 0 }, { "mojo", 0.6f }, { "chorus", 3 },
        { "echomix", 0.4f }, { "echofb", 0.4f }, { "rvbmix", 0.4f }, { "rvbsize", 0.6f },
    };

    for (const auto& [id, value] : settings)
        h.set (id, value);

    h.render (kRate / 2, { noteOn (0, 48), noteOn (0, 55), noteOn (0, 60), noteOn (0, 64) });
}

float levelDb (const juce::AudioBuffer<float>& out)
{
    return 0.5f * (rmsDb (out, 0) + rmsDb (out, 1));
}

/** How a value reaches a parameter: VST3 hosts send normalised values; the LV2 wrapper receives
    plain values in patch messages and converts them with convertTo0to1. Both end in
    setValueNotifyingHost. */
enum class Path { normalised, plain };

void send (juce::RangedAudioParameter& p, Path path, float value)
{
    p.setValueNotifyingHost (path == Path::plain ? p.convertTo0to1 (value) : value);
}
} // namespace

TEST (ParameterBoundary, NoValueFromOutsideBreaksTheSoundOrSticks)
{
    for (const char* id : glimmra::kParameterIds)
    {
        // A seeded instrument: the arpeggio's level from one window to the next depends on the
        // oscillators' start phases, and the comparison must not depend on the draw.
        ProcessorHarness h (kRate, 256);
        h.processor().seedRandomness (11);
        playEverything (h);

        auto& parameter = *h.processor().getParameterTree().getParameter (id);
        const auto range = parameter.getNormalisableRange();
        const float normal = parameter.getValue();
        const float past = 0.01f * (range.end - range.start);
        const float before = levelDb (h.render (kWindow));

        struct Case { Path path; float value; };
        const Case cases[] = {
            { Path::normalised, kNaN }, { Path::normalised, kInf }, { Path::normalised, -kInf },
            { Path::normalised, 1e30f }, { Path::normalised, -1e30f }, { Path::normalised, -0.01f },
            { Path::normalised, 1.01f },
            { Path::plain, kNaN }, { Path::plain, kInf }, { Path::plain, -kInf }, { Path::plain, 1e30f },
            { Path::plain, -1e30f }, { Path::plain, range.start - past }, { Path::plain, range.end + past },
        };

        for (const auto& c : cases)
        {
            const auto what = ::testing::Message() << id << " set to " << c.value
                                                   << (c.path == Path::plain ? " (plain)" : " (normalised)");
            send (parameter, c.path, c.value);

            // Hosts and the editor read back a value the parameter can hold.
            const float stored = rawParameterValue (h.processor(), id);
            EXPECT_TRUE (std::isfinite (parameter.getValue()) && parameter.getValue() >= 0.0f && parameter.getValue() <= 1.0f)
                << what << ": reads back " << parameter.getValue();
            EXPECT_TRUE (stored >= range.start && stored <= range.end) << what << ": stores " << stored;

            const auto during = h.render (2400);
            parameter.setValueNotifyingHost (normal);
            h.render (kWindow); // tails of the odd value die down
            const auto after = h.render (kWindow);

            const bool finite = allFinite (during) && allFinite (after);
            const float level = levelDb (after);
            EXPECT_TRUE (finite) << what;
            EXPECT_NEAR (level, before, 6.0f) << what << ": the sound does not come back";

            if (! finite || std::abs (level - before) > 6.0f)
                break; // the first value that breaks a parameter says enough
        }
    }
}

TEST (ParameterBoundary, TheAudioPathReadsOnlyValuesEachParameterCanHold)
{
    // Whatever ends up stored, the reader the audio thread uses hands out the default for NaN
    // and the nearer end of the range for anything outside it.
    KorvanGlimmraAudioProcessor processor;
    const glimmra::ParameterReader reader = glimmra::readerOf (processor.getParameterTree());

    for (std::size_t i = 0; i < glimmra::kNumParameters; ++i)
    {
        const char* id = glimmra::kParameterIds[i];
        const auto& parameter = *processor.getParameterTree().getParameter (id);
        auto& stored = *processor.getParameterTree().getRawParameterValue (id);
        const auto range = parameter.getNormalisableRange();
        const float fallback = parameter.convertFrom0to1 (parameter.getDefaultValue());
        const float ordinary = parameter.convertFrom0to1 (0.37f);

        const std::pair<float, float> cases[] = {
            { kNaN, fallback }, { kInf, range.end }, { -kInf, range.start }, { 1e30f, range.end },
            { -1e30f, range.start }, { range.end + 0.5f, range.end }, { range.start - 0.5f, range.start },
            { ordinary, ordinary },
        };

        for (const auto& [value, expected] : cases)
        {
            stored.store (value);
            EXPECT_EQ (reader[static_cast<glimmra::Param> (i)], expected) << id << " holding " << value;
        }
    }
}
