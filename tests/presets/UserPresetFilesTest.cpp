/*
 * Checks how user presets are saved to and loaded from files through a whole processor, and calls
 * the parser and the strict sound reader directly. Test files go into a temporary folder that the
 * fixture creates before each of its tests and deletes afterwards. The failure tests take a
 * snapshot, try the operation, compare the error message and then check that nothing in the
 * processor has moved. Two ways of reading are kept apart: loadUserPreset accepts a partial sound,
 * fills in defaults and clamps, while readSound accepts only a complete list of values in range
 * and otherwise names the fault.
 */
#include "plugin/PluginProcessor.h"
#include "params/ParameterIds.h"
#include "params/ParameterTable.h"
#include "presets/UserPresetFiles.h"
#include "support/ProcessorHarness.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>

#include <sys/stat.h>

using namespace glimmra;

namespace
{
using Processor = KorvanGlimmraAudioProcessor;
using glimmra::test::rawParameterValue;
using glimmra::test::rawParameterValues;
namespace files = glimmra::UserPresetFiles;


/** A fresh folder for each test, removed afterwards. */
class UserPresetFiles : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The random suffix keeps test runs that overlap from sharing, and deleting, each other's
        // folder.
        folder = juce::File::getSpecialLocation (juce::File::tempDirectory)
                     .getChildFile ("glimmra-user-presets-" + juce::String::toHexString (juce::Random::getSystemRandom().nextInt64()));
        // A failed ASSERT in SetUp makes GoogleTest skip the test body, so no test runs without
        // its folder.
        ASSERT_TRUE (folder.createDirectory().wasOk());
    }

    // GoogleTest calls this after a failed ASSERT in the test body too, so a test that stops early
    // still has its folder removed.
    void TearDown() override { folder.deleteRecursively(); }

    juce::File write (const juce::String& name, const juce::String& text)
    {
        auto file = folder.getChildFile (name);
        // Writes UTF-8 without a byte-order mark and turns line ends into CR LF. Tests that need
        // exact bytes, such as a byte-order mark or invalid UTF-8, call replaceWithData instead.
        file.replaceWithText (text, false, false, "\r\n");
        return file;
    }

    /** Processor, index, flags, tree properties and values before and after must agree. */
    struct Snapshot
    {
        std::vector<float> values;
        // The generation shows a bulk change even when it ends on the very values it started from,
        // which a comparison of the values alone would miss.
        int index, generation;
        bool random;
        juce::String tree;
    };

    static Snapshot snapshot (Processor& p)
    {
        // The fields are filled by position, so this order must follow the members of Snapshot.
        // The tree is kept as XML text, which brings its properties, such as the preset's name,
        // into the comparison.
        return { rawParameterValues (p), p.getPresetInForce().index(), p.getBulkChange().generation(), p.getPresetInForce().isRandom(),
                 p.getParameterTree().copyState().toXmlString() };
    }

    static void expectUnchanged (Processor& p, const Snapshot& before)
    {
        // Values are compared exactly, since a refused load or save must not even write a
        // parameter back with a rounding error.
        const auto after = snapshot (p);
        EXPECT_EQ (after.values, before.values);
        EXPECT_EQ (after.index, before.index);
        EXPECT_EQ (after.generation, before.generation);
        EXPECT_EQ (after.random, before.random);
        EXPECT_EQ (after.tree, before.tree);
    }

    juce::File folder;
};

