/*
 * Holds the instrument's parameters to two descriptions at once: the hand-written rows below and
 * the parameter table the program itself uses. Tests that need a live instrument build a
 * processor, read its parameters in host order and compare ids, ranges, defaults, labels and
 * displayed text. The position in the list ties the processor, the rows and the table together, so
 * order is checked along with content. Two further tests need no processor: one covers lookup in
 * the table, the other its JSON export. A parameter added to the table alone fails the first test
 * until its row is written here as well.
 */
#include "plugin/PluginProcessor.h"
#include "params/ParameterIds.h"
#include "params/ParameterTable.h"
#include "params/ParameterTableJson.h"
#include "params/ValueText.h"
#include "presets/PresetSchema.h"

#include <gtest/gtest.h>

#include <sstream>

using namespace glimmra;

namespace
{
/** The parameter contract that hosts, saved states and presets rely on, written out here as it
    was first released, independently of the parameter table it is checked against. */
struct ParameterRow
{
    const char* id;
    const char* name;
    // Uses the same letters kindOf returns, so a parameter that keeps its id but changes its type
    // is caught.
    char kind; // f float, c choice, b bool, i int
    // These are real values, not normalised ones. For a choice, end is the last label's index and
    // the default is an index too: "o1oct" runs 0 to 4 for five labels and starts at 2. A skew
    // below 1 gives the low end more of the travel: halfway along, cutoff's 0.25 yields 0.5 to the
    // power 4, or 0.0625, which is 30 + 18970 * 0.0625 = 1215.6, snapped to 1216.
    float start, end, interval, skew, defaultValue;
};

// clang-format off
const ParameterRow kRows[] = {
    { "o1on", "Osc 1 On", 'b', 0, 1, 1, 1, 1 },
    { "o2on", "Osc 2 On", 'b', 0, 1, 1, 1, 1 },
    { "o1shape", "Osc 1 Shape", 'f', 0, 1, 0.001f, 1, 0.65f },
    { "o1oct", "Osc 1 Range", 'c', 0, 4, 1, 1, 2 },
    { "o2shape", "Osc 2 Shape", 'f', 0, 1, 0.001f, 1, 0.65f },
    { "o2oct", "Osc 2 Range", 'c', 0, 4, 1, 1, 2 },
    { "o2fine", "Osc 2 Detune", 'f', -50, 50, 0.1f, 1, 6 },
    { "oscmix", "Osc Mix", 'f', 0, 1, 0.001f, 1, 0.35f },
    { "sub", "Sub", 'f', 0, 1, 0.001f, 1, 0.25f },
    { "noise", "Noise", 'f', 0, 1, 0.001f, 1, 0 },
    { "glide", "Glide", 'f', 0, 0.75f, 0.001f, 0.4f, 0 },
    { "voicemode", "Voice Mode", 'c', 0, 2, 1, 1, 0 },
    { "uvoices", "Unison", 'i', 1, 7, 1, 1, 1 },
    { "udetune", "Unison Detune", 'f', 0, 1, 0.001f, 1, 0.3f },
    { "width", "Width", 'f', 0, 1, 0.001f, 1, 0 },
    { "osync", "Osc Sync", 'b', 0, 1, 1, 1, 0 },
    { "pwidth", "Pulse Width", 'f', -1, 1, 0.001f, 1, 0 },
    { "ringmod", "Ring Mod", 'f', 0, 1, 0.001f, 1, 0 },
    { "crossmod", "Cross Mod", 'f', 0, 1, 0.001f, 1, 0 },
    { "cutoff", "Cutoff", 'f', 30, 19000, 1, 0.25f, 9000 },
    { "reso", "Resonance", 'f', 0, 1, 0.001f, 1, 0.15f },
    { "fenv", "Filter Env", 'f', -1, 1, 0.001f, 1, 0.35f },
    { "fdrive", "Filter Drive", 'f', 1, 10, 0.01f, 0.6f, 1.2f },
    { "fkey", "Filter Keytrack", 'f', 0, 1, 0.001f, 1, 0 },
    { "fvel", "Velocity to Filter", 'f', 0, 1, 0.001f, 1, 0 },
    { "fmode", "Filter Mode", 'c', 0, 3, 1, 1, 0 },
    { "fa", "Filter Attack", 'f', 0.001f, 8, 0.001f, 0.3f, 0.005f },
    { "fd", "Filter Decay", 'f', 0.001f, 8, 0.001f, 0.3f, 0.4f },
    { "fsus", "Filter Sustain", 'f', 0, 1, 0.001f, 1, 0.3f },
    { "fr", "Filter Release", 'f', 0.001f, 8, 0.001f, 0.3f, 0.3f },
    { "aa", "Amp Attack", 'f', 0.001f, 8, 0.001f, 0.3f, 0.003f },
    { "ad", "Amp Decay", 'f', 0.001f, 8, 0.001f, 0.3f, 0.2f },
    { "asus", "Amp Sustain", 'f', 0, 1, 0.001f, 1, 0.8f },
    { "ar", "Amp Release", 'f', 0.001f, 8, 0.001f, 0.3f, 0.35f },
    { "fsync", "Filter Env Sync", 'b', 0, 1, 1, 1, 0 },
    { "async", "Amp Env Sync", 'b', 0, 1, 1, 1, 0 },
    { "fadiv", "Filter Attack Beat", 'c', 0, 7, 1, 1, 0 },
    { "fddiv", "Filter Decay Beat", 'c', 0, 7, 1, 1, 2 },
    { "frdiv", "Filter Release Beat", 'c', 0, 7, 1, 1, 2 },
    { "aadiv", "Amp Attack Beat", 'c', 0, 7, 1, 1, 0 },
    { "addiv", "Amp Decay Beat", 'c', 0, 7, 1, 1, 2 },
    { "ardiv", "Amp Release Beat", 'c', 0, 7, 1, 1, 2 },
    { "fenvon", "Filter Env On", 'b', 0, 1, 1, 1, 1 },
    { "lfoon", "LFO On", 'b', 0, 1, 1, 1, 1 },
    { "lforate", "LFO Rate", 'f', 0.05f, 20, 0.01f, 0.35f, 5 },
    { "lfosync", "LFO Sync", 'b', 0, 1, 1, 1, 0 },
    { "lfodiv", "LFO Beat", 'c', 0, 7, 1, 1, 2 },
    { "lfopitch", "LFO to Pitch", 'f', 0, 1, 0.001f, 1, 0 },
    { "lfocut", "LFO to Cutoff", 'f', 0, 1, 0.001f, 1, 0 },
    { "arpon", "Skald On", 'b', 0, 1, 1, 1, 0 },
    { "arpmode", "Skald Mode", 'c', 0, 4, 1, 1, 0 },
    { "arpdiv", "Skald Rate", 'c', 0, 5, 1, 1, 2 },
    { "arpoct", "Skald Octaves", 'c', 0, 2, 1, 1, 0 },
    { "arpgate", "Skald Gate", 'f', 0.05f, 1, 0.001f, 1, 0.6f },
    { "arpswing", "Skald Swing", 'f', 0, 0.6f, 0.001f, 1, 0 },
    { "arpsaga", "Saga", 'f', 0, 1, 0.001f, 1, 0.25f },
    { "bloom", "Bloom", 'f', 0, 1, 0.001f, 1, 0 },
    { "settle", "Settle", 'f', 0.05f, 8, 0.01f, 0.4f, 2 },
    { "breath", "Breath", 'f', 0, 1, 0.001f, 1, 0 },
    { "bridge", "Bridge", 'f', 0, 1, 0.001f, 1, 0.5f },
    { "age", "Age", 'f', 0, 1, 0.001f, 1, 0.35f },
    { "chorus", "Chorus", 'c', 0, 3, 1, 1, 0 },
    { "mojo", "Mojo", 'f', 0, 1, 0.001f, 1, 0 },
    { "echodiv", "Echo Time", 'c', 0, 5, 1, 1, 3 },
    { "echofb", "Echo Feedback", 'f', 0, 0.85f, 0.001f, 1, 0.35f },
    { "echomix", "Echo", 'f', 0, 1, 0.001f, 1, 0 },
    { "rvbsize", "Reverb Size", 'f', 0, 1, 0.001f, 1, 0.5f },
    { "rvbmix", "Reverb", 'f', 0, 1, 0.001f, 1, 0 },
    { "out", "Output", 'f', -24, 6, 0.1f, 1, 0 },
    // Appended with the player's controllers (version hint 2).
    { "bendup", "Bend Range Up", 'i', 0, 48, 1, 1, 2 },
    { "benddown", "Bend Range Down", 'i', 0, 48, 1, 1, 2 },
    { "mwvib", "Wheel to Vibrato", 'f', 0, 1, 0.001f, 1, 0.2f },
    { "mwcut", "Wheel to Cutoff", 'f', -1, 1, 0.001f, 1, 0 },
    { "atcut", "Pressure to Cutoff", 'f', -1, 1, 0.001f, 1, 0 },
    { "atvib", "Pressure to Vibrato", 'f', 0, 1, 0.001f, 1, 0 },
    { "vellevel", "Velocity to Level", 'f', 0, 1, 0.001f, 1, 0.75f },
    // Appended with the high-quality oscillators (version hint 3).
    { "oschq", "HQ Oscillators", 'b', 0, 1, 1, 1, 0 },
};
// Also the index of the first row after "out", since indices start at 0: "out" is 68 and "bendup"
// is 69. Appending rows leaves this number alone; inserting one earlier would shift every later
// parameter.
constexpr int kFirstAppended = 69; ///< the first release had 69 parameters, all with version hint 1
constexpr int kFirstOfVersion3 = 76; ///< the high-quality oscillator switch and what follows it

// Maps a position to its release group: 68 gives 1, 69 to 75 give 2, and 76 onwards gives 3. JUCE
// orders Audio Unit parameters by this hint, so a later addition needs a higher one to leave the
// earlier parameters where they were. The next group needs another boundary constant and another
// branch here.
int versionHintOf (size_t index) { return index < (size_t) kFirstAppended ? 1 : index < (size_t) kFirstOfVersion3 ? 2 : 3; }
// clang-format on

char kindOf (juce::AudioProcessorParameter* p)
{
    // The four JUCE classes are siblings under RangedAudioParameter, so at most one cast succeeds
    // and the order of the tests does not matter.
    if (dynamic_cast<juce::AudioParameterFloat*> (p) != nullptr) return 'f';
    if (dynamic_cast<juce::AudioParameterChoice*> (p) != nullptr) return 'c';
    if (dynamic_cast<juce::AudioParameterBool*> (p) != nullptr) return 'b';
    if (dynamic_cast<juce::AudioParameterInt*> (p) != nullptr) return 'i';
    // No row uses this character, so a parameter of another class fails the comparison of kinds.
    return '?';
}

// GoogleTest constructs the fixture anew for each test, so a value written by one test cannot
// reach the next.
class ParameterLayoutTest : public ::testing::Test
{
protected:
    juce::RangedAudioParameter& param (const char* id)
    {
        auto* p = processor.getParameterTree().getParameter (id);
        EXPECT_NE (p, nullptr) << id;
        return *p;
    }

