/*
 * Paints two icon buttons from paths computed out of their bounds, so they scale without image
 * files. The history button only draws; what a click does is left to whoever owns it. The lock
 * button keeps its state in the framework's toggle state, which both its painting and its texts
 * read, so there is no second flag to keep in step. Its texts are rebuilt when that state or the
 * section title changes.
 */
#include "editor/EditButtons.h"

#include "editor/KorvanLookAndFeel.h"

namespace glimmra
{
HistoryButton::HistoryButton (const juce::String& name, bool pointsForward)
    : juce::Button (name), forward (pointsForward)
{
    setTitle (name);
}

void HistoryButton::paintButton (juce::Graphics& g, bool highlighted, bool down)
{
    using namespace korvan;
    getLookAndFeel().drawButtonBackground (g, *this, {}, highlighted, down);

    // Keyboard focus lights the arrow just as hovering does, so it can be found without a mouse. A
    // disabled button never lights.
    const bool lit = isEnabled() && (highlighted || down || hasKeyboardFocus (false));
    const auto colour = ! isEnabled() ? withAlphaByte (textDim, 0x59) : (lit ? gold : textDim);

    // A half turn over the top with the arrowhead at the end it turns to: down on the left for
    // undo, mirrored for redo.
    const auto box = getLocalBounds().toFloat();
    // Sizes follow the height alone: at 30 px the radius is 7.2 and the centre sits 2.4 px below
    // the middle.
    const float r = 0.24f * box.getHeight();
    const auto centre = box.getCentre().translated (0.0f, 0.08f * box.getHeight());
    const float direction = forward ? 1.0f : -1.0f;
    // Angles run clockwise from twelve o'clock. 1.75 rad is about 100 degrees, so the arc covers
    // some 200 and ends just below its centre. Undo runs from +1.75 to -1.75, ending on the left;
    // redo is the reverse.
    const float startAngle = -direction * 1.75f, endAngle = direction * 1.75f;

    juce::Path arc;
    arc.addCentredArc (centre.x, centre.y, r, r, 0.0f, startAngle, endAngle, true);
    const juce::PathStrokeType stroke (1.5f, juce::PathStrokeType::curved, juce::PathStrokeType::rounded);
    g.setColour (colour);
    g.strokePath (arc, stroke);

    // The arc's end point: sine for x and minus cosine for y, because angles start at the top and
    // y grows downwards.
    const juce::Point<float> tip (centre.x + r * std::sin (endAngle), centre.y - r * std::cos (endAngle));
    const float k = 0.55f * r;
    juce::Path head;
    head.startNewSubPath (tip.translated (-k, -k));
    head.lineTo (tip);
    head.lineTo (tip.translated (k, -k));
    g.strokePath (head, stroke);
}

//==============================================================================
SectionLockButton::SectionLockButton() : juce::Button ("Lock")
{
    setClickingTogglesState (true);
    setMouseCursor (juce::MouseCursor::PointingHandCursor);
    // This also fires on hover and press, not just on a toggle, which is why updateTexts checks
    // for a real change first.
    onStateChange = [this] { updateTexts(); };
    updateTexts();
}

void SectionLockButton::setSectionTitle (const juce::String& title)
{
    sectionTitle = title;
    updateTexts();
}

void SectionLockButton::updateTexts()
{
    const auto locked = getToggleState();
    const auto tip = "Lock " + sectionTitle + " against RND"
                     + juce::String (locked ? " (locked: RND leaves this section as it is)" : "");

    // The tooltip contains both the section title and the lock state, so if it is unchanged the
    // other two texts are current as well.
    if (getTooltip() != tip)
    {
        setTooltip (tip);
        setTitle ("Lock " + sectionTitle);
        setDescription (tip);
    }
}

juce::Path SectionLockButton::padlock (juce::Rectangle<float> box, bool closed)
{
    // A body in the lower part and a shackle over it; opened, the shackle lifts and swings free on
    // its right side.
    const float w = box.getWidth(), h = box.getHeight();
    // In an 80 x 100 box at the origin the body spans x 9.6 to 70.4 and y 46 to 96, and the
    // shackle is 40 wide from x = 20.
    const juce::Rectangle<float> body (box.getX() + 0.12f * w, box.getY() + 0.46f * h, 0.76f * w, 0.5f * h);
    const float shackleW = 0.5f * w;
    const float left = body.getCentreX() - 0.5f * shackleW;
    // In that box the shackle's top is at y = 6 when closed and at -10 when open, above the box
    // itself.
    const float lift = closed ? 0.0f : 0.16f * h;
    const float top = box.getY() + 0.06f * h - lift;
    const float bottom = body.getY();

    juce::Path p;
    p.addRoundedRectangle (body, 0.12f * w);
    p.startNewSubPath (left, closed ? bottom : bottom - 0.1f * h);
    p.lineTo (left, top + 0.5f * shackleW);
    // From nine o'clock over the top to three. The final false continues the line just drawn,
    // which ends exactly where the arc begins.
    p.addCentredArc (left + 0.5f * shackleW, top + 0.5f * shackleW, 0.5f * shackleW, 0.5f * shackleW, 0.0f,
                     -juce::MathConstants<float>::halfPi, juce::MathConstants<float>::halfPi, false);
    p.lineTo (left + shackleW, closed ? bottom : top + 0.62f * shackleW);
    return p;
}

void SectionLockButton::paintButton (juce::Graphics& g, bool highlighted, bool down)
{
    using namespace korvan;
    const bool locked = getToggleState();
    const bool lit = highlighted || down || hasKeyboardFocus (false);
    const auto bounds = getLocalBounds().toFloat();
    // The shorter side decides, so the lock keeps its shape in an oblong button: 30 x 24 gives a
    // side of about 20.6.
    const float side = juce::jmin (bounds.getWidth(), bounds.getHeight()) * 0.86f;
    const auto box = juce::Rectangle<float> (side * 0.8f, side).withCentre (bounds.getCentre());

    // A locked padlock stays full amber; hovering or focus changes only the unlocked one.
    const auto colour = locked ? amber : withAlphaByte (textDim, lit ? 0xcc : 0x59);
    const auto path = padlock (box, locked);

    // Drawn before the outline so that the glow lies behind it.
    if (locked)
    {
        g.setColour (withAlphaByte (amber, 0x2e));
        g.fillEllipse (bounds.reduced (0.5f));
    }

    g.setColour (colour);
    g.strokePath (path, juce::PathStrokeType (juce::jmax (1.0f, 0.09f * side), juce::PathStrokeType::curved,
                                              juce::PathStrokeType::rounded));

    if (locked)
    {
        // The keyhole.
        const auto hole = box.getCentre().translated (0.0f, 0.2f * box.getHeight());
        // Still in the outline's amber, centred at 0.7 of the box height, within the body.
        g.fillEllipse (juce::Rectangle<float> (0.14f * side, 0.14f * side).withCentre (hole));
    }
}
} // namespace glimmra
