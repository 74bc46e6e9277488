// The engine's sound held against renders recorded from an earlier build: a change that is meant
// to make the engine faster must leave every sample where it was. Each scenario is rendered by a
// seeded instrument (start phases, noise, drift and component cards all fixed) and compared with
// its recording in tests/data/reference-renders.
//
// With GLIMMRA_RECORD_REFERENCE set in the environment, the test writes the recordings instead
// of comparing (only when a change is meant to alter the sound).

#include "support/ProcessorHarness.h"
#include "dsp/Lanes.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <functional>

using namespace glimmra::test;

namespace
{
constexpr int kLength = 12000; // 0.25 s at 48 kHz

struct Scenario
{
    const char* name;
    std::vector<std::pair<const char*, float>> settings;
    std::vector<TimedMidi> events;
};

const std::vector<std::pair<const char*, float>> kHeavy { { "uvoices", 7 }, { "width", 1 }, { "osync", 1 }, { "crossmod", 0.6f },
                                                          { "noise", 0.3f }, { "fmode", 0 }, { "fdrive", 10 }, { "reso", 0.9f },
                                                          { "fenvon", 1 }, { "lfoon", 1 }, { "lfocut", 0.4f } };

std::vector<std::pair<const char*, float>> withEffects (std::vector<std::pair<const char*, float>> settings)
{
    for (auto setting : { std::pair ("mojo", 1.0f), std::pair ("chorus", 3.0f), std::pair ("echomix", 0.4f),
                          std::pair ("echofb", 0.5f), std::pair ("rvbmix", 0.5f), std::pair ("rvbsize", 0.7f) })
        settings.push_back (setting);

    return settings;
}

const std::vector<TimedMidi> kWideChord { noteOn (0, 36), noteOn (0, 43), noteOn (3, 48), noteOn (3, 55), noteOn (100, 60),
                                          noteOn (100, 67), noteOn (517, 72), noteOn (517, 79), noteOff (9000, 60),
                                          noteOn (9001, 62, 0.5f) };

const std::vector<Scenario>& scenarios()
{
    static const std::vector<Scenario> list {
        { "init-chord", {}, kWideChord },
        { "heavy", kHeavy, kWideChord },
        { "full", withEffects (kHeavy), kWideChord },
        // Sine to triangle and triangle to saw, gliding in LEGATO, on the 1976 side (its tone stage saturates).
        { "soft-glide", { { "o1shape", 0.15f }, { "o2shape", 0.5f }, { "voicemode", 2 }, { "glide", 0.08f }, { "bridge", 0.1f },
                          { "sub", 0.4f } },
          { noteOn (0, 48), noteOn (3000, 55), noteOff (3100, 48), noteOn (7000, 43), noteOff (7001, 55) } },
        // Pulses and a widened unison on the 2026 side through the high-pass and band-pass responses.
        { "pulse-spread", { { "o1shape", 0.95f }, { "o2shape", 0.8f }, { "pwidth", 0.3f }, { "uvoices", 3 }, { "width", 0.5f },
                            { "bridge", 0.9f }, { "fmode", 3 }, { "ringmod", 0.4f }, { "lfoon", 1 }, { "lfopitch", 0.2f } },
          { noteOn (0, 60), noteOn (40, 64), noteOn (6000, 71) } },
        { "band-pass-steal", { { "fmode", 2 }, { "reso", 0.7f }, { "noise", 0.2f }, { "o2oct", 1 } },
          { noteOn (0, 40), noteOn (1, 44), noteOn (2, 47), noteOn (3, 50), noteOn (4, 53), noteOn (5, 56), noteOn (6, 59),
            noteOn (7, 62), noteOn (4000, 65), noteOn (4100, 68) } },
    };

    return list;
}

juce::File referenceFile (const char* name)
{
    return juce::File (GLIMMRA_REFERENCE_RENDER_DIR).getChildFile (juce::String (name) + ".f32");
}

juce::AudioBuffer<float> render (const Scenario& scenario)
{
    ProcessorHarness h;
    h.processor().seedRandomness (4321);

    for (auto [id, value] : scenario.settings)
        h.set (id, value);

    return h.render (kLength, scenario.events);
}

/** The recording: both channels one after the other, float32 little-endian. */
bool readReference (const char* name, juce::AudioBuffer<float>& into)
{
    juce::MemoryBlock data;

    if (! referenceFile (name).loadFileAsData (data) || data.getSize() != sizeof (float) * 2 * kLength)
        return false;

    into.setSize (2, kLength);
    juce::MemoryInputStream in (data, false);

    for (int ch = 0; ch < 2; ++ch)
        for (int i = 0; i < kLength; ++i)
            into.setSample (ch, i, in.readFloat()); // little-endian, as writeFloat wrote it

    return true;
}

/** The scenario rendered with the wide lanes forbidden and then allowed: the samples that differ
    (none, where both give the same), and the loudness of the first render. */
std::pair<int, float> compareLanes (const Scenario& scenario)
{
    glimmra::lanes::setWideLanesAllowed (false);
    const auto baseline = render (scenario);
    glimmra::lanes::setWideLanesAllowed (true);
    const auto wide = render (scenario);

    int differing = 0;

    for (int ch = 0; ch < 2; ++ch)
        for (int i = 0; i < kLength; ++i)
            differing += wide.getSample (ch, i) != baseline.getSample (ch, i) ? 1 : 0;

    return { differing, baseline.getMagnitude (0, kLength) };
}

void writeReference (const char* name, const juce::AudioBuffer<float>& audio)
{
    juce::MemoryOutputStream out;

    for (int ch = 0; ch < 2; ++ch)
        for (int i = 0; i < kLength; ++i)
            out.writeFloat (audio.getSample (ch, i));

    referenceFile (name).replaceWithData (out.getData(), out.getDataSize());
}
} // namespace

