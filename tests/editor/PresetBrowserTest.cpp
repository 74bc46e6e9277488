// The preset browser finds things: the search folds case and accents and wants every word; the
// stars are kept in a favourites file that survives the window, and a file that is no
// favourites list is set aside and reported; USER lists the files SAVE writes and loads them;
// and the keys take their way through the browser's own components.

#include "EditorFixture.h"
#include "editor/PresetFavourites.h"
#include "editor/PresetSearch.h"
#include "presets/FactoryBank.h"
#include "presets/UserPresetFiles.h"

#include <map>

#include <fcntl.h>
#include <unistd.h>

namespace glimmra::test
{
namespace
{
namespace search = glimmra::presetsearch;
namespace favourites = glimmra::favourites;
using Catalogue = search::Catalogue;

juce::String presetName (int index) { return juce::String::fromUTF8 (glimmra::kPresets[(size_t) index].name); }

/** The name as someone might type it: upper case, with accents on its vowels. */
juce::String accented (const juce::String& name)
{
    juce::String out;
    for (auto c : name.toLowerCase())
    {
        switch (c)
        {
            case 'a': out << juce::String::fromUTF8 ("\xc3\x85"); break; // Å
            case 'e': out << juce::String::fromUTF8 ("\xc3\xa9"); break; // é
            case 'i': out << juce::String::fromUTF8 ("\xc3\x8e"); break; // Î
            case 'o': out << juce::String::fromUTF8 ("\xc3\x98"); break; // Ø
            case 'u': out << juce::String::fromUTF8 ("\xc3\xbc"); break; // ü
            default:  out << juce::String::charToString (juce::CharacterFunctions::toUpperCase (c));
        }
    }
    return out;
}

TEST (PresetSearch, FoldsCaseAccentsAndLigatures)
{
    struct Case { const char* text; const char* folded; };
    const Case cases[] = {
        { "ABC xyz 123", "abc xyz 123" },
        { "", "" },
        { "\xc3\x89t\xc3\xa9 \xc3\x80 L\xc3\x87", "ete a lc" },                    // Été À LÇ
        { "\xc3\x96sel \xc3\x98y \xc3\xb8 \xc3\xb6", "osel oy o o" },             // Ösel Øy ø ö
        { "\xc3\x85sa \xc3\xa5", "asa a" },                                        // Åsa å
        { "\xc3\x86gir \xc3\xa6", "aegir ae" },                                    // Ægir æ
        { "\xc3\x90\xc3\xb0", "dd" },                                              // Ðð
        { "\xc3\x9e\xc3\xb3rr \xc3\xbe", "thorr th" },                             // Þórr þ
        { "Stra\xc3\x9f" "e", "strasse" },                                         // Straße
        { "\xc5\x92uvre \xc5\x93", "oeuvre oe" },                                  // Œuvre œ
        { "\xc5\x81\xc3\xb3" "d\xc5\xba \xc5\xa0" "ar \xc4\x8c" "a\xc4\x8d", "lodz sar cac" }, // Łódź Šar Čač
        { "Mi\xcc\x81mir", "mimir" },                                              // i + combining acute
        { "It\xe2\x80\x99s", "it's" },                                             // typographic apostrophe
        { "\xc3\x97\xc3\xb7", "\xc3\x97\xc3\xb7" },                                // × ÷ stay
    };

    for (const auto& c : cases)
        EXPECT_EQ (search::fold (juce::String::fromUTF8 (c.text)), juce::String::fromUTF8 (c.folded)) << c.text;
}

TEST (PresetSearch, EveryWordOfTheQueryMustAppearInAnyOrder)
{
    const auto name = search::fold ("Mimir's Root").toStdString();
    struct Case { const char* query; bool found; };
    const Case cases[] = {
        { "", true },
        { "   ", true },
        { "ROOT", true },
        { "root mimir", true },
        { "  m\xc3\x8dm\xc3\xadr'S   r\xc3\x96\xc3\xb6t ", true }, // accents, case, extra spaces
        { "Mimir\xe2\x80\x99s", true },                            // typographic apostrophe
        { "oo", true },                                            // inside a word
        { "root root", true },
        { "root bass", false },                                    // one word missing
        { "rootmimir", false },
        { "mimirs", false },
    };

    for (const auto& c : cases)
        EXPECT_EQ (search::matches (name, search::queryWords (juce::String::fromUTF8 (c.query))), c.found) << c.query;
}

//==============================================================================
/** The editor with its browser open, and ways to click and type in it. */
struct Browser : EditorFixture
{
    PresetBrowser& browser() { return editor->getPresetBrowser(); }

