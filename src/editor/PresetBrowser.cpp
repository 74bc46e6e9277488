/*
 * Shows the preset list as a panel over the dimmed window and filters it by category and search
 * words. rebuildFiltered asks the catalogue for the matching row ids and keeps them in
 * filteredIndices; painting, stars and loading all turn a list row into an id through that array,
 * so ids and list rows must not be mixed up. A new category, new search words and a rescan of the
 * user folder all end in rebuildFiltered. Favourites are held in favouriteList and copied to the
 * catalogue after each change. Loading, saving and closing leave through callbacks.
 */
#include "editor/PresetBrowser.h"
#include "editor/KorvanLookAndFeel.h"
#include "presets/FactoryBank.h"
#include "presets/UserPresetFiles.h"

#include <cmath>
#include <cstring>

namespace glimmra
{
namespace
{
using presetsearch::Catalogue;

// Decodes as UTF-8, which the plain String constructor does not do, and turns null into an empty
// string.
juce::String text (const char* s) { return s != nullptr ? juce::String::fromUTF8 (s) : juce::String(); }

// The special columns are tested first, because only the factory categories are indices into
// kCategories; the first row of the column has the id -1.
juce::String columnName (int category)
{
    if (category == Catalogue::kAll)
        return "ALL";
    if (category == Catalogue::favouritesCategory())
        return "FAVOURITES";
    if (category == Catalogue::userCategory())
        return "USER";
    return text (glimmra::kCategories[(size_t) category]).toUpperCase();
}

/** A five-pointed star centred in area: filled gold when on, a dim outline when off. */
void drawStar (juce::Graphics& g, juce::Rectangle<float> area, bool on, bool highlighted)
{
    using namespace korvan;
    // The star is sized by the shorter side: an area of 26 by 26 gives an outer radius of about
    // 9.4. Below 1 nothing is drawn.
    const float outer = 0.36f * juce::jmin (area.getWidth(), area.getHeight());
    if (outer < 1.0f)
        return;

    juce::Path star;
    star.addStar (area.getCentre(), 5, 0.45f * outer, outer);

    if (on)
    {
        g.setColour (highlighted ? amber : gold);
        g.fillPath (star);
    }
    else
    {
        g.setColour (withAlphaByte (textDim, highlighted ? 0xc0 : 0x66));
        g.strokePath (star, juce::PathStrokeType (1.2f, juce::PathStrokeType::curved, juce::PathStrokeType::rounded));
    }
}
} // namespace

//==============================================================================
/** Stands for one entry of the painted category column to screen readers: its name, its count
    and a press that selects it. The browser paints it and takes its clicks. */
class PresetBrowser::CategoryItem final : public juce::Component
{
public:
    // Keeps a reference to the browser, which owns its items and so outlives them.
    CategoryItem (PresetBrowser& b, int c) : browser (b), category (c)
    {
        // Clicks fall through to the browser, whose mouseDown works out the row from the position.
        setInterceptsMouseClicks (false, false);
        setTitle (columnName (category));
    }

    std::unique_ptr<juce::AccessibilityHandler> createAccessibilityHandler() override
    {
        return std::make_unique<juce::AccessibilityHandler> (
            *this, juce::AccessibilityRole::listItem,
            juce::AccessibilityActions().addAction (juce::AccessibilityActionType::press,
                                                    [this] { browser.selectCategory (category); }));
    }

private:
    PresetBrowser& browser;
    const int category;
};

/** The star of a list row, over the row's painting; the rest of the row takes the row's clicks. */
class PresetBrowser::RowOverlay final : public juce::Component
{
public:
    explicit RowOverlay (PresetBrowser& b) : browser (b)
    {
        // The overlay itself lets clicks through to the row, while its child, the star, still
        // takes them.
        setInterceptsMouseClicks (false, true);
        // The id is read at the time of the click, so an overlay reused for another row needs
        // nothing but update.
        star.onClick = [this] { browser.toggleFavourite (id); };
        addAndMakeVisible (star);
    }

    // Called each time the list refreshes the row, since the same overlay may have stood for
    // another preset before.
    void update (int rowId, bool favourite, const juce::String& name)
    {
        id = rowId;
        star.setToggleState (favourite, juce::dontSendNotification);
        star.setTitle ("Favourite: " + name);
        star.setHelpText (favourite ? "Starred; press to take " + name + " out of the favourites"
                                    : "Press to add " + name + " to the favourites");
        star.setTooltip (favourite ? "Remove from favourites" : "Add to favourites");
    }

