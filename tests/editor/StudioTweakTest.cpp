// The developer tools: they appear once a flag file exists, and SAVE writes the studio-tweak
// bank as designed, never claiming success for a failed write and never overwriting a bank it
// cannot read.

#include "EditorFixture.h"
#include "ScopedHome.h"
#include "editor/StudioTweakBank.h"

#include <cstdlib>

namespace glimmra::test
{
namespace
{
namespace studio = glimmra::studio;

// A missing or malformed file parses to a void var, and indexing a void var gives another void, so
// a bad bank shows up as a failed isObject check.
juce::var readBank (const juce::File& folder)
{
    return juce::JSON::parse (folder.getChildFile (studio::kBankFileName));
}

TEST (DevTools, AppearOnceTheFlagFileExists)
{
    // Declared first so that the processor and editor are built with the temporary home already in
    // place, and are destroyed before the real one is restored.
    ScopedHome home;
    KorvanGlimmraAudioProcessor processor;
    KorvanGlimmraAudioProcessorEditor editor (processor);

    EXPECT_FALSE (editor.isDevToolsEnabled());
    EXPECT_FALSE (editor.getStudioSaveButton().isShowing());
    EXPECT_FALSE (editor.getPresetBrowser().getExportButton().isVisible());

    ASSERT_TRUE (home.flagFolder().createDirectory());
    ASSERT_TRUE (home.flagFolder().getChildFile ("devtools.flag").create());

    // Calls the timer callback by hand and stops at the first tick that notices the flag. The
    // limit of 32 calls turns a flag that is never noticed into a failed expectation instead of an
    // endless loop.
    for (int tick = 0; tick < 32 && ! editor.isDevToolsEnabled(); ++tick)
        editor.timerCallback();
    EXPECT_TRUE (editor.isDevToolsEnabled()); // the poll runs every 33 ticks
    EXPECT_EQ (editor.getDevToolsFolder(), home.flagFolder());
    // isVisible reads the button's own flag; isShowing would also need the editor to be on screen,
    // which it is not here.
    EXPECT_TRUE (editor.getStudioSaveButton().isVisible());
    EXPECT_EQ (editor.getStudioSaveButton().getParentComponent(), &editor);
    EXPECT_TRUE (editor.getPresetBrowser().getExportButton().isVisible());

    // SAVE records the loaded preset under its name with every parameter.
    processor.loadPreset (0);
    // Runs the handler in place, so the caption and the bank file can be checked straight away;
    // triggerClick would only post a message.
    editor.getStudioSaveButton().onClick();
    EXPECT_EQ (editor.getStudioSaveButton().getButtonText(), "SAVED");

    const auto bank = readBank (home.flagFolder());
    const auto tweak = bank["tweaks"]["Mimir's Root"];
    // An assertion, because the parameter count below dereferences the tweak's object.
    ASSERT_TRUE (tweak.isObject());
    EXPECT_EQ (tweak["category"].toString(), "Bass");
    EXPECT_EQ (tweak["params"].getDynamicObject()->getProperties().size(), (int) kNumParameters);
}

// GoogleTest builds a new fixture for each test, so every test works on its own path.
struct TweakBank : ::testing::Test
{
    // Only picks an unused name; nothing exists there until a test or saveTweak creates it.
    juce::TemporaryFile temp;
    // Must stay below temp, since members are initialised in the order they are declared.
    juce::File folder = temp.getFile();
    // Months count from 0, so 11 is December and appears as 12 in a custom name. The last argument
    // makes it local time.
    juce::Time when { 2026, 11, 15, 14, 3, 27, 125, true };

    // Runs before temp is destroyed, whose own deletion cannot remove a folder that still has
    // files in it. It also works when a test has put a plain file at this path.
    void TearDown() override { folder.deleteRecursively(); }

