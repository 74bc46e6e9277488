/*
 * Checks how a processor's state becomes a binary block and comes back: four magic bytes, a
 * little-endian length, XML text and a closing zero byte. The tests build blocks by hand or take
 * them from getStateInformation, pass them to setStateInformation, then look at the parameters,
 * preset index and random flag, or save again and parse the result with stateblock::read. Where a
 * block must be refused, the processor first gets values unlike its defaults, and a Snapshot from
 * before the load is compared with one from after it. Random values and damage come from fixed
 * seeds, so a failure can be repeated.
 */
#include "plugin/PluginProcessor.h"
#include "params/ParameterTable.h"
#include "state/StateBlock.h"
#include "support/ProcessorHarness.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <random>
#include <set>

using namespace glimmra;

namespace
{
using Processor = KorvanGlimmraAudioProcessor;
using glimmra::test::rawParameterValues;

/** A block with any magic, length field and text, for hostile cases. */
juce::MemoryBlock makeBlock (const juce::String& text, juce::uint32 magic = glimmra::stateblock::kMagic,
                             std::optional<juce::int32> lengthField = {})
{
    // The block is nine bytes longer than the text: four for the magic, four for the length and
    // one closing zero. Without lengthField the true UTF-8 byte count is written; with it, the
    // stated length can disagree with the text that follows.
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
    // The same seed gives the same values on every call with the same standard library, so two
    // processors can be set alike and a failing case repeats.
    std::mt19937 rng (seed);

    for (auto* param : p.getParameters())
    {
        auto* ranged = dynamic_cast<juce::RangedAudioParameter*> (param);
        float normalised = std::uniform_real_distribution<float> (0.0f, 1.0f) (rng);

        // A draw too close to the default jumps to the far end of the range: with a default of
        // 0.5, a draw of 0.52 becomes 0 and one of 0.48 becomes 1. Without this, a load that
        // wrongly reset a parameter to its default could pass unnoticed.
        if (std::abs (normalised - ranged->getDefaultValue()) < 0.05f)
            normalised = normalised > 0.5f ? 0.0f : 1.0f;

        // This call takes the normalised 0 to 1 value, not the parameter's own units, which is why
        // the draw above needs no knowledge of each range.
        ranged->setValueNotifyingHost (normalised);
    }
}

// What a refused load must leave alone: all raw parameter values, the preset index and the random
// flag. Floats are compared exactly, so even a tiny change counts. The user preset name is not
// part of it.
struct Snapshot
{
    std::vector<float> values;
    int index;
    bool random;

    // Copies the values at this moment and keeps no link to the processor, so one taken before a
    // load still holds the old state afterwards.
    explicit Snapshot (Processor& p)
        : values (rawParameterValues (p)), index (p.getPresetInForce().index()), random (p.getPresetInForce().isRandom()) {}

