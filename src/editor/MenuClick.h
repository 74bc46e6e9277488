#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>

namespace glimmra
{
/** A control that hands a popup-menu click (the right button, or a control-click on a Mac) to
    onPopupMenu instead of acting on it. The framework's slider would start a drag and its buttons
    would toggle on any button, so the whole gesture, press, drag and release, stays away from the
    control: a right-click never moves or switches it. */
template <typename Control>
class MenuClick : public Control
{
public:
    using Control::Control;

    /** Called on the press of a popup-menu click; may be empty. */
    std::function<void()> onPopupMenu;

    void mouseDown (const juce::MouseEvent& e) override
    {
        menuGesture = e.mods.isPopupMenu();

        if (! menuGesture)
            Control::mouseDown (e);
        else if (onPopupMenu)
            onPopupMenu();
    }

    void mouseDrag (const juce::MouseEvent& e) override
    {
        if (! menuGesture)
            Control::mouseDrag (e);
    }

    void mouseUp (const juce::MouseEvent& e) override
    {
        if (menuGesture)
            menuGesture = false;
        else
            Control::mouseUp (e);
    }

    void mouseDoubleClick (const juce::MouseEvent& e) override
    {
        if (! e.mods.isPopupMenu())
            Control::mouseDoubleClick (e);
    }

private:
    bool menuGesture = false;
};

using MenuToggle = MenuClick<juce::ToggleButton>;
using MenuCombo = MenuClick<juce::ComboBox>;
} // namespace glimmra
