/*
 * Paints the instrument's controls from a small palette and picks fonts that stay legible at small
 * sizes. The constructor fills the colour table that the framework's widgets and some of the
 * drawing methods look up later; other colours come straight from the palette constants. The
 * drawing methods work out their geometry from the current size on each call, so nothing has to be
 * laid out beforehand. Besides the colours, what lasts between calls is the map in nameFont, which
 * measures test letters through dotGapOf until one reads well.
 */
#include "editor/KorvanLookAndFeel.h"
#include "editor/SnapSlider.h"

#include <cmath>
#include <map>

namespace korvan
{
// The kerning factor is a share of the font height, so the spacing scales with the text: at 10 px
// each letter gains 1.8 px.
juce::Font labelFont (float height)
{
    return juce::Font (height, juce::Font::bold).withExtraKerningFactor (0.18f);
}

// Measures by drawing: an i goes into an off-screen image whose rows are scanned for ink, a gap
// and ink again. Where no second ink follows, the starting value 1 comes back.
float dotGapOf (const juce::Font& font)
{
    const int size = (int) std::ceil (font.getHeight() * 2.0f) + 4;
    juce::Image image (juce::Image::SingleChannel, size, size, true);
    {
        // The Graphics object has its own block so that drawing has finished before the pixels are
        // read.
        juce::Graphics g (image);
        g.setColour (juce::Colours::white);
        g.setFont (font);
        g.drawSingleLineText ("i", 2, (int) std::ceil (font.getAscent()) + 2);
    }

    // The strongest ink of each row, top to bottom: ink (the dot), fainter rows, ink again.
    float deepest = 1.0f, faintest = 1.0f;
    bool inked = false, between = false;

    // Row strengths 0, 0.9, 0.2, 0.8, 0 give 0.2: it is noted as the faintest row and counted once
    // 0.8 brings the ink back. The last 0 is noted too, but no ink follows, so it is dropped.
    for (int y = 0; y < size; ++y)
    {
        float row = 0.0f;
        for (int x = 0; x < size; ++x)
            row = juce::jmax (row, image.getPixelAt (x, y).getFloatAlpha());

        if (row > 0.5f)
        {
            if (between)
                deepest = juce::jmin (deepest, faintest);
            inked = true;
            between = false;
            faintest = 1.0f;
        }
        else if (inked)
        {
            between = true;
            faintest = juce::jmin (faintest, row);
        }
    }

    return deepest;
}

// Tries up to 18 fonts, two weights at nine heights, and stops once the best gap is at most
// kClear. If none gets there, the smallest gap found wins, with near ties going to the earlier
// candidate.
juce::Font nameFont (float height)
{
    // A clean gap: the row between dot and stem at most this bright.
    constexpr float kClear = 0.4f;
    static std::map<int, juce::Font> chosen; // keyed by the height asked for, in quarter pixels

    // 13.0 and 13.1 both give key 52 and share the font found for whichever was asked for first.
    const int key = juce::roundToInt (height * 4.0f);

    if (auto found = chosen.find (key); found != chosen.end())
        return found->second;

    // Remains the answer if the height is so small that all candidates are skipped. Otherwise the
    // first one measured replaces it, since a gap is at most 1 and bestGap starts at 2.
    auto best = labelFont (height);
    float bestGap = 2.0f;

    // The house's bold face first, then the regular weight of the same face (below about 13 px
    // the bold i closes at every height); within each, the height asked for, then a quarter
    // pixel up and down, and so on to a pixel away.
    for (int weight = 0; weight < 2 && bestGap > kClear; ++weight)
    {
        for (int step = 0; step <= 8 && bestGap > kClear; ++step)
        {
            // The integer division yields 0, 1, 1, 2, 2 and so on, and odd steps go up: 14 px
            // tries 14, 14.25, 13.75, 14.5, 13.5, up to 15 and 13.
            const float candidate = height + 0.25f * (float) ((step + 1) / 2) * (step % 2 == 1 ? 1.0f : -1.0f);
            if (candidate <= 1.0f)
                continue;

            const auto font = weight == 0 ? labelFont (candidate)
                                          : juce::Font (candidate, juce::Font::plain).withExtraKerningFactor (0.18f);

            // A later candidate must be clearer by more than 0.05, so a tiny gain does not pull
            // the font away from the height or weight preferred.
            if (const float gap = dotGapOf (font); gap < bestGap - 0.05f)
            {
                best = font;
                bestGap = gap;
            }
        }
    }

    chosen.emplace (key, best);
    return best;
}
} // namespace korvan

