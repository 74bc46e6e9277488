#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace glimmra
{
/** Keeps the keys with a window's panel while its window is the active one. The window around
    the panel (the app's own window, a host's frame) takes the keyboard focus itself when it is
    activated or clicked, a control that does not take the focus on a click leaves it where it
    was, and under a window manager an activated window can end up with the focus on nothing at
    all; the panel's shortcuts would then never hear a key. So whenever the focus lands on one of
    the panel's ancestors, or on nothing while the panel's window is active, it is handed to the
    panel's control that last had it, or to the panel itself. This is checked on every change of
    focus, after every mouse press in the panel, and twice a second while nothing has the focus
    (the framework tells of no change when a window manager activates the window). Focus on
    anything else (another window, a text field, a control of the panel) is left alone. Message
    thread only. */
class KeyFocusKeeper final : private juce::FocusChangeListener,
                             private juce::MouseListener,
                             private juce::Timer
{
public:
    explicit KeyFocusKeeper (juce::Component& panel);
    ~KeyFocusKeeper() override;

    /** Moves the focus into the panel when it sits where the panel would not hear the keys. */
    void reclaim();

private:
    void globalFocusChanged (juce::Component* focused) override;
    void mouseUp (const juce::MouseEvent&) override { reclaim(); }
    void timerCallback() override;

    juce::Component& panel;
    juce::Component::SafePointer<juce::Component> lastInside; ///< the panel's control that last had the keys

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (KeyFocusKeeper)
};
} // namespace glimmra