TEST_F (UserPresetFiles, SaveWritesTheNamedTreeAsCrLfTextAndMakesItTheUserPreset)
{
    Processor processor;
    processor.loadPreset (121);
    const int generation = processor.getBulkChange().generation();

    // The folder "sub" does not exist yet and the name has no extension, so saving has to create
    // the one and add the other.
    ASSERT_TRUE (processor.saveUserPreset (folder.getChildFile ("sub").getChildFile ("  Night Pad  ")).wasOk());

    // The spaces around the name stay in the file's name, while the name stored inside the file,
    // checked below, is trimmed to "Night Pad".
    const auto file = folder.getChildFile ("sub").getChildFile ("  Night Pad  .glimmrapreset");
    ASSERT_TRUE (file.existsAsFile());

    const auto text = file.loadFileAsString();
    EXPECT_TRUE (text.startsWith ("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n\r\n<PARAMS"));
    // With the CR LF pairs removed, any line feed left over stood alone: "a\r\nb\n" would become
    // "ab\n" and fail.
    EXPECT_FALSE (text.replace ("\r\n", "").containsChar ('\n')); // every line ends with CR LF

    const auto xml = juce::parseXML (file);
    ASSERT_NE (xml, nullptr);
    EXPECT_EQ (xml->getStringAttribute ("userPresetName"), "Night Pad");
    EXPECT_EQ (xml->getIntAttribute ("currentPreset"), -1);
    EXPECT_EQ (xml->getStringAttribute ("randomPatch"), "0");
    EXPECT_EQ (xml->getIntAttribute ("userPresetFormat"), 1);
    EXPECT_EQ (xml->getNumChildElements(), (int) glimmra::kNumParameters); // the sound, not the instance's setup

    EXPECT_EQ (processor.getUserPresetName(), "Night Pad");
    EXPECT_EQ (processor.getPresetInForce().index(), -1);
    EXPECT_FALSE (processor.getPresetInForce().isRandom());
    // Saving changes which preset is in force but not the sound, so it must not count as a bulk
    // change; loading one moves the generation by two.
    EXPECT_EQ (processor.getBulkChange().generation(), generation); // parameters untouched
    EXPECT_EQ (processor.getProposedUserPresetFile().getFileName(), "Night Pad.glimmrapreset");
}

TEST_F (UserPresetFiles, ASavedPresetLoadsBackToTheSameSoundUnderItsStoredName)
{
    Processor source;
    source.loadPreset (296);
    // Moves the sound away from factory preset 296, so the file has to carry the current values
    // and not just a reference to a preset.
    source.setParameterValue (glimmra::ids::cutoff, 1234.0f);
    ASSERT_TRUE (source.saveUserPreset (folder.getChildFile ("Marrow.glimmrapreset")).wasOk());
    // After the renaming, the file's name and the name stored inside differ, which shows that the
    // stored one wins when the preset is loaded.
    ASSERT_TRUE (folder.getChildFile ("Marrow.glimmrapreset").moveFileTo (folder.getChildFile ("Renamed.glimmrapreset")));

    Processor target;
    // Another factory preset comes first, so that equal values afterwards are due to the file.
    target.loadPreset (3);
    const int generation = target.getBulkChange().generation();
    ASSERT_TRUE (target.loadUserPreset (folder.getChildFile ("Renamed.glimmrapreset")).wasOk());

    // Exact equality, so the values written as text must carry enough digits to come back as the
    // same floats.
    EXPECT_EQ (rawParameterValues (target), rawParameterValues (source));
    EXPECT_EQ (target.getUserPresetName(), "Marrow");
    EXPECT_EQ (target.getPresetInForce().index(), -1);
    EXPECT_FALSE (target.getPresetInForce().isRandom());
    EXPECT_EQ (target.getBulkChange().generation(), generation + 2);
    EXPECT_TRUE (target.getBulkChange().isClearRequested());
    EXPECT_EQ ((int) target.getParameterTree().state.getProperty ("userPresetFormat"), 1);
}

TEST_F (UserPresetFiles, NamingRuleForTheSaveDialog)
{
    // One processor passes through four states in turn: untouched, factory preset, random patch
    // and stored name. Each state must replace the name proposed by the one before, so the order
    // of the steps is part of the test.
    Processor processor;
    EXPECT_EQ (processor.getProposedUserPresetFile().getFileName(), "My Glimmra Sound.glimmrapreset");
    EXPECT_EQ (processor.getProposedUserPresetFile().getParentDirectory().getFileName(), "Korvan Glimmra Presets");

    processor.loadPreset (0);
    EXPECT_EQ (processor.getProposedUserPresetFile().getFileName(), "Mimir's Root.glimmrapreset");

    processor.randomizePatch();
    EXPECT_EQ (processor.getProposedUserPresetFile().getFileName(), "Uncharted.glimmrapreset");

    // The name is set right after a random patch and without loading a file, so a stored name has
    // to take precedence over "Uncharted".
    processor.getParameterTree().state.setProperty ("userPresetName", "A/B: test?", nullptr);
    // The characters that a file name may not contain are dropped only for the proposed file; the
    // expected name is built with the same JUCE function and not spelled out.
    EXPECT_EQ (processor.getProposedUserPresetFile().getFileName(), juce::File::createLegalFileName ("A/B: test?") + ".glimmrapreset");
}

