#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>

namespace glimmra
{
/** The name display at the top of the window: the current sound's name and category, chevrons
    that step to the previous and next factory preset, and a middle that opens the browser.
    A sound changed since its preset was loaded or saved wears a dimmed asterisk after its name.
    From the keyboard, Left/Right step and Return or Space opens the browser. */
class PresetBar final : public juce::Component
{
public:
    PresetBar();

    std::function<void()> onPrevious, onNext, onOpen;

    juce::String presetName { "INIT" }; ///< main text
    juce::String categoryName;          ///< second line; empty for none

    /** Sets both texts and repaints when either changed. */
    void setTexts (const juce::String& name, const juce::String& category);

    /** Marks the sound as changed from its preset, or not; repaints when that changes. */
    void setEdited (bool isEdited);
    bool isEdited() const noexcept { return edited; }

    void paint (juce::Graphics&) override;
    void mouseDown (const juce::MouseEvent&) override;
    bool keyPressed (const juce::KeyPress&) override;
    void focusGained (FocusChangeType) override { repaint(); }
    void focusLost (FocusChangeType) override { repaint(); }

    static void drawChevron (juce::Graphics&, juce::Rectangle<float> zone, bool pointsRight);

private:
    void updateDescription();
    void drawName (juce::Graphics&, juce::Rectangle<float> area, const juce::Font&) const;

    bool edited = false;

    static void call (const std::function<void()>& callback) { if (callback) callback(); }

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (PresetBar)
};
} // namespace glimmra
