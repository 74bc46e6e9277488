/*
 * Checks the factory bank from its tables to the sound a player gets. One preset index serves the
 * embedded files, the table of names and categories, and the value arrays that factoryBank()
 * returns, so the first tests pin that order and the later ones rely on it. Loading is then
 * followed through the processor: values go in through loadPreset, the host's program calls or the
 * user preset loader, and come back as raw parameter values. Each test that loads presets builds
 * its own processors, so no test depends on another having run.
 */
#include "plugin/PluginProcessor.h"
#include "params/ParameterIds.h"
#include "params/ParameterTable.h"
#include "presets/FactoryBank.h"
#include "presets/FactoryPresetFiles.h"
#include "presets/UserPresetFiles.h"
#include "support/ProcessorHarness.h"

#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>

using namespace glimmra;

namespace
{
using Processor = KorvanGlimmraAudioProcessor;
using glimmra::test::rawParameterValue;
using glimmra::test::rawParameterValues;

// Position of the output level in a preset's value array, which is indexed by Param.
constexpr auto kOut = static_cast<size_t> (Param::out);

// Pins the numbering. Saved states refer to presets by index, so inserting or moving one inside
// the bank would make old sessions open with a different sound.
TEST (FactoryBank, CategoriesAndIndexRanges)
{
    const char* expected[] = { "Bass", "Keys", "Leads", "Pads", "Strings", "Brass",
                               "Plucks", "Arps", "Bells", "Organ", "Ambient", "FX" };
    // First index of each category, with the bank's size as a thirteenth entry. Category c covers
    // firsts[c] up to but not including firsts[c + 1]: Bass is 0 to 38 and Keys start at 39.
    const int firsts[] = { 0, 39, 69, 111, 146, 173, 198, 224, 260, 282, 303, 317, 345 };

    // The bank's shape is what its files say; these are the numbers the released bank gave
    // its presets, which saved states and hosts' program lists keep.
    ASSERT_EQ (glimmra::kCategories.size(), 12);
    // The index after the last category gives the end of the bank. Like the check before it this
    // is an ASSERT, because the loops below index fixed arrays by these counts.
    ASSERT_EQ (glimmra::categoryStart (12), kNumPresets);

    for (int c = 0; c < glimmra::kCategories.size(); ++c)
    {
        // Compares text, while the check in the inner loop compares addresses: each preset has to
        // point at the very entry in kCategories, so code may match categories by pointer.
        EXPECT_STREQ (glimmra::kCategories[c], expected[c]);
        EXPECT_EQ (glimmra::categoryStart (c), firsts[c]);

        for (int i = firsts[c]; i < firsts[c + 1]; ++i)
            EXPECT_EQ (glimmra::kPresets[i].category, glimmra::kCategories[c]) << i; // the same pointer
    }

    // Spot checks across the bank.
    const std::pair<int, const char*> names[] = { { 0, "Mimir's Root" },  { 38, "Tape Warmth" },
                                                  { 39, "Tinesmith Keys" }, { 121, "Yggdrasil Bloom" },
                                                  { 249, "The Skald's First Verse" }, { 296, "Runes of Marrowick" },
                                                  { 316, "Mist of Niflheim" }, { 344, "Screaming Aesir" } };

    for (const auto& [index, name] : names)
        EXPECT_STREQ (glimmra::kPresets[index].name, name);

    int visited = 0;

    // Compares addresses, so iterating must yield the same objects in the same order as indexing,
    // not copies.
    for (const auto& preset : glimmra::kPresets)
        EXPECT_EQ (&preset, &glimmra::kPresets[visited++]);

    EXPECT_EQ (visited, kNumPresets);
}

TEST (FactoryBank, EveryFileReadsCleanlyUnderItsNumberAndCategory)
{
    const auto& bank = factoryBank();

    // Each problem is reported as a failure of its own and the test goes on, so one run lists
    // every faulty file.
    for (const auto& problem : bank.problems)
        ADD_FAILURE() << problem;

    // Has to hold before the loop, which uses one index for both the files and the presets.
    ASSERT_EQ (factoryfiles::kNumFiles, kNumPresets);
    std::set<std::string> names;

    for (int i = 0; i < kNumPresets; ++i)
    {
        // "NNN Category - Name.glimmrapreset", in the order of the numbers.
        const juce::String fileName (factoryfiles::kFiles[i].name);
        // The number is padded to three digits, so sorting by file name keeps the bank's order.
        // Preset 7, for example, must start with "007 Bass - ".
        EXPECT_TRUE (fileName.startsWith (juce::String (i).paddedLeft ('0', 3) + " " + kPresets[i].category + " - ")) << fileName;
        EXPECT_TRUE (fileName.endsWith (UserPresetFiles::kExtension)) << fileName;

        // insert reports false in second when the name is already there. The set spans the whole
        // bank, so two categories may not share a name either.
        EXPECT_TRUE (names.insert (kPresets[i].name).second) << "duplicate name " << kPresets[i].name;
        EXPECT_NE (juce::String (kPresets[i].name).trim(), "") << i;
        EXPECT_EQ (bank.sounds[(size_t) i][kOut], 0.0f) << kPresets[i].name; // the level is the player's
    }
}

// Covers all parameters of all presets, and loads each preset twice to show that the result does
// not depend on what was set before.
TEST (FactoryBank, EveryPresetLoadsToItsValuesAndLoadsTheSameTwice)
{
    Processor processor;

    for (int i = 0; i < glimmra::kNumPresets; ++i)
    {
        processor.loadPreset (i);
        const auto first = rawParameterValues (processor);
        const auto& sound = factoryBank().sounds[(size_t) i];

        for (size_t p = 0; p < kNumParameters; ++p)
        {
            auto* parameter = processor.getParameterTree().getParameter (kParameterIds[p]);
            // Sends the file's value to the 0 to 1 range and back, as a parameter does when it is
            // set. That applies the range's limits and steps, so the expected value is the one the
            // parameter can really hold.
            const float expected = parameter->convertFrom0to1 (parameter->convertTo0to1 (sound[p]));
            EXPECT_NEAR (rawParameterValue (processor, kParameterIds[p]), expected, 1e-4f) << kPresets[i].name << ": " << kParameterIds[p];
        }

        // Without this edit a second load that did nothing would still pass.
        processor.setParameterValue (glimmra::ids::cutoff, 123.0f); // disturb, then load again
        processor.loadPreset (i);
        // Exact equality, with no tolerance: the same preset has to give the same values bit for
        // bit.
        EXPECT_EQ (rawParameterValues (processor), first) << kPresets[i].name;
    }
}

TEST (FactoryBank, EveryFileLoadsAsAUserPresetToTheSameSound)
{
    // The bank's files are preset files like a user's: saved out as they are built in, each
    // loads through the user preset loader to the sound the factory load gives.
    const auto folder = juce::File::getSpecialLocation (juce::File::tempDirectory)
                            .getChildFile ("glimmra-factory-files-" + juce::String::toHexString (juce::Random::getSystemRandom().nextInt64()));
    ASSERT_TRUE (folder.createDirectory().wasOk());
    // Both processors are kept for the whole bank, so each load also has to replace everything the
    // preset before it left behind.
    Processor factory, user;

    for (int i = 0; i < kNumPresets; ++i)
    {
        const auto& embedded = factoryfiles::kFiles[i];
        const auto file = folder.getChildFile (embedded.name);
        // Writes the embedded bytes unchanged, so the user loader reads exactly what the factory
        // bank was built from.
        ASSERT_TRUE (file.replaceWithData (embedded.data, embedded.size));

        factory.loadPreset (i);
        ASSERT_TRUE (user.loadUserPreset (file).wasOk()) << embedded.name;
        EXPECT_EQ (rawParameterValues (user), rawParameterValues (factory)) << embedded.name;
        // The name comes back without the number and category that lead the file name.
        EXPECT_EQ (user.getUserPresetName(), juce::String::fromUTF8 (kPresets[i].name));
    }

    folder.deleteRecursively();
}

TEST (FactoryBank, LoadResetsWhatTheListOmitsAndKeepsBookkeeping)
{
    Processor processor;
    processor.setParameterValue (glimmra::ids::mojo, 0.8f);
    processor.setParameterValue (glimmra::ids::vellevel, 0.1f);
    processor.getParameterTree().state.setProperty ("userPresetName", "Mine", nullptr);
    // Read after the edits above and just before the load, so that only the load itself could
    // change it.
    const int generation = processor.getBulkChange().generation();

    processor.loadPreset (249); // lists no mojo, nor any of the player's controls
    // Both parameters were moved off these values beforehand. Finding them here shows that a load
    // resets what a preset leaves out and does not merge the preset into the current sound.
    EXPECT_EQ (rawParameterValue (processor, glimmra::ids::mojo), 0.0f);
    EXPECT_FLOAT_EQ (rawParameterValue (processor, glimmra::ids::vellevel), 0.75f);
    EXPECT_EQ (processor.getCurrentProgram(), 249);
    EXPECT_EQ (processor.getPresetInForce().index(), 249);
    EXPECT_FALSE (processor.getPresetInForce().isRandom());
    // The index is also kept as a property of the state tree, and it has to agree with the two
    // getters above.
    EXPECT_EQ ((int) processor.getParameterTree().state.getProperty ("currentPreset"), 249);
    EXPECT_FALSE ((bool) processor.getParameterTree().state.getProperty ("randomPatch"));
    EXPECT_TRUE (processor.getUserPresetName().isEmpty());
    EXPECT_EQ (processor.getBulkChange().generation(), generation); // a factory load is no bulk change
    EXPECT_FALSE (processor.getBulkChange().isClearRequested());

    // Choices load as item indices.
    processor.loadPreset (0);
    // The raw value 1 is the item MONO. Read as a normalised position, 1.0 would mean the last
    // item of the choice, and MONO is not that, since LEGATO is 2.
    EXPECT_EQ (rawParameterValue (processor, glimmra::ids::voicemode), 1.0f);
    EXPECT_EQ (processor.getParameterTree().getParameter (glimmra::ids::o1oct)->getCurrentValueAsText(), "16'");
    EXPECT_EQ (processor.getParameterTree().getParameter (glimmra::ids::voicemode)->getCurrentValueAsText(), "MONO");
}

TEST (FactoryBank, IndicesOutsideTheBankChangeNothing)
{
    Processor processor;
    processor.loadPreset (7);
    // Moves the sound away from preset 7, so that a bad index which reloaded the current preset
    // would show up as well.
    processor.setParameterValue (glimmra::ids::cutoff, 555.0f);
    const auto before = rawParameterValues (processor);

    // One below the first index, one past the last (344), one far outside, and the smallest int.
    // Each goes through both ways of selecting a preset.
    for (int index : { -1, 345, 1000, std::numeric_limits<int>::min() })
    {
        processor.loadPreset (index);
        processor.setCurrentProgram (index);
        EXPECT_EQ (rawParameterValues (processor), before);
        EXPECT_EQ (processor.getPresetInForce().index(), 7);
    }
}

TEST (FactoryBank, HostProgramInterface)
{
    Processor processor;
    EXPECT_EQ (processor.getNumPrograms(), 345);
    EXPECT_EQ (processor.getCurrentProgram(), 0); // nothing loaded: index -1 reads as 0
    EXPECT_EQ (processor.getProgramName (0), "Mimir's Root");
    EXPECT_EQ (processor.getProgramName (344), "Screaming Aesir");
    EXPECT_EQ (processor.getProgramName (345), "");
    EXPECT_EQ (processor.getProgramName (-1), "");

    // Selecting a program loads its sound too, which the chorus value below confirms.
    processor.setCurrentProgram (296);
    EXPECT_EQ (processor.getCurrentProgram(), 296);
    EXPECT_EQ (rawParameterValue (processor, glimmra::ids::chorus), 2.0f);

    // A host may ask for a rename, but the bank's names are fixed and the call has no effect on
    // them.
    processor.changeProgramName (296, "Renamed");
    EXPECT_EQ (processor.getProgramName (296), "Runes of Marrowick");
}

TEST (FactoryBank, FixedPresetsKeepTheirListsEntryForEntry)
{
    // The four fixed lists lead their files in their stored order; the parameters they leave out
    // follow at their defaults.
    struct Fixed
    {
        int index;
        // Length of the fixed list, and so also the child index at which the remaining parameters
        // begin.
        int entries;
        std::vector<std::pair<int, const char*>> spotChecks; ///< position, id
    };

    // The last spot check of each row sits at entries - 1, for example position 68 of 69, which
    // pins where the list ends.
    const Fixed fixed[] = { { 0, 69, { { 0, "o1shape" }, { 19, "ar" }, { 68, "out" } } },
                            { 121, 68, { { 0, "o1shape" }, { 67, "arpsaga" } } },
                            { 249, 49, { { 0, "o1shape" }, { 48, "out" } } },
                            { 296, 44, { { 0, "o1shape" }, { 43, "echomix" } } } };

    for (const auto& f : fixed)
    {
        const auto& file = factoryfiles::kFiles[f.index];
        juce::ValueTree tree;
        // Parses the raw bytes directly, because the order of entries can be seen in the tree but
        // not in the bank's arrays, which are indexed by parameter.
        ASSERT_TRUE (UserPresetFiles::parse (file.data, file.size, "PARAMS", tree).wasOk());
        ASSERT_EQ (tree.getNumChildren(), (int) kNumParameters);

        for (const auto& [position, id] : f.spotChecks)
            EXPECT_EQ (tree.getChild (position).getProperty ("id").toString(), id) << f.index;

        // What follows the list is in host order.
        int previous = -1;

        // Strictly rising indices rule out both a wrong order and a parameter listed twice in this
        // part.
        for (int c = f.entries; c < tree.getNumChildren(); ++c)
        {
            // The pointer from toRawUTF8 belongs to a temporary string that lives until the end of
            // this statement, so indexOf has to use it here and it must not be stored.
            const int index = indexOf (tree.getChild (c).getProperty ("id").toString().toRawUTF8());
            EXPECT_GT (index, previous) << f.index << " entry " << c;
            previous = index;
        }
    }

    // Ties the file's order to the parsed values: "ar", checked above at position 19, must land in
    // its own slot of the array with exactly the float nearest to 1.528.
    EXPECT_EQ (factoryBank().sounds[0][static_cast<size_t> (Param::ar)], 1.528f);
}
} // namespace