    // Takes a value in the parameter's own unit. The conversion to the normalised form snaps it to
    // the parameter's interval first, so a case must lie on that grid to be tested as written.
    // getText then goes back to the real value before formatting it, the same way round as when a
    // host asks for text.
    juce::String textFor (const char* id, float realValue)
    {
        auto& p = param (id);
        return p.getText (p.convertTo0to1 (realValue), 1024);
    }

    // Declared as a value, so it is built with its default settings before the test body runs and
    // destroyed after it. References from param point into its tree and must not outlive the test.
    KorvanGlimmraAudioProcessor processor;
};
} // namespace

TEST_F (ParameterLayoutTest, HostSeesEveryParameterInTableOrderWithItsRangeAndDefault)
{
    const auto& params = processor.getParameters();
    // Both counts are asserted before the loop because i also indexes kRows and kParameterIds; a
    // mismatch must stop the test rather than read past an end.
    ASSERT_EQ (params.size(), (int) std::size (kRows));
    ASSERT_EQ (std::size (kRows), glimmra::kNumParameters);

    for (int i = 0; i < params.size(); ++i)
    {
        const auto& row = kRows[i];
        SCOPED_TRACE (row.id);
        auto* p = dynamic_cast<juce::RangedAudioParameter*> (params[i]);
        ASSERT_NE (p, nullptr);

        EXPECT_EQ (p->getParameterID(), row.id);
        // Compares characters, not addresses, since both sides are plain C strings.
        EXPECT_STREQ (glimmra::kParameterIds[(size_t) i], row.id);
        EXPECT_EQ (p->getName (100), row.name);
        EXPECT_EQ (p->getVersionHint(), versionHintOf ((size_t) i));
        EXPECT_EQ (kindOf (p), row.kind);

        const auto& range = p->getNormalisableRange();
        EXPECT_FLOAT_EQ (range.start, row.start);
        EXPECT_FLOAT_EQ (range.end, row.end);
        EXPECT_FLOAT_EQ (range.interval, row.interval);
        EXPECT_FLOAT_EQ (range.skew, row.skew);
        // getDefaultValue is normalised, so it is converted back before comparing. The interval
        // removes what rounding the skewed curve left behind: cutoff snaps to 30 + 8970 = 9000
        // exactly. Neighbouring floats there are about 0.001 apart, so for large values the
        // tolerance amounts to equality.
        EXPECT_NEAR (p->convertFrom0to1 (p->getDefaultValue()), row.defaultValue, 1e-5f);
        // The tree's raw value is in real units and is stored apart from the parameter's
        // normalised value, so a new instrument must agree in both places.
        EXPECT_NEAR (processor.getParameterTree().getRawParameterValue (row.id)->load(), row.defaultValue, 1e-5f);
        EXPECT_TRUE (p->isAutomatable());
    }
}

