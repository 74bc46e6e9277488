#include "PluginProcessor.h"
#include "params/ParameterIds.h"
#include "presets/FactoryBank.h"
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

TEST (FactoryBank, CategoriesAndIndexRanges)
{
    const char* expected[] = { "Bass", "Keys", "Leads", "Pads", "Strings", "Brass",
                               "Plucks", "Arps", "Bells", "Organ", "Ambient", "FX" };
    const int firsts[] = { 0, 39, 69, 111, 146, 173, 198, 224, 260, 282, 303, 317, 345 };

    for (int c = 0; c < glimmra::kNumCategories; ++c)
    {
        EXPECT_STREQ (glimmra::kCategories[c], expected[c]);
        EXPECT_EQ (glimmra::kCategoryStart[c], firsts[c]);

        for (int i = firsts[c]; i < firsts[c + 1]; ++i)
            EXPECT_EQ (glimmra::kPresets[i].category, glimmra::kCategories[c]) << i; // the same pointer
    }

    // Spot checks across the bank.
    const std::pair<int, const char*> names[] = { { 0, "Mimir's Root" },  { 38, "Tape Warmth" },
                                                  { 39, "Mkl Tine Rhodes" }, { 121, "Yggdrasil Bloom" },
                                                  { 249, "The Skald's First Verse" }, { 296, "Runes of Marrowick" },
                                                  { 316, "Mist of Niflheim" }, { 344, "Screaming Aesir" } };

    for (const auto& [index, name] : names)
        EXPECT_STREQ (glimmra::kPresets[index].name, name);
}

TEST (FactoryBank, EveryListIsWellFormed)
{
    Processor processor;
    std::set<std::string> names;

    for (int i = 0; i < glimmra::kNumPresets; ++i)
    {
        const auto& preset = glimmra::kPresets[i];
        EXPECT_TRUE (names.insert (preset.name).second) << "duplicate name " << preset.name;
        EXPECT_GE (preset.count, 35) << preset.name;
        EXPECT_LE (preset.count, (int) glimmra::kNumParameters) << preset.name;

        std::set<std::string> seen;
        bool namesOut = false;

        for (int e = 0; e < preset.count; ++e)
        {
            const auto& entry = preset.values[e];
            EXPECT_TRUE (seen.insert (entry.id).second) << preset.name << " names " << entry.id << " twice";

            auto* parameter = processor.apvts.getParameter (entry.id);
            ASSERT_NE (parameter, nullptr) << preset.name << ": " << entry.id;

            const auto range = parameter->getNormalisableRange();
            EXPECT_GE (entry.value, range.start) << preset.name << ": " << entry.id;
            EXPECT_LE (entry.value, range.end) << preset.name << ": " << entry.id;

            if (std::strcmp (entry.id, glimmra::ids::out) == 0)
            {
                namesOut = true;
                EXPECT_EQ (entry.value, 0.0f) << preset.name;
            }
        }

        EXPECT_TRUE (namesOut) << preset.name;
    }
}

TEST (FactoryBank, EveryPresetLoadsToItsValuesAndLoadsTheSameTwice)
{
    Processor processor;

    for (int i = 0; i < glimmra::kNumPresets; ++i)
    {
        processor.loadPreset (i);
        const auto first = rawParameterValues (processor);

        const auto& preset = glimmra::kPresets[i];

        for (int e = 0; e < preset.count; ++e)
        {
            auto* parameter = processor.apvts.getParameter (preset.values[e].id);
            const float expected = parameter->convertFrom0to1 (parameter->convertTo0to1 (preset.values[e].value));
            EXPECT_NEAR (rawParameterValue (processor, preset.values[e].id), expected, 1e-4f) << preset.name << ": " << preset.values[e].id;
        }

        EXPECT_EQ (rawParameterValue (processor, glimmra::ids::out), 0.0f);

        processor.setParameterValue (glimmra::ids::cutoff, 123.0f); // disturb, then load again
        processor.loadPreset (i);
        EXPECT_EQ (rawParameterValues (processor), first) << preset.name;
    }
}

TEST (FactoryBank, LoadResetsWhatTheListOmitsAndKeepsBookkeeping)
{
    Processor processor;
    processor.setParameterValue (glimmra::ids::mojo, 0.8f);
    processor.apvts.state.setProperty ("userPresetName", "Mine", nullptr);
    const int generation = processor.patchGeneration.load();

    processor.loadPreset (249); // lists no mojo
    EXPECT_EQ (rawParameterValue (processor, glimmra::ids::mojo), 0.0f);
    EXPECT_EQ (processor.getCurrentProgram(), 249);
    EXPECT_EQ (processor.currentPresetIndex.load(), 249);
    EXPECT_FALSE (processor.isRandomPatch.load());
    EXPECT_EQ ((int) processor.apvts.state.getProperty ("currentPreset"), 249);
    EXPECT_FALSE ((bool) processor.apvts.state.getProperty ("randomPatch"));
    EXPECT_TRUE (processor.getUserPresetName().isEmpty());
    EXPECT_EQ (processor.patchGeneration.load(), generation); // a factory load is no bulk change
    EXPECT_FALSE (processor.clearRequested.load());

    // Choices load as item indices.
    processor.loadPreset (0);
    EXPECT_EQ (rawParameterValue (processor, glimmra::ids::voicemode), 1.0f);
    EXPECT_EQ (processor.apvts.getParameter (glimmra::ids::o1oct)->getCurrentValueAsText(), "16'");
    EXPECT_EQ (processor.apvts.getParameter (glimmra::ids::voicemode)->getCurrentValueAsText(), "MONO");
}

TEST (FactoryBank, IndicesOutsideTheBankChangeNothing)
{
    Processor processor;
    processor.loadPreset (7);
    processor.setParameterValue (glimmra::ids::cutoff, 555.0f);
    const auto before = rawParameterValues (processor);

    for (int index : { -1, 345, 1000, std::numeric_limits<int>::min() })
    {
        processor.loadPreset (index);
        processor.setCurrentProgram (index);
        EXPECT_EQ (rawParameterValues (processor), before);
        EXPECT_EQ (processor.currentPresetIndex.load(), 7);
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

    processor.setCurrentProgram (296);
    EXPECT_EQ (processor.getCurrentProgram(), 296);
    EXPECT_EQ (rawParameterValue (processor, glimmra::ids::chorus), 2.0f);

    processor.changeProgramName (296, "Renamed");
    EXPECT_EQ (processor.getProgramName (296), "Runes of Marrowick");
}

TEST (FactoryBank, FixedPresetsKeepTheirListsEntryForEntry)
{
    EXPECT_EQ (glimmra::kPresets[0].count, 69);
    EXPECT_EQ (glimmra::kPresets[121].count, 68);
    EXPECT_EQ (glimmra::kPresets[249].count, 49);
    EXPECT_EQ (glimmra::kPresets[296].count, 44);
    EXPECT_STREQ (glimmra::kPresets[0].values[0].id, "o1shape");
    EXPECT_EQ (glimmra::kPresets[0].values[19].value, 1.528f); // ar
    EXPECT_STREQ (glimmra::kPresets[296].values[43].id, "echomix");
}
} // namespace