    bool operator== (const Snapshot& o) const { return values == o.values && index == o.index && random == o.random; }
};

/** A state block exactly as the instrument saved it before states carried a version (factory
    preset 111 loaded, then cutoff and output moved): header, XML text, closing zero byte. */
const unsigned char kUnversionedHeader[] { 0x56, 0x43, 0x32, 0x21, 0x27, 0x0a, 0x00, 0x00 };
// The length of this text is tied to the header above, whose bytes 0x27 0x0a read as 0x0a27, or
// 2599. Changing the text by even one character makes the two disagree and fails the size checks
// of the test that loads it.
const char kUnversionedText[] =
    R"(<?xml version="1.0" encoding="UTF-8"?> <PARAMS currentPreset="111" randomPatch="0">)"
    R"(<PARAM id="aa" value="0.3499999940395355"/><PARAM id="aadiv" value="0.0"/>)"
    R"(<PARAM id="ad" value="1.50000011920929"/><PARAM id="addiv" value="2.0"/>)"
    R"(<PARAM id="age" value="0.550000011920929"/><PARAM id="ar" value="1.200000047683716"/>)"
    R"(<PARAM id="ardiv" value="2.0"/><PARAM id="arpdiv" value="2.0"/>)"
    R"(<PARAM id="arpgate" value="0.6000000238418579"/><PARAM id="arpmode" value="0.0"/>)"
    R"(<PARAM id="arpoct" value="0.0"/><PARAM id="arpon" value="0.0"/><PARAM id="arpsaga" value="0.25"/>)"
    R"(<PARAM id="arpswing" value="0.0"/><PARAM id="asus" value="0.495000034570694"/>)"
    R"(<PARAM id="async" value="0.0"/><PARAM id="bloom" value="0.0"/>)"
    R"(<PARAM id="breath" value="0.08000000566244125"/><PARAM id="bridge" value="0.1500000059604645"/>)"
    R"(<PARAM id="chorus" value="3.0"/><PARAM id="crossmod" value="0.0"/>)"
    R"(<PARAM id="cutoff" value="2345.0"/><PARAM id="echodiv" value="4.0"/><PARAM id="echofb" value="0.0"/>)"
    R"(<PARAM id="echomix" value="0.0"/><PARAM id="fa" value="0.9000000357627869"/>)"
    R"(<PARAM id="fadiv" value="0.0"/><PARAM id="fd" value="1.800000190734863"/>)"
    R"(<PARAM id="fddiv" value="2.0"/><PARAM id="fdrive" value="1.200000047683716"/>)"
    R"(<PARAM id="fenv" value="0.0"/><PARAM id="fenvon" value="1.0"/><PARAM id="fkey" value="0.25"/>)"
    R"(<PARAM id="fmode" value="0.0"/><PARAM id="fr" value="2.5"/><PARAM id="frdiv" value="2.0"/>)"
    R"(<PARAM id="fsus" value="0.550000011920929"/><PARAM id="fsync" value="0.0"/>)"
    R"(<PARAM id="fvel" value="0.2000000029802322"/><PARAM id="glide" value="0.0"/>)"
    R"(<PARAM id="lfocut" value="0.08000000566244125"/><PARAM id="lfodiv" value="2.0"/>)"
    R"(<PARAM id="lfoon" value="1.0"/><PARAM id="lfopitch" value="0.0"/>)"
    R"(<PARAM id="lforate" value="0.199999988079071"/><PARAM id="lfosync" value="0.0"/>)"
    R"(<PARAM id="mojo" value="0.0"/><PARAM id="noise" value="0.0"/><PARAM id="o1oct" value="2.0"/>)"
    R"(<PARAM id="o1on" value="1.0"/><PARAM id="o1shape" value="0.8750000596046448"/>)"
    R"(<PARAM id="o2fine" value="3.0"/><PARAM id="o2oct" value="3.0"/><PARAM id="o2on" value="1.0"/>)"
    R"(<PARAM id="o2shape" value="0.6670000553131104"/><PARAM id="oscmix" value="0.4500000178813934"/>)"
    R"(<PARAM id="osync" value="0.0"/><PARAM id="out" value="-3.5"/><PARAM id="pwidth" value="0.0"/>)"
    R"(<PARAM id="reso" value="0.05000000074505806"/><PARAM id="ringmod" value="0.0"/>)"
    R"(<PARAM id="rvbmix" value="0.25"/><PARAM id="rvbsize" value="0.8500000238418579"/>)"
    R"(<PARAM id="settle" value="3.0"/><PARAM id="sub" value="0.1000000014901161"/>)"
    R"(<PARAM id="udetune" value="0.1000000014901161"/><PARAM id="uvoices" value="3.0"/>)"
    R"(<PARAM id="voicemode" value="0.0"/><PARAM id="width" value="0.7000000476837158"/></PARAMS>)";

// Joins the 8 header bytes to the 2600 bytes of the text array, which are 2599 characters and the
// literal's own terminator, giving 2608 in all.
juce::MemoryBlock unversionedBlock()
{
    juce::MemoryBlock block (kUnversionedHeader, sizeof (kUnversionedHeader));
    block.append (kUnversionedText, sizeof (kUnversionedText)); // the closing zero byte included
    return block;
}

// The valid starting point that many refused cases damage in one way. Its preset index 7 differs
// from the index 3 those cases start with, so a block taken by mistake shows up in the Snapshot.
const char* kValidText =
    R"(<?xml version="1.0" encoding="UTF-8"?> <PARAMS currentPreset="7" randomPatch="1"><PARAM id="cutoff" value="1234.0"/></PARAMS>)";
} // namespace