// Compares with the table directly, where the test above compares with the hand-written rows.
// Together they show whether a difference lies in the table or in how the layout is built from it.
TEST_F (ParameterLayoutTest, LayoutBuildsEveryRowOfTheParameterTable)
{
    const auto& params = processor.getParameters();
    ASSERT_EQ ((size_t) params.size(), glimmra::kParameterTable.size());

    for (size_t i = 0; i < glimmra::kParameterTable.size(); ++i)
    {
        const auto& info = glimmra::kParameterTable[i];
        SCOPED_TRACE (info.id);
        auto* p = dynamic_cast<juce::RangedAudioParameter*> (params[(int) i]);
        ASSERT_NE (p, nullptr);

        EXPECT_EQ (p->getParameterID(), info.id);
        EXPECT_EQ (p->getName (100), info.name);
        EXPECT_EQ (p->getVersionHint(), versionHintOf (i));
        // Only the first letter of the kind's name is compared, so those names must begin with f,
        // c, b and i. The name for a toggle therefore has to start with b.
        EXPECT_EQ (kindOf (p), glimmra::kindName (info.kind)[0]);

        const auto& range = p->getNormalisableRange();
        // Exact equality is meant here: the range should carry the table's own floats, with no
        // arithmetic in between.
        EXPECT_EQ (range.start, info.start);
        EXPECT_EQ (range.end, info.end);
        EXPECT_EQ (range.interval, info.step);
        EXPECT_EQ (range.skew, info.skew);
        EXPECT_NEAR (p->convertFrom0to1 (p->getDefaultValue()), info.defaultValue, 1e-6f);

        // Empty for a row without choices. The check below uses that both ways: a choice parameter
        // must show these labels in this order, and other kinds must have none in the table.
        juce::StringArray labels;
        for (const auto* label : info.choices)
            labels.add (label);

        if (auto* choice = dynamic_cast<juce::AudioParameterChoice*> (p))
            EXPECT_EQ (choice->choices, labels);
        else
            EXPECT_TRUE (labels.isEmpty());

        // Every position of the travel reads as the table's format says (choices as their label).
        for (float normalised = 0.0f; normalised <= 1.0f; normalised += 0.0625f)
        {
            // A sixteenth is exact in binary, so the sum reaches 1.0 without drift and the loop
            // visits 17 positions, both ends included. The conversion also snaps to the interval,
            // which keeps a choice's value on a valid label index.
            const float value = p->convertFrom0to1 (normalised);
            // Mirrors the wording each kind should produce. A toggle at the middle of its travel
            // snaps up from 0.5 to 1 and so must read "On".
            const auto expected = info.kind == glimmra::ParameterKind::floating ? glimmra::text::format (info.format, value)
                                  : info.kind == glimmra::ParameterKind::choice ? juce::String (info.choices[juce::roundToInt (value)])
                                  : info.kind == glimmra::ParameterKind::toggle ? juce::String (value > 0.5f ? "On" : "Off")
                                                                                : juce::String (juce::roundToInt (value));
            EXPECT_EQ (p->getText (normalised, 1024), expected) << "at " << value;
        }
    }
}

