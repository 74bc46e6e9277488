#pragma once

#include "editor/PresetFavourites.h"
#include "editor/PresetSearch.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <array>
#include <functional>
#include <memory>

namespace glimmra
{
/** An overlay over the whole editor for finding and choosing a preset, and for saving and loading
    user preset files. With the developer tools on it also reveals the studio-tweak bank.

    The category column lists ALL (the factory bank and the user presets), the twelve factory
    categories, FAVOURITES (the starred presets) and USER (the ".glimmrapreset" files in the
    user preset folder and its subfolders one level down, listed afresh whenever the browser
    opens or SAVE writes one, under their file names). The search field in the header narrows
    whatever category is selected to the presets whose names hold every word typed, in any
    order, ignoring case and accents. The star at the start of a row marks a favourite; the
    favourites live in a small file of their own (PresetFavourites).

    Keyboard: typing a character anywhere in the browser types it into the search field; Up and
    Down move the selection, also from the search field; Return loads the selected preset and
    leaves the browser open, as a click does; Page Up and Page Down step through the categories
    from the search field. Escape first clears the search text when there is some, then closes
    the browser. Backspace or Delete in the list edits the search text too. */
class PresetBrowser final : public juce::Component,
                            private juce::ListBoxModel
{
public:
    PresetBrowser();
    ~PresetBrowser() override;

    std::function<void (int)> onSelect; ///< load the factory preset with this index
    /** Load this user preset file; true when it loaded (a failure has been reported already). */
    std::function<bool (const juce::File&)> onSelectUser;
    std::function<void()> onClose, onSave, onLoad, onReveal;

    /** Enables SAVE and LOAD exactly when their callbacks are set. */
    void updateButtonStates();

    /** Shows or hides the EXPORT button (developer tools) and lays the header out again. */
    void setExportVisible (bool visible);

    /** Opens the browser on the preset in force (-1 for none): lists the user presets and reads
        the favourites again, and gives the list the keyboard focus. */
    void open (int currentPreset);

    /** Marks the preset in force; selects and shows its row when the current filter lists it. */
    void setHighlightedPreset (int index);

    /** The categories of the column: ALL (-1), a factory category (0..11), and then: */
    static int favouritesCategory() noexcept { return presetsearch::Catalogue::favouritesCategory(); }
    static int userCategory() noexcept { return presetsearch::Catalogue::userCategory(); }
    static constexpr int kNumColumnRows = 15; ///< ALL, twelve categories, FAVOURITES, USER

    /** Lists the presets of one category of the column. */
    void selectCategory (int category);

    /** Sets the search text (as typing would) and filters the list. */
    void setSearchText (const juce::String& text);
    juce::String getSearchText() const { return searchField.getText(); }

    /** Filters the list again for the category and search text. */
    void rebuildFiltered();

    /** Lists the user presets again (after SAVE wrote one). */
    void refreshUserPresets();

    /** Where the user presets and the favourites file are looked for (the user preset folder in
        Documents and favourites::defaultFolder() unless set otherwise). */
    void setUserPresetFolder (const juce::File& folder) { userPresetFolder = folder; }
    void setFavouritesFolder (const juce::File& folder) { favouritesFolder = folder; }

    /** Stars or unstars a row of the list (see getFilteredIndices) and saves the favourites. */
    void toggleFavourite (int row);
    bool isFavourite (int row) const noexcept { return catalogue.isFavourite (row); }

    /** The rows listed: factory presets by program index, user presets by negative numbers (see
        presetsearch::Catalogue). */
    const juce::Array<int>& getFilteredIndices() const noexcept { return filteredIndices; }
    const juce::Array<int>& getCategoryCounts() const noexcept { return categoryCounts; }
    /** The count the column shows beside a category, as it reads now. */
    int getColumnCount (int category) const;
    int getSelectedCategory() const noexcept { return selectedCategory; }
    int getHighlightedPreset() const noexcept { return highlightedPreset; }
    /** The row of getFilteredIndices that is selected, or -1. */
    int getSelectedRow() const { return list.getSelectedRow(); }
    /** What the browser has to tell the user (a favourites file set aside or not written). */
    const juce::String& getNotice() const noexcept { return notice; }
    const presetsearch::Catalogue& getCatalogue() const noexcept { return catalogue; }
    presetsearch::Catalogue& getCatalogue() noexcept { return catalogue; }

    juce::Rectangle<int> getPanelArea() const noexcept { return panelArea; }
    /** Where the column shows a category (ALL is -1). */
    juce::Rectangle<int> getCategoryRowBounds (int category) const;
    juce::ListBox& getList() noexcept { return list; }
    juce::TextEditor& getSearchField() noexcept { return searchField; }
    /** The star button of a list row while the row is on screen, else null. */
    juce::Button* getStarButton (int listRow);
    juce::TextButton& getExportButton() noexcept { return exportButton; }
    juce::TextButton& getSaveButton() noexcept { return saveButton; }
    juce::TextButton& getLoadButton() noexcept { return loadButton; }

    void paint (juce::Graphics&) override;
    void resized() override;
    void mouseDown (const juce::MouseEvent&) override;
    bool keyPressed (const juce::KeyPress&) override;

private:
    /** The search field hands the keys that move in the list to the browser. */
    struct SearchField final : juce::TextEditor
    {
        std::function<bool (const juce::KeyPress&)> onListKey;
        std::function<void()> onEdited;
        bool keyPressed (const juce::KeyPress&) override;
    };

    class CategoryItem;
    class RowOverlay;

    int getNumRows() override;
    void paintListBoxItem (int row, juce::Graphics&, int width, int height, bool rowIsSelected) override;
    juce::Component* refreshComponentForRow (int row, bool isRowSelected, juce::Component* existing) override;
    void listBoxItemClicked (int row, const juce::MouseEvent&) override;
    void listBoxItemDoubleClicked (int row, const juce::MouseEvent&) override;
    void returnKeyPressed (int lastRowSelected) override;
    void deleteKeyPressed (int lastRowSelected) override;
    juce::String getNameForRow (int row) override;

    void loadRow (int listRow);
    bool handleSearchKey (const juce::KeyPress&);
    void searchEdited();
    void showHighlightedRow();
    void readFavourites();
    void setNotice (const juce::String& text);
    void updateCategoryItems();
    bool isCurrentRow (int id) const;

    juce::ListBox list;
    SearchField searchField;
    juce::TextButton closeButton { "CLOSE" }, saveButton { "SAVE" }, loadButton { "LOAD" }, exportButton { "EXPORT" };
    std::array<std::unique_ptr<CategoryItem>, kNumColumnRows> categoryItems;

    presetsearch::Catalogue catalogue;
    std::vector<std::string> queryWords;
    juce::String lastQuery;
    favourites::Favourites favouriteList;
    juce::Time favouritesReadTime;
    juce::File userPresetFolder, favouritesFolder;

    juce::Array<int> filteredIndices;
    juce::Array<int> categoryCounts;
    int selectedCategory = -1;
    int highlightedPreset = -1;
    juce::String highlightedUserKey;
    juce::String notice;
    juce::Rectangle<int> panelArea, headerArea, categoryArea, footerArea;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (PresetBrowser)
};
} // namespace glimmra