// Pins the layout byte by byte, without going through stateblock::read, so a change made to writer
// and reader together still fails here.
TEST (StateBlock, SavesTheTreeBehindMagicAndLengthAsOneLineOfXml)
{
    Processor p;
    juce::MemoryBlock block;
    p.getStateInformation (block);

    const auto* bytes = static_cast<const unsigned char*> (block.getData());
    // Header and closing zero alone make nine bytes. The check stops the test before the reads
    // below could run past a shorter block or the subtraction of 9 could wrap around.
    ASSERT_GT (block.getSize(), 9u);
    EXPECT_EQ (juce::String::fromUTF8 ((const char*) bytes, 4), "VC2!");
    EXPECT_EQ (juce::ByteOrder::littleEndianInt (bytes + 4), (juce::uint32) block.getSize() - 9);
    EXPECT_EQ (bytes[block.getSize() - 1], 0);

    const auto text = juce::String::fromUTF8 ((const char*) bytes + 8, (int) block.getSize() - 9);
    // A single space, not a line break, follows the XML declaration, and PARAMS carries no
    // attributes while no preset is loaded and the version has its own check below.
    EXPECT_TRUE (text.startsWith (R"(<?xml version="1.0" encoding="UTF-8"?> <PARAMS)")) << text;
    EXPECT_FALSE (text.containsAnyOf ("\r\n"));

    auto xml = juce::parseXML (text);
    ASSERT_NE (xml, nullptr);
    // Every parameter, then the instance's own playing setup, MIDI learn map and RND locks.
    EXPECT_EQ (xml->getNumChildElements(), (int) glimmra::kNumParameters + 3);
    EXPECT_NE (xml->getChildByName ("PLAYER"), nullptr);
    EXPECT_NE (xml->getChildByName ("MIDILEARN"), nullptr);
    EXPECT_NE (xml->getChildByName ("RANDOMLOCKS"), nullptr);
    EXPECT_FALSE (xml->hasAttribute ("currentPreset")); // nothing loaded yet
    // The version is written out here instead of taken from kStateVersion, so raising the constant
    // fails this test until the number is changed on purpose.
    EXPECT_EQ (xml->getStringAttribute ("stateVersion"), "5");
}

