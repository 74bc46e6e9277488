#include "editor/ValueTooltipWindow.h"
#include "editor/SnapSlider.h"

namespace glimmra
{
juce::String ValueTooltipWindow::tipForKnob (juce::Slider& knob)
{
    const auto value = knob.getTextFromValue (knob.getValue());
    const auto own = knob.getTooltip();
    return own.isEmpty() ? value : value + "\n" + own;
}

juce::String ValueTooltipWindow::getTipFor (juce::Component& component)
{
    auto* knob = dynamic_cast<SnapSlider*> (&component);

    if (knob == nullptr)
        return juce::TooltipWindow::getTipFor (component);

    // As for any tip: none while a button is held (the drag shows its own bubble) or while a
    // dialog blocks the window.
    if (juce::ModifierKeys::currentModifiers.isAnyMouseButtonDown() || component.isCurrentlyBlockedByAnotherModalComponent())
        return {};

    return tipForKnob (*knob);
}
} // namespace glimmra
