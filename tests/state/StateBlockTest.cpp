#include "PluginProcessor.h"
#include "params/ParameterIds.h"
#include "state/StateBlock.h"
#include "support/ProcessorHarness.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <random>

namespace
{
using Processor = KorvanGlimmraAudioProcessor;
using glimmra::test::rawParameterValues;

/** A block with any magic, length field and text, for hostile cases. */
juce::MemoryBlock makeBlock (const juce::String& text, juce::uint32 magic = glimmra::stateblock::kMagic,
                             std::optional<juce::int32> lengthField = {})
{
    juce::MemoryOutputStream out;
    out.writeInt ((int) magic);
    const auto utf8 = text.toStdString();
    out.writeInt (lengthField.value_or ((juce::int32) utf8.size()));
    out.write (utf8.data(), utf8.size());
    out.writeByte (0);
    return out.getMemoryBlock();
}


/** Moves every parameter away from its default to a valid value of its own range. */
void setDistinctValues (Processor& p, unsigned seed)
{
    std::mt19937 rng (seed);

    for (auto* param : p.getParameters())
    {
        auto* ranged = dynamic_cast<juce::RangedAudioParameter*> (param);
        float normalised = std::uniform_real_distribution<float> (0.0f, 1.0f) (rng);

        if (std::abs (normalised - ranged->getDefaultValue()) < 0.05f)
            normalised = normalised > 0.5f ? 0.0f : 1.0f;

        ranged->setValueNotifyingHost (normalised);
    }
}

struct Snapshot
{
    std::vector<float> values;
    int index;
    bool random;

    explicit Snapshot (Processor& p)
        : values (rawParameterValues (p)), index (p.currentPresetIndex.load()), random (p.isRandomPatch.load()) {}

    bool operator== (const Snapshot& o) const { return values == o.values && index == o.index && random == o.random; }
};

const char* kValidText =
    R"(<?xml version="1.0" encoding="UTF-8"?> <PARAMS currentPreset="7" randomPatch="1"><PARAM id="cutoff" value="1234.0"/></PARAMS>)";
} // namespace

TEST (StateBlock, SavesTheTreeBehindMagicAndLengthAsOneLineOfXml)
{
    Processor p;
    juce::MemoryBlock block;
    p.getStateInformation (block);

    const auto* bytes = static_cast<const unsigned char*> (block.getData());
    ASSERT_GT (block.getSize(), 9u);
    EXPECT_EQ (juce::String::fromUTF8 ((const char*) bytes, 4), "VC2!");
    EXPECT_EQ (juce::ByteOrder::littleEndianInt (bytes + 4), (juce::uint32) block.getSize() - 9);
    EXPECT_EQ (bytes[block.getSize() - 1], 0);

    const auto text = juce::String::fromUTF8 ((const char*) bytes + 8, (int) block.getSize() - 9);
    EXPECT_TRUE (text.startsWith (R"(<?xml version="1.0" encoding="UTF-8"?> <PARAMS)")) << text;
    EXPECT_FALSE (text.containsAnyOf ("\r\n"));

    auto xml = juce::parseXML (text);
    ASSERT_NE (xml, nullptr);
    EXPECT_EQ (xml->getNumChildElements(), 69);
    EXPECT_FALSE (xml->hasAttribute ("currentPreset")); // nothing loaded yet
}

TEST (StateBlock, RoundTripRestoresValuesIndexFlagAndUserPresetName)
{
    Processor source;
    setDistinctValues (source, 42);
    source.apvts.state.setProperty ("currentPreset", 17, nullptr);
    source.apvts.state.setProperty ("randomPatch", true, nullptr);
    source.apvts.state.setProperty ("userPresetName", "Fjord at Dusk", nullptr);

    juce::MemoryBlock block;
    source.getStateInformation (block);

    Processor restored;
    restored.setStateInformation (block.getData(), (int) block.getSize());

    EXPECT_EQ (rawParameterValues (restored), rawParameterValues (source));
    EXPECT_EQ (restored.currentPresetIndex.load(), 17);
    EXPECT_TRUE (restored.isRandomPatch.load());
    EXPECT_EQ (restored.getUserPresetName(), "Fjord at Dusk");
    EXPECT_EQ (restored.getCurrentProgram(), 17);

    // Saving again gives the same bytes.
    juce::MemoryBlock again;
    restored.getStateInformation (again);
    EXPECT_EQ (again, block);
}