// Loads the stored block, compares each of its entries with the live parameter, then saves and
// strips whatever newer versions add until the result must equal the stored XML again.
TEST (StateBlock, LoadsAStateSavedBeforeStatesCarriedAVersion)
{
    const auto block = unversionedBlock();
    // These three checks prove the stored bytes themselves are intact, so a later failure points
    // at the loading and not at the sample.
    ASSERT_EQ (block.getSize(), 2608u);
    ASSERT_EQ (juce::ByteOrder::littleEndianInt (block.getData()), glimmra::stateblock::kMagic);
    ASSERT_EQ (juce::ByteOrder::littleEndianInt (static_cast<const char*> (block.getData()) + 4), 2599u);

    const auto stored = juce::parseXML (juce::String::fromUTF8 (kUnversionedText));
    ASSERT_NE (stored, nullptr);
    EXPECT_EQ (glimmra::stateblock::versionOf (*stored), 1);

    Processor p;
    p.setStateInformation (block.getData(), (int) block.getSize());

    EXPECT_EQ (p.getPresetInForce().index(), 111);
    EXPECT_FALSE (p.getPresetInForce().isRandom());

    int entries = 0;
    for (auto* entry : stored->getChildIterator())
    {
        const auto id = entry->getStringAttribute ("id");
        EXPECT_FLOAT_EQ (p.getParameterTree().getRawParameterValue (id)->load(), (float) entry->getDoubleAttribute ("value")) << id;
        ++entries;
    }
    // Guards the loop above: if the entries could not be iterated, no value would be compared and
    // the loop would pass without testing anything.
    EXPECT_EQ (entries, 69);
    EXPECT_FLOAT_EQ (p.getParameterTree().getRawParameterValue ("cutoff")->load(), 2345.0f);
    EXPECT_FLOAT_EQ (p.getParameterTree().getRawParameterValue ("out")->load(), -3.5f);

    // Saved again, it is the same state under the current version, with the parameters added
    // since at their defaults and a new instance's playing setup beside them.
    juce::MemoryBlock saved;
    p.getStateInformation (saved);
    const auto resaved = glimmra::stateblock::read (saved.getData(), (int) saved.getSize());
    ASSERT_NE (resaved, nullptr);
    EXPECT_EQ (glimmra::stateblock::versionOf (*resaved), glimmra::stateblock::kStateVersion);
    // The stored XML has no version attribute, so it has to go before the two trees can be
    // compared.
    resaved->removeAttribute ("stateVersion");

    for (auto* name : { "PLAYER", "MIDILEARN", "RANDOMLOCKS" })
        resaved->deleteAllChildElementsWithTagName (name);

    // Relies on the table keeping the 69 original parameters first and adding new ones after them.
    // One inserted further up would push an original past index 69, where it would be compared
    // with its default and removed, and the comparison at the end would fail.
    for (size_t i = 69; i < glimmra::kNumParameters; ++i)
    {
        const auto* info = &glimmra::kParameterTable[i];
        auto* entry = resaved->getChildByAttribute ("id", info->id);
        ASSERT_NE (entry, nullptr) << info->id;
        EXPECT_FLOAT_EQ ((float) entry->getDoubleAttribute ("value"), info->defaultValue) << info->id;
        resaved->removeChildElement (entry, true);
    }

    // With false, the order of attributes counts too, so the save must reproduce the old names,
    // order and number texts exactly, for example 0.3499999940395355.
    EXPECT_TRUE (resaved->isEquivalentTo (stored.get(), false));
}

TEST (StateBlock, AStateFromALaterVersionLoadsWhatThisVersionKnows)
{
    Processor p;
    // Moved off its default of 0.15 so the check below can tell a reset from a value left
    // standing: the block has no entry for reso, and it must read 0.15 afterwards, not 0.9.
    p.setParameterValue ("reso", 0.9f);

    const auto block = makeBlock (R"(<PARAMS stateVersion="7" currentPreset="5" moonPhase="waxing">)"
                                  R"(<PARAM id="cutoff" value="700"/><PARAM id="hologram" value="0.3"/>)"
                                  R"(<MODMATRIX slots="4"/></PARAMS>)");
    p.setStateInformation (block.getData(), (int) block.getSize());

    EXPECT_FLOAT_EQ (p.getParameterTree().getRawParameterValue ("cutoff")->load(), 700.0f);
    EXPECT_FLOAT_EQ (p.getParameterTree().getRawParameterValue ("reso")->load(), 0.15f);
    EXPECT_EQ (p.getPresetInForce().index(), 5);

    // Saving again states this build's version and drops what it did not know.
    juce::MemoryBlock saved;
    p.getStateInformation (saved);
    const auto xml = glimmra::stateblock::read (saved.getData(), (int) saved.getSize());
    ASSERT_NE (xml, nullptr);
    EXPECT_EQ (xml->getStringAttribute ("stateVersion"), "5");
    EXPECT_FALSE (xml->hasAttribute ("moonPhase"));
    EXPECT_EQ (xml->getChildByName ("MODMATRIX"), nullptr);
    EXPECT_EQ (xml->getChildByAttribute ("id", "hologram"), nullptr);
}