TEST_F (UserPresetFiles, FilesFromElsewhereLoad)
{
    struct Case
    {
        const char* fileName;
        const char* text;
        const char* expectedName;
        float expectedCutoff;
    };

    const Case cases[] = {
        // No name inside: the file's name without extension.
        { "Bare.glimmrapreset", "<PARAMS><PARAM id=\"cutoff\" value=\"700\"/></PARAMS>", "Bare", 700.0f },
        // A blank name inside, and a root tag in another letter case.
        { "Blank.glimmrapreset", "<params userPresetName=\"   \"><PARAM id=\"cutoff\" value=\"800\"/></params>", "Blank", 800.0f },
        // A byte-order mark, a state's XML saved by hand, unknown entries.
        { "Hand.glimmrapreset", "\xEF\xBB\xBF<?xml version=\"1.0\"?><PARAMS currentPreset=\"12\" userPresetName=\" Hand Made \">"
                                "<PARAM id=\"cutoff\" value=\"900\"/><PARAM id=\"future\" value=\"3\"/></PARAMS>", "Hand Made", 900.0f },
    };

    for (const auto& c : cases)
    {
        Processor processor;
        // Moves the resonance off its default of 0.15; without this step, a load that ignored the
        // missing entry would pass the check below.
        processor.setParameterValue (glimmra::ids::reso, 0.9f);
        const auto file = folder.getChildFile (c.fileName);
        // Written as raw bytes so that the byte-order mark in the third case reaches the file
        // unchanged. strlen suffices, as none of the texts contains a zero byte.
        ASSERT_TRUE (file.replaceWithData (c.text, std::strlen (c.text)));

        const auto result = processor.loadUserPreset (file);
        ASSERT_TRUE (result.wasOk()) << c.fileName << ": " << result.getErrorMessage();
        EXPECT_EQ (processor.getUserPresetName(), c.expectedName);
        EXPECT_EQ (rawParameterValue (processor, glimmra::ids::cutoff), c.expectedCutoff);
        EXPECT_NEAR (rawParameterValue (processor, glimmra::ids::reso), 0.15f, 1e-6f); // missing entries take their defaults
        // The third file claims currentPreset 12. A loaded file is a user preset whatever it says,
        // so the index must be -1 in all three cases.
        EXPECT_EQ (processor.getPresetInForce().index(), -1);
        EXPECT_EQ ((int) processor.getParameterTree().state.getProperty ("currentPreset"), -1);
    }
}

