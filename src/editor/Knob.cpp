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

namespace
{
constexpr float kSmallestCaption = 7.0f;   ///< px; below it capitals stop reading at 1x
constexpr float kNarrowestCaption = 0.75f; ///< horizontal scale beyond which letters look squeezed

/** The room a caption's text has: its label less the border that keeps it off its neighbours. */
float captionRoom (const Knob& knob)
{
    const auto border = knob.label.getBorderSize();
    return (float) (knob.label.getWidth() - border.getLeftAndRight());
}

/** The widest horizontal scale at which every caption of the row fits at the given height. */
float rowScale (const std::vector<Knob*>& row, float height)
{
    float scale = 1.0f;
    const auto font = korvan::labelFont (height);

    for (auto* knob : row)
        if (const auto text = knob->label.getText(); text.isNotEmpty())
            scale = juce::jmin (scale, captionRoom (*knob) / juce::jmax (font.getStringWidthFloat (text), 1.0f));

    return scale;
}
} // namespace

void fitCaptionRow (const std::vector<Knob*>& row)
{
    float height = 1.0e6f;

    for (auto* knob : row)
        if (knob->label.getText().isNotEmpty())
            height = juce::jmin (height, knob->label.getFont().getHeight());

    if (height >= 1.0e6f)
        return;

    // Text width grows with its height, so a smaller height is found directly.
    float scale = rowScale (row, height);

    if (scale < kNarrowestCaption)
    {
        height = juce::jmax (kSmallestCaption, height * scale / kNarrowestCaption);
        scale = rowScale (row, height);
    }

    // A hair narrower than the exact fit, so that rounding never tips a caption into an ellipsis.
    const auto font = korvan::labelFont (height).withHorizontalScale (juce::jmin (1.0f, 0.98f * scale));

    for (auto* knob : row)
    {
        if (knob->label.getText().isEmpty())
            continue;

        knob->label.setMinimumHorizontalScale (1.0f); // the row's font already fits
        if (knob->label.getFont() != font)
            knob->label.setFont (font);
    }
}
} // namespace glimmra