TEST (StateBlock, InvalidBlocksChangeNothing)
{
    const juce::String otherRoot = R"(<?xml version="1.0"?><SETTINGS><PARAM id="cutoff" value="100"/></SETTINGS>)";
    juce::String deep;
    for (int i = 0; i < 5000; ++i) deep << "<PARAMS>";

    struct Case { const char* name; juce::MemoryBlock block; };
    std::vector<Case> cases;
    cases.push_back ({ "empty", {} });
    cases.push_back ({ "eight bytes", juce::MemoryBlock (makeBlock (kValidText).getData(), 8) });
    cases.push_back ({ "bad magic", makeBlock (kValidText, 0x21324357) });
    cases.push_back ({ "zero length", makeBlock (kValidText, glimmra::stateblock::kMagic, 0) });
    cases.push_back ({ "negative length", makeBlock (kValidText, glimmra::stateblock::kMagic, -5) });
    cases.push_back ({ "not xml", makeBlock ("this is not xml at all") });
    cases.push_back ({ "unterminated xml", makeBlock ("<PARAMS><PARAM id=\"cutoff\" value=\"1\"") });
    cases.push_back ({ "other root", makeBlock (otherRoot) });
    cases.push_back ({ "absurd nesting", makeBlock (deep) });

    {
        auto bad = makeBlock (kValidText);
        static_cast<unsigned char*> (bad.getData())[60] = 0xff; // invalid UTF-8
        cases.push_back ({ "invalid utf-8", bad });
    }

    for (const auto& c : cases)
    {
        Processor p;
        setDistinctValues (p, 7);
        p.currentPresetIndex = 3;
        p.isRandomPatch = true;
        const Snapshot before (p);

        p.setStateInformation (c.block.getData(), (int) c.block.getSize());
        EXPECT_TRUE (Snapshot (p) == before) << c.name;
    }
}

TEST (StateBlock, AcceptedVariationsOfAValidBlock)
{
    struct Case
    {
        const char* name;
        juce::MemoryBlock block;
        float expectedCutoff;
        int expectedIndex;
    };

    const juce::String lowerCaseRoot = R"(<params currentPreset="4"><PARAM id="cutoff" value="500"/></params>)";
    const juce::String validText (kValidText);

    const Case cases[] = {
        { "root tag in another letter case", makeBlock (lowerCaseRoot), 500.0f, 4 },
        { "length beyond the block is clipped", makeBlock (validText, glimmra::stateblock::kMagic, 1 << 30), 1234.0f, 7 },
        { "no preset property reads as none", makeBlock ("<PARAMS><PARAM id=\"cutoff\" value=\"700\"/></PARAMS>"), 700.0f, -1 },
    };

    for (const auto& c : cases)
    {
        Processor p;
        p.setStateInformation (c.block.getData(), (int) c.block.getSize());
        EXPECT_FLOAT_EQ (p.apvts.getRawParameterValue ("cutoff")->load(), c.expectedCutoff) << c.name;
        EXPECT_EQ (p.currentPresetIndex.load(), c.expectedIndex) << c.name;
        EXPECT_EQ (p.getCurrentProgram(), juce::jmax (0, c.expectedIndex)) << c.name;

        // The tree keeps its own type, so a later save writes the usual root.
        juce::MemoryBlock saved;
        p.getStateInformation (saved);
        const auto savedXml = glimmra::stateblock::read (saved.getData(), (int) saved.getSize());
        ASSERT_NE (savedXml, nullptr) << c.name;
        EXPECT_EQ (savedXml->getTagName(), "PARAMS") << c.name;
    }
}

