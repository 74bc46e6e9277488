/*
 * Draws the preset display and turns clicks and keys into three callbacks. The bar loads nothing
 * itself: a step or an open request goes out through call, which skips an unset callback, and the
 * new name comes back through setTexts and setEdited. Those two compare first, then refresh the
 * description for screen readers and repaint. Painting and clicking divide the bar in the same
 * way, into a zone about as wide as the bar is high at either end and the text between them.
 */
#include "editor/PresetBar.h"
#include "editor/KorvanLookAndFeel.h"

namespace glimmra
{
PresetBar::PresetBar()
{
    setMouseCursor (juce::MouseCursor::PointingHandCursor);
    setWantsKeyboardFocus (true);
    setTitle ("Preset");
    setHelpText ("Current sound. Left and right step through the factory presets; Return opens the preset browser.");
}

void PresetBar::setTexts (const juce::String& name, const juce::String& category)
{
    if (name == presetName && category == categoryName)
        return;

    presetName = name;
    categoryName = category;
    updateDescription();
    repaint();
}

void PresetBar::setEdited (bool isEdited)
{
    if (isEdited == edited)
        return;

    edited = isEdited;
    updateDescription();
    repaint();
}

void PresetBar::updateDescription()
{
    // Gives "name, category, edited", leaving out the parts that do not apply, so a screen reader
    // hears what the asterisk shows.
    auto text = categoryName.isEmpty() ? presetName : presetName + ", " + categoryName;
    setDescription (edited ? text + ", edited" : text);
}

void PresetBar::drawName (juce::Graphics& g, juce::Rectangle<float> area, const juce::Font& font) const
{
    g.setFont (font);
    g.setColour (korvan::amber);

    if (! edited)
    {
        g.drawText (presetName, area, juce::Justification::centred, true);
        return;
    }

    // The mark follows the name and stays whole: a long name gives way to it.
    const juce::String mark (" *");
    const float markWidth = font.getStringWidthFloat (mark);
    // In an area of 100 with a mark of 10, a name of 150 is cut to 90, while a name of 40 makes a
    // line of 50. That line is centred as a whole, so name and mark stay together.
    const float nameWidth = juce::jmin (font.getStringWidthFloat (presetName), juce::jmax (area.getWidth() - markWidth, 0.0f));
    auto line = area.withSizeKeepingCentre (juce::jmin (nameWidth + markWidth, area.getWidth()), area.getHeight());

    g.drawText (presetName, line.removeFromLeft (nameWidth), juce::Justification::centredLeft, true);
    g.setColour (korvan::withAlphaByte (korvan::amber, 0x8c));
    // removeFromLeft has taken the name's part off the line, so what is left is the mark's place.
    g.drawText (mark, line, juce::Justification::centredLeft, false);
}

void PresetBar::drawChevron (juce::Graphics& g, juce::Rectangle<float> zone, bool pointsRight)
{
    const float cx = zone.getCentreX(), cy = zone.getCentreY();
    const float k = 0.16f * zone.getHeight();
    // Mirrors the x offsets, so one set of points serves both directions.
    const float dir = pointsRight ? 1.0f : -1.0f;

    juce::Path chevron;
    chevron.startNewSubPath (cx - dir * k, cy - k);
    chevron.lineTo (cx + dir * k, cy);
    chevron.lineTo (cx - dir * k, cy + k);

    g.setColour (korvan::withAlphaByte (korvan::gold, 0xe6));
    g.strokePath (chevron, juce::PathStrokeType (1.6f, juce::PathStrokeType::curved, juce::PathStrokeType::rounded));
}

void PresetBar::paint (juce::Graphics& g)
{
    using namespace korvan;
    const float w = juce::jmax ((float) getWidth() - 2.0f, 0.0f);
    const float h = juce::jmax ((float) getHeight() - 2.0f, 0.0f);
    const float c = 0.28f * h;
    const juce::Rectangle<float> box (1.0f, 1.0f, w, h);

    g.setColour (juce::Colour (0xf00a0a0c));
    g.fillRoundedRectangle (box, c);
    g.setColour (withAlphaByte (gold, hasKeyboardFocus (false) ? 0xcc : 0x66)); // brighter when focused
    g.drawRoundedRectangle (box.getX() + 0.5f, box.getY() + 0.5f, juce::jmax (w - 1.0f, 0.0f),
                            juce::jmax (h - 1.0f, 0.0f), c, 1.0f);

    const float s = juce::jmin (w, h);
    // The right zone gets what the left one leaves: at 50 by 30 they are 30 and 20 wide, and no
    // room remains for text.
    const float s2 = juce::jmin (w - s, h);
    drawChevron (g, { 1.0f, 1.0f, s, h }, false);
    drawChevron (g, { 1.0f + w - s2, 1.0f, s2, h }, true);

    const float m = w - s - s2;
    const juce::Rectangle<float> textArea (1.0f + s + 0.02f * m, 1.0f, juce::jmax (m - 0.04f * m, 0.0f), h);

    if (categoryName.isEmpty())
    {
        drawName (g, textArea, nameFont (0.4f * h));
        return;
    }

    // The name takes the upper 60 percent and the category the lower 40.
    drawName (g, textArea.withHeight (0.6f * h), nameFont (0.4f * h));
    g.setColour (withAlphaByte (textDim, 0xcc));
    g.setFont (labelFont (0.24f * h));
    g.drawText (categoryName.toUpperCase(), textArea.withY (0.6f * h + 1.0f).withHeight (0.4f * h),
                juce::Justification::centred, true);
}

void PresetBar::mouseDown (const juce::MouseEvent& e)
{
    const float x = e.position.x;
    const float h = (float) getHeight();

    // Uses the full height where paint uses the height less its margins, so the edge pixels count
    // too. In a bar of 300 by 40, x below 40 steps back and x above 260 steps on. In a very narrow
    // bar the left test wins.
    if (x < h)
        call (onPrevious);
    else if (x > (float) getWidth() - h)
        call (onNext);
    else
        call (onOpen);
}

bool PresetBar::keyPressed (const juce::KeyPress& key)
{
    if (key == juce::KeyPress::leftKey)  { call (onPrevious); return true; }
    if (key == juce::KeyPress::rightKey) { call (onNext); return true; }
    if (key == juce::KeyPress::returnKey || key == juce::KeyPress::spaceKey) { call (onOpen); return true; }
    // False lets the key travel on to the parent component.
    return false;
}
} // namespace glimmra