TEST_F (UserPresetFiles, FailuresReportTheirMessageAndChangeNothing)
{
    Processor processor;
    processor.loadPreset (42);
    const auto before = snapshot (processor);

    // 20000 open tags that are never closed, about 60 kB in all. The nesting must end in an
    // ordinary error message and not use up the stack.
    juce::String deep;

    for (int i = 0; i < 20000; ++i)
        deep << "<a>";

    // The bytes FF and FE never occur in valid UTF-8. They are held in a std::string because they
    // have to reach the file as they are, without passing through text conversion.
    const std::string notUtf8 = "<PARAMS userPresetName=\"\xff\xfe\"><PARAM id=\"cutoff\" value=\"100\"/></PARAMS>";

    // The files are written while this array is being built, so they all exist before the first
    // load. A folder counts as a missing file, and well-formed XML with the right root but no
    // known parameter gives kNoSound instead of kNotAPreset.
    const std::pair<juce::File, const char*> cases[] = {
        { folder.getChildFile ("missing.glimmrapreset"), files::kFileMissing },
        { folder, files::kFileMissing },
        { write ("text.glimmrapreset", "just some words, not XML"), files::kNotAPreset },
        { write ("other.glimmrapreset", "<PRESET><PARAM id=\"cutoff\" value=\"100\"/></PRESET>"), files::kNotAPreset },
        { write ("broken.glimmrapreset", "<PARAMS><PARAM id=\"cutoff\" value=\"100\"></PARAMS>"), files::kNotAPreset },
        { write ("empty.glimmrapreset", ""), files::kNotAPreset },
        { write ("deep.glimmrapreset", "<PARAMS>" + deep), files::kNotAPreset },
        { write ("nothing.glimmrapreset", "<PARAMS userPresetName=\"Nothing\"/>"), files::kNoSound },
        { write ("unknown.glimmrapreset", "<PARAMS><PARAM id=\"warp\" value=\"1\"/><KNOB/></PARAMS>"), files::kNoSound },
    };

    for (const auto& [file, message] : cases)
    {
        const auto result = processor.loadUserPreset (file);
        EXPECT_EQ (result.getErrorMessage(), message) << file.getFileName();
        // The same processor and snapshot serve all the cases, so a change that slipped through in
        // one would also show in those that follow.
        expectUnchanged (processor, before);
    }

    auto binary = folder.getChildFile ("latin1.glimmrapreset");
    binary.replaceWithData (notUtf8.data(), notUtf8.size());
    EXPECT_EQ (processor.loadUserPreset (binary).getErrorMessage(), files::kNotAPreset);

    auto huge = folder.getChildFile ("huge.glimmrapreset");
    {
        // The inner block closes the stream, and so writes out its buffer, before the file is
        // loaded.
        juce::FileOutputStream out (huge);
        out << "<PARAMS userPresetName=\"";

        // 300000 times four characters make 1.2 million bytes. The finished text is well-formed
        // but holds no parameter, so kTooLarge instead of kNoSound shows that the size is judged
        // first.
        for (int i = 0; i < 300000; ++i)
            out << "xxxx";

        out << "\"/>";
    }
    EXPECT_EQ (processor.loadUserPreset (huge).getErrorMessage(), files::kTooLarge);
    expectUnchanged (processor, before);

    // Far larger, sparse: refused by its size, unread.
    auto vast = folder.getChildFile ("vast.glimmrapreset");
    {
        juce::FileOutputStream out (vast);
        ASSERT_TRUE (out.openedOk());
        // The cast makes the whole product 64 bits wide; 2 * 1024 * 1024 * 1024 is 2147483648, one
        // more than a 32-bit int can hold. The single byte written there gives the file its size
        // without filling the space before it.
        ASSERT_TRUE (out.setPosition ((juce::int64) 2 * 1024 * 1024 * 1024));
        out << "x";
    }
    EXPECT_EQ (processor.loadUserPreset (vast).getErrorMessage(), files::kTooLarge);
    expectUnchanged (processor, before);
}

TEST_F (UserPresetFiles, HostileValuesNeverReachTheAudioPath)
{
    Processor processor;
    // Covers not-a-number, infinity, a number beyond a float's range (-1e39), numbers outside the
    // parameter's own range, plain words and an entry with no value at all. The file as a whole
    // still loads.
    const auto file = write ("hostile.glimmrapreset",
                             "<PARAMS><PARAM id=\"cutoff\" value=\"nan\"/><PARAM id=\"reso\" value=\"inf\"/>"
                             "<PARAM id=\"fenv\" value=\"-1e39\"/><PARAM id=\"out\" value=\"400\"/>"
                             "<PARAM id=\"uvoices\" value=\"-99\"/><PARAM id=\"voicemode\" value=\"7\"/>"
                             "<PARAM id=\"glide\" value=\"words\"/><PARAM id=\"age\"/></PARAMS>");

    ASSERT_TRUE (processor.loadUserPreset (file).wasOk());

    // Goes through all parameters, not only those in the file, so that a bad value cannot turn up
    // under another id either.
    for (auto* id : glimmra::kParameterIds)
    {
        auto* parameter = processor.getParameterTree().getParameter (id);
        const auto range = parameter->getNormalisableRange();
        const float value = rawParameterValue (processor, id);
        EXPECT_TRUE (std::isfinite (value)) << id;
        EXPECT_GE (value, range.start) << id;
        EXPECT_LE (value, range.end) << id;
    }

    // The one rule of every stored value: not-a-number takes the default, any other number is
    // clamped, infinities and numbers beyond a float's reach included.
    EXPECT_EQ (rawParameterValue (processor, glimmra::ids::out), 6.0f);
    EXPECT_EQ (rawParameterValue (processor, glimmra::ids::cutoff), 9000.0f);
    EXPECT_EQ (rawParameterValue (processor, glimmra::ids::reso), processor.getParameterTree().getParameter (glimmra::ids::reso)->getNormalisableRange().end);
    EXPECT_EQ (rawParameterValue (processor, glimmra::ids::fenv), processor.getParameterTree().getParameter (glimmra::ids::fenv)->getNormalisableRange().start);
}

