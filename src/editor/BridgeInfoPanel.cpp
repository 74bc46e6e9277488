/*
 * Draws a help card from a fixed table of headings and texts, and hides the component on a click
 * or one of three keys. The constructor joins the same table into the accessibility description,
 * so the painted and the spoken help share one source. Painting works down the card, each block
 * taking its height from the room that is left. Hiding does not delete the panel, so its owner can
 * show it again.
 */
#include "editor/BridgeInfoPanel.h"
#include "editor/KorvanLookAndFeel.h"

namespace glimmra
{
// The header fixes the size at 8, so a new row needs that number raised too, while a dropped row
// would leave an entry with null pointers. Row order is both the painted and the spoken order.
const std::array<BridgeInfoPanel::Entry, 8> BridgeInfoPanel::entries { {
    { "BRIDGE", "The instrument's character macro. Left crosses toward 1976: warmer, looser, darker, with a subtle ensemble haze. Right crosses toward 2026: tighter, brighter and more defined. The centre preserves the patch exactly." },
    { "AGE", "Every voice is its own card with slightly different components, like the voice boards of a 70s polysynth. AGE loosens their calibration: MINT is factory-perfect, 1976 drifts, detunes and breathes. Seeded per instrument - no two Glimmras age alike." },
    { "BLOOM", "Equal temperament makes every interval slightly wrong so every key works. BLOOM lets held chords bloom into just intonation - the pure ratios of the harmonic series - retuned live from the chord you are actually playing. The beating dissolves; the chord opens." },
    { "SETTLE", "How long the bloom takes. Notes always start on the modern grid and relax into purity as they sustain, like a choir finding each other." },
    { "BREATH", "A few cents of slow, independent wander per note. Not vibrato - breathing." },
    { "CHORUS", "Ensemble voicings from the 80s end of the bridge: I is gentle, II is deeper, I+II is the wide vintage shimmer." },
    { "MOJO", "The Korvan living harmonic circuit. It adds level-matched asymmetric colour after the voices meet, and breathes a little harder as the performance grows denser. Zero is clean; the carved medallion glows with the circuit's real heat." },
    { "OUT", "Master level into a gentle analog-style ceiling." },
} };

BridgeInfoPanel::BridgeInfoPanel()
{
    setMouseCursor (juce::MouseCursor::PointingHandCursor);
    // keyPressed relies on this: the panel adds no child that could pass keys up to it, so it
    // hears them only while it has the focus itself.
    setWantsKeyboardFocus (true);
    setTitle ("What is THE BRIDGE?");
    // Painted text is only pixels to a screen reader, so the whole table is repeated here as one
    // string.
    juce::String description;
    for (const auto& entry : entries)
        description << entry.heading << ": " << entry.text << "\n";
    setDescription (description);
}

void BridgeInfoPanel::mouseDown (const juce::MouseEvent&)
{
    setVisible (false);
}

bool BridgeInfoPanel::keyPressed (const juce::KeyPress& key)
{
    // Comparing with a bare key code matches only when no modifier is held, so Ctrl+Space, say,
    // falls through.
    if (key == juce::KeyPress::escapeKey || key == juce::KeyPress::returnKey || key == juce::KeyPress::spaceKey)
    {
        setVisible (false);
        return true;
    }
    // Not consumed, so the key goes on to the parent components.
    return false;
}

void BridgeInfoPanel::paint (juce::Graphics& g)
{
    using namespace korvan;
    const float W = (float) getWidth(), H = (float) getHeight();

    g.fillAll (juce::Colours::black.withAlpha ((juce::uint8) 0xb8));

    const juce::Rectangle<float> card (0.14f * W, 0.075f * H, 0.72f * W, 0.82f * H);
    g.setColour (juce::Colour (0xf5121212));
    g.fillRoundedRectangle (card, 12.0f);
    g.setColour (withAlphaByte (gold, 0x99));
    g.drawRoundedRectangle (card, 12.0f, 1.4f);

    const float x = 0.17f * W;
    const float cw = juce::jmax (0.72f * W - 0.06f * W, 0.0f);
    // With H = 1000 the text starts at y = 103 and has 764 px to fill.
    float y = 0.075f * H + 0.028f * H;
    float room = juce::jmax (0.82f * H - 0.056f * H, 0.0f);

    // Hands out the next strip and moves y and room along, so the order of calls is the layout.
    // Once room reaches 0, further boxes have no height.
    auto nextBox = [&] (float height)
    {
        const float b = juce::jmin (room, height);
        const juce::Rectangle<float> box (x, y, cw, b);
        y += b;
        room -= b;
        return box;
    };

    g.setColour (gold);
    g.setFont (labelFont (0.034f * H));
    g.drawText ("THE BRIDGE", nextBox (0.05f * H), juce::Justification::centred, false);

    g.setColour (withAlphaByte (textDim, 0xbf));
    g.setFont (labelFont (0.016f * H));
    g.drawText ("WHERE THIS CENTURY MEETS THE LAST", nextBox (0.035f * H), juce::Justification::centred, false);

    // The returned box is dropped on purpose: the call only leaves a gap.
    nextBox (0.015f * H);

    for (const auto& entry : entries)
    {
        g.setColour (amber);
        g.setFont (labelFont (0.02f * H));
        g.drawText (entry.heading, nextBox (0.03f * H), juce::Justification::centredLeft, false);

        juce::AttributedString text;
        text.setJustification (juce::Justification::topLeft);
        text.setWordWrap (juce::AttributedString::byWord);
        text.append (entry.text, juce::Font (0.0195f * H), juce::Colours::white.withAlpha ((juce::uint8) 0x9e));

        juce::TextLayout layout;
        layout.createLayout (text, cw);
        // The wrapped height is known only after createLayout has run at width cw, and it decides
        // where the next heading goes.
        layout.draw (g, nextBox (layout.getHeight() + 0.012f * H));
    }

    g.setColour (withAlphaByte (textDim, 0x80));
    g.setFont (labelFont (0.015f * H));
    g.drawText ("CLICK ANYWHERE TO CLOSE", juce::Rectangle<float> (0.14f * W, 0.075f * H, 0.72f * W, juce::jmax (0.82f * H - 0.012f * H, 0.0f)),
                juce::Justification::centredBottom, false);
}
} // namespace glimmra