namespace glimmra
{
namespace
{
using korvan::withAlphaByte;

const juce::Colour kTrack { 0xff0c0c0e };
const juce::Colour kPillBody { 0xff101014 };
const juce::Colour kPillPressed { 0xb2101014 };
const juce::Colour kPillHovered { 0xe6101014 };
const juce::Colour kUnlitLamp { 0xff3a3226 };

const juce::PathStrokeType roundStroke (float thickness)
{
    return { thickness, juce::PathStrokeType::curved, juce::PathStrokeType::rounded };
}

void strokeArc (juce::Graphics& g, float cx, float cy, float radius, float from, float to, float thickness)
{
    juce::Path arc;
    arc.addCentredArc (cx, cy, radius, radius, 0.0f, from, to, true);
    g.strokePath (arc, roundStroke (thickness));
}
} // namespace

KorvanLookAndFeel::KorvanLookAndFeel()
{
    using namespace korvan;

    // The framework's own parts (dialogs, file lists, windows, scroll bars) in the house colours
    // instead of its grey; the instrument's controls are coloured one by one below.
    setColourScheme ({ juce::Colour (0xff121214), juce::Colour (0xff101014), juce::Colour (0xf5121216),
                       amberDim, textDim, withAlphaByte (amberDim, 0x59), gold, withAlphaByte (amberDim, 0x59), textDim });
    setColour (juce::AlertWindow::backgroundColourId, juce::Colour (0xf5121214));
    setColour (juce::AlertWindow::textColourId, textDim);
    setColour (juce::AlertWindow::outlineColourId, withAlphaByte (gold, 0x8c));
    setColour (juce::TooltipWindow::backgroundColourId, juce::Colour (0xee141418));
    setColour (juce::TooltipWindow::outlineColourId, amberDim);
    setColour (juce::Slider::textBoxTextColourId, gold);
    setColour (juce::Slider::textBoxOutlineColourId, juce::Colours::transparentBlack);
    setColour (juce::BubbleComponent::backgroundColourId, juce::Colour (0xee141418));
    setColour (juce::BubbleComponent::outlineColourId, amberDim);
    setColour (juce::TooltipWindow::textColourId, gold);
    // drawToggleButton looks this up through the button, so a single round lamp can be given its
    // own colour; the captioned pill uses the palette's amber regardless.
    setColour (juce::ToggleButton::tickColourId, amber);
    setColour (juce::ComboBox::backgroundColourId, juce::Colour (0xcc0d0d10));
    setColour (juce::ComboBox::textColourId, textDim);
    setColour (juce::ComboBox::outlineColourId, withAlphaByte (amberDim, 0x99));
    setColour (juce::ComboBox::arrowColourId, gold);
    setColour (juce::PopupMenu::backgroundColourId, juce::Colour (0xf5121216));
    setColour (juce::PopupMenu::textColourId, textDim);
    setColour (juce::PopupMenu::highlightedBackgroundColourId, withAlphaByte (amberDim, 0x59));
    setColour (juce::PopupMenu::highlightedTextColourId, gold);
}

// A button that is toggled on keeps its tinted fill while pressed; the pressed shade appears on
// one that is off.
void KorvanLookAndFeel::drawButtonBackground (juce::Graphics& g, juce::Button& button, const juce::Colour&,
                                              bool highlighted, bool down)
{
    using namespace korvan;
    highlighted = highlighted || button.hasKeyboardFocus (false); // keyboard focus shows as hover
    const bool on = button.getToggleState();
    // The 1 px inset leaves room for the outline, whose 1.6 px stroke reaches 0.8 px beyond the
    // box. The clamps keep a tiny button from producing negative sizes.
    const juce::Rectangle<float> box (1.0f, 1.0f, juce::jmax ((float) button.getWidth() - 2.0f, 0.0f),
                                      juce::jmax ((float) button.getHeight() - 2.0f, 0.0f));
    const float corner = box.getHeight() * 0.5f;

    g.setColour (on ? withAlphaByte (amberDim, 0x4c) : (down ? kPillPressed : kPillBody));
    g.fillRoundedRectangle (box, corner);

    g.setColour (withAlphaByte ((on || down || highlighted) ? gold : amberDim, 0xcc));
    g.drawRoundedRectangle (box, corner, on ? 1.6f : 1.2f);
}

juce::Font KorvanLookAndFeel::getTextButtonFont (juce::TextButton&, int buttonHeight)
{
    return korvan::labelFont (0.4f * (float) buttonHeight);
}

void KorvanLookAndFeel::drawButtonText (juce::Graphics& g, juce::TextButton& button, bool highlighted, bool down)
{
    highlighted = highlighted || button.hasKeyboardFocus (false);
    const bool on = button.getToggleState();
    g.setColour ((on || highlighted || down) ? korvan::gold : korvan::textDim);
    g.setFont (getTextButtonFont (button, button.getHeight()));
    // Capitals are made while drawing, so the button's stored text keeps its case.
    g.drawText (button.getButtonText().toUpperCase(),
                juce::Rectangle<int> (4, 0, juce::jmax (button.getWidth() - 8, 0), button.getHeight()),
                juce::Justification::centred, false);
}

// The caption decides the shape: with text the button is a pill holding a lamp, without text a
// bare round lamp. Neither shows the pressed state.
void KorvanLookAndFeel::drawToggleButton (juce::Graphics& g, juce::ToggleButton& button, bool highlighted, bool)
{
    using namespace korvan;
    highlighted = highlighted || button.hasKeyboardFocus (false);
    const float w = juce::jmax ((float) button.getWidth() - 2.0f, 0.0f);
    const float h = juce::jmax ((float) button.getHeight() - 2.0f, 0.0f);
    const bool on = button.getToggleState();

    if (button.getButtonText().isNotEmpty())
    {
        // A pill with a lamp on its left and the caption beside it.
        const juce::Rectangle<float> box (1.0f, 1.0f, w, h);
        g.setColour (highlighted ? kPillHovered : kPillBody);
        g.fillRoundedRectangle (box, 0.5f * h);
        g.setColour (withAlphaByte (on ? gold : amberDim, 0xb2));
        g.drawRoundedRectangle (box, 0.5f * h, 1.0f);

        // m is the lamp's diameter and its halo is twice as wide. With h = 20 the lamp is 8.4 px
        // across, centred at x = 12; the halo spans 3.6 to 20.4 and the text starts at 22, just
        // clear of it.
        const float m = 0.42f * h;
        const float lx = 0.55f * h + 1.0f, ly = 0.5f * h + 1.0f;

        if (on)
        {
            g.setColour (withAlphaByte (amber, 0x59));
            g.fillEllipse (lx - m, ly - m, 2.0f * m, 2.0f * m);
            g.setColour (amber);
        }
        else
        {
            g.setColour (kUnlitLamp);
        }

        g.fillEllipse (lx - 0.5f * m, ly - 0.5f * m, m, m);

        g.setColour (on ? gold : withAlphaByte (textDim, 0xb2));
        g.setFont (labelFont (m));
        const float textX = 0.95f * h + 3.0f;
        const float textW = juce::jmax (juce::jmax (w + 1.0f - (0.95f * h + 1.0f), 0.0f) - 4.0f, 0.0f);
        g.drawText (button.getButtonText().toUpperCase(), juce::Rectangle<float> (textX, 1.0f, textW, h),
                    juce::Justification::centredLeft, true);
        return;
    }

    // A round lamp: the on/off switches.
    const auto c = button.findColour (juce::ToggleButton::tickColourId);
    // The shorter side sets the size, so the lamp stays round in an oblong button: s = 20 gives a
    // 10.4 px lamp in a 20 px glow.
    const float s = juce::jmin (w, h);
    const float d = 0.52f * s;
    const float cx = 0.5f * w + 1.0f, cy = 0.5f * h + 1.0f;
    const juce::Rectangle<float> lamp (cx - 0.5f * d, cy - 0.5f * d, d, d);

    if (on)
    {
        g.setGradientFill (juce::ColourGradient (c.withAlpha ((juce::uint8) (highlighted ? 0x99 : 0x80)), cx, cy,
                                                 c.withAlpha ((juce::uint8) 0), cx + 0.5f * s, cy, true));
        g.fillEllipse (cx - 0.5f * s, cy - 0.5f * s, s, s);
        g.setColour (c);
        g.fillEllipse (lamp);
        g.setColour (juce::Colours::white.withAlpha ((juce::uint8) 0x73));
        g.fillEllipse (lamp.getX() + 0.3f * d - 0.07f * d, lamp.getY() + 0.3f * d - 0.09f * d, 0.4f * d, 0.4f * d);
        g.setColour (withAlphaByte (gold, 0xd9));
    }
    else
    {
        g.setColour (c.withAlpha ((juce::uint8) (highlighted ? 0x4c : 0x29)));
        g.fillEllipse (lamp);
        g.setColour (withAlphaByte (gold, 0x4c));
    }

    g.drawEllipse (lamp, 1.2f);
}

juce::Font KorvanLookAndFeel::getPopupMenuFont()
{
    return korvan::labelFont (13.0f);
}

juce::Font KorvanLookAndFeel::getComboBoxFont (juce::ComboBox&)
{
    return korvan::labelFont (12.0f);
}

void KorvanLookAndFeel::positionComboBoxText (juce::ComboBox& box, juce::Label& label)
{
    // The base layout, with a slimmer border and text that may narrow rather than be cut, so
    // "LP 24" and "OFF" stay whole in the smallest window.
    LookAndFeel_V4::positionComboBoxText (box, label);
    label.setBorderSize ({ 1, 3, 1, 1 });
    label.setMinimumHorizontalScale (0.55f);
}

// A text field is a dark rounded box like the preset bar's, outlined brighter while it has the focus.
void KorvanLookAndFeel::fillTextEditorBackground (juce::Graphics& g, int width, int height, juce::TextEditor& editor)
{
    // drawTextEditorOutline uses the same inset and corner share; change both together, or the
    // fill and its outline no longer match. A height of 24 gives a corner of 6.44 px.
    const auto box = juce::Rectangle<float> (0.5f, 0.5f, juce::jmax ((float) width - 1.0f, 0.0f), juce::jmax ((float) height - 1.0f, 0.0f));
    g.setColour (editor.findColour (juce::TextEditor::backgroundColourId));
    g.fillRoundedRectangle (box, 0.28f * box.getHeight());
}

void KorvanLookAndFeel::drawTextEditorOutline (juce::Graphics& g, int width, int height, juce::TextEditor& editor)
{
    if (! editor.isEnabled())
        return;

    const auto box = juce::Rectangle<float> (0.5f, 0.5f, juce::jmax ((float) width - 1.0f, 0.0f), juce::jmax ((float) height - 1.0f, 0.0f));
    const bool focused = editor.hasKeyboardFocus (true) && ! editor.isReadOnly();
    g.setColour (editor.findColour (focused ? juce::TextEditor::focusedOutlineColourId : juce::TextEditor::outlineColourId));
    g.drawRoundedRectangle (box, 0.28f * box.getHeight(), focused ? 1.4f : 1.0f);
}

void KorvanLookAndFeel::drawRotarySlider (juce::Graphics& g, int x, int y, int width, int height, float sliderPos,
                                          float startAngle, float endAngle, juce::Slider& slider)
{
    using namespace korvan;
    const juce::Rectangle<float> area ((float) x + 4.0f, (float) y + 4.0f, (float) juce::jmax (width - 8, 0),
                                       (float) juce::jmax (height - 8, 0));
    // The sizes below follow from r. In a 64 by 64 px area r is 28; the track's outer edge lies at
    // 27.6, the value glow's at 29.1 and the focus ring's at 30.5, all within the 32 px available.
    const float r = 0.5f * juce::jmin (area.getWidth(), area.getHeight());
    const float cx = area.getCentreX(), cy = area.getCentreY();
    const float arcRadius = 0.92f * r;

    g.setColour (kTrack);
    strokeArc (g, cx, cy, arcRadius, startAngle, endAngle, 0.13f * r);

    // sliderPos is the share of the travel covered: between angles of -2.4 and 2.4, a position of
    // 0.75 gives 1.2 radians, clockwise from the top.
    const float v = startAngle + sliderPos * (endAngle - startAngle);

    // At the start of its travel the value arc has no length; a rounded cap would still leave a dot.
    if (v != startAngle)
    {
        g.setColour (withAlphaByte (amber, 0x40));
        strokeArc (g, cx, cy, arcRadius, startAngle, v, 0.24f * r);
        g.setColour (amber);
        strokeArc (g, cx, cy, arcRadius, startAngle, v, 0.09f * r);
    }

    const float k = 0.72f * r;
    g.setGradientFill (juce::ColourGradient (knobLight, cx - 0.5f * k, cy - 0.7f * k, knobDark, cx + 0.4f * k, cy + k, true));
    g.fillEllipse (cx - k, cy - k, 2.0f * k, 2.0f * k);
    g.setColour (withAlphaByte (gold, 0x8c));
    g.drawEllipse (cx - k, cy - k, 2.0f * k, 2.0f * k, 1.2f);

    const float p = juce::jmax (0.09f * r, 2.0f);
    juce::Path pointer;
    // Built upright around the origin, then turned, then moved; moving first would swing it round
    // the component's corner. With r = 28 it covers about 7.5 to 18.5 px from the centre.
    pointer.addRoundedRectangle (-0.5f * p, -0.92f * k, p, 0.55f * k, 0.5f * p);
    pointer.applyTransform (juce::AffineTransform::rotation (v).translated (cx, cy));

    auto glow = pointer;
    glow.applyTransform (juce::AffineTransform::scale (1.35f, 1.1f, cx, cy));
    g.setColour (withAlphaByte (amber, 0x59));
    g.fillPath (glow);
    g.setColour (amber);
    g.fillPath (pointer);

    // A knob reached or moved with the keyboard wears a thin gold ring outside its track.
    const auto* knob = dynamic_cast<const SnapSlider*> (&slider);
    if (knob != nullptr ? knob->showsFocusRing() : slider.hasKeyboardFocus (false))
    {
        g.setColour (withAlphaByte (gold, 0xb0));
        g.drawEllipse (cx - r - 2.0f, cy - r - 2.0f, 2.0f * r + 4.0f, 2.0f * r + 4.0f, 1.0f);
    }
}
} // namespace glimmra
