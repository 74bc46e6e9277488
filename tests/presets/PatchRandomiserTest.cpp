/*
 * Checks random patches at two levels: by calling PatchRandomiser::draw with a seeded juce::Random
 * and a Preserved value, and by calling randomizePatch on a whole processor. The direct tests turn
 * the patch's list of writes into a map by parameter id, then check ranges, couplings between
 * parameters and what a locked section leaves out. The processor tests read the raw parameter
 * values afterwards, and one of them renders notes to hear that the result sounds. The section
 * table is also compared with a list kept by hand, so a parameter that moves to another section
 * fails here.
 */
#include "plugin/PluginProcessor.h"
#include "params/ParameterIds.h"
#include "presets/PatchRandomiser.h"
#include "presets/RandomLocks.h"
#include "support/ProcessorHarness.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <vector>

using namespace glimmra;

namespace
{
using glimmra::PatchRandomiser;
using Processor = KorvanGlimmraAudioProcessor;

std::map<std::string, float> asMap (const PatchRandomiser::Patch& patch)
{
    // Only the first count entries are read. If an id were written twice, the later value would
    // win and the map would be smaller than count, so the map's size does not tell the number of
    // writes.
    std::map<std::string, float> values;

    for (int i = 0; i < patch.count; ++i)
        values[patch.writes[(size_t) i].id] = patch.writes[(size_t) i].value;

    return values;
}

struct PreservedCase
{
    PatchRandomiser::Preserved preserved;
    const char* what;
};

// The inner braces fill Preserved by position, voice mode first and then the flags. Reordering its
// members would change what these cases mean while the code still compiled.
const PreservedCase kCases[] = {
    { { 0, false, false, false, false }, "poly, nothing synced" },
    { { 1, true, true, false, true }, "mono with the arpeggiator" },
    { { 2, false, false, true, false }, "legato" },
};

TEST (PatchRandomiser, CouplingsAndRangesHoldForEveryDraw)
{
    for (const auto& c : kCases)
    {
        // Created anew with the same seed for each case, so all three cases run through the same
        // 3000 seeds and a failure comes back on the next run.
        juce::Random seeds (1234);
        std::map<int, int> archetypes;

        for (int call = 0; call < 3000; ++call)
        {
            juce::Random random (seeds.nextInt64());
            PatchRandomiser::Patch patch;
            PatchRandomiser::draw (random, c.preserved, patch);
            // Not const, because operator[] is used below. It inserts 0 for an id that was not
            // written, so a missing parameter would pass a bare upper bound; presence has to be
            // checked with count.
            auto v = asMap (patch);
            const int a = patch.archetype;
            ++archetypes[a];
            SCOPED_TRACE (std::string (c.what) + ", archetype " + std::to_string (a));

            // 68 is the total of the eight sections listed in the last test: 19 + 7 + 9 + 8 + 6 +
            // 7 + 5 + 7. With the arpeggiator off, six writes fewer are expected.
            ASSERT_EQ (patch.count, c.preserved.arpOn ? 68 : 62);
            EXPECT_EQ (v.count ("out"), 0u);
            EXPECT_EQ (v["o1on"], 1.0f);
            EXPECT_GE (v["o1oct"], 1.0f);
            EXPECT_LE (v["o1oct"], 3.0f);
            EXPECT_GE (v["o2oct"], 1.0f);
            EXPECT_LE (v["o2oct"], 3.0f);

            // With the second oscillator off, the mix and the three ways the oscillators act on
            // each other must be exactly zero, not merely small.
            if (v["o2on"] == 0.0f)
            {
                for (auto* id : { "oscmix", "osync", "ringmod", "crossmod" })
                    EXPECT_EQ (v[id], 0.0f) << id;
            }

            if (v["uvoices"] == 1.0f)
            {
                EXPECT_EQ (v["udetune"], 0.0f);
                EXPECT_EQ (v["width"], 0.0f);
            }

            // Ring modulation excludes both sync and cross modulation. Sync together with cross
            // modulation is not ruled out by these two checks.
            EXPECT_FALSE (v["osync"] > 0.0f && v["ringmod"] > 0.0f);
            EXPECT_FALSE (v["ringmod"] > 0.0f && v["crossmod"] > 0.0f);

            // Much noise holds the resonance down: a draw with noise 0.2 may have a resonance of
            // 0.46 at the highest, while one with noise 0.1 is not checked. The small tolerance
            // allows for float rounding.
            if (v["noise"] > 0.16f)
            {
                EXPECT_LE (v["reso"], 0.46f + 1e-6f);
            }

            // The archetype's bias.
            if (PatchRandomiser::isUnisonGroup (a))
                EXPECT_TRUE (v["uvoices"] == 5.0f || v["uvoices"] == 7.0f);
            else
                EXPECT_TRUE (v["uvoices"] == 1.0f || v["uvoices"] == 3.0f || v["uvoices"] == 5.0f);

            EXPECT_GE (v["cutoff"], a == 4 ? 180.0f : 90.0f);
            EXPECT_LE (v["cutoff"], PatchRandomiser::isModulationGroup (a) ? 15000.0f : 10500.0f);
            EXPECT_LE (v["sub"], (a == 0 || a == 3) ? 0.48f : 0.22f);
            EXPECT_LE (v["glide"], c.preserved.voiceMode == 0 ? 0.12f : 0.22f);

            // Archetypes 0 and 1 are neither percussive nor slow and take the middle limits.
            // Archetype 4, for example, may sustain up to 0.96 but needs an attack of at least
            // 0.16, while archetype 5 may sustain only up to 0.28.
            const bool percussive = (a == 3 || a == 5), slow = (a == 2 || a == 4);
            EXPECT_LE (v["asus"], percussive ? 0.28f : (slow ? 0.96f : 0.9f));
            EXPECT_GE (v["aa"], slow ? 0.16f - 1e-6f : 0.0015f - 1e-6f);

            if (v["echomix"] == 0.0f)
            {
                EXPECT_EQ (v["echofb"], 0.0f);
            }

            // Preserved values come back exactly.
            EXPECT_EQ (v["voicemode"], (float) c.preserved.voiceMode);
            EXPECT_EQ (v["arpon"], c.preserved.arpOn ? 1.0f : 0.0f);
            EXPECT_EQ (v["lfosync"], c.preserved.lfoSync ? 1.0f : 0.0f);
            EXPECT_EQ (v["fsync"], c.preserved.filterEnvSync ? 1.0f : 0.0f);
            EXPECT_EQ (v["async"], c.preserved.ampEnvSync ? 1.0f : 0.0f);
            // This works only because nothing above reads v["arpmode"], which would have put the
            // id into the map.
            EXPECT_EQ (v.count ("arpmode"), c.preserved.arpOn ? 1u : 0u);
        }

        EXPECT_EQ (archetypes.size(), 6u); // every archetype turns up
    }
}

TEST (PatchRandomiser, ThroughTheProcessorKeepsTheSetUpAndIsOneBulkChange)
{
    Processor processor;
    processor.loadPreset (5);
    processor.setParameterValue (glimmra::ids::out, -7.5f);
    processor.setParameterValue (glimmra::ids::voicemode, 2.0f);
    processor.setParameterValue (glimmra::ids::lfosync, 1.0f);
    processor.setParameterValue (glimmra::ids::arpmode, 4.0f);
    processor.setParameterValue (glimmra::ids::arpgate, 0.33f);
    processor.setParameterValue (glimmra::ids::bendup, 12.0f); // how the player plays stays
    processor.setParameterValue (glimmra::ids::mwvib, 0.6f);
    processor.setParameterValue (glimmra::ids::vellevel, 0.3f);
    processor.setParameterValue (glimmra::ids::oschq, 1.0f); // and so does the oscillator quality
    processor.getParameterTree().state.setProperty ("userPresetName", "Mine", nullptr);

    // The pointer is dereferenced at once, and getRawParameterValue returns null for an unknown
    // id, so the id must name an existing parameter.
    auto raw = [&processor] (const char* id) { return processor.getParameterTree().getRawParameterValue (id)->load(); };

    for (int call = 0; call < 300; ++call)
    {
        const int generation = processor.getBulkChange().generation();
        // Takes whatever request the previous pass left, so that the check below sees the one
        // raised by this call.
        processor.getBulkChange().takeClearRequest();
        processor.randomizePatch();

        // The whole patch counts as one bulk change and moves the generation by two, from 6 to 8
        // for example, however many parameters it writes.
        EXPECT_EQ (processor.getBulkChange().generation(), generation + 2);
        EXPECT_TRUE (processor.getBulkChange().isClearRequested());
        EXPECT_EQ (raw ("out"), -7.5f);
        EXPECT_EQ (raw ("voicemode"), 2.0f);
        EXPECT_EQ (raw ("lfosync"), 1.0f);
        // The arpeggiator and the filter envelope's sync are not set above, so these zeros are
        // what loading preset 5 left behind.
        EXPECT_EQ (raw ("arpon"), 0.0f);
        EXPECT_EQ (raw ("fsync"), 0.0f);
        EXPECT_EQ (raw ("arpmode"), 4.0f); // the arpeggiator is off: its settings stay
        EXPECT_NEAR (raw ("arpgate"), 0.33f, 1e-6f);
        EXPECT_EQ (std::fmod (raw ("cutoff"), 1.0f), 0.0f); // snapped to whole hertz
        EXPECT_EQ (raw ("bendup"), 12.0f);
        EXPECT_NEAR (raw ("mwvib"), 0.6f, 1e-6f);
        EXPECT_NEAR (raw ("vellevel"), 0.3f, 1e-6f);
        EXPECT_EQ (raw ("oschq"), 1.0f);

        for (auto* parameter : processor.getParameters())
        {
            const float value = parameter->getValue();
            EXPECT_TRUE (value >= 0.0f && value <= 1.0f);
        }
    }

    // The program number is 0 although no factory preset is in force; that state is told by the
    // index of -1 and the random flag, both here and in the tree's properties.
    EXPECT_EQ (processor.getCurrentProgram(), 0);
    EXPECT_EQ (processor.getPresetInForce().index(), -1);
    EXPECT_TRUE (processor.getPresetInForce().isRandom());
    EXPECT_EQ ((int) processor.getParameterTree().state.getProperty ("currentPreset"), -1);
    EXPECT_TRUE ((bool) processor.getParameterTree().state.getProperty ("randomPatch"));
    EXPECT_TRUE (processor.getUserPresetName().isEmpty());
    EXPECT_EQ (processor.getProposedUserPresetFile().getFileName(), "Uncharted.glimmrapreset");
}

TEST (PatchRandomiser, WithTheArpeggiatorOnItsSettingsAreRewritten)
{
    Processor processor;
    processor.setParameterValue (glimmra::ids::arpon, 1.0f);
    // Both start values lie outside the limits checked below, 0.05 under 0.18 and 0.6 over 0.48,
    // so settings left as they were would fail the test.
    processor.setParameterValue (glimmra::ids::arpgate, 0.05f);
    processor.setParameterValue (glimmra::ids::arpswing, 0.6f);

    processor.randomizePatch();

    auto raw = [&processor] (const char* id) { return processor.getParameterTree().getRawParameterValue (id)->load(); };
    EXPECT_EQ (raw ("arpon"), 1.0f);
    EXPECT_GE (raw ("arpgate"), 0.18f);
    EXPECT_LE (raw ("arpswing"), 0.48f);
}

TEST (PatchRandomiser, RandomisedPatchesSound)
{
    glimmra::test::ProcessorHarness harness;
    const int second = 48000;

    for (int call = 0; call < 24; ++call)
    {
        harness.processor().randomizePatch();
        harness.render (256); // the block that follows the change starts from a cleared state

        // 96000 samples with the chord released at 72000, which leaves the last 24000 for the
        // release.
        const auto audio = harness.render (2 * second, { glimmra::test::noteOn (0, 48), glimmra::test::noteOn (0, 55),
                                                         glimmra::test::noteOn (0, 64),
                                                         glimmra::test::noteOff (second + second / 2, 48),
                                                         glimmra::test::noteOff (second + second / 2, 55),
                                                         glimmra::test::noteOff (second + second / 2, 64) });
        // Stops the test on the first bad value, since a peak taken from samples that are not
        // finite would mean nothing.
        ASSERT_TRUE (glimmra::test::allFinite (audio)) << "call " << call;
        EXPECT_GT (glimmra::test::peakDb (audio, 0), -70.0f) << "call " << call;
    }
}
} // namespace

