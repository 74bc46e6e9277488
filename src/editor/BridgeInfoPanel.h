#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace glimmra
{
/** An overlay that explains the character controls of THE BRIDGE section. It covers the whole
    editor and hides itself on any click (or Escape / Return when it has the keyboard focus). */
class BridgeInfoPanel final : public juce::Component
{
public:
    BridgeInfoPanel();

    /** Heading and explanation of one control, in display order. */
    struct Entry
    {
        const char* heading;
        const char* text;
    };
    static const std::array<Entry, 8> entries;

    void paint (juce::Graphics&) override;
    void mouseDown (const juce::MouseEvent&) override;
    bool keyPressed (const juce::KeyPress&) override;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (BridgeInfoPanel)
};
} // namespace glimmra
