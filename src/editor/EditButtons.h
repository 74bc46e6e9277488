#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace glimmra
{
/** A pill button in the house style with a curved arrow instead of text: undo (pointing back) or
    redo (pointing forward). Its title names it for screen readers. */
class HistoryButton final : public juce::Button
{
public:
    HistoryButton (const juce::String& name, bool pointsForward);

    void paintButton (juce::Graphics&, bool highlighted, bool down) override;

private:
    const bool forward;
};

/** The small padlock beside a panel section's title: locked (a closed amber lock), RND leaves the
    section's parameters as they are. Unlocked, it is drawn faint so that it does not compete with
    the title. A toggle: a click, Space or Return flips it. */
class SectionLockButton final : public juce::Button
{
public:
    SectionLockButton();

    /** Names the section for the tooltip and screen readers ("FILTER"). */
    void setSectionTitle (const juce::String& title);

    void paintButton (juce::Graphics&, bool highlighted, bool down) override;

    /** The padlock's outline in a box of the given size, closed or open. */
    static juce::Path padlock (juce::Rectangle<float> box, bool closed);

private:
    void updateTexts();

    juce::String sectionTitle;
};
} // namespace glimmra