TEST (PatchRandomiser, LockedSectionsAreNotWrittenAndTheRestIsTheSamePatch)
{
    for (int section = 0; section < RandomLocks::numSections; ++section)
    {
        SCOPED_TRACE (kSections[(size_t) section].title);

        for (juce::int64 seed = 1; seed <= 40; ++seed)
        {
            PatchRandomiser::Preserved open, locked;
            open.arpOn = locked.arpOn = true; // so that the arpeggiator's settings are drawn too
            // One bit for each section, at the section's index: section 3 gives the mask 8.
            locked.lockedSections = 1u << section;
            locked.noise = open.noise = 0.05f;

            // Equal seeds give both draws the same sequence of numbers. The comparison holds only
            // if draw takes as many numbers for a locked section as for an open one; skipping them
            // would shift the parameters drawn later.
            juce::Random first (seed), second (seed);
            PatchRandomiser::Patch all, some;
            PatchRandomiser::draw (first, open, all);
            PatchRandomiser::draw (second, locked, some);

            auto expected = asMap (all);
            // The loop header has no step of its own, because erase already returns the next
            // element and the erased iterator may no longer be used.
            for (auto it = expected.begin(); it != expected.end();)
                it = RandomLocks::sectionOf (it->first.c_str()) == section ? expected.erase (it) : std::next (it);

            // The lock takes the section's writes out and changes nothing else. With the
            // oscillators locked the resonance reads the noise in force instead of a drawn one,
            // which may hold it back where the drawn one did not (or the other way round).
            auto got = asMap (some);
            // Reads from a fresh map, so that operator[] cannot add a noise entry to expected. The
            // noise in force is 0.05, so a drawn noise of 0.2 caps the resonance in the open draw
            // but not in the locked one.
            const bool drawnNoiseIsMuch = asMap (all)["noise"] > 0.16f;
            if (section == (int) Section::oscillators && drawnNoiseIsMuch != (locked.noise > 0.16f))
            {
                got.erase ("reso");
                expected.erase ("reso");
            }

            EXPECT_EQ (got, expected) << seed;
        }
    }
}