// A version counts only if the attribute holds a whole number of at least 1 that fits an int, with
// spaces around it allowed. A missing, zero, negative, fractional, worded, empty or overflowing
// one reads as 1.
TEST (StateBlock, ReadsTheStatedVersionAndTakesAnythingElseAsTheFirst)
{
    const std::pair<const char*, int> cases[] = {
        { "<PARAMS/>", 1 },
        { R"(<PARAMS stateVersion="1"/>)", 1 },
        { R"(<PARAMS stateVersion="2"/>)", 2 },
        { R"(<PARAMS stateVersion=" 12 "/>)", 12 },
        { R"(<PARAMS stateVersion="0"/>)", 1 },
        { R"(<PARAMS stateVersion="-3"/>)", 1 },
        { R"(<PARAMS stateVersion="2.5"/>)", 1 },
        { R"(<PARAMS stateVersion="two"/>)", 1 },
        { R"(<PARAMS stateVersion=""/>)", 1 },
        { R"(<PARAMS stateVersion="99999999999999"/>)", 1 },
    };

    for (const auto& [text, expected] : cases)
    {
        const auto xml = juce::parseXML (text);
        ASSERT_NE (xml, nullptr) << text;
        EXPECT_EQ (glimmra::stateblock::versionOf (*xml), expected) << text;
    }
}