TEST (StateBlock, MissingEntriesReturnToDefaultsAndUnknownEntriesAreKept)
{
    Processor p;
    p.setParameterValue ("reso", 0.9f);
    p.setParameterValue ("cutoff", 200.0f);

    const auto block = makeBlock (R"(<PARAMS><PARAM id="cutoff" value="2500"/><PARAM id="futureknob" value="0.7"/></PARAMS>)");
    p.setStateInformation (block.getData(), (int) block.getSize());

    EXPECT_FLOAT_EQ (p.apvts.getRawParameterValue ("cutoff")->load(), 2500.0f);
    EXPECT_FLOAT_EQ (p.apvts.getRawParameterValue ("reso")->load(), 0.15f);

    juce::MemoryBlock saved;
    p.getStateInformation (saved);
    const auto xml = glimmra::stateblock::read (saved.getData(), (int) saved.getSize());
    ASSERT_NE (xml, nullptr);

    int futureEntries = 0, paramEntries = 0;
    for (auto* child : xml->getChildIterator())
    {
        ++paramEntries;
        if (child->getStringAttribute ("id") == "futureknob")
        {
            ++futureEntries;
            EXPECT_EQ (child->getStringAttribute ("value"), "0.7");
        }
    }

    EXPECT_EQ (futureEntries, 1);
    EXPECT_EQ (paramEntries, 70);
}

TEST (StateBlock, NonFiniteStoredValuesFallBackToDefaults)
{
    for (const char* bad : { "nan", "NaN", "inf", "-inf", "1e999", "-1e999" })
    {
        Processor p;
        p.setParameterValue ("cutoff", 200.0f);
        p.setParameterValue ("out", -12.0f);

        const auto text = juce::String (R"(<PARAMS><PARAM id="cutoff" value="@"/><PARAM id="out" value="@"/></PARAMS>)")
                              .replace ("@", bad);
        const auto block = makeBlock (text);
        p.setStateInformation (block.getData(), (int) block.getSize());

        EXPECT_FLOAT_EQ (p.apvts.getRawParameterValue ("cutoff")->load(), 9000.0f) << bad;
        EXPECT_FLOAT_EQ (p.apvts.getRawParameterValue ("out")->load(), 0.0f) << bad;
    }
}

TEST (StateBlock, MutatedAndTruncatedBlocksNeverCrashAndInvalidOnesChangeNothing)
{
    Processor source;
    setDistinctValues (source, 3);
    source.apvts.state.setProperty ("currentPreset", 12, nullptr);
    juce::MemoryBlock valid;
    source.getStateInformation (valid);

    std::mt19937 rng (1234);
    Processor p;

    for (int trial = 0; trial < 3000; ++trial)
    {
        juce::MemoryBlock block (valid);
        auto* bytes = static_cast<unsigned char*> (block.getData());
        const auto size = block.getSize();

        switch (trial % 4)
        {
            case 0: // flip a few random bytes anywhere, header included
                for (int k = 0, flips = 1 + (int) (rng() % 6); k < flips; ++k)
                    bytes[rng() % size] = (unsigned char) rng();
                break;
            case 1: // truncate
                block.setSize (rng() % size);
                break;
            case 2: // corrupt the length field
                for (int k = 4; k < 8; ++k)
                    bytes[k] = (unsigned char) rng();
                break;
            default: // splice random printable characters into the text
                for (int k = 0, n = 1 + (int) (rng() % 20); k < n; ++k)
                    bytes[8 + rng() % (size - 9)] = (unsigned char) ("<>/=\" ab019.-"[rng() % 13]);
                break;
        }

        setDistinctValues (p, (unsigned) trial);
        p.currentPresetIndex = 5;
        p.isRandomPatch = false;
        const Snapshot before (p);

        const auto parsed = glimmra::stateblock::read (block.getData(), (int) block.getSize());
        const bool acceptable = parsed != nullptr && parsed->getTagName().equalsIgnoreCase ("PARAMS");

        p.setStateInformation (block.getData(), (int) block.getSize());

        if (! acceptable)
        {
            ASSERT_TRUE (Snapshot (p) == before) << "trial " << trial;
            continue;
        }

        // Whatever was accepted leaves every parameter finite and inside its range.
        for (auto* param : p.getParameters())
        {
            auto* ranged = dynamic_cast<juce::RangedAudioParameter*> (param);
            const float v = p.apvts.getRawParameterValue (ranged->paramID)->load();
            ASSERT_TRUE (std::isfinite (v)) << ranged->paramID.toStdString() << " trial " << trial;
            ASSERT_GE (v, ranged->getNormalisableRange().start);
            ASSERT_LE (v, ranged->getNormalisableRange().end);
        }
    }
}