TEST (PatchRandomiser, WithTheOscillatorsLockedTheResonanceFollowsTheNoiseInForce)
{
    PatchRandomiser::Preserved preserved;
    preserved.lockedSections = 1u << (int) Section::oscillators;
    preserved.noise = 0.3f; // much noise: a sharp resonance would whistle over it

    for (juce::int64 seed = 1; seed <= 200; ++seed)
    {
        juce::Random random (seed);
        PatchRandomiser::Patch patch;
        PatchRandomiser::draw (random, preserved, patch);
        const auto values = asMap (patch);
        EXPECT_EQ (values.count ("noise"), 0u);
        // The test stops here if the resonance is missing, because at() below would throw.
        ASSERT_EQ (values.count ("reso"), 1u);
        EXPECT_LE (values.at ("reso"), 0.46f) << seed;
    }
}

TEST (PatchRandomiser, EachLockHoldsTheParametersItHeldWhenLocksWereStored)
{
    // The sections as the instance's state has stored them since the locks came, written out
    // here independently of the parameter table. Every other parameter RND never writes.
    const std::map<std::string, std::vector<std::string>> held {
        { "oscillators", { "o1on", "o2on", "o1shape", "o1oct", "o2shape", "o2oct", "o2fine", "oscmix", "sub", "noise", "glide",
                           "voicemode", "uvoices", "udetune", "width", "osync", "pwidth", "ringmod", "crossmod" } },
        { "filter", { "cutoff", "reso", "fenv", "fdrive", "fkey", "fvel", "fmode" } },
        { "filterenv", { "fa", "fd", "fsus", "fr", "fsync", "fadiv", "fddiv", "frdiv", "fenvon" } },
        { "ampenv", { "aa", "ad", "asus", "ar", "async", "aadiv", "addiv", "ardiv" } },
        { "lfo", { "lfoon", "lforate", "lfosync", "lfodiv", "lfopitch", "lfocut" } },
        { "skald", { "arpon", "arpmode", "arpdiv", "arpoct", "arpgate", "arpswing", "arpsaga" } },
        { "effects", { "echodiv", "echofb", "echomix", "rvbsize", "rvbmix" } },
        { "bridge", { "bloom", "settle", "breath", "bridge", "age", "chorus", "mojo" } },
    };

    std::map<std::string, std::string> lockOf;
    for (const auto& [key, ids] : held)
        for (const auto& id : ids)
            lockOf[id] = key;

    for (const auto* id : kParameterIds)
    {
        // A negative section means that no lock holds the parameter, and it must not be used as an
        // index into kSections. Both sides of the comparison then read "none".
        const int section = RandomLocks::sectionOf (id);
        const auto found = lockOf.find (id);
        EXPECT_EQ (section >= 0 ? kSections[(size_t) section].key : "none",
                   found != lockOf.end() ? found->second : std::string ("none")) << id;
    }

    // RND, with the arpeggiator on, draws exactly the parameters that a lock can hold.
    PatchRandomiser::Preserved preserved;
    preserved.arpOn = true;
    juce::Random random (7);
    PatchRandomiser::Patch patch;
    PatchRandomiser::draw (random, preserved, patch);
    const auto written = asMap (patch);

    // Fails in both directions: for a parameter that is drawn though no lock can hold it, and for
    // one that a lock holds but that is not drawn.
    for (const auto* id : kParameterIds)
        EXPECT_EQ (written.count (id) == 1, lockOf.count (id) == 1) << id;
}