TEST (ReferenceRender, StandardModeKeepsEverySampleOfTheRecordedRenders)
{
    const bool record = std::getenv ("GLIMMRA_RECORD_REFERENCE") != nullptr;

    // Both builds of the lane kernels (the baseline and, on a machine that has it, AVX2): the
    // unison stacks, the hall and mojo.
    for (bool wide : { true, false })
    for (const auto& scenario : scenarios())
    {
        SCOPED_TRACE (scenario.name);
        SCOPED_TRACE (wide ? "wide instructions where the machine has them" : "baseline instructions");
        glimmra::lanes::setWideLanesAllowed (wide);
        const auto audio = render (scenario);
        glimmra::lanes::setWideLanesAllowed (true);

        if (record && ! wide)
            continue;

        if (record)
        {
            writeReference (scenario.name, audio);
            continue;
        }

        juce::AudioBuffer<float> reference;
        ASSERT_TRUE (readReference (scenario.name, reference)) << "no recording for this scenario";

        float peak = 0.0f, largestDifference = 0.0f;
        int differing = 0;

        for (int ch = 0; ch < 2; ++ch)
            for (int i = 0; i < kLength; ++i)
            {
                const float expected = reference.getSample (ch, i), actual = audio.getSample (ch, i);
                peak = std::max (peak, std::abs (expected));
                largestDifference = std::max (largestDifference, std::abs (actual - expected));
                differing += actual != expected ? 1 : 0;
            }

        ASSERT_GT (peak, 0.01f) << "the scenario should sound";

        // Bit-identical: the engine's arithmetic is the same operation for operation.
        EXPECT_EQ (differing, 0) << "largest difference " << juce::Decibels::gainToDecibels (largestDifference / peak, -200.0f)
                                 << " dB of the peak";
    }
}

TEST (ReferenceRender, HighQualityOscillatorsGiveTheSameSamplesInLanesAndOneCopyAtATime)
{
    // The high-quality correction reads its table lane by lane: a unison stack in lanes must give
    // what its copies give one at a time, through sync, cross modulation and a glide.
    auto settings = kHeavy;
    settings.push_back ({ "oschq", 1.0f });
    settings.push_back ({ "glide", 0.05f });
    const auto [differing, level] = compareLanes ({ "heavy-hq", settings, kWideChord });

    EXPECT_GT (level, 0.01f);
    EXPECT_EQ (differing, 0);
}

TEST (ReferenceRender, VoicesSideBySideGiveWhatEachVoiceGivesAlone)
{
    // Chords whose voices draw their oscillators from cursors, rendered with the voices in lanes and with
    // each voice on its own: every waveform region, both qualities, the three tone stages and
    // the four filter responses, with an LFO moving the cutoff and notes starting between ticks.
    const std::vector<std::vector<std::pair<const char*, float>>> settings {
        {},
        { { "o1shape", 0.15f }, { "o2shape", 0.5f }, { "bridge", 0.1f }, { "fmode", 1 } },
        { { "o1shape", 0.95f }, { "o2shape", 0.8f }, { "pwidth", -0.4f }, { "bridge", 0.9f }, { "fmode", 2 }, { "reso", 0.8f } },
        { { "o1shape", 0.0f }, { "o2shape", 1.0f }, { "fmode", 3 }, { "fdrive", 6 }, { "ringmod", 0.5f }, { "oschq", 1 } },
        { { "oschq", 1 }, { "lfoon", 1 }, { "lfocut", 0.6f }, { "lforate", 7 }, { "sub", 0.8f }, { "age", 1 } },
    };

    for (size_t i = 0; i < settings.size(); ++i)
    {
        SCOPED_TRACE (i);
        const auto [differing, level] = compareLanes ({ "chord", settings[i], kWideChord });

        EXPECT_GT (level, 0.01f);
        EXPECT_EQ (differing, 0);
    }
}