TEST_F (UserPresetFiles, SaveFailuresReportTheirMessageAndChangeNothing)
{
    Processor processor;
    processor.loadPreset (10);
    const auto before = snapshot (processor);

    // A plain file where the folder should be.
    const auto blocker = write ("blocker", "x");
    // The path asks for a file inside "blocker", which is itself a plain file, so the folder
    // cannot be created and the save ends before anything is written.
    EXPECT_EQ (processor.saveUserPreset (blocker.getChildFile ("Pad")).getErrorMessage(), files::kFolderFailed);
    expectUnchanged (processor, before);

    // A folder where the file should be.
    ASSERT_TRUE (folder.getChildFile ("Taken.glimmrapreset").createDirectory().wasOk());
    // saveUserPreset adds the extension, so "Taken" becomes the path of the folder made above. The
    // parent folder is fine here, which is why the message is the one for writing.
    EXPECT_EQ (processor.saveUserPreset (folder.getChildFile ("Taken")).getErrorMessage(), files::kWriteFailed);
    expectUnchanged (processor, before);
}
TEST_F (UserPresetFiles, TextThatIsNotWellFormedXmlIsRefusedWholeAndTheRestLoads)
{
    // Each of these would otherwise be repaired by a lenient parser into some tree, often an
    // all-defaults one that silently replaced the sound.
    const char* const malformed[] = {
        "<PARAMS ",                                                                      // cut inside the root tag
        "<PARAMS",                                                                       // cut inside the root's name
        "<PARAMS><PARAM id=\"cutoff\" value=\"100\"/></PARAMS",                          // the final '>' missing
        "<PARAMS><PARAM id=\"cutoff\" value=\"100\"/>",                                  // root never closed
        "<PARAMS><PARAM id=\"cutoff\" value=\"100\"/></PARAM>",                          // mismatched end tag
        "<PARAMS><PARAM id=\"cutoff\" value=\"100\"></PARAMS></PARAM>",                  // crossed nesting
        "<PARAMS><PARAM id=\"cutoff\" value=\"100\" value=\"200\"/></PARAMS>",           // repeated attribute
        "<PARAMS userPresetName=\"a\" userPresetName=\"b\"/>",                           // repeated on the root
        "<PARAMS><PARAM id=\"cutoff\" value=\"100/></PARAMS>",                           // unterminated quote
        "<PARAMS><PARAM id=\"cutoff\" value=100/></PARAMS>",                             // unquoted value
        "<PARAMS><PARAM id=\"cutoff\"value=\"100\"/></PARAMS>",                          // attributes run together
        "<PARAMS><PARAM id=\"cutoff\" value=\"100\"/></PARAMS>trailing words",           // garbage after the root
        "<PARAMS><PARAM id=\"cutoff\" value=\"100\"/></PARAMS><PARAMS/>",                // a second root
        "<PARAMS><PARAM id=\"cutoff\" value=\"100\"/></PARAMS><!-- unterminated",        // unterminated comment
        "<PARAMS><!-- a -- b --><PARAM id=\"cutoff\" value=\"100\"/></PARAMS>",          // "--" inside a comment
        "<PARAMS><PARAM id=\"cutoff\" value=\"1&00\"/></PARAMS>",                        // bare ampersand
        "<PARAMS><PARAM id=\"cutoff\" value=\"&unknown;\"/></PARAMS>",                   // undefined entity
        "<PARAMS><PARAM id=\"cutoff\" value=\"&#0;\"/></PARAMS>",                        // reference to no character
        "<PARAMS><PARAM id=\"cutoff\" value=\"a<b\"/></PARAMS>",                         // '<' in a value
        "<PARAMS><![CDATA[ never closed </PARAMS>",                                      // unterminated section
        "<?xml version=\"1.0\"?><!DOCTYPE PARAMS [<!ENTITY a \"100\">]><PARAMS/>",       // document type declaration
        "<?xml version=\"1.0\"",                                                         // only a broken declaration
        "<PARAMS>\x01</PARAMS>",                                                         // control character
        "<PARAMS><?" "?>A",                                                              // processing instruction inside
        "<PARAMS><?x?>x</PARAMS>",                                                       // the root (the framework's
                                                                                         // parser never returns)
    };

    for (const auto* text : malformed)
    {
        // A new processor for each text keeps the cases independent: one that was wrongly accepted
        // cannot disturb the snapshot of the next.
        Processor processor;
        processor.loadPreset (42);
        const auto before = snapshot (processor);

        const auto file = folder.getChildFile ("malformed.glimmrapreset");
        ASSERT_TRUE (file.replaceWithData (text, std::strlen (text)));

        // The exact message matters. Some of these texts hold no parameter, such as the one with a
        // repeated name on the root, and a lenient parser would let them through to fail with
        // kNoSound instead.
        EXPECT_EQ (processor.loadUserPreset (file).getErrorMessage(), files::kNotAPreset) << text;
        expectUnchanged (processor, before);
    }

    // Well-formed XML in the forms a hand or another tool may give it still loads.
    const char* const wellFormed[] = {
        "<PARAMS><PARAM id=\"cutoff\" value=\"700\"/></PARAMS>",
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<PARAMS>\r\n  <PARAM id=\"cutoff\" value=\"700\"/>\r\n</PARAMS>\r\n",
        "<!-- saved by hand --><PARAMS ><PARAM id='cutoff' value='700' /></PARAMS >\n<!-- end -->\n",
        "<PARAMS userPresetName=\"R&amp;D &lt;1&gt; &quot;x&quot; &apos;y&apos; &#233;&#xE9;\"><PARAM id=\"cutoff\" value=\"700\"/></PARAMS>",
        "<PARAMS>text<![CDATA[ <not markup> ]]><PARAM id=\"cutoff\" value=\"700\"></PARAM></PARAMS>",
    };

    for (const auto* text : wellFormed)
    {
        // A fresh processor has its cutoff at the default of 9000, so reading 700 below proves
        // that the entry was found among the comments, entities, quote styles and character data
        // around it.
        Processor processor;
        const auto file = folder.getChildFile ("wellformed.glimmrapreset");
        ASSERT_TRUE (file.replaceWithData (text, std::strlen (text)));

        const auto result = processor.loadUserPreset (file);
        EXPECT_TRUE (result.wasOk()) << text << ": " << result.getErrorMessage();
        EXPECT_EQ (rawParameterValue (processor, glimmra::ids::cutoff), 700.0f) << text;
    }
}