TEST (ParameterTable, LooksUpEveryParameterByIndexAndId)
{
    for (size_t i = 0; i < glimmra::kNumParameters; ++i)
    {
        // The cast relies on the enum's values counting up from 0 in table order; the id
        // comparisons below fail if the two orders drift apart.
        const auto param = static_cast<glimmra::Param> (i);
        const auto& info = glimmra::infoOf (param);
        EXPECT_STREQ (info.id, glimmra::kParameterIds[i]);
        EXPECT_STREQ (glimmra::idOf (param), info.id);
        EXPECT_EQ (glimmra::indexOf (info.id), (int) i);
        // Compares addresses: findInfo must hand back the table's own entry, the same object
        // infoOf refers to, not a copy.
        EXPECT_EQ (glimmra::findInfo (info.id), &info);
    }

    // Several of these are near misses of "cutoff": another case, one letter short, a trailing
    // space. Lookup must match the whole id exactly and report failure as -1 or a null pointer.
    for (const char* unknown : { "", "Cutoff", "cutof", "cutoff ", "futureknob" })
    {
        EXPECT_EQ (glimmra::indexOf (unknown), -1) << unknown;
        EXPECT_EQ (glimmra::findInfo (unknown), nullptr) << unknown;
    }

    const auto& cutoff = glimmra::infoOf (glimmra::Param::cutoff);
    EXPECT_EQ (cutoff.clamp (5.0f), 30.0f);
    EXPECT_EQ (cutoff.clamp (25000.0f), 19000.0f);
    EXPECT_EQ (cutoff.clamp (440.0f), 440.0f);
    // The range includes its end, while half a hertz beyond it is already outside.
    EXPECT_TRUE (cutoff.contains (19000.0f));
    EXPECT_FALSE (cutoff.contains (19000.5f));
}