    juce::File presetFolder() const { return glimmra::UserPresetFiles::getPresetFolder(); }
    juce::File favouritesFile() const { return home.flagFolder().getChildFile (favourites::kFileName); }

    void openBrowser()
    {
        editor->getPresetBar().onOpen();
        ASSERT_TRUE (browser().isVisible());
    }

    /** A mouse click on a row of the list, as the list's own row component takes it. */
    void clickRow (int row)
    {
        auto& list = browser().getList();
        list.scrollToEnsureRowIsOnscreen (row);
        auto* overlay = list.getComponentForRowNumber (row);
        ASSERT_NE (overlay, nullptr) << row;
        auto& rowComponent = *overlay->getParentComponent();
        click (rowComponent, { 0.6f * (float) rowComponent.getWidth(), 0.5f * (float) rowComponent.getHeight() });
    }

    void clickStar (int row)
    {
        browser().getList().scrollToEnsureRowIsOnscreen (row);
        auto* star = browser().getStarButton (row);
        ASSERT_NE (star, nullptr) << row;
        star->onClick();
    }

    int rowOf (int id) { return browser().getFilteredIndices().indexOf (id); }

    /** Saves the current sound as the SAVE dialog does, under the file it proposes for name. */
    juce::File saveAs (const juce::String& name, const juce::String& subfolder = {})
    {
        auto folder = presetFolder();
        if (subfolder.isNotEmpty())
            folder = folder.getChildFile (subfolder);
        const auto file = folder.getChildFile (juce::File::createLegalFileName (name) + glimmra::UserPresetFiles::kExtension);
        EXPECT_TRUE (processor->saveUserPreset (file).wasOk()) << name;
        return file;
    }

    juce::var readFavouritesFile() { return juce::JSON::parse (favouritesFile()); }

    /** Delivers a key as the window does: to the component with the keyboard focus, then to
        its parents until one uses it. A bare virtual display has no window manager, so the window
        cannot be put on screen; the test names the component that holds the focus. */
    static bool press (juce::Component& focused, const juce::KeyPress& key)
    {
        for (auto* c = &focused; c != nullptr; c = c->getParentComponent())
            if (c->keyPressed (key))
                return true;
        return false;
    }

    static bool type (juce::Component& focused, juce::juce_wchar c) { return press (focused, juce::KeyPress ((int) c, {}, c)); }

    /** The titles and texts of the message boxes the editor would have shown. */
    juce::StringArray messages;

    void SetUp() override
    {
        EditorFixture::SetUp();
        catchMessages();
    }

