// The sound does not depend on the host's block size: modulation runs on a fixed control grid.

#include "support/Analysis.h"
#include "support/ProcessorHarness.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

using namespace glimmra::test;

namespace
{
struct Patch
{
    const char* name;
    std::function<void (ProcessorHarness&)> setUp;
    std::vector<TimedMidi> events;
    bool transportRunning = false;
};

/** One oscillator, a clean open filter and no colour: what is left is the modulation under test. */
void plainSine (ProcessorHarness& h)
{
    for (auto [id, value] : { std::pair ("o1shape", 0.0f), std::pair ("o2on", 0.0f), std::pair ("sub", 0.0f),
                              std::pair ("cutoff", 19000.0f), std::pair ("fenv", 0.0f), std::pair ("reso", 0.0f),
                              std::pair ("bridge", 0.5f), std::pair ("asus", 1.0f) })
        h.set (id, value);
}

void setAll (ProcessorHarness& h, std::initializer_list<std::pair<const char*, float>> values)
{
    for (auto [id, value] : values)
        h.set (id, value);
}

/** A pluck: one saw, no sub, the filter envelope opening at once and closing over 80 ms. */
void pluck (ProcessorHarness& h)
{
    setAll (h, { { "o2on", 0 }, { "o1shape", 0.6667f }, { "sub", 0 }, { "noise", 0 }, { "fenv", 1 }, { "fa", 0.001f },
                 { "fd", 0.08f }, { "fsus", 0 }, { "cutoff", 200 }, { "reso", 0.2f } });
}

const std::vector<TimedMidi> chord { noteOn (0, 57), noteOn (700, 61, 0.6f), noteOn (1500, 64, 0.9f),
                                     noteOff (30000, 61), noteOn (30011, 69, 0.5f), noteOff (50000, 57) };

std::vector<Patch> patches()
{
    return {
        { "vibrato", [] (auto& h) { plainSine (h); setAll (h, { { "lfopitch", 0.15f }, { "lforate", 6 } }); },
          { noteOn (0, 69) } },
        { "pluck", pluck, { noteOn (0, 57), noteOff (20000, 57), noteOn (20003, 60) } },
        { "glide", [] (auto& h) { setAll (h, { { "glide", 0.3f }, { "voicemode", 1 } }); },
          { noteOn (0, 48), noteOn (9000, 60), noteOff (9000, 48), noteOn (25017, 43), noteOff (25017, 60) } },
        { "arpeggio", [] (auto& h) { setAll (h, { { "arpon", 1 }, { "arpsaga", 0.8f }, { "arpswing", 0.3f }, { "arpmode", 4 } }); },
          { noteOn (100, 48), noteOn (100, 55), noteOn (130, 60) }, true },
        { "bloom", [] (auto& h) { setAll (h, { { "bloom", 1 }, { "settle", 0.3f }, { "breath", 0.5f } }); }, chord },
        { "LFO to cutoff", [] (auto& h) { setAll (h, { { "lfocut", 0.5f }, { "lforate", 9 }, { "reso", 0.6f }, { "cutoff", 900 } }); }, chord },
        { "sync and cross modulation", [] (auto& h) { setAll (h, { { "osync", 1 }, { "crossmod", 0.4f }, { "uvoices", 3 }, { "width", 0.5f },
                                                          { "noise", 0.1f }, { "o2oct", 3 } }); }, chord },
        { "every effect", [] (auto& h) { setAll (h, { { "mojo", 0.7f }, { "chorus", 3 }, { "echomix", 0.4f }, { "rvbmix", 0.4f }, { "bridge", 0.2f } }); },
          chord },
        { "Mimir's Root", [] (auto& h) { h.processor().loadPreset (0); }, chord },
        { "Yggdrasil Bloom", [] (auto& h) { h.processor().loadPreset (121); }, chord },
        { "The Skald's First Verse", [] (auto& h) { h.processor().loadPreset (249); }, chord, true },
        { "Runes of Marrowick", [] (auto& h) { h.processor().loadPreset (296); }, chord },
    };
}

juce::AudioBuffer<float> renderAt (const Patch& patch, int maxBlock, const std::vector<int>& blockSizes)
{
    ProcessorHarness h (48000.0, maxBlock);
    h.processor().seedRandomness (1234);
    patch.setUp (h);

    if (patch.transportRunning)
    {
        h.playHead().bpm = 124.0;
        h.playHead().ppq = 0.0;
        h.playHead().playing = true;
    }

    return h.render (60000, patch.events, blockSizes);
}

float largestDifference (const juce::AudioBuffer<float>& a, const juce::AudioBuffer<float>& b)
{
    float largest = 0.0f;

    for (int ch = 0; ch < a.getNumChannels(); ++ch)
        for (int i = 0; i < a.getNumSamples(); ++i)
            largest = std::max (largest, std::abs (a.getSample (ch, i) - b.getSample (ch, i)));

    return largest;
}
} // namespace

TEST (ControlRate, EveryBlockSizeRendersTheSameSamples)
{
    struct Blocks { const char* name; int maxBlock; std::vector<int> sizes; };
    const std::vector<Blocks> blockings = {
        { "1", 1, { 1 } }, { "32", 32, { 32 } }, { "2048", 2048, { 2048 } }, { "4096", 4096, { 4096 } },
        { "varied", 4096, { 333, 17, 4096, 1, 64, 1000, 5 } },
    };

    for (const auto& patch : patches())
    {
        const auto reference = renderAt (patch, 256, { 256 });
        ASSERT_GT (reference.getMagnitude (0, 0, reference.getNumSamples()), 0.01f) << patch.name;

        for (const auto& blocks : blockings)
        {
            const auto other = renderAt (patch, blocks.maxBlock, blocks.sizes);
            const float difference = largestDifference (reference, other);
            EXPECT_EQ (difference, 0.0f) << patch.name << " at blocks of " << blocks.name;
        }
    }
}