TEST (ParameterTable, ExportsEveryRowAsJsonThatReadsBackExactly)
{
    std::ostringstream out;
    glimmra::writeParameterTableJson (out);

    const auto json = juce::JSON::parse (juce::String::fromUTF8 (out.str().c_str()));
    const auto* rows = json["parameters"].getArray();
    // getArray returns null when the text does not parse or the entry is no array; printing the
    // whole output then shows what was written.
    ASSERT_NE (rows, nullptr) << out.str();
    ASSERT_EQ ((size_t) rows->size(), glimmra::kParameterTable.size());

    for (size_t i = 0; i < glimmra::kParameterTable.size(); ++i)
    {
        const auto& info = glimmra::kParameterTable[i];
        const auto& row = rows->getReference ((int) i);
        SCOPED_TRACE (info.id);

        EXPECT_EQ ((int) row["index"], (int) i);
        EXPECT_EQ (row["id"].toString(), info.id);
        EXPECT_EQ (row["name"].toString(), info.name);
        EXPECT_EQ (row["kind"].toString(), glimmra::kindName (info.kind));
        EXPECT_EQ (row["format"].toString(), glimmra::formatName (info.format));
        EXPECT_EQ (row["section"].toString(), glimmra::sectionInfo (info.section).key);
        EXPECT_EQ ((bool) row["randomised"], info.randomised);
        EXPECT_EQ ((int) row["version"], info.version);

        // Each number reads back as the very same single-precision value.
        const std::pair<const char*, float> numbers[] = { { "start", info.start }, { "end", info.end },
                                                          { "step", info.step }, { "skew", info.skew },
                                                          { "default", info.defaultValue } };
        // JSON numbers are read as double, then narrowed to float. Equality holds when the text
        // has enough digits to pick out one float: 0.001 reads as the nearest double, which
        // narrows to the same value as 0.001f.
        for (const auto& [key, value] : numbers)
            EXPECT_EQ ((float) (double) row[key], value) << key << " written as " << row[key].toString();

        juce::StringArray labels;
        for (const auto* label : info.choices)
            labels.add (label);

        juce::StringArray exported;
        if (const auto* items = row["choices"].getArray())
            for (const auto& item : *items)
                exported.add (item.toString());

        EXPECT_EQ (exported, labels);
        // The list comparison above cannot tell a missing entry from an empty one, so this
        // requires the key to be left out for every kind but choice.
        EXPECT_EQ (row.hasProperty ("choices"), info.kind == glimmra::ParameterKind::choice);
    }

    // The preset file's schema rides along for the bank's script.
    const auto preset = json["preset"];
    EXPECT_EQ (preset["extension"].toString(), glimmra::schema::kExtension);
    EXPECT_EQ (preset["root"].toString(), glimmra::schema::kRootType);
    EXPECT_EQ (preset["entry"].toString(), glimmra::schema::kEntryType);
    EXPECT_EQ ((int) preset["format"], glimmra::schema::kUserPresetFormatVersion);
    const auto* keys = preset["rootKeys"].getArray();
    ASSERT_NE (keys, nullptr);
    // The order of the root keys is part of the check too, since entries are matched by position
    // below.
    ASSERT_EQ ((size_t) keys->size(), glimmra::schema::kRootKeys.size());

    for (size_t k = 0; k < glimmra::schema::kRootKeys.size(); ++k)
    {
        const auto& key = glimmra::schema::kRootKeys[k];
        const auto& row = keys->getReference ((int) k);
        EXPECT_EQ (row["name"].toString(), key.name);
        EXPECT_EQ ((bool) row["kept"], key.kept);
        EXPECT_EQ (row["factory"].toString(), key.factoryValue != nullptr ? key.factoryValue : "");
    }
}