    void catchMessages()
    {
        editor->showMessage = [this] (const juce::String& title, const juce::String& text) { messages.add (title + ": " + text); };
    }
};

TEST_F (Browser, SearchFindsAPresetWhateverItsCaseAndAccentsWithinTheSelectedCategory)
{
    openBrowser();
    const int pad = glimmra::categoryStart (3); // the first of the Pads
    const auto name = presetName (pad);

    browser().setSearchText (accented (name));
    EXPECT_TRUE (browser().getFilteredIndices().contains (pad));
    EXPECT_LT (browser().getFilteredIndices().size(), glimmra::kNumPresets);
    EXPECT_GE (browser().getSelectedRow(), 0); // a row is chosen, for Return to load

    // The words in the other order, and one word too many.
    auto words = juce::StringArray::fromTokens (name, false);
    std::reverse (words.begin(), words.end());
    browser().setSearchText (words.joinIntoString ("   ").toLowerCase());
    EXPECT_TRUE (browser().getFilteredIndices().contains (pad));
    browser().setSearchText (name + " qqxz");
    EXPECT_FALSE (browser().getFilteredIndices().contains (pad));

    // The search narrows the selected category: Pads has it, Bass does not.
    browser().setSearchText (name);
    browser().selectCategory (3);
    EXPECT_TRUE (browser().getFilteredIndices().contains (pad));
    browser().selectCategory (0);
    EXPECT_FALSE (browser().getFilteredIndices().contains (pad));
    for (int id : browser().getFilteredIndices())
        EXPECT_TRUE (juce::isPositiveAndBelow (id, glimmra::categoryStart (1))) << id;

    browser().setSearchText ({});
    browser().selectCategory (-1);
    EXPECT_EQ (browser().getFilteredIndices().size(), glimmra::kNumPresets);
}

TEST_F (Browser, StarsAreKeptInTheFavouritesFileAndListedUnderFavourites)
{
    processor->loadPreset (121);
    const auto userFile = saveAs ("Night Drive");
    openBrowser();
    EXPECT_EQ (browser().getColumnCount (PresetBrowser::favouritesCategory()), 0);

    clickStar (rowOf (121));
    browser().selectCategory (PresetBrowser::userCategory());
    clickStar (0);
    EXPECT_TRUE (browser().isFavourite (121));
    EXPECT_TRUE (browser().isFavourite (Catalogue::userRow (0)));
    EXPECT_TRUE (browser().getStarButton (0)->getToggleState());
    EXPECT_EQ (browser().getColumnCount (PresetBrowser::favouritesCategory()), 2);
    EXPECT_TRUE (browser().getNotice().isEmpty()) << browser().getNotice();

    // Factory presets by program index, user presets by file name.
    const auto saved = readFavouritesFile();
    EXPECT_EQ (saved["factory"].size(), 1);
    EXPECT_EQ ((int) saved["factory"][0], 121);
    EXPECT_EQ (saved["user"].size(), 1);
    EXPECT_EQ (saved["user"][0].toString(), userFile.getFileName());

    // A new window finds them again.
    editor.reset();
    openEditor();
    catchMessages();
    openBrowser();
    browser().selectCategory (PresetBrowser::favouritesCategory());
    EXPECT_EQ (browser().getFilteredIndices(), (juce::Array<int> { 121, Catalogue::userRow (0) }));

    // Unstarring under FAVOURITES takes the row away, and out of the file.
    clickStar (0);
    EXPECT_EQ (browser().getFilteredIndices(), (juce::Array<int> { Catalogue::userRow (0) }));
    EXPECT_EQ (readFavouritesFile()["factory"].size(), 0);
    EXPECT_EQ (browser().getColumnCount (PresetBrowser::favouritesCategory()), 1);
}

TEST (Favourites, AFileThatIsNoFavouritesListIsKeptAsideUnchanged)
{
    juce::TemporaryFile temp;
    const auto folder = temp.getFile();
    ASSERT_TRUE (folder.createDirectory());
    const auto file = folder.getChildFile (favourites::kFileName);
    const juce::Time when { 2026, 11, 15, 14, 3, 27, 125, true };

    struct Case { const char* what; std::string bytes; };
    const Case damaged[] = {
        { "not JSON", "favourites: 121" },
        { "not an object", "[121]" },
        { "factory not a list", "{\"factory\": 121}" },
        { "a name among the indices", "{\"factory\": [121, \"x\"]}" },
        { "a negative index", "{\"factory\": [-1]}" },
        { "a number among the names", "{\"user\": [7]}" },
        { "not UTF-8", "{\"user\": [\"\xff\xfe\"]}" },
        { "nested without end", std::string (200000, '[') },
        { "too large", "{\"factory\": [1]" + std::string (300000, ' ') + "}" },
    };

    for (const auto& c : damaged)
    {
        ASSERT_TRUE (file.replaceWithData (c.bytes.data(), c.bytes.size())) << c.what;
        const auto outcome = favourites::read (folder, when);
        EXPECT_TRUE (outcome.favourites == favourites::Favourites {}) << c.what;
        EXPECT_FALSE (file.exists()) << c.what;
        ASSERT_TRUE (outcome.keptAside.existsAsFile()) << c.what;
        EXPECT_TRUE (outcome.keptAside.getFileName().startsWith ("Favourites (unreadable 2026-12-15 ")) << outcome.keptAside.getFileName();
        juce::MemoryBlock kept;
        outcome.keptAside.loadFileAsData (kept);
        EXPECT_TRUE (kept == juce::MemoryBlock (c.bytes.data(), c.bytes.size())) << c.what;
        outcome.keptAside.deleteFile();
    }

    // What is a list: empty, a byte-order mark, unknown fields, unsorted and repeated entries.
    struct Good { const char* text; std::vector<int> factory; juce::StringArray user; };
    const Good good[] = {
        { "", {}, {} },
        { "\xef\xbb\xbf{}", {}, {} },
        { "{\"plugin\": \"Korvan Glimmra\", \"later\": {\"x\": 1}, \"factory\": [300, 3, 3.0, 1]}", { 1, 3, 300 }, {} },
        { "{\"user\": [\"b.glimmrapreset\", \"Live/a.glimmrapreset\", \"b.glimmrapreset\"]}", {}, { "Live/a.glimmrapreset", "b.glimmrapreset" } },
    };

    for (const auto& c : good)
    {
        ASSERT_TRUE (file.replaceWithText (juce::String::fromUTF8 (c.text)));
        const auto outcome = favourites::read (folder, when);
        EXPECT_EQ (outcome.keptAside, juce::File()) << c.text;
        EXPECT_TRUE (file.existsAsFile());
        EXPECT_EQ (outcome.favourites.factory, c.factory) << c.text;
        EXPECT_EQ (outcome.favourites.user, c.user) << c.text;

        // And it comes back as it was written.
        ASSERT_TRUE (favourites::write (folder, outcome.favourites));
        EXPECT_TRUE (favourites::read (folder, when).favourites == outcome.favourites) << c.text;
    }
}

TEST (Favourites, AFileFromANewerVersionKeepsWhatItHoldsAndACopyIsSetAsideBeforeWriting)
{
    juce::TemporaryFile temp;
    const auto folder = temp.getFile();
    ASSERT_TRUE (folder.createDirectory());
    const auto file = folder.getChildFile (favourites::kFileName);
    const juce::String newer = "{\"plugin\": \"Korvan Glimmra\", \"formatVersion\": 3, \"factory\": [4, 9], "
                               "\"user\": [\"a.glimmrapreset\"], \"colours\": {\"4\": \"amber\"}, \"sets\": [[1, 2]]}";
    ASSERT_TRUE (file.replaceWithText (newer));

    auto read = favourites::read (folder, juce::Time::getCurrentTime());
    EXPECT_EQ (read.favourites.factory, (std::vector<int> { 4, 9 }));
    EXPECT_EQ (read.favourites.formatVersion, 3);

    favourites::toggleFactory (read.favourites, 12);
    juce::File keptCopy;
    ASSERT_TRUE (favourites::write (folder, read.favourites, &keptCopy));

    // The newer file is kept whole beside the new one, which still holds what it did not know.
    ASSERT_TRUE (keptCopy.existsAsFile());
    EXPECT_TRUE (keptCopy.getFileName().startsWith ("Favourites (version 3, kept ")) << keptCopy.getFileName();
    EXPECT_EQ (keptCopy.loadFileAsString(), newer);

    const auto written = juce::JSON::parse (file);
    EXPECT_EQ ((int) written["formatVersion"], favourites::kFormatVersion);
    EXPECT_EQ (written["colours"]["4"].toString(), "amber");
    EXPECT_EQ (written["sets"][0][1], juce::var (2));

    const auto again = favourites::read (folder, juce::Time::getCurrentTime());
    EXPECT_EQ (again.favourites.factory, (std::vector<int> { 4, 9, 12 }));
    EXPECT_EQ (again.favourites.user, juce::StringArray { "a.glimmrapreset" });

    // A file of this version is written over without a copy.
    juce::File noCopy;
    ASSERT_TRUE (favourites::write (folder, again.favourites, &noCopy));
    EXPECT_EQ (noCopy, juce::File());
}

TEST (PresetSearch, EveryUserPresetOfALargeFolderIsListedInNameOrderAndFound)
{
    juce::TemporaryFile temp;
    const auto folder = temp.getFile();
    ASSERT_TRUE (folder.createDirectory());

    // More presets than the browser once listed, written in an order unrelated to their names.
    constexpr int count = 6000;
    for (int i = 0; i < count; ++i)
    {
        const int n = (i * 4099) % count;
        ASSERT_TRUE (folder.getChildFile ("Sound " + juce::String (n).paddedLeft ('0', 5) + ".glimmrapreset").create());
    }
    ASSERT_TRUE (folder.getChildFile ("Zither Last.glimmrapreset").create());

    Catalogue catalogue;
    EXPECT_TRUE (catalogue.scanUserFolder (folder));
    const auto& presets = catalogue.getUserPresets();
    ASSERT_EQ ((int) presets.size(), count + 1);
    EXPECT_EQ (presets.front().name, "Sound 00000");
    EXPECT_EQ (presets.back().name, "Zither Last");

    juce::Array<int> rows;
    catalogue.filter (Catalogue::userCategory(), search::queryWords ("zither"), rows);
    ASSERT_EQ (rows.size(), 1);
    EXPECT_EQ (presets[(size_t) Catalogue::userIndex (rows[0])].name, "Zither Last");
}

TEST (PresetSearch, ANameThatIsNotUtf8ReadsAsLatin1AndItsFileIsStillFound)
{
    juce::TemporaryFile temp;
    const auto folder = temp.getFile();
    ASSERT_TRUE (folder.createDirectory());

    // Written with its bytes as they are, as an older system set to Latin-1 would have: "Café Pad".
    const std::string path = folder.getFullPathName().toStdString() + "/Caf\xe9 Pad.glimmrapreset";
    const int descriptor = ::open (path.c_str(), O_CREAT | O_WRONLY, 0644);
    ASSERT_GE (descriptor, 0);
    ::close (descriptor);

    Catalogue catalogue;
    ASSERT_TRUE (catalogue.scanUserFolder (folder));
    ASSERT_EQ (catalogue.getUserPresets().size(), 1u);

    const auto& preset = catalogue.getUserPresets().front();
    EXPECT_EQ (preset.name, juce::String::fromUTF8 ("Caf\xc3\xa9 Pad"));
    EXPECT_TRUE (preset.file.existsAsFile());

    juce::Array<int> rows;
    catalogue.filter (Catalogue::userCategory(), search::queryWords ("cafe"), rows);
    EXPECT_EQ (rows.size(), 1);
}

TEST_F (Browser, ADamagedFavouritesFileIsReportedAndANewListStarted)
{
    ASSERT_TRUE (home.flagFolder().createDirectory());
    ASSERT_TRUE (favouritesFile().replaceWithText ("{\"factory\": [1, 2"));

    openBrowser();
    const auto kept = home.flagFolder().findChildFiles (juce::File::findFiles, false, "Favourites (unreadable*");
    ASSERT_EQ (kept.size(), 1);
    EXPECT_EQ (kept[0].loadFileAsString(), "{\"factory\": [1, 2");
    EXPECT_TRUE (browser().getNotice().contains (kept[0].getFileName())) << browser().getNotice();
    EXPECT_EQ (browser().getColumnCount (PresetBrowser::favouritesCategory()), 0);

    clickStar (2);
    EXPECT_EQ ((int) readFavouritesFile()["factory"][0], browser().getFilteredIndices()[2]);
}

TEST_F (Browser, AFavouritesFileThatCannotBeWrittenLeavesTheStarAndSaysSo)
{
    // A file where the favourites folder should be: neither the folder nor the list can be made.
    ASSERT_TRUE (home.flagFolder().getParentDirectory().createDirectory());
    ASSERT_TRUE (home.flagFolder().replaceWithText ("in the way"));

    openBrowser();
    clickStar (5);
    EXPECT_TRUE (browser().isFavourite (5));
    EXPECT_TRUE (browser().getNotice().startsWith ("Could not save the favourites")) << browser().getNotice();
    EXPECT_EQ (home.flagFolder().loadFileAsString(), "in the way");

    browser().selectCategory (PresetBrowser::favouritesCategory());
    EXPECT_EQ (browser().getFilteredIndices(), (juce::Array<int> { 5 }));
}

TEST_F (Browser, UserListsTheFilesSaveWritesAndAClickLoadsThem)
{
    processor->loadPreset (121);
    setParameter ("cutoff", 432.0f);
    const auto night = saveAs ("Night Drive");
    processor->loadPreset (7);
    const auto stage = saveAs ("Stage Lead", "Live");
    saveAs ("Too Deep", "Live/Old");                                                         // two levels down
    presetFolder().getChildFile ("notes.txt").replaceWithText ("not a preset");
    presetFolder().getChildFile (".Hidden.glimmrapreset").replaceWithText (night.loadFileAsString());
    presetFolder().getChildFile ("Huge.glimmrapreset").replaceWithText (juce::String::repeatedString ("x", 1100000));
    const auto broken = presetFolder().getChildFile ("Broken.glimmrapreset");
    broken.replaceWithText ("<KorvanGlimmra");

    openBrowser();
    browser().selectCategory (PresetBrowser::userCategory());
    const auto& users = browser().getCatalogue().getUserPresets();
    ASSERT_EQ (users.size(), 3u);
    EXPECT_EQ (users[0].name, "Broken");
    EXPECT_EQ (users[1].name, "Night Drive");
    EXPECT_EQ (users[2].name, "Stage Lead");
    EXPECT_EQ (users[2].key, "Live/Stage Lead.glimmrapreset");
    EXPECT_EQ (browser().getColumnCount (PresetBrowser::userCategory()), 3);
    EXPECT_EQ (browser().getColumnCount (-1), glimmra::kNumPresets + 3);
    EXPECT_EQ (browser().getCatalogue().rowCategory (Catalogue::userRow (1)), "USER");

    // A click loads the file and leaves the browser open.
    processor->loadPreset (0);
    clickRow (1);
    EXPECT_EQ (processor->getUserPresetName(), "Night Drive");
    EXPECT_EQ (processor->getPresetInForce().index(), -1);
    EXPECT_FLOAT_EQ (parameter ("cutoff"), 432.0f);
    EXPECT_TRUE (browser().isVisible());

    // One step of the history, as any whole sound loaded is.
    editor->undo();
    EXPECT_EQ (processor->getPresetInForce().index(), 0);
    editor->redo();
    EXPECT_EQ (processor->getUserPresetName(), "Night Drive");

    EXPECT_TRUE (messages.isEmpty()) << messages.joinIntoString ("\n");

    // A file that is no preset changes nothing, and says so as the LOAD dialog does.
    const auto before = processor->getParameterTree().copyState().toXmlString();
    clickRow (0);
    EXPECT_EQ (messages, juce::StringArray { juce::String ("Could not load preset: ") + glimmra::UserPresetFiles::kNotAPreset });
    EXPECT_EQ (processor->getParameterTree().copyState().toXmlString(), before);
    EXPECT_EQ (processor->getUserPresetName(), "Night Drive");
    EXPECT_TRUE (browser().isVisible());

    // A search over ALL finds user presets and factory presets alike.
    browser().selectCategory (-1);
    browser().setSearchText ("stage LEAD");
    EXPECT_TRUE (browser().getFilteredIndices().contains (Catalogue::userRow (2)));

    // A newly saved file appears when the list is read again, as SAVE does.
    saveAs ("Another");
    browser().refreshUserPresets();
    EXPECT_EQ (browser().getColumnCount (PresetBrowser::userCategory()), 4);
    (void) stage;
}

TEST_F (Browser, KeysTypeIntoTheSearchMoveTheSelectionLoadAndClose)
{
    openBrowser();
    auto& list = browser().getList();
    auto& field = browser().getSearchField();
    using Key = juce::KeyPress;

    // The first character typed in the list goes to the search field, the rest straight in.
    const auto query = presetName (121).substring (0, 3).toLowerCase();
    EXPECT_TRUE (type (list, query[0]));
    for (int i = 1; i < query.length(); ++i)
        EXPECT_TRUE (type (field, query[i]));
    EXPECT_EQ (browser().getSearchText(), query);
    ASSERT_TRUE (browser().getFilteredIndices().contains (121));
    EXPECT_GE (browser().getSelectedRow(), 0);

    // Arrows move the list's selection from the field, which keeps its text.
    browser().setSearchText ("a");
    const auto rows = browser().getFilteredIndices();
    const int start = browser().getSelectedRow(); // the first match, or the preset in force
    ASSERT_GE (start, 0);
    ASSERT_GE (rows.size(), start + 3);
    EXPECT_TRUE (press (field, Key (Key::downKey)));
    EXPECT_TRUE (press (field, Key (Key::downKey)));
    EXPECT_TRUE (press (field, Key (Key::upKey)));
    EXPECT_EQ (browser().getSelectedRow(), start + 1);
    EXPECT_EQ (browser().getSearchText(), "a");

    // Return loads the selected row and leaves the browser open.
    EXPECT_TRUE (press (field, Key (Key::returnKey)));
    EXPECT_EQ (processor->getPresetInForce().index(), rows[start + 1]);
    EXPECT_TRUE (browser().isVisible());

    // From the list too: Down, Return; Backspace takes a letter off the search.
    EXPECT_TRUE (press (list, Key (Key::downKey)));
    EXPECT_TRUE (press (list, Key (Key::returnKey)));
    EXPECT_EQ (processor->getPresetInForce().index(), rows[start + 2]);
    browser().setSearchText ("ab");
    EXPECT_TRUE (press (list, Key (Key::backspaceKey)));
    EXPECT_EQ (browser().getSearchText(), "a");

    // The first Escape clears the search, the second closes the browser; from the field alike.
    EXPECT_TRUE (press (field, Key (Key::escapeKey)));
    EXPECT_TRUE (browser().isVisible());
    EXPECT_EQ (browser().getSearchText(), "");
    EXPECT_EQ (browser().getFilteredIndices().size(), glimmra::kNumPresets);
    EXPECT_TRUE (press (list, Key (Key::escapeKey)));
    EXPECT_FALSE (browser().isVisible());
}

TEST_F (Browser, ScreenReadersHearTheFieldTheStarsAndTheCategories)
{
    openBrowser();
    EXPECT_EQ (browser().getSearchField().getTitle(), "Search presets");
    EXPECT_TRUE (browser().getSearchField().getHelpText().isNotEmpty());

    auto* star = browser().getStarButton (0);
    ASSERT_NE (star, nullptr);
    EXPECT_EQ (star->getTitle(), "Favourite: " + presetName (0));
    EXPECT_TRUE (star->isToggleable());
    EXPECT_FALSE (star->getToggleState());
    star->onClick();
    EXPECT_TRUE (browser().getStarButton (0)->getToggleState());

    // The category column: each entry is named and tells its count and whether it is selected.
    std::map<juce::String, juce::String> items;
    for (auto* child : browser().getChildren())
        if (child->getDescription().contains ("preset"))
            items[child->getTitle()] = child->getDescription();
    EXPECT_EQ ((int) items.size(), PresetBrowser::kNumColumnRows);
    EXPECT_EQ (items["ALL"], juce::String (glimmra::kNumPresets) + " presets, selected");
    EXPECT_EQ (items["PADS"], juce::String (browser().getCategoryCounts()[3]) + " presets");
    EXPECT_EQ (items["FAVOURITES"], "1 preset");
    EXPECT_EQ (items["USER"], "0 presets");
}
} // namespace
} // namespace glimmra::test
