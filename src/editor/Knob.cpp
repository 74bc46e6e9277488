#include "editor/Knob.h"
#include "editor/KorvanLookAndFeel.h"

namespace glimmra
{
void initKnob (Knob& knob, juce::Component& parent, juce::Component& bubbleParent, const juce::String& caption)
{
    auto& slider = knob.slider;
    slider.setSliderStyle (juce::Slider::RotaryHorizontalVerticalDrag);
    slider.setTextBoxStyle (juce::Slider::NoTextBox, false, 0, 0);
    // The bubble shows the value while the knob is dragged; resting the mouse on it shows the
    // value in the window's tooltip instead (ValueTooltipWindow), after the tooltip's delay.
    slider.setPopupDisplayEnabled (true, false, &bubbleParent, 2000);
    parent.addAndMakeVisible (slider);

    knob.label.setText (caption, juce::dontSendNotification);
    knob.label.setJustificationType (juce::Justification::centred);
    knob.label.setColour (juce::Label::textColourId, korvan::textDim);
    knob.label.setInterceptsMouseClicks (false, false);
    knob.label.setMinimumHorizontalScale (0.5f);
    knob.label.setAccessible (false); // the slider itself carries the parameter's name
    parent.addAndMakeVisible (knob.label);
}

void placeKnob (Knob& knob, juce::Rectangle<int> area)
{
    const int h = area.getHeight();
    const int captionHeight = juce::jmin (h, h / 5);
    knob.slider.setBounds (area.getX(), area.getY(), area.getWidth(), h - captionHeight);

    const auto font = korvan::labelFont (juce::jmax (0.72f * (float) captionHeight, 9.0f));
    if (knob.label.getFont() != font)
        knob.label.setFont (font);

    // Knob boxes of neighbours overlap a little, so each caption keeps a tenth of its width free
    // on either side; a long word narrows instead of touching the next one.
    const int inset = area.getWidth() / 10;
    knob.label.setBorderSize ({ 0, inset, 0, inset });
    knob.label.setBounds (area.getX(), area.getY() + h - captionHeight, area.getWidth(), captionHeight);
}
} // namespace glimmra