// A choice is stored by position, so its labels may not be reordered, and even adding one at the
// end moves the others. With five footages, 8' sits at 2 / 4 = 0.5; with six, 0.5 would mean 2.5,
// which snaps to index 3 and reads as 4'.
TEST_F (ParameterLayoutTest, ChoicesCarryTheirLabelsInOrder)
{
    const juce::StringArray footage { "32'", "16'", "8'", "4'", "2'" };
    const juce::StringArray envBeats { "1/32", "1/16", "1/8", "1/8.", "1/4", "1/2", "1 BAR", "2 BARS" };

    const std::pair<const char*, juce::StringArray> cases[] = {
        { "o1oct", footage },
        { "o2oct", footage },
        { "voicemode", { "POLY", "MONO", "LEGATO" } },
        { "fmode", { "LP 24", "LP 12", "BP 12", "HP 12" } },
        { "fadiv", envBeats }, { "fddiv", envBeats }, { "frdiv", envBeats },
        { "aadiv", envBeats }, { "addiv", envBeats }, { "ardiv", envBeats },
        { "lfodiv", { "1/16", "1/8", "1/4", "1/2", "1 BAR", "2 BARS", "4 BARS", "8 BARS" } },
        { "arpmode", { "UP", "DOWN", "UP-DOWN", "RANDOM", "OVERTONE" } },
        { "arpdiv", { "1/32", "1/16T", "1/16", "1/8T", "1/8", "1/4" } },
        { "arpoct", { "1", "2", "3" } },
        { "chorus", { "OFF", "I", "II", "I+II" } },
        { "echodiv", { "1/16", "1/8T", "1/8", "1/8.", "1/4", "1/2" } },
    };

    for (const auto& [id, labels] : cases)
    {
        auto* choice = dynamic_cast<juce::AudioParameterChoice*> (&param (id));
        ASSERT_NE (choice, nullptr) << id;
        EXPECT_EQ (choice->choices, labels) << id;
    }

    // Ties the labels to the default indices: 2 in the footages is 8', and 3 in the echo times is
    // 1/8.
    EXPECT_EQ (param ("o1oct").getCurrentValueAsText(), "8'");
    EXPECT_EQ (param ("echodiv").getCurrentValueAsText(), "1/8.");
}

