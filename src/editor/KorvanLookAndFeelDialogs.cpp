// The house look of message boxes and questions.

#include "editor/KorvanLookAndFeel.h"

namespace glimmra
{
namespace
{
constexpr float kAlertCorner = 10.0f;
constexpr float kIconSide = 44.0f;
constexpr int kIconRoom = 80; ///< what the framework leaves left of a box's text for its mark
} // namespace

juce::Font KorvanLookAndFeel::getAlertWindowTitleFont() { return korvan::labelFont (15.0f); }
// Messages and input fields hold mixed-case text, so they use nameFont, unlike the title. The
// fixed heights 14 and 13 take one cache entry each, so the measuring is done on the first call.
juce::Font KorvanLookAndFeel::getAlertWindowMessageFont() { return korvan::nameFont (14.0f); }
juce::Font KorvanLookAndFeel::getAlertWindowFont() { return korvan::nameFont (13.0f); }

// The height limits the mark in boxes lower than 68 px: 200 px gives a 44 px square at (22, 22),
// 50 px gives 26 px ending 2 px above the bottom. At 24 px or less the area is empty, which
// drawAlertBox treats as no mark.
juce::Rectangle<float> KorvanLookAndFeel::alertIconArea (const juce::AlertWindow& alert)
{
    if (alert.getAlertType() == juce::MessageBoxIconType::NoIcon)
        return {};

    // Centred in the mark's room, level with the title, and never beyond the box.
    const auto side = juce::jmin (kIconSide, (float) alert.getHeight() - 24.0f, (float) kIconRoom - 16.0f);
    return { 0.5f * ((float) kIconRoom - side) + 4.0f, 22.0f, juce::jmax (side, 0.0f), juce::jmax (side, 0.0f) };
}

void KorvanLookAndFeel::drawAlertBox (juce::Graphics& g, juce::AlertWindow& alert, const juce::Rectangle<int>& textArea,
                                      juce::TextLayout& textLayout)
{
    using namespace korvan;
    const auto box = alert.getLocalBounds().toFloat();

    g.setColour (alert.findColour (juce::AlertWindow::backgroundColourId));
    g.fillRoundedRectangle (box, kAlertCorner);
    g.setColour (alert.findColour (juce::AlertWindow::outlineColourId));
    // Inset by half the 1.4 px stroke, so the rim is not clipped at the window's edge.
    g.drawRoundedRectangle (box.reduced (0.7f), kAlertCorner, 1.4f);

    const auto icon = alertIconArea (alert);

    if (! icon.isEmpty())
    {
        const bool warning = alert.getAlertType() == juce::MessageBoxIconType::WarningIcon;
        juce::Path mark;

        if (warning)
            mark.addTriangle (icon.getCentreX(), icon.getY(), icon.getRight(), icon.getBottom(), icon.getX(), icon.getBottom());
        else
            mark.addEllipse (icon);

        mark = mark.createPathWithRoundedCorners (4.0f);
        g.setColour (withAlphaByte (amber, 0x29));
        g.fillPath (mark);
        g.setColour (amber);
        g.strokePath (mark, juce::PathStrokeType (1.8f, juce::PathStrokeType::curved, juce::PathStrokeType::rounded));

        // A box without a mark does not get this far, so the question mark stands for the
        // remaining types.
        const auto symbol = warning ? "!" : (alert.getAlertType() == juce::MessageBoxIconType::InfoIcon ? "i" : "?");
        g.setFont (labelFont (0.5f * icon.getHeight()));
        // The triangle is widest at its foot, so its sign sits lower: for a 44 px mark, 9.7 px off
        // the top moves the centre down by 4.8 px.
        g.drawText (symbol, icon.withTrimmedTop (warning ? 0.22f * icon.getHeight() : 0.0f), juce::Justification::centred, false);
    }

    // The framework has laid the text out for the room right of the mark.
    g.setColour (alert.findColour (juce::AlertWindow::textColourId));
    // With a mark, a 400 px wide box leaves 400 - 80 - 12 = 308 px for the text.
    const int left = icon.isEmpty() ? textArea.getX() : kIconRoom;
    textLayout.draw (g, juce::Rectangle<int> (left, 30, alert.getWidth() - left - 12,
                                              alert.getHeight() - getAlertWindowButtonHeight() - 20).toFloat());
}
} // namespace glimmra