    juce::var params (float cutoff)
    {
        // Reference-counted: the returned var keeps the object alive, so it is not deleted here.
        auto* object = new juce::DynamicObject();
        object->setProperty ("cutoff", cutoff);
        return juce::var (object);
    }
};

TEST_F (TweakBank, WrittenAsAnOrderedObjectWithCrLfAndNoByteOrderMark)
{
    ASSERT_TRUE (studio::saveTweak (folder, "Mimir's Root", "Bass", params (320.0f), when).written);

    const auto file = folder.getChildFile (studio::kBankFileName);
    // Read as raw bytes, because loading the file as a string would drop a byte order mark before
    // it could be seen.
    juce::MemoryBlock bytes;
    ASSERT_TRUE (file.loadFileAsData (bytes));
    const auto text = bytes.toString();
    EXPECT_NE ((unsigned char) bytes[0], 0xef);
    EXPECT_TRUE (text.contains ("\r\n"));
    // With every CR LF pair removed, a remaining LF must have stood alone: "a\r\nb\n" would leave
    // "ab\n".
    EXPECT_FALSE (text.replace ("\r\n", "").containsChar ('\n'));

    const auto bank = readBank (folder);
    // Properties keep the order in which they were parsed, so index 0 is the first one in the
    // file.
    const auto& props = bank.getDynamicObject()->getProperties();
    ASSERT_EQ (props.size(), 3);
    EXPECT_EQ (props.getName (0).toString(), "plugin");
    EXPECT_EQ (props.getName (1).toString(), "formatVersion");
    EXPECT_EQ (props.getName (2).toString(), "tweaks");
    EXPECT_EQ (bank["plugin"].toString(), "Korvan Glimmra");
    EXPECT_EQ ((int) bank["formatVersion"], 1);

    const auto tweak = bank["tweaks"]["Mimir's Root"];
    const auto& fields = tweak.getDynamicObject()->getProperties();
    EXPECT_EQ (fields.getName (0).toString(), "category");
    EXPECT_EQ (fields.getName (1).toString(), "saved");
    EXPECT_EQ (fields.getName (2).toString(), "params");
    EXPECT_EQ (tweak["saved"].toString(), when.toISO8601 (true));
}

TEST_F (TweakBank, SavingTheSameNameTwiceKeepsOneTweakWithTheSecondSound)
{
    studio::saveTweak (folder, "Other", "Keys", params (100.0f), when);
    studio::saveTweak (folder, "Mimir's Root", "Bass", params (320.0f), when);
    studio::saveTweak (folder, "Mimir's Root", "Bass", params (640.0f), when);

    const auto tweaks = readBank (folder)["tweaks"];
    const auto& names = tweaks.getDynamicObject()->getProperties();
    ASSERT_EQ (names.size(), 2);
    EXPECT_EQ (names.getName (0).toString(), "Other");
    EXPECT_EQ ((double) tweaks["Mimir's Root"]["params"]["cutoff"], 640.0);
}

TEST_F (TweakBank, NamesAndCategoriesWithAndWithoutAFactoryPreset)
{
    EXPECT_EQ (studio::tweakName (0, when), "Mimir's Root");
    EXPECT_EQ (studio::tweakCategory (0), "Bass");
    EXPECT_EQ (studio::tweakName (-1, when), "Custom 2026-12-15 14.03.27");
    EXPECT_EQ (studio::tweakCategory (-1), "FX");
    EXPECT_EQ (studio::tweakName (345, when).substring (0, 7), "Custom ");
}

TEST_F (TweakBank, ValuesRoundedToFourDecimals)
{
    // 0.123456 scales to 1234.56, rounds to 1235 and gives 0.1235. The result has to be a double:
    // a float 0.1235 widened to double would miss the comparison.
    struct Case { float value; double stored; };
    for (const auto& c : { Case { 0.123456f, 0.1235 }, Case { 0.00004f, 0.0 }, Case { -24.0f, -24.0 }, Case { 9000.0f, 9000.0 } })
        EXPECT_DOUBLE_EQ (studio::roundToFourDecimals (c.value), c.stored) << c.value;

    KorvanGlimmraAudioProcessor processor;
    processor.setParameterValue ("out", -24.0f);
    const auto captured = studio::captureParameters (processor);
    EXPECT_EQ (captured.getDynamicObject()->getProperties().size(), (int) kNumParameters);
    EXPECT_EQ (captured.getDynamicObject()->getProperties().getName (0).toString(), "o1on");
    // The bank holds values in the parameter's own range, not normalised to 0..1. o1oct below is
    // never set here, so 2.0 is what a new processor starts with.
    EXPECT_DOUBLE_EQ ((double) captured["out"], -24.0);
    EXPECT_DOUBLE_EQ ((double) captured["o1oct"], 2.0);
}

TEST_F (TweakBank, AnUnreadableBankIsKeptAsideAndANewOneStarted)
{
    // Three ways to be unreadable: not JSON, JSON that is not an object, and an object whose
    // tweaks entry is a number.
    for (const char* content : { "not json at all", "[1, 2, 3]", "{\"plugin\": \"Korvan Glimmra\", \"tweaks\": 5}" })
    {
        // Clears the bank and the kept-aside copy of the previous round, so each content starts
        // alone.
        folder.deleteRecursively();
        folder.createDirectory();
        const auto file = folder.getChildFile (studio::kBankFileName);
        ASSERT_TRUE (file.replaceWithText (content));

        const auto outcome = studio::saveTweak (folder, "Custom", "FX", params (1.0f), when);
        EXPECT_TRUE (outcome.written) << content;
        ASSERT_TRUE (outcome.keptAside.existsAsFile()) << content;
        EXPECT_EQ (outcome.keptAside.loadFileAsString(), content);
        EXPECT_TRUE (readBank (folder)["tweaks"]["Custom"].isObject()) << content;
    }
}

TEST_F (TweakBank, AFailedWriteIsReportedAsFailure)
{
    // A file stands where the bank's folder should be: nothing can be written.
    ASSERT_TRUE (folder.replaceWithText ("in the way"));
    EXPECT_FALSE (studio::saveTweak (folder, "Mimir's Root", "Bass", params (320.0f), when).written);
    EXPECT_EQ (folder.loadFileAsString(), "in the way");
}

TEST_F (TweakBank, AnEmptyOrMissingFileStartsANewBank)
{
    folder.createDirectory();
    // Whitespace alone counts as empty: there is nothing worth keeping, so keptAside stays a
    // default File.
    folder.getChildFile (studio::kBankFileName).replaceWithText ("  \r\n");
    const auto outcome = studio::saveTweak (folder, "A", "FX", params (1.0f), when);
    EXPECT_TRUE (outcome.written);
    EXPECT_EQ (outcome.keptAside, juce::File());
    EXPECT_EQ (readBank (folder)["tweaks"].getDynamicObject()->getProperties().size(), 1);
}
} // namespace
} // namespace glimmra::test