TEST (StateBlock, RoundTripRestoresValuesIndexFlagAndUserPresetName)
{
    Processor source;
    setDistinctValues (source, 42);
    // The properties are set straight on the tree instead of by loading preset 17, which would
    // replace the random parameter values this test wants to carry across.
    source.getParameterTree().state.setProperty ("currentPreset", 17, nullptr);
    source.getParameterTree().state.setProperty ("randomPatch", true, nullptr);
    source.getParameterTree().state.setProperty ("userPresetName", "Fjord at Dusk", nullptr);

    juce::MemoryBlock block;
    source.getStateInformation (block);

    Processor restored;
    restored.setStateInformation (block.getData(), (int) block.getSize());

    // Exact equality, not a tolerance: each float must survive the trip through decimal text bit
    // for bit in value.
    EXPECT_EQ (rawParameterValues (restored), rawParameterValues (source));
    EXPECT_EQ (restored.getPresetInForce().index(), 17);
    EXPECT_TRUE (restored.getPresetInForce().isRandom());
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
    // Five thousand opening tags, none of them closed. The load has to refuse this and return,
    // without exhausting the stack on the nesting.
    for (int i = 0; i < 5000; ++i) deep << "<PARAMS>";

    struct Case { const char* name; juce::MemoryBlock block; };
    std::vector<Case> cases;
    cases.push_back ({ "empty", {} });
    // Just the header, cut before the first byte of text, although its length field still promises
    // the whole text.
    cases.push_back ({ "eight bytes", juce::MemoryBlock (makeBlock (kValidText).getData(), 8) });
    // Differs from the real magic 0x21324356 in its lowest bit only, so a comparison of fewer than
    // all four bytes could miss it.
    cases.push_back ({ "bad magic", makeBlock (kValidText, 0x21324357) });
    cases.push_back ({ "zero length", makeBlock (kValidText, glimmra::stateblock::kMagic, 0) });
    cases.push_back ({ "negative length", makeBlock (kValidText, glimmra::stateblock::kMagic, -5) });
    cases.push_back ({ "not xml", makeBlock ("this is not xml at all") });
    cases.push_back ({ "unterminated xml", makeBlock ("<PARAMS><PARAM id=\"cutoff\" value=\"1\"") });
    cases.push_back ({ "other root", makeBlock (otherRoot) });
    cases.push_back ({ "absurd nesting", makeBlock (deep) });
    cases.push_back ({ "cut inside the root tag", makeBlock ("<PARAMS ") });
    cases.push_back ({ "final '>' missing", makeBlock ("<PARAMS><PARAM id=\"cutoff\" value=\"1\"/></PARAMS") });
    cases.push_back ({ "root never closed", makeBlock ("<PARAMS><PARAM id=\"cutoff\" value=\"1\"/>") });
    cases.push_back ({ "mismatched end tag", makeBlock ("<PARAMS><PARAM id=\"cutoff\" value=\"1\"></PARAMS>") });
    cases.push_back ({ "repeated attribute", makeBlock ("<PARAMS><PARAM id=\"cutoff\" value=\"1\" value=\"2\"/></PARAMS>") });
    cases.push_back ({ "garbage after the root", makeBlock (juce::String (kValidText) + "<") });
    // The first 80 bytes end right after randomPatch="1", one byte before the ">" that closes the
    // root's opening tag. The full text is present in the block, so this fails only if the length
    // field is obeyed.
    cases.push_back ({ "text cut by its length field", makeBlock (kValidText, glimmra::stateblock::kMagic, 80) });

    {
        // A well-formed state past the size limit: one valid entry padded with a comment.
        const auto padding = juce::String::repeatedString ("x", glimmra::stateblock::kMaxStateBytes);
        // The padding alone is kMaxStateBytes characters long, so the tags around it push the text
        // past the limit, and size is the one reason to refuse it.
        cases.push_back ({ "larger than any state", makeBlock ("<PARAMS><!--" + padding + "--><PARAM id=\"cutoff\" value=\"100\"/></PARAMS>") });
    }

    {
        auto bad = makeBlock (kValidText);
        // Byte 60 of the block is byte 52 of the text, inside the attribute name currentPreset.
        // The value 0xff cannot occur anywhere in UTF-8.
        static_cast<unsigned char*> (bad.getData())[60] = 0xff; // invalid UTF-8
        cases.push_back ({ "invalid utf-8", bad });
    }

    // Forms that the framework's own check lets through but that do not decode to themselves: an
    // overlong "r" inside a tag name (the framework writes it back as a lone C1 byte, so the next
    // saved state would be unreadable), an overlong slash, a surrogate, a code point beyond
    // U+10FFFF and a sequence cut short.
    for (const char* bytes : { "\xc1\xb2", "\xe0\x80\xaf", "\xed\xa0\x80", "\xf4\x90\x80\x80", "\xe2\x82" })
    {
        // Built as raw bytes instead of through makeBlock, whose juce::String parameter treats its
        // content as text. The first sequence, 0xc1 0xb2, decodes to 64 + 50 = 114, the code of
        // "r", which UTF-8 requires to be a single byte.
        const std::string text = std::string ("<PARAMS><PAR") + bytes + " id=\"cutoff\" value=\"1\"/></PARAMS>";
        juce::MemoryOutputStream out;
        out.writeInt ((int) glimmra::stateblock::kMagic);
        out.writeInt ((int) text.size());
        out.write (text.data(), text.size());
        out.writeByte (0);
        cases.push_back ({ "not strictly utf-8", out.getMemoryBlock() });
    }

    // Each case gets a fresh processor, so a block that does change something cannot affect the
    // cases after it.
    for (const auto& c : cases)
    {
        Processor p;
        setDistinctValues (p, 7);
        p.getPresetInForce().setIndex (3);
        p.getPresetInForce().setRandom (true);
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

    // The second case claims 1073741824 bytes of text and still loads, since a length that is too
    // large is cut to what the block holds, while zero and negative lengths are refused in the
    // test above.
    const Case cases[] = {
        { "root tag in another letter case", makeBlock (lowerCaseRoot), 500.0f, 4 },
        { "length beyond the block is clipped", makeBlock (validText, glimmra::stateblock::kMagic, 1 << 30), 1234.0f, 7 },
        { "no preset property reads as none", makeBlock ("<PARAMS><PARAM id=\"cutoff\" value=\"700\"/></PARAMS>"), 700.0f, -1 },
    };

    for (const auto& c : cases)
    {
        Processor p;
        p.setStateInformation (c.block.getData(), (int) c.block.getSize());
        EXPECT_FLOAT_EQ (p.getParameterTree().getRawParameterValue ("cutoff")->load(), c.expectedCutoff) << c.name;
        EXPECT_EQ (p.getPresetInForce().index(), c.expectedIndex) << c.name;
        // No preset is stored as -1, but the program number reported never goes below 0, so the
        // third case expects index -1 and program 0.
        EXPECT_EQ (p.getCurrentProgram(), juce::jmax (0, c.expectedIndex)) << c.name;

        // The tree keeps its own type, so a later save writes the usual root.
        juce::MemoryBlock saved;
        p.getStateInformation (saved);
        const auto savedXml = glimmra::stateblock::read (saved.getData(), (int) saved.getSize());
        ASSERT_NE (savedXml, nullptr) << c.name;
        EXPECT_EQ (savedXml->getTagName(), "PARAMS") << c.name;
    }
}

TEST (StateBlock, MissingEntriesReturnToDefaultsAndUnknownOrRepeatedEntriesAreDropped)
{
    Processor p;
    p.setParameterValue ("reso", 0.9f);
    p.setParameterValue ("cutoff", 200.0f);

    // A thousand unknown entries and a second entry for cutoff: the first entry counts, and a
    // save afterwards holds one entry per parameter and nothing else.
    juce::String text (R"(<PARAMS><PARAM id="cutoff" value="2500"/><PARAM id="cutoff" value="40"/>)");
    // None of these ids exist in the parameter table, so they must neither disturb the load nor
    // turn up in the next save.
    for (int i = 0; i < 1000; ++i)
        text << R"(<PARAM id="futureknob)" << i << R"(" value="0.7"/>)";
    text << "</PARAMS>";

    const auto block = makeBlock (text);
    p.setStateInformation (block.getData(), (int) block.getSize());

    EXPECT_FLOAT_EQ (p.getParameterTree().getRawParameterValue ("cutoff")->load(), 2500.0f);
    EXPECT_FLOAT_EQ (p.getParameterTree().getRawParameterValue ("reso")->load(), 0.15f);

    juce::MemoryBlock saved;
    p.getStateInformation (saved);
    const auto xml = glimmra::stateblock::read (saved.getData(), (int) saved.getSize());
    ASSERT_NE (xml, nullptr);

    std::set<juce::String> ids;
    int paramEntries = 0;
    for (auto* child : xml->getChildWithTagNameIterator ("PARAM"))
    {
        ++paramEntries;
        ids.insert (child->getStringAttribute ("id"));
    }

    // The two counts work together: the first alone would allow a repeated id that hides a missing
    // one, the second alone would allow extra copies.
    EXPECT_EQ (paramEntries, (int) glimmra::kNumParameters);
    EXPECT_EQ (ids.size(), glimmra::kNumParameters);
    EXPECT_EQ (ids.count ("futureknob0"), 0u);
}

TEST (StateBlock, NotANumberTakesTheDefaultAndEveryOtherNumberIsClamped)
{
    // One rule for every stored value: not-a-number, and a text that holds no number, take the
    // default; any other number, infinities and numbers beyond a double's reach included, is
    // clamped to the range. (Cutoff: 30 to 19000 Hz, default 9000; output: -24 to 6 dB, default 0.)
    const struct { const char* text; float cutoff; float out; } cases[] {
        { "nan", 9000.0f, 0.0f },   { "NaN", 9000.0f, 0.0f },   { "abc", 9000.0f, 0.0f },
        { "", 9000.0f, 0.0f },      { ".", 9000.0f, 0.0f },
        { "inf", 19000.0f, 6.0f },  { "-inf", 30.0f, -24.0f },
        { "1e30", 19000.0f, 6.0f }, { "1e308", 19000.0f, 6.0f }, { "-1e308", 30.0f, -24.0f },
        { "1e999", 19000.0f, 6.0f }, { "-1e999", 30.0f, -24.0f }, { "1e99999999999", 19000.0f, 6.0f },
        { "0.5e-999998092999", 30.0f, 0.0f }, { "-40", 30.0f, -24.0f },
    };

    for (const auto& c : cases)
    {
        Processor p;
        // Neither 200 nor -12 is a default or a range limit, so a load that left the old value
        // standing cannot match any expected result.
        p.setParameterValue ("cutoff", 200.0f);
        p.setParameterValue ("out", -12.0f);

        // Both placeholders are replaced by the same text, so one number is tried against two
        // ranges. The tiny 0.5e-999998092999 reads as 0, which is below cutoff's range and becomes
        // 30, but lies within the output's and stays 0.
        const auto text = juce::String (R"(<PARAMS><PARAM id="cutoff" value="@"/><PARAM id="out" value="@"/></PARAMS>)")
                              .replace ("@", c.text);
        const auto block = makeBlock (text);
        p.setStateInformation (block.getData(), (int) block.getSize());

        EXPECT_FLOAT_EQ (p.getParameterTree().getRawParameterValue ("cutoff")->load(), c.cutoff) << c.text;
        EXPECT_FLOAT_EQ (p.getParameterTree().getRawParameterValue ("out")->load(), c.out) << c.text;
    }
}

TEST (StateBlock, MutatedAndTruncatedBlocksNeverCrashAndInvalidOnesChangeNothing)
{
    Processor source;
    setDistinctValues (source, 3);
    source.getParameterTree().state.setProperty ("currentPreset", 12, nullptr);
    juce::MemoryBlock valid;
    source.getStateInformation (valid);

    // One generator runs through all trials, so each damaged block depends on the draws before it.
    // Skipping or reordering trials changes the later blocks; to repeat a failing trial, run the
    // loop from the start.
    std::mt19937 rng (1234);
    Processor p;

    for (int trial = 0; trial < 3000; ++trial)
    {
        juce::MemoryBlock block (valid);
        auto* bytes = static_cast<unsigned char*> (block.getData());
        const auto size = block.getSize();

        // Each kind of damage gets every fourth trial, 750 in all, and works on its own copy of
        // the valid block.
        switch (trial % 4)
        {
            case 0: // flip a few random bytes anywhere, header included
                for (int k = 0, flips = 1 + (int) (rng() % 6); k < flips; ++k)
                    bytes[rng() % size] = (unsigned char) rng();
                break;
            case 1: // truncate
                // The remainder is always below the full size, so at least one byte is lost and
                // the block may end up empty. The resize may move the data, so bytes must not be
                // used after it.
                block.setSize (rng() % size);
                break;
            case 2: // corrupt the length field
                for (int k = 4; k < 8; ++k)
                    bytes[k] = (unsigned char) rng();
                break;
            default: // splice random printable characters into the text
                // Offsets run from 8 to size - 2, which leaves the header and the closing zero
                // alone, so the damage reaches the XML parser. The 13 characters are mostly ones
                // with a meaning in markup or numbers.
                for (int k = 0, n = 1 + (int) (rng() % 20); k < n; ++k)
                    bytes[8 + rng() % (size - 9)] = (unsigned char) ("<>/=\" ab019.-"[rng() % 13]);
                break;
        }

        // The processor is reused, so it gets new values before every load. Otherwise a trial
        // could start from what the previous accepted block left behind.
        setDistinctValues (p, (unsigned) trial);
        p.getPresetInForce().setIndex (5);
        p.getPresetInForce().setRandom (false);
        const Snapshot before (p);

        // Decides which outcome to expect: setStateInformation must take exactly the blocks that
        // read accepts and whose root is PARAMS in any letter case. Damage may leave a block
        // valid, so both outcomes are allowed for.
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
            const float v = p.getParameterTree().getRawParameterValue (ranged->paramID)->load();
            // Comes before the range checks so that a NaN or infinity is reported with the
            // parameter's id and the trial number.
            ASSERT_TRUE (std::isfinite (v)) << ranged->paramID.toStdString() << " trial " << trial;
            ASSERT_GE (v, ranged->getNormalisableRange().start);
            ASSERT_LE (v, ranged->getNormalisableRange().end);
        }
    }
}
