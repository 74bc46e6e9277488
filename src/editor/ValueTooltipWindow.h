#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace glimmra
{
/** The window's tooltip, shown when the mouse rests on a control for a moment. On a knob it
    leads with the knob's value as its parameter writes it, unit included, and follows with the
    knob's own tooltip (its help and its learned controller), so that a value can be read without
    grabbing the knob. Other controls show their tooltip as set. Message thread only. */
class ValueTooltipWindow final : public juce::TooltipWindow
{
public:
    using juce::TooltipWindow::TooltipWindow;

    juce::String getTipFor (juce::Component&) override;

    /** What a knob's tip reads: its value, then its own tooltip on the next line, if any. */
    static juce::String tipForKnob (juce::Slider&);
};
} // namespace glimmra
