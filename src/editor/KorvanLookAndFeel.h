#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** The editor's palette and its one text font. */
namespace korvan
{
inline const juce::Colour gold { 0xffd9a441 };      ///< outlines of active elements, headline text
inline const juce::Colour amber { 0xffffb85c };     ///< lit elements: value arcs, pointers, lamps
inline const juce::Colour amberDim { 0xff8a6228 };  ///< unlit outlines, panel borders
inline const juce::Colour knobDark { 0xff17171b };  ///< knob body, shadow side
inline const juce::Colour knobLight { 0xff3c3c44 }; ///< knob body, lit side
inline const juce::Colour textDim { 0xffb99b5e };   ///< captions and secondary text

/** The palette colour with its alpha byte replaced (gold α 0x8c is withAlphaByte (gold, 0x8c)). */
inline juce::Colour withAlphaByte (juce::Colour colour, int alpha) noexcept
{
    return colour.withAlpha (static_cast<juce::uint8> (alpha));
}

/** Bold default typeface with an extra kerning of 0.18; every caption and label uses it. */
juce::Font labelFont (float height);

/** The font for names in upper and lower case (preset names): labelFont, or where its bold i
    would read as an l, the regular weight of the same face with the same spacing, at the height
    nearest to the one asked for (within a pixel) at which a lower-case i keeps the gap under its
    dot when drawn at 1x. The framework's renderer places glyphs on whole pixel rows and fits
    them to the pixel grid, and below about 13 px the dot of the bold i closes onto its stem.
    Message thread only (it keeps what it has measured). */
juce::Font nameFont (float height);

/** The faintest row between the dot and the stem of a lower-case i drawn white in this font at
    1x, as alpha 0..1: 0 is a clean gap, 1 no gap at all (an i that reads as an l). */
float dotGapOf (const juce::Font& font);
} // namespace korvan

namespace glimmra
{
/** Draws the knobs, the pill buttons, the two kinds of toggle, the text fields and the message
    boxes in the instrument's palette, and colours the framework's combo boxes, menus, tooltips,
    value bubbles, dialogs and windows. */
class KorvanLookAndFeel final : public juce::LookAndFeel_V4
{
public:
    KorvanLookAndFeel();

    void drawButtonBackground (juce::Graphics&, juce::Button&, const juce::Colour& backgroundColour,
                               bool highlighted, bool down) override;
    juce::Font getTextButtonFont (juce::TextButton&, int buttonHeight) override;
    void drawButtonText (juce::Graphics&, juce::TextButton&, bool highlighted, bool down) override;
    void drawToggleButton (juce::Graphics&, juce::ToggleButton&, bool highlighted, bool down) override;
    juce::Font getPopupMenuFont() override;
    juce::Font getComboBoxFont (juce::ComboBox&) override;
    void positionComboBoxText (juce::ComboBox&, juce::Label&) override;
    void fillTextEditorBackground (juce::Graphics&, int width, int height, juce::TextEditor&) override;
    void drawTextEditorOutline (juce::Graphics&, int width, int height, juce::TextEditor&) override;
    void drawRotarySlider (juce::Graphics&, int x, int y, int width, int height, float sliderPos,
                           float startAngle, float endAngle, juce::Slider&) override;

    // Message boxes and questions (KorvanLookAndFeelDialogs.cpp): the browser's dark panel with a
    // gold rim, a warning or info mark drawn whole inside the box, the house fonts.
    void drawAlertBox (juce::Graphics&, juce::AlertWindow&, const juce::Rectangle<int>& textArea, juce::TextLayout&) override;
    juce::Font getAlertWindowTitleFont() override;
    juce::Font getAlertWindowMessageFont() override;
    juce::Font getAlertWindowFont() override;

    /** Where a box's mark is drawn: inside the box, in the room the box leaves left of its text;
        empty for a box without a mark. */
    static juce::Rectangle<float> alertIconArea (const juce::AlertWindow&);

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (KorvanLookAndFeel)
};
} // namespace glimmra
