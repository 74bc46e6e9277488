#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>

namespace glimmra
{
/** An overlay over the whole editor for choosing a factory preset by category, and for saving
    and loading user preset files. With the developer tools on it also reveals the studio-tweak
    bank. Escape closes it. */
class PresetBrowser final : public juce::Component,
                            private juce::ListBoxModel
{
public:
    PresetBrowser();
    ~PresetBrowser() override;

    std::function<void (int)> onSelect; ///< load the factory preset with this index
    std::function<void()> onClose, onSave, onLoad, onReveal;

    /** Enables SAVE and LOAD exactly when their callbacks are set. */
    void updateButtonStates();

    /** Shows or hides the EXPORT button (developer tools) and lays the header out again. */
    void setExportVisible (bool visible);

    /** Opens the browser on the preset in force (-1 for none). */
    void open (int currentPreset);

    /** Marks the preset in force; selects and shows its row when the current filter lists it. */
    void setHighlightedPreset (int index);

    /** Lists the presets of one category (0..11), or all of them (-1). */
    void selectCategory (int category);

    void rebuildFiltered();

    const juce::Array<int>& getFilteredIndices() const noexcept { return filteredIndices; }
    const juce::Array<int>& getCategoryCounts() const noexcept { return categoryCounts; }
    int getSelectedCategory() const noexcept { return selectedCategory; }
    int getHighlightedPreset() const noexcept { return highlightedPreset; }
    juce::Rectangle<int> getPanelArea() const noexcept { return panelArea; }
    juce::ListBox& getList() noexcept { return list; }
    juce::TextButton& getExportButton() noexcept { return exportButton; }
    juce::TextButton& getSaveButton() noexcept { return saveButton; }
    juce::TextButton& getLoadButton() noexcept { return loadButton; }

    void paint (juce::Graphics&) override;
    void resized() override;
    void mouseDown (const juce::MouseEvent&) override;
    bool keyPressed (const juce::KeyPress&) override;

private:
    int getNumRows() override;
    void paintListBoxItem (int row, juce::Graphics&, int width, int height, bool rowIsSelected) override;
    void listBoxItemClicked (int row, const juce::MouseEvent&) override;
    void listBoxItemDoubleClicked (int row, const juce::MouseEvent&) override;
    void returnKeyPressed (int lastRowSelected) override;
    juce::String getNameForRow (int row) override;
    void showHighlightedRow();

    juce::ListBox list;
    juce::TextButton closeButton { "CLOSE" }, saveButton { "SAVE" }, loadButton { "LOAD" }, exportButton { "EXPORT" };

    juce::Array<int> filteredIndices;
    juce::Array<int> categoryCounts;
    int selectedCategory = -1;
    int highlightedPreset = -1;
    int categoryRowHeight = 0;
    juce::Rectangle<int> panelArea, headerArea, categoryArea;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (PresetBrowser)
};
} // namespace glimmra
