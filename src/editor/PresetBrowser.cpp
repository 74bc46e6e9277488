#include "editor/PresetBrowser.h"
#include "editor/KorvanLookAndFeel.h"
#include "presets/FactoryBank.h"

#include <cstring>

namespace glimmra
{
namespace
{
bool inCategory (int presetIndex, int category)
{
    const auto* presetCategory = glimmra::kPresets[(size_t) presetIndex].category;
    return category < 0
        || (presetCategory != nullptr && std::strcmp (presetCategory, glimmra::kCategories[(size_t) category]) == 0);
}

juce::String text (const char* s) { return s != nullptr ? juce::String::fromUTF8 (s) : juce::String(); }
} // namespace

PresetBrowser::PresetBrowser()
{
    setTitle ("Preset browser");
    setWantsKeyboardFocus (true);

    list.setModel (this);
    list.setTitle ("Factory presets");
    addAndMakeVisible (list);
    addAndMakeVisible (closeButton);
    addAndMakeVisible (saveButton);
    addAndMakeVisible (loadButton);
    addChildComponent (exportButton);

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

    for (const auto* category : glimmra::kCategories)
    {
        int count = 0;
        for (const auto& preset : glimmra::kPresets)
            if (preset.category != nullptr && std::strcmp (preset.category, category) == 0)
                ++count;
        categoryCounts.add (count);
    }

    list.setRowHeight (26);
    list.setColour (juce::ListBox::backgroundColourId, juce::Colours::transparentBlack);
    list.getVerticalScrollBar().setColour (juce::ScrollBar::thumbColourId, korvan::withAlphaByte (korvan::gold, 0x73));
    list.getViewport()->setScrollBarThickness (10);

    rebuildFiltered();
}

PresetBrowser::~PresetBrowser()
{
    list.setModel (nullptr);
}

void PresetBrowser::updateButtonStates()
{
    saveButton.setEnabled (onSave != nullptr);
    loadButton.setEnabled (onLoad != nullptr);
}

void PresetBrowser::setExportVisible (bool visible)
{
    exportButton.setVisible (visible);
    resized();
}

void PresetBrowser::open (int currentPreset)
{
    highlightedPreset = currentPreset;
    showHighlightedRow();
    repaint();
    toFront (true);
    setVisible (true);
    list.grabKeyboardFocus();
}

void PresetBrowser::setHighlightedPreset (int index)
{
    highlightedPreset = index;
    showHighlightedRow();
    list.repaint();
}

void PresetBrowser::showHighlightedRow()
{
    const int row = filteredIndices.indexOf (highlightedPreset);
    if (row >= 0)
    {
        list.selectRow (row);
        list.scrollToEnsureRowIsOnscreen (row);
    }
}

void PresetBrowser::selectCategory (int category)
{
    if (category < -1 || category >= glimmra::kNumCategories || category == selectedCategory)
        return;

    selectedCategory = category;
    rebuildFiltered();
    repaint();
}

void PresetBrowser::rebuildFiltered()
{
    filteredIndices.clearQuick();
    for (int i = 0; i < glimmra::kNumPresets; ++i)
        if (inCategory (i, selectedCategory))
            filteredIndices.add (i);

    list.deselectAllRows();
    list.updateContent();
    showHighlightedRow();
    repaint();
    list.repaint();
}

void PresetBrowser::resized()
{
    const int W = getWidth(), H = getHeight();

    const int ph = juce::jlimit (420, 900, (int) (0.86f * (float) H));
    const int py = H / 2 - ph / 2;
    const int pw = juce::jlimit (620, 1100, (int) (0.82f * (float) W));
    const int px = W / 2 - pw / 2;
    panelArea = { px, py, pw, ph };

    const int hh = juce::jmin (ph - 32, (int) (0.075f * (float) ph));
    headerArea = { px + 18, py + 16, pw - 36, hh };

    const int right = px + pw, by = py + 18, bh = hh - 4;
    closeButton.setBounds (right - 96, by, 78, bh);
    saveButton.setBounds (right - 174, by, 72, bh);
    loadButton.setBounds (right - 252, by, 72, bh);
    if (exportButton.isVisible())
        exportButton.setBounds (right - 366, by, 92, bh);

    const int g = ph - 32 - hh;
    const int gap = juce::jmin (g, 6);
    const int top = py + hh + gap + 16;
    const int iw = pw - 36;
    const int cw = juce::jmin (iw, (int) (0.28f * (float) iw));
    categoryArea = { px + 18, top, cw, g - gap };
    const int spacing = juce::jmin (iw - cw, 12);
    list.setBounds (px + 18 + cw + spacing, top, iw - cw - spacing, g - gap);
}

void PresetBrowser::paint (juce::Graphics& g)
{
    using namespace korvan;
    g.fillAll (juce::Colours::black.withAlpha ((juce::uint8) 0xb8));

    const auto panel = panelArea.toFloat();
    g.setColour (juce::Colour (0xf5121214));
    g.fillRoundedRectangle (panel, 12.0f);
    g.setColour (withAlphaByte (gold, 0x8c));
    g.drawRoundedRectangle (panel.getX() + 0.5f, panel.getY() + 0.5f, panel.getWidth() - 1.0f, panel.getHeight() - 1.0f, 12.0f, 1.4f);

    g.setColour (gold);
    g.setFont (labelFont (0.045f * panel.getHeight()));
    g.drawText ("PRESETS", headerArea, juce::Justification::centredLeft, false);

    const int hw = headerArea.getWidth();
    g.setColour (withAlphaByte (textDim, 0xb2));
    g.setFont (labelFont (0.026f * panel.getHeight()));
    g.drawText ("345 SOUNDS ACROSS THE BRIDGE",
                juce::Rectangle<int> (headerArea.getX() + hw / 4, headerArea.getY(), juce::jmax (hw - hw / 4 - 250, 0), headerArea.getHeight()),
                juce::Justification::centredLeft, false);

    const int rh = categoryArea.getHeight() / 13;
    g.setFont (labelFont (0.42f * (float) rh));

    for (int j = 0; j <= glimmra::kNumCategories; ++j)
    {
        const int y = categoryArea.getY() + 2 + j * rh;
        const bool selected = j == selectedCategory + 1;
        const auto name = j == 0 ? juce::String ("ALL") : text (glimmra::kCategories[(size_t) j - 1]).toUpperCase();
        const auto count = j == 0 ? juce::String ("345") : juce::String (categoryCounts[j - 1]);
        const juce::Rectangle<int> box (categoryArea.getX() + 14, y, juce::jmax (categoryArea.getWidth() - 28, 0), juce::jmax (rh - 4, 0));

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
        g.drawText (name, box, juce::Justification::centredLeft, false);
        g.setColour (withAlphaByte (textDim, 0x8c));
        g.drawText (count, box, juce::Justification::centredRight, false);
    }

    categoryRowHeight = rh;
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

    if (categoryArea.contains (pos) && categoryRowHeight >= 1)
    {
        const int row = (pos.y - categoryArea.getY()) / categoryRowHeight;
        if (row <= glimmra::kNumCategories && row != selectedCategory + 1)
            selectCategory (row - 1);
    }
}

bool PresetBrowser::keyPressed (const juce::KeyPress& key)
{
    if (key == juce::KeyPress::escapeKey)
    {
        if (onClose)
            onClose();
        return true;
    }

    // Tab-free category stepping: Page Up/Down walk the category column.
    if (key == juce::KeyPress::pageUpKey || key == juce::KeyPress::pageDownKey)
    {
        const int step = key == juce::KeyPress::pageUpKey ? -1 : 1;
        selectCategory (juce::jlimit (-1, glimmra::kNumCategories - 1, selectedCategory + step));
        return true;
    }
    return false;
}

int PresetBrowser::getNumRows()
{
    return filteredIndices.size();
}

juce::String PresetBrowser::getNameForRow (int row)
{
    if (! juce::isPositiveAndBelow (row, filteredIndices.size()))
        return {};
    return text (glimmra::kPresets[(size_t) filteredIndices[row]].name);
}

void PresetBrowser::paintListBoxItem (int row, juce::Graphics& g, int width, int height, bool rowIsSelected)
{
    using namespace korvan;
    if (! juce::isPositiveAndBelow (row, filteredIndices.size()))
        return;

    const int idx = filteredIndices[row];
    const bool current = idx == highlightedPreset;
    const auto& preset = glimmra::kPresets[(size_t) idx];

    if (rowIsSelected || current)
    {
        g.setColour (current ? withAlphaByte (amber, 0x38) : withAlphaByte (gold, 0x1f));
        g.fillRoundedRectangle (3.0f, 2.0f, (float) juce::jmax (width - 6, 0), (float) juce::jmax (height - 4, 0), 4.0f);
    }

    g.setColour (current ? gold : juce::Colour (0xffd8cbb0));
    g.setFont (labelFont (0.46f * (float) height));
    g.drawText (text (preset.name), juce::Rectangle<int> (14, 0, juce::jmin (juce::jmax (width - 28, 0), width - 120), height),
                juce::Justification::centredLeft, true);

    const int m = juce::jmin (width, 110);
    g.setColour (withAlphaByte (textDim, 0x80));
    g.setFont (labelFont (0.36f * (float) height));
    g.drawText (text (preset.category).toUpperCase(), juce::Rectangle<int> (width - m + 10, 0, juce::jmax (m - 20, 0), height),
                juce::Justification::centredRight, false);
}

void PresetBrowser::listBoxItemClicked (int row, const juce::MouseEvent&)
{
    if (juce::isPositiveAndBelow (row, filteredIndices.size()) && onSelect)
        onSelect (filteredIndices[row]);
}

void PresetBrowser::listBoxItemDoubleClicked (int row, const juce::MouseEvent&)
{
    if (! juce::isPositiveAndBelow (row, filteredIndices.size()))
        return;
    if (onSelect)
        onSelect (filteredIndices[row]);
    if (onClose)
        onClose();
}

void PresetBrowser::returnKeyPressed (int lastRowSelected)
{
    if (juce::isPositiveAndBelow (lastRowSelected, filteredIndices.size()) && onSelect)
        onSelect (filteredIndices[lastRowSelected]);
}
} // namespace glimmra