TEST_F (UserPresetFiles, SpecialFilesAreRefusedWithoutBeingRead)
{
    Processor processor;
    processor.loadPreset (42);
    const auto before = snapshot (processor);

    // /dev/zero never ends; a named pipe with no writer would block the reader for good.
    const auto pipe = folder.getChildFile ("pipe.glimmrapreset");
    // mkfifo is a POSIX call that returns 0 on success. The test must stop if it fails, because
    // without the pipe the load would only report a missing file.
    ASSERT_EQ (::mkfifo (pipe.getFullPathName().toRawUTF8(), 0600), 0);

    // The kind of file has to be checked before it is opened for reading, since devices and pipes
    // have no length that a size limit could judge. If that check were lost, this test would hang
    // instead of failing.
    for (const auto& file : { juce::File ("/dev/zero"), juce::File ("/dev/urandom"), pipe })
    {
        EXPECT_EQ (processor.loadUserPreset (file).getErrorMessage(), files::kNotAPreset) << file.getFullPathName();
        expectUnchanged (processor, before);
    }
}
TEST (UserPresetSound, ACompleteListReadsAndAnyFaultIsNamed)
{
    // A complete sound: every parameter once, at its default.
    auto complete = []
    {
        // Built from the parameter table, so new parameters are included without a change here.
        // Values get four decimals, and the search texts in the cases below depend on that: the
        // cutoff appears as "9000.0000".
        juce::String text ("<PARAMS userPresetName=\"Whole\">");

        for (const auto& info : glimmra::kParameterTable)
            text << "<PARAM id=\"" << info.id << "\" value=\"" << juce::String (info.defaultValue, 4) << "\"/>";

        return text + "</PARAMS>";
    };

    auto readText = [] (const juce::String& text, std::array<float, glimmra::kNumParameters>& values)
    {
        juce::ValueTree tree;
        const auto parsed = files::parse (text.toRawUTF8(), text.getNumBytesAsUTF8(), "PARAMS", tree);
        // A parse error is returned as it is and readSound is not called, so a test sees the
        // message of the first stage that failed.
        return parsed.failed() ? parsed : files::readSound (tree, values);
    };

    std::array<float, glimmra::kNumParameters> values {};
    ASSERT_TRUE (readText (complete(), values).wasOk());

    for (size_t p = 0; p < glimmra::kNumParameters; ++p)
        EXPECT_EQ (values[p], glimmra::kParameterTable[p].defaultValue) << glimmra::kParameterTable[p].id;

    // Each case changes the complete list in one place; the message names what is wrong and the
    // values are left as they were.
    struct Case
    {
        // from is the text to look for in the complete list, to is what replaces it, and named is
        // a part of the message that must appear.
        const char* from;
        const char* to;
        const char* named;
    };

    // Many of these faults are mended by loadUserPreset, where nan becomes the default, a number
    // out of range is clamped and a missing entry is filled in. Here each of them must end the
    // reading, and a choice parameter may not lie between two items, as 1.5 does.
    const Case cases[] = {
        { "<PARAM id=\"cutoff\" value=\"9000.0000\"/>", "", "no value for cutoff" },
        { "<PARAM id=\"cutoff\" value=\"9000.0000\"/>", "<PARAM id=\"cutof\" value=\"9000\"/>", "no parameter cutof" },
        { "<PARAM id=\"reso\"", "<PARAM id=\"cutoff\" value=\"500\"/><PARAM id=\"reso\"", "cutoff given twice" },
        { "value=\"9000.0000\"", "value=\"19000.5\"", "cutoff = \"19000.5\"" },         // above the range
        { "value=\"9000.0000\"", "value=\"29.9\"", "cutoff = \"29.9\"" },               // below it
        { "value=\"9000.0000\"", "value=\"nan\"", "cutoff = \"nan\"" },
        { "value=\"9000.0000\"", "value=\"inf\"", "cutoff = \"inf\"" },
        { "value=\"9000.0000\"", "value=\"9e3\"", "cutoff = \"9e3\"" },                 // plain decimals only
        { "value=\"9000.0000\"", "value=\" 9000\"", "cutoff = \" 9000\"" },
        { "value=\"9000.0000\"", "value=\"9000Hz\"", "cutoff = \"9000Hz\"" },
        { "value=\"9000.0000\"", "value=\"\"", "cutoff = \"\"" },
        { "<PARAM id=\"fmode\" value=\"0.0000\"/>", "<PARAM id=\"fmode\" value=\"1.5\"/>", "fmode = \"1.5\"" }, // between two items
        { "<PARAM id=\"cutoff\" value=\"9000.0000\"/>", "<PARAM id=\"cutoff\"/>", "no parameter entry" },
        { "<PARAM id=\"cutoff\"", "<PLAYER mpe=\"1\"/><PARAM id=\"cutoff\"", "no parameter entry (PLAYER)" },
    };

    for (const auto& c : cases)
    {
        // replace changes each place where from occurs, so the search text must be found only once
        // for the case to test a single fault.
        const auto text = complete().replace (c.from, c.to);
        // Guards the cases themselves: if a default changed, a search text might no longer be
        // found, and the untouched list would be read as a complete sound.
        ASSERT_NE (text, complete()) << c.from;

        std::array<float, glimmra::kNumParameters> untouched {};
        // A value that marks the array as not written to.
        untouched.fill (-7.0f);
        const auto result = readText (text, untouched);

        EXPECT_TRUE (result.failed()) << c.named;
        EXPECT_TRUE (result.getErrorMessage().contains (c.named)) << result.getErrorMessage();
        // A reader that stored values as it went could have overwritten the first slot before it
        // met the fault, so the whole list has to be checked before anything is copied out.
        EXPECT_EQ (untouched[0], -7.0f) << c.named;
    }
}