    // The button is 6 wider than the row is high, and paintButton trims those 6 off again. In a
    // row of 26 it covers 0 to 32, and the name starts at 36.
    void resized() override { star.setBounds (getLocalBounds().withWidth (getHeight() + 6)); }

    juce::Button& getStar() noexcept { return star; }

private:
    struct Star final : juce::Button
    {
        Star() : juce::Button ("Favourite")
        {
            setToggleable (true);
            // A click does not flip the star by itself. Its state comes from update, after
            // toggleFavourite has changed the list, so it shows what the catalogue holds.
            setClickingTogglesState (false);
            // Starring a row leaves the keyboard focus where it was, in the list or the search
            // field.
            setWantsKeyboardFocus (false);
            setMouseClickGrabsKeyboardFocus (false);
        }

        void paintButton (juce::Graphics& g, bool highlighted, bool) override
        {
            drawStar (g, getLocalBounds().toFloat().withTrimmedLeft (6.0f), getToggleState(), highlighted);
        }
    };

    PresetBrowser& browser;
    Star star;
    int id = 0;
};

//==============================================================================
bool PresetBrowser::SearchField::keyPressed (const juce::KeyPress& key)
{
    // The browser sees the key first; otherwise the text editor could use up Escape, Return or the
    // arrows before the list gets them.
    if (onListKey && onListKey (key))
        return true;

    const auto before = getText();
    const bool used = juce::TextEditor::keyPressed (key);

    // The editor tells of a change only later, by message; the list follows each key at once.
    if (getText() != before && onEdited)
        onEdited();
    return used;
}

//==============================================================================
PresetBrowser::PresetBrowser()
    : userPresetFolder (UserPresetFiles::getPresetFolder()),
      favouritesFolder (favourites::defaultFolder())
{
    using namespace korvan;
    setTitle ("Preset browser");
    setDescription ("Type to search the presets by name; Up and Down choose, Return loads, Escape clears the search or closes.");
    setWantsKeyboardFocus (true);

    list.setModel (this);
    list.setTitle ("Presets");
    addAndMakeVisible (list);
    addAndMakeVisible (searchField);
    addAndMakeVisible (closeButton);
    addAndMakeVisible (saveButton);
    addAndMakeVisible (loadButton);
    // Added hidden; setExportVisible shows it and lays the header out again.
    addChildComponent (exportButton);

    searchField.setTitle ("Search presets");
    searchField.setHelpText ("Lists the presets whose names hold every word typed, in any order, ignoring case and accents");
    searchField.setTooltip ("Search by name: every word must appear, in any order");
    searchField.setTextToShowWhenEmpty ("Search", withAlphaByte (textDim, 0x8c));
    searchField.setInputRestrictions (80);
    searchField.setMultiLine (false);
    searchField.setReturnKeyStartsNewLine (false);
    searchField.setPopupMenuEnabled (true);
    searchField.setColour (juce::TextEditor::backgroundColourId, juce::Colour (0xf00a0a0c));
    searchField.setColour (juce::TextEditor::textColourId, amber);
    searchField.setColour (juce::TextEditor::highlightColourId, withAlphaByte (gold, 0x59));
    searchField.setColour (juce::TextEditor::highlightedTextColourId, gold);
    searchField.setColour (juce::TextEditor::outlineColourId, withAlphaByte (gold, 0x66));
    searchField.setColour (juce::TextEditor::focusedOutlineColourId, withAlphaByte (gold, 0xcc));
    searchField.setColour (juce::CaretComponent::caretColourId, amber);
    searchField.onListKey = [this] (const juce::KeyPress& key) { return handleSearchKey (key); };
    searchField.onEdited = [this] { searchEdited(); };
    // This message can follow an onEdited for the same text. searchEdited compares with lastQuery,
    // so the second call does nothing.
    searchField.onTextChange = [this] { searchEdited(); }; // pastes and cuts from its menu

    saveButton.setTooltip ("Save the current sound as a portable Glimmra preset");
    loadButton.setTooltip ("Load a Glimmra preset from disk");
   #if JUCE_MAC
    exportButton.setTooltip ("Reveal the studio-tweak bank (StudioTweaks.json) in Finder");
   #else
    exportButton.setTooltip ("Reveal the studio-tweak bank (StudioTweaks.json) in the file manager");
   #endif

    closeButton.onClick = [this] { if (onClose) onClose(); };
    saveButton.onClick = [this] { if (onSave) onSave(); };
    loadButton.onClick = [this] { if (onLoad) onLoad(); };
    exportButton.onClick = [this] { if (onReveal) onReveal(); };

    // The factory presets do not change, so they are counted once. The position in categoryCounts
    // is the category's index, which getColumnCount relies on.
    for (const auto* category : glimmra::kCategories)
    {
        int count = 0;
        for (const auto& preset : glimmra::kPresets)
            if (preset.category != nullptr && std::strcmp (preset.category, category) == 0)
                ++count;
        categoryCounts.add (count);
    }

    // Row j stands for category j - 1, so row 0 is ALL. The items must exist before
    // rebuildFiltered runs below, as it writes their descriptions.
    for (int j = 0; j < kNumColumnRows; ++j)
    {
        categoryItems[(size_t) j] = std::make_unique<CategoryItem> (*this, j - 1);
        addAndMakeVisible (*categoryItems[(size_t) j]);
    }

    list.setRowHeight (26);
    list.setColour (juce::ListBox::backgroundColourId, juce::Colours::transparentBlack);
    list.getVerticalScrollBar().setColour (juce::ScrollBar::thumbColourId, withAlphaByte (gold, 0x73));
    list.getViewport()->setScrollBarThickness (10);

    rebuildFiltered();
}

PresetBrowser::~PresetBrowser()
{
    // Detaches the list first, so that it cannot call back into a browser that is being destroyed.
    list.setModel (nullptr);
}

// Reads whether the callbacks are set at this moment, so it has to be called again after one is
// assigned or removed.
void PresetBrowser::updateButtonStates()
{
    saveButton.setEnabled (onSave != nullptr);
    loadButton.setEnabled (onLoad != nullptr);
}

void PresetBrowser::setExportVisible (bool visible)
{
    exportButton.setVisible (visible);
    // The layout depends on the button: when shown, it moves the right limit of the search field
    // from 252 to 366 pixels before the panel's edge.
    resized();
}

void PresetBrowser::open (int currentPreset)
{
    highlightedPreset = currentPreset;
    // Cleared before the two reads below, so that a notice from either of them stays visible.
    notice.clear();
    // Comes before the scan, because the scan's filtering already needs the favourites.
    readFavourites();
    refreshUserPresets(); // filters the list again

    repaint();
    toFront (true);
    setVisible (true);
    // Comes after setVisible, since a hidden component cannot take the keyboard focus.
    list.grabKeyboardFocus();
}

void PresetBrowser::refreshUserPresets()
{
    // A false result means the limit was reached, not that nothing was found, so the list is
    // rebuilt either way.
    if (! catalogue.scanUserFolder (userPresetFolder))
        setNotice ("The preset folder holds more than " + juce::String (Catalogue::kMaxScanned)
                   + " files and folders; the presets among the first read are listed.");
    rebuildFiltered();
}

void PresetBrowser::readFavourites()
{
    // The time is taken before the read. A file written by another window meanwhile then counts as
    // newer and is read again at the next toggle.
    const auto now = juce::Time::getCurrentTime();
    const auto outcome = favourites::read (favouritesFolder, now);
    favouriteList = outcome.favourites;
    favouritesReadTime = now;
    catalogue.setFavourites (favouriteList.factory, favouriteList.user);

    if (outcome.keptAside != juce::File())
        setNotice ("Favourites could not be read: kept as \"" + outcome.keptAside.getFileName() + "\", new list started.");
    else if (outcome.setAsideFailed)
        setNotice ("The favourites file " + favouritesFolder.getChildFile (favourites::kFileName).getFullPathName()
                   + " could not be read, nor moved aside; starring will not be kept.");
}

// row is a catalogue id, not a position in the list.
void PresetBrowser::toggleFavourite (int row)
{
    if (! catalogue.isValidRow (row))
        return;

    // Another window of the instrument may have written the file since: start from what it says.
    const auto file = favouritesFolder.getChildFile (favourites::kFileName);
    // Rereading replaces favouriteList, so the toggle is applied to the stars set elsewhere
    // instead of overwriting them.
    if (file.existsAsFile() && file.getLastModificationTime() > favouritesReadTime)
        readFavourites();

    // The change is made in a copy. User presets are recorded by their key, factory presets by
    // their row id.
    auto updated = favouriteList;
    if (Catalogue::isUserRow (row))
        favourites::toggleUser (updated, catalogue.getUserPresets()[(size_t) Catalogue::userIndex (row)].key);
    else
        favourites::toggleFactory (updated, row);

    // The star follows the click either way; a list that cannot be written is said so.
    favouriteList = updated;
    catalogue.setFavourites (favouriteList.factory, favouriteList.user);

    juce::File keptCopy;

    if (favourites::write (favouritesFolder, favouriteList, &keptCopy))
    {
        // Noted after the write, so that this window's own file is not taken for someone else's at
        // the next toggle.
        favouritesReadTime = juce::Time::getCurrentTime();

        if (keptCopy != juce::File())
            setNotice ("Favourites from a newer version: a copy was kept as \"" + keptCopy.getFileName() + "\".");

        favouriteList.formatVersion = favourites::kFormatVersion;
    }
    else
        setNotice ("Could not save the favourites to " + file.getFullPathName() + ".");

    // In the favourites column a toggle can remove the row itself, so the list is filtered again.
    // In the other columns the rows stay and only the stars need refreshing.
    if (selectedCategory == favouritesCategory())
    {
        const int selected = list.getSelectedRow();
        rebuildFiltered();
        // When the rebuild selects nothing, the old position is selected again, limited to the new
        // length. With five rows and the last, row 4, taken out, it becomes row 3.
        if (filteredIndices.size() > 0 && list.getSelectedRow() < 0 && selected >= 0)
            list.selectRow (juce::jmin (selected, filteredIndices.size() - 1));
    }
    else
    {
        // Makes the list call refreshComponentForRow for its visible rows, which passes the new
        // state to the stars.
        list.updateContent();
        list.repaint();
    }
    updateCategoryItems();
    repaint (categoryArea);
}

// The message stays in the footer until another replaces it or open clears it. There may be no
// accessibility handler, in which case it is only painted.
void PresetBrowser::setNotice (const juce::String& message)
{
    notice = message;
    if (auto* handler = getAccessibilityHandler())
        handler->postAnnouncement (message, juce::AccessibilityHandler::AnnouncementPriority::high);
    repaint (footerArea);
}

void PresetBrowser::setHighlightedPreset (int index)
{
    highlightedPreset = index;
    // A factory preset is current now, so the user key is dropped; otherwise two rows could show
    // as current.
    highlightedUserKey.clear();
    showHighlightedRow();
    list.repaint();
}

bool PresetBrowser::isCurrentRow (int id) const
{
    // User rows are matched by key, because a rescan can give the same preset another id. An empty
    // key matches no row.
    if (Catalogue::isUserRow (id))
        return highlightedUserKey.isNotEmpty() && catalogue.isValidRow (id)
            && catalogue.getUserPresets()[(size_t) Catalogue::userIndex (id)].key == highlightedUserKey;
    return id == highlightedPreset;
}

void PresetBrowser::showHighlightedRow()
{
    // Takes the first match. When the current preset is not among the filtered rows, selection and
    // scroll position stay as they are.
    int row = -1;
    for (int i = 0; i < filteredIndices.size() && row < 0; ++i)
        if (isCurrentRow (filteredIndices.getUnchecked (i)))
            row = i;

    if (row >= 0)
    {
        list.selectRow (row);
        list.scrollToEnsureRowIsOnscreen (row);
    }
}

void PresetBrowser::selectCategory (int category)
{
    // Rejects ids outside the column. Choosing the current category again is ignored too, so the
    // list keeps its selection.
    if (category < Catalogue::kAll || category > userCategory() || category == selectedCategory)
        return;

    selectedCategory = category;
    rebuildFiltered();
    repaint();
}

void PresetBrowser::setSearchText (const juce::String& newText)
{
    // The text is set without a notification, so searchEdited is called directly and the list is
    // up to date on return.
    searchField.setText (newText, false);
    searchEdited();
}

void PresetBrowser::searchEdited()
{
    const auto query = searchField.getText();
    if (query == lastQuery)
        return;

    lastQuery = query;
    // Comparing the words as well as the text keeps the selection when a space is added: "bass "
    // gives the same words as "bass".
    auto words = presetsearch::queryWords (query);
    if (words == queryWords)
        return; // only white space changed

    queryWords = std::move (words);
    rebuildFiltered();
}

// The order matters. Old row numbers mean nothing after filtering, so the selection is dropped
// first; then the list learns its new length, and only after that can a row be selected.
void PresetBrowser::rebuildFiltered()
{
    catalogue.filter (selectedCategory, queryWords, filteredIndices);

    list.deselectAllRows();
    list.updateContent();
    showHighlightedRow();

    // While searching, the best guess is the first match, so that Return loads it.
    if (list.getSelectedRow() < 0 && ! queryWords.empty() && filteredIndices.size() > 0)
        list.selectRow (0);

    updateCategoryItems();
    repaint();
}

int PresetBrowser::getColumnCount (int category) const
{
    // ALL counts the factory and the user presets together, so a user preset is counted here and
    // under USER.
    if (category == Catalogue::kAll)
        return glimmra::kNumPresets + (int) catalogue.getUserPresets().size();
    if (category == favouritesCategory())
        return catalogue.countFavourites();
    if (category == userCategory())
        return (int) catalogue.getUserPresets().size();
    return categoryCounts[category];
}

// Whole-number division leaves a few pixels below the last row that belong to no category. paint
// and mouseDown use the same row height and must keep doing so, or clicks would select a neighbour
// of the row painted there.
juce::Rectangle<int> PresetBrowser::getCategoryRowBounds (int category) const
{
    const int rh = categoryArea.getHeight() / kNumColumnRows;
    return { categoryArea.getX(), categoryArea.getY() + (category + 1) * rh, categoryArea.getWidth(), rh };
}

void PresetBrowser::updateCategoryItems()
{
    for (int j = 0; j < kNumColumnRows; ++j)
    {
        auto& item = *categoryItems[(size_t) j];
        const int category = j - 1;
        const int count = getColumnCount (category);
        item.setDescription (juce::String (count) + (count == 1 ? " preset" : " presets")
                             + (category == selectedCategory ? ", selected" : ""));
    }
}

void PresetBrowser::resized()
{
    const int W = getWidth(), H = getHeight();

    // In a window of 1000 by 700 the panel is 820 by 602. The lower limits hold in smaller windows
    // too, where the panel reaches past the edges.
    const int ph = juce::jlimit (420, 900, (int) (0.86f * (float) H));
    const int py = H / 2 - ph / 2;
    const int pw = juce::jlimit (620, 1100, (int) (0.82f * (float) W));
    const int px = W / 2 - pw / 2;
    panelArea = { px, py, pw, ph };

    const int hh = juce::jmin (ph - 32, (int) (0.075f * (float) ph));
    headerArea = { px + 18, py + 16, pw - 36, hh };

    const int right = px + pw, by = py + 18, bh = hh - 4;
    // The buttons are placed from the right edge leftwards by fixed offsets; Close, Save and Load
    // have 6 pixels between them.
    closeButton.setBounds (right - 96, by, 78, bh);
    saveButton.setBounds (right - 174, by, 72, bh);
    loadButton.setBounds (right - 252, by, 72, bh);
    int buttonsLeft = right - 252;
    if (exportButton.isVisible())
    {
        exportButton.setBounds (right - 366, by, 92, bh);
        buttonsLeft = right - 366;
    }

    // The search field from the end of the title to the buttons, at most a third of the panel.
    const auto titleWidth = (int) std::ceil (korvan::labelFont (0.045f * (float) ph).getStringWidthFloat ("PRESETS"));
    const int searchLeft = headerArea.getX() + titleWidth + 24;
    // At 820 wide the field gets at most 273. When title and buttons leave no room the width
    // becomes 0, not negative.
    const int searchWidth = juce::jlimit (0, pw / 3, buttonsLeft - 14 - searchLeft);
    searchField.setBounds (searchLeft, by, searchWidth, bh);
    searchField.setFont (korvan::labelFont (0.5f * (float) bh));
    // setFont applies to text entered later, so the text already in the field has to be changed
    // separately.
    searchField.applyFontToAllText (korvan::labelFont (0.5f * (float) bh));
    searchField.setIndents (juce::roundToInt (0.4f * (float) bh), juce::jmax (0, (bh - juce::roundToInt (0.5f * (float) bh)) / 2 - 1));

    // The height left for columns and footer. With a panel of 602 the header is 45, so 525 remain;
    // less a gap of 6 and a footer of 24, the columns get 495.
    const int g = ph - 32 - hh;
    const int gap = juce::jmin (g, 6);
    const int top = py + hh + gap + 16;
    const int fh = juce::jlimit (0, juce::jmax (g - gap, 0), juce::jmax (16, (int) (0.04f * (float) ph)));
    const int iw = pw - 36;
    const int cw = juce::jmin (iw, (int) (0.28f * (float) iw));
    const int columnHeight = juce::jmax (0, g - gap - fh);
    categoryArea = { px + 18, top, cw, columnHeight };
    footerArea = { px + 18, top + columnHeight, iw, fh };
    // With a panel 820 wide, iw is 784 and the category column 219, so the list gets 784 - 219 -
    // 12 = 553.
    const int spacing = juce::jmin (iw - cw, 12);
    list.setBounds (px + 18 + cw + spacing, top, iw - cw - spacing, columnHeight);

    // Has to follow the assignment of categoryArea, from which the row bounds are computed.
    for (int j = 0; j < kNumColumnRows; ++j)
        categoryItems[(size_t) j]->setBounds (getCategoryRowBounds (j - 1));
}

void PresetBrowser::paint (juce::Graphics& g)
{
    using namespace korvan;
    // Dims the whole window; a click on this part, outside the panel, closes the browser.
    g.fillAll (juce::Colours::black.withAlpha ((juce::uint8) 0xb8));

    const auto panel = panelArea.toFloat();
    g.setColour (juce::Colour (0xf5121214));
    g.fillRoundedRectangle (panel, 12.0f);
    g.setColour (withAlphaByte (gold, 0x8c));
    g.drawRoundedRectangle (panel.getX() + 0.5f, panel.getY() + 0.5f, panel.getWidth() - 1.0f, panel.getHeight() - 1.0f, 12.0f, 1.4f);

    g.setColour (gold);
    g.setFont (labelFont (0.045f * panel.getHeight()));
    g.drawText ("PRESETS", headerArea, juce::Justification::centredLeft, false);

    // The footer: the size of the bank, and anything the browser has to say.
    const auto footer = footerArea.withTrimmedTop (juce::jmin (4, footerArea.getHeight()));
    g.setFont (labelFont (0.62f * (float) footer.getHeight()));
    g.setColour (withAlphaByte (textDim, 0xb2));
    const auto bank = juce::String (glimmra::kNumPresets) + " SOUNDS ACROSS THE BRIDGE";

    // A notice takes the whole footer, over two lines when it needs them, so that a file name
    // at its end is never cut off; the bank's size returns once it is gone.
    if (notice.isNotEmpty())
    {
        g.setColour (amber);
        // The text may be squeezed to 70 percent of its width before it is cut.
        g.drawFittedText (notice, footer, juce::Justification::centredLeft, 2, 0.7f);
    }
    else
    {
        g.drawText (bank, footer, juce::Justification::centredLeft, true);
    }

    const int rh = categoryArea.getHeight() / kNumColumnRows;
    g.setFont (labelFont (0.42f * (float) rh));

    for (int j = 0; j < kNumColumnRows; ++j)
    {
        const int category = j - 1;
        // The boxes start 2 lower and are 4 shorter than their rows, which leaves gaps between
        // them. A click in a gap still counts for its row.
        const int y = categoryArea.getY() + 2 + j * rh;
        const bool selected = category == selectedCategory;
        const juce::Rectangle<int> box (categoryArea.getX() + 14, y, juce::jmax (categoryArea.getWidth() - 28, 0), juce::jmax (rh - 4, 0));

        // A hairline sets the user's own lists apart from the factory's categories.
        if (category == favouritesCategory())
        {
            g.setColour (withAlphaByte (amberDim, 0x99));
            // Lies in the gap above the favourites box, so it touches neither that box nor the one
            // before.
            g.fillRect ((float) box.getX(), (float) y - 2.5f, (float) box.getWidth(), 1.0f);
        }

        if (selected)
        {
            const juce::Rectangle<float> pill ((float) categoryArea.getX() + 4.0f, (float) y,
                                               (float) juce::jmax (categoryArea.getWidth() - 8, 0), (float) juce::jmax (rh - 4, 0));
            g.setColour (withAlphaByte (amber, 0x29));
            g.fillRoundedRectangle (pill, 5.0f);
            g.setColour (withAlphaByte (amber, 0x80));
            g.drawRoundedRectangle (pill.reduced (0.5f), 5.0f, 1.0f);
        }

        g.setColour (selected ? gold : withAlphaByte (textDim, 0xe6));
        g.drawText (columnName (category), box, juce::Justification::centredLeft, false);
        g.setColour (withAlphaByte (textDim, 0x8c));
        g.drawText (juce::String (getColumnCount (category)), box, juce::Justification::centredRight, false);
    }
}

void PresetBrowser::mouseDown (const juce::MouseEvent& e)
{
    const auto pos = e.getPosition();

    if (! panelArea.contains (pos))
    {
        if (onClose)
            onClose();
        return;
    }

    const int rh = categoryArea.getHeight() / kNumColumnRows;
    // The test for rh comes before the division below, which would otherwise divide by zero in a
    // very low column.
    if (categoryArea.contains (pos) && rh >= 1)
    {
        const int row = (pos.y - categoryArea.getY()) / rh;
        // The leftover pixels under the last row give a number past the end and are ignored.
        if (row < kNumColumnRows)
            selectCategory (row - 1);
    }
}

// Serves the search field through onListKey and the browser's own keyPressed. True means the key
// is used up; false leaves it to the text editor.
bool PresetBrowser::handleSearchKey (const juce::KeyPress& key)
{
    if (key == juce::KeyPress::escapeKey)
    {
        // The first Escape clears the search, and one on an empty field closes.
        if (searchField.getText().isNotEmpty())
            setSearchText ({});
        else if (onClose)
            onClose();
        return true;
    }

    if (key == juce::KeyPress::upKey || key == juce::KeyPress::downKey || key == juce::KeyPress::returnKey)
        return list.keyPressed (key);

    if (key == juce::KeyPress::pageUpKey || key == juce::KeyPress::pageDownKey)
    {
        const int step = key == juce::KeyPress::pageUpKey ? -1 : 1;
        // Stops at the first and last category and does not wrap; there selectCategory sees the
        // same category and does nothing.
        selectCategory (juce::jlimit ((int) Catalogue::kAll, userCategory(), selectedCategory + step));
        return true;
    }
    return false;
}

// Receives the keys that the focused child did not use, such as letters typed while the list has
// the focus.
bool PresetBrowser::keyPressed (const juce::KeyPress& key)
{
    if (key == juce::KeyPress::escapeKey)
        return handleSearchKey (key);

    // Typing anywhere in the browser types into the search field.
    const auto c = key.getTextCharacter();
    const auto mods = key.getModifiers();
    // Control characters and the delete code are left out, as are shortcuts with Command, Ctrl or
    // Alt. Shift is allowed, so capitals can be typed.
    if (c >= ' ' && c != 0x7f && ! mods.isCommandDown() && ! mods.isCtrlDown() && ! mods.isAltDown())
    {
        searchField.grabKeyboardFocus();
        searchField.moveCaretToEnd();
        searchField.insertTextAtCaret (juce::String::charToString (c));
        // The editor would report the insertion only later, so the list is filtered here at once.
        searchEdited();
        return true;
    }

    // With an empty field there is nothing to remove, and the key is passed on.
    if ((key == juce::KeyPress::backspaceKey || key == juce::KeyPress::deleteKey) && ! searchField.isEmpty())
    {
        deleteKeyPressed (list.getSelectedRow());
        return true;
    }

    // Page Up/Down walk the category column (the list takes them first while it has the focus).
    if (key == juce::KeyPress::pageUpKey || key == juce::KeyPress::pageDownKey)
        return handleSearchKey (key);

    return false;
}

int PresetBrowser::getNumRows()
{
    return filteredIndices.size();
}

// The row's text for screen readers, which cannot see the painted row: name, category in lower
// case and, if starred, the word favourite.
juce::String PresetBrowser::getNameForRow (int row)
{
    if (! juce::isPositiveAndBelow (row, filteredIndices.size()))
        return {};
    const int id = filteredIndices[row];
    auto name = catalogue.rowName (id) + ", " + catalogue.rowCategory (id).toLowerCase();
    if (catalogue.isFavourite (id))
        name << ", favourite";
    return name;
}

void PresetBrowser::paintListBoxItem (int row, juce::Graphics& g, int width, int height, bool rowIsSelected)
{
    using namespace korvan;
    if (! juce::isPositiveAndBelow (row, filteredIndices.size()))
        return;

    const int id = filteredIndices[row];
    const bool current = isCurrentRow (id);

    if (rowIsSelected || current)
    {
        // Current means the loaded preset, selected means the list's cursor. A row that is both
        // takes the colour of the current one.
        g.setColour (current ? withAlphaByte (amber, 0x38) : withAlphaByte (gold, 0x1f));
        g.fillRoundedRectangle (3.0f, 2.0f, (float) juce::jmax (width - 6, 0), (float) juce::jmax (height - 4, 0), 4.0f);
    }

    // The star's place at the start of the row; the overlay's button draws the star.
    const int nameLeft = height + 10;
    g.setColour (current ? gold : juce::Colour (0xffd8cbb0));
    g.setFont (korvan::nameFont (0.46f * (float) height));
    // The last 110 pixels belong to the category. In a row of 540 by 26 the name has 540 - 36 -
    // 110 = 394 and is shortened beyond that.
    g.drawText (catalogue.rowName (id), juce::Rectangle<int> (nameLeft, 0, juce::jmax (width - nameLeft - 110, 0), height),
                juce::Justification::centredLeft, true);

    const int m = juce::jmin (width, 110);
    g.setColour (withAlphaByte (textDim, 0x80));
    g.setFont (labelFont (0.36f * (float) height));
    g.drawText (catalogue.rowCategory (id), juce::Rectangle<int> (width - m + 10, 0, juce::jmax (m - 20, 0), height),
                juce::Justification::centredRight, false);
}

// The list hands over its old component: it must be returned or deleted here, and the list owns
// whatever is returned.
juce::Component* PresetBrowser::refreshComponentForRow (int row, bool, juce::Component* existing)
{
    // The list also asks about the empty rows below the last preset; those get no overlay.
    if (! juce::isPositiveAndBelow (row, filteredIndices.size()))
    {
        delete existing;
        return nullptr;
    }

    // Gives null both for no component and for one of another type, and deleting null does
    // nothing.
    auto* overlay = dynamic_cast<RowOverlay*> (existing);
    if (overlay == nullptr)
    {
        delete existing;
        overlay = new RowOverlay (*this);
    }

    const int id = filteredIndices[row];
    overlay->update (id, catalogue.isFavourite (id), catalogue.rowName (id));
    return overlay;
}

juce::Button* PresetBrowser::getStarButton (int listRow)
{
    // The list has components for the rows on screen only, so a row scrolled out of view gives
    // null.
    if (auto* overlay = dynamic_cast<RowOverlay*> (list.getComponentForRowNumber (listRow)))
        return &overlay->getStar();
    return nullptr;
}

void PresetBrowser::loadRow (int listRow)
{
    if (! juce::isPositiveAndBelow (listRow, filteredIndices.size()))
        return;

    const int id = filteredIndices[listRow];
    // A factory row's id is the preset's index, so it can go to the callback as it is.
    if (! Catalogue::isUserRow (id))
    {
        if (onSelect)
            onSelect (id);
        return;
    }

    if (! catalogue.isValidRow (id) || ! onSelectUser)
        return;

    // A copy, so that file and key stay valid even if the callback rescans the folder and replaces
    // the catalogue's entries.
    const auto preset = catalogue.getUserPresets()[(size_t) Catalogue::userIndex (id)];
    // The highlight moves only if the callback reports success; after a failed load the previous
    // row stays marked.
    if (onSelectUser (preset.file))
    {
        highlightedUserKey = preset.key;
        list.repaint();
    }
}

// A single click loads the sound and leaves the browser open, so presets can be tried one after
// the other.
void PresetBrowser::listBoxItemClicked (int row, const juce::MouseEvent&)
{
    loadRow (row);
}

void PresetBrowser::listBoxItemDoubleClicked (int row, const juce::MouseEvent&)
{
    // Without this check a double click on no valid row would still close the browser.
    if (! juce::isPositiveAndBelow (row, filteredIndices.size()))
        return;
    loadRow (row);
    if (onClose)
        onClose();
}

void PresetBrowser::returnKeyPressed (int lastRowSelected)
{
    loadRow (lastRowSelected);
}

// The list calls this for Delete and Backspace while it has the focus. The row is ignored: the key
// edits the search and removes no preset.
void PresetBrowser::deleteKeyPressed (int)
{
    if (searchField.isEmpty())
        return;
    searchField.grabKeyboardFocus();
    searchField.moveCaretToEnd();
    // Going through the field's keyPressed also runs onEdited, so the list is filtered at once.
    // The caret is at the end, so a backspace takes the last character whichever key was pressed.
    searchField.keyPressed (juce::KeyPress (juce::KeyPress::backspaceKey));
}
} // namespace glimmra