TEST_F (ParameterLayoutTest, ValuesReadAsHostsAndTheEditorShowThem)
{
    // The value is in the parameter's unit: seconds for times, hertz for frequencies, 0 to 1 for
    // percentages. Many cases sit on either side of a switch in wording, such as 0.999 and 1.0
    // seconds or 999 and 1000 Hz, so moving a threshold by one interval shows up.
    struct Case { const char* id; float value; const char* text; };

    const Case cases[] = {
        // shape bands
        { "o1shape", 0.0f, "SINE" }, { "o1shape", 0.169f, "SINE" }, { "o1shape", 0.17f, "TRI" },
        { "o1shape", 0.45f, "TRI/SAW" }, { "o2shape", 0.6f, "SAW" }, { "o2shape", 0.65f, "SAW" },
        { "o2shape", 0.8f, "PULSE" }, { "o2shape", 0.94f, "NARROW" }, { "o2shape", 1.0f, "NARROW" },
        // cents
        { "o2fine", 0.0f, "+0.0 ct" }, { "o2fine", 6.0f, "+6.0 ct" }, { "o2fine", -12.5f, "-12.5 ct" },
        { "o2fine", -50.0f, "-50.0 ct" },
        // percent and signed percent
        { "oscmix", 0.35f, "35 %" }, { "arpgate", 0.6f, "60 %" }, { "echofb", 0.85f, "85 %" },
        { "fenv", 0.35f, "+35 %" }, { "fenv", -1.0f, "-100 %" }, { "pwidth", 0.0f, "+0 %" },
        { "pwidth", -0.001f, "0 %" },
        // times
        { "ar", 0.35f, "350 ms" }, { "aa", 0.005f, "5 ms" }, { "fa", 0.999f, "999 ms" }, { "fa", 1.0f, "1.00 s" },
        { "settle", 2.0f, "2.00 s" }, { "glide", 0.0f, "0 ms" }, { "ar", 8.0f, "8.00 s" },
        // frequency
        { "cutoff", 9000.0f, "9.00 kHz" }, { "cutoff", 999.0f, "999 Hz" }, { "cutoff", 1000.0f, "1.00 kHz" },
        { "cutoff", 320.0f, "320 Hz" }, { "cutoff", 30.0f, "30 Hz" }, { "cutoff", 19000.0f, "19.00 kHz" },
        // drive, rate, decibels
        { "fdrive", 1.2f, "1.2x" }, { "fdrive", 10.0f, "10.0x" }, { "lforate", 5.0f, "5.00 Hz" },
        { "lforate", 0.05f, "0.05 Hz" }, { "out", 0.0f, "0.0 dB" }, { "out", -24.0f, "-24.0 dB" },
        { "out", 6.0f, "6.0 dB" },
        // the two year scales
        { "bridge", 0.0f, "1976" }, { "bridge", 0.25f, "1988" }, { "bridge", 0.48f, "1999" },
        { "bridge", 0.49f, "CENTRE" }, { "bridge", 0.5f, "CENTRE" }, { "bridge", 0.51f, "CENTRE" },
        { "bridge", 0.52f, "2003" }, { "bridge", 1.0f, "2026" },
        { "age", 0.0f, "MINT" }, { "age", 0.019f, "MINT" }, { "age", 0.02f, "2025" }, { "age", 0.35f, "2008" },
        { "age", 1.0f, "1976" },
        // framework defaults for switches and the integer
        { "uvoices", 7.0f, "7" }, { "o1on", 1.0f, "On" }, { "osync", 0.0f, "Off" },
    };

    for (const auto& c : cases)
        EXPECT_EQ (textFor (c.id, c.value), c.text) << c.id << " at " << c.value;
}

TEST_F (ParameterLayoutTest, FreshInstrumentShowsItsDefaults)
{
    EXPECT_EQ (param ("cutoff").getCurrentValueAsText(), "9.00 kHz");
    EXPECT_EQ (param ("bridge").getCurrentValueAsText(), "CENTRE");
    EXPECT_EQ (param ("age").getCurrentValueAsText(), "2008");
    EXPECT_EQ (param ("out").getCurrentValueAsText(), "0.0 dB");
    EXPECT_EQ (param ("uvoices").getCurrentValueAsText(), "1");
    // An index of -1 while isRandom is false is how a new instrument reports that neither a listed
    // preset nor a random one is in force.
    EXPECT_EQ (processor.getPresetInForce().index(), -1);
    EXPECT_FALSE (processor.getPresetInForce().isRandom());
}

// Whole steps are counted from the range's start: 440.4 lies 410.4 above 30, rounds to 410 and
// gives 440, while 1234.6 rounds up to 1235. Values outside the range land on the nearer end.
TEST_F (ParameterLayoutTest, CutoffReachesItsEndsAndSnapsToWholeHertz)
{
    const std::pair<float, float> cases[] = { { 30.0f, 30.0f }, { 19000.0f, 19000.0f }, { 440.4f, 440.0f },
                                              { 1234.6f, 1235.0f }, { 5.0f, 30.0f }, { 25000.0f, 19000.0f } };

    for (const auto& [written, expected] : cases)
    {
        // Takes the value in hertz, not normalised. The raw value is read back straight
        // afterwards, so the write must have reached the tree by the time this call returns.
        processor.setParameterValue ("cutoff", written);
        EXPECT_FLOAT_EQ (processor.getParameterTree().getRawParameterValue ("cutoff")->load(), expected) << written;
    }
}