TEST_F (UserPresetFiles, AFileFromEarlierReleasesLoadsAsItDidAndAFactoryFilesCategoryStaysInTheFile)
{
    // As the earlier releases saved a user preset: the four root keys, no category, and only
    // the parameters of that release (no oscillator quality).
    const juce::String earlier ("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n\r\n"
                                "<PARAMS currentPreset=\"-1\" randomPatch=\"0\" userPresetName=\"Night Pad\" userPresetFormat=\"1\">\r\n"
                                "  <PARAM id=\"cutoff\" value=\"1234.0\"/>\r\n"
                                "  <PARAM id=\"o1oct\" value=\"3.0\"/>\r\n"
                                "  <PARAM id=\"rvbmix\" value=\"0.4\"/>\r\n"
                                "</PARAMS>\r\n");
    // The same sound as a factory file now carries it, with its category.
    const auto withCategory = earlier.replace ("userPresetFormat=\"1\">", "userPresetFormat=\"1\" category=\"Pads\">");

    // Two processors load the two versions of the same sound, so that their values and whole trees
    // can be compared afterwards.
    Processor fromEarlier, fromFactoryFile;
    fromEarlier.setParameterValue (glimmra::ids::oschq, 1.0f); // a file without it returns it to its default
    ASSERT_TRUE (fromEarlier.loadUserPreset (write ("Earlier.glimmrapreset", earlier)).wasOk());
    ASSERT_TRUE (fromFactoryFile.loadUserPreset (write ("Factory.glimmrapreset", withCategory)).wasOk());

    EXPECT_EQ (rawParameterValue (fromEarlier, "cutoff"), 1234.0f);
    EXPECT_EQ (rawParameterValue (fromEarlier, "o1oct"), 3.0f);
    EXPECT_EQ (rawParameterValue (fromEarlier, "rvbmix"), 0.4f);
    // The 1 set before loading has gone back to 0 because the file has no entry for the oscillator
    // quality.
    EXPECT_EQ (rawParameterValue (fromEarlier, "oschq"), 0.0f);
    EXPECT_EQ (fromEarlier.getUserPresetName(), "Night Pad");

    const auto earlierTree = fromEarlier.getParameterTree().copyState();
    EXPECT_EQ (rawParameterValues (fromFactoryFile), rawParameterValues (fromEarlier));
    // Comparing the whole trees as text shows that the category leaves no trace in the processor's
    // state, neither as a property nor in any other form.
    EXPECT_EQ (fromFactoryFile.getParameterTree().copyState().toXmlString(), earlierTree.toXmlString());
    EXPECT_FALSE (earlierTree.hasProperty ("category"));

    // The root keys themselves must be taken over into the state; only the category is left behind
    // in the file.
    for (const auto& key : { "currentPreset", "randomPatch", "userPresetName", "userPresetFormat" })
        EXPECT_TRUE (earlierTree.hasProperty (key)) << key;
}
} // namespace
