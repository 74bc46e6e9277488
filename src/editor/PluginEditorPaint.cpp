// The main panel: background picture, spectrum arcs, section panels, the marks around the stepped
// knobs and the mojo medallion. Everything but the medallion depends only on the window size, so
// it is rendered once per size into an image and the window's paint just copies it.

#include "editor/PluginEditor.h"
#include "params/ParameterTable.h"

#include <cmath>

namespace glimmra
{
namespace
{
using korvan::withAlphaByte;

// Ordered from the innermost arc outwards: paintStaticLayer uses the index both to pick the colour
// and to widen the radius. The alpha bytes given here are replaced when the arcs are drawn.
const std::array<juce::uint32, 7> spectrum { 0xffb03a3a, 0xffb0703a, 0xffb0a03a, 0xff5a9a4a,
                                             0xff3a7a9a, 0xff4a5aa0, 0xff7a4aa0 };

/** A framed panel's place as fractions of the window; its title is its section's (kSections). */
struct Panel
{
    // x and w are fractions of the window's width, y and h of its height. titleShift is a fraction
    // of the width too and moves the title sideways, so -0.13 in a window 1000 wide puts it 130 to
    // the left of the panel's centre.
    float x, y, w, h, titleShift;
};

/** The framed panels in section order, oscillators .. bridge. */
const std::array<Panel, kNumPanelSections> kPanels { {
    { 0.03f, 0.135f, 0.575f, 0.26f, -0.13f },
    { 0.62f, 0.135f, 0.35f, 0.26f, 0.0f },
    { 0.03f, 0.415f, 0.29f, 0.195f, 0.0f },
    { 0.335f, 0.415f, 0.29f, 0.195f, 0.0f },
    { 0.64f, 0.415f, 0.33f, 0.195f, 0.0f },
    { 0.03f, 0.632f, 0.622f, 0.15f, -0.24f },
    { 0.658f, 0.632f, 0.312f, 0.15f, 0.0f },
    { 0.03f, 0.804f, 0.94f, 0.165f, 0.0f },
} };

// The check compares counts only. The order has to be kept by hand, because one index picks the
// frame here and the title in kSections.
static_assert (kPanels.size() == (size_t) RandomLocks::numSections, "one RND lock per panel section, in the same order");

const char* titleOf (size_t panel) { return kSections[panel].title; }

const Panel& bridgePanel() { return kPanels[(size_t) Section::bridge]; }

// Works in window coordinates, with W and H the window's size. sectionTitleArea repeats the
// title's geometry and font, so a change to either has to be made in both.
void paintPanel (juce::Graphics& g, size_t index, float W, float H)
{
    const auto& panel = kPanels[index];
    const juce::Rectangle<float> box (panel.x * W, panel.y * H, panel.w * W, panel.h * H);
    g.setColour (juce::Colours::white.withAlpha ((juce::uint8) 0x06));
    g.fillRoundedRectangle (box, 8.0f);
    g.setColour (withAlphaByte (korvan::amberDim, 0x59));
    g.drawRoundedRectangle (box, 8.0f, 1.0f);

    g.setColour (withAlphaByte (korvan::textDim, 0x99));
    g.setFont (korvan::labelFont (0.017f * H));
    // The strip is as wide as the panel and is shifted as a whole, so the title is centred on the
    // panel's centre plus the shift. For panel 0 in a window 1000 wide that is 317.5 - 130 =
    // 187.5.
    g.drawText (titleOf (index), juce::Rectangle<float> (box.getX() + panel.titleShift * W, box.getY() + 3.0f, box.getWidth(), juce::jmax (0.028f * H, 0.0f)),
                juce::Justification::centred, false);
}

/** Five points around a knob's slider: on its snap fractions when it has five, else quarters. */
std::array<juce::Point<float>, 5> knobPoints (const SnapSlider& slider, float radiusFactor)
{
    // The bounds are in the coordinates of the slider's parent, and so are the points returned.
    const auto bounds = slider.getBounds().toFloat();
    // The shorter side sets the radius. A factor above 0.5 puts the points outside a square
    // slider: with a side of 100 and 0.72 they lie 72 from the centre, while the edge is at 50.
    const float r = radiusFactor * juce::jmin (bounds.getWidth(), bounds.getHeight());
    const auto rotary = slider.getRotaryParameters();
    const bool snaps = slider.snapPoints.size() == 5;

    std::array<juce::Point<float>, 5> points;
    for (size_t k = 0; k < 5; ++k)
    {
        const float q = snaps ? (float) slider.snapPoints[(int) k] : 0.25f * (float) k;
        const float a = rotary.startAngleRadians + q * (rotary.endAngleRadians - rotary.startAngleRadians);
        // Rotary angles run clockwise from twelve o'clock, hence sine for x and minus cosine for
        // y, which grows downwards. Angle 0 gives the point straight above the centre.
        points[k] = { bounds.getCentreX() + r * std::sin (a), bounds.getCentreY() - r * std::cos (a) };
    }
    return points;
}

// Builds one cycle around the origin, s being half its nominal width, so the caller only has to
// translate it to a knob point. The paths stay open because they are stroked, not filled.
juce::Path waveformIcon (size_t k, float s)
{
    juce::Path p;
    switch (k)
    {
        case 0: // sine
            p.startNewSubPath (-s, 0.0f);
            // With both control points at 1.7 s the curve peaks at three quarters of that, about
            // 1.28 s, so the sine stands taller than the other shapes, which reach 0.8 s.
            p.cubicTo (-0.5f * s, -1.7f * s, -0.1f * s, -1.7f * s, 0.0f, 0.0f);
            p.cubicTo (0.1f * s, 1.7f * s, 0.5f * s, 1.7f * s, s, 0.0f);
            break;
        case 1: // triangle
            p.startNewSubPath (-s, 0.8f * s);
            p.lineTo (0.0f, -0.8f * s);
            p.lineTo (s, 0.8f * s);
            break;
        case 2: // saw
            p.startNewSubPath (-s, 0.8f * s);
            p.lineTo (0.6f * s, -0.8f * s);
            p.lineTo (0.6f * s, 0.8f * s);
            break;
        case 3: // square
            p.startNewSubPath (-s, 0.8f * s);
            p.lineTo (-s, -0.8f * s);
            p.lineTo (0.0f, -0.8f * s);
            p.lineTo (0.0f, 0.8f * s);
            p.lineTo (s, 0.8f * s);
            break;
        // High for 0.55 s of the 2 s width, about 28 percent, where the square above is high for
        // half.
        default: // narrow pulse
            p.startNewSubPath (-s, 0.8f * s);
            p.lineTo (-s, -0.8f * s);
            p.lineTo (-0.45f * s, -0.8f * s);
            p.lineTo (-0.45f * s, 0.8f * s);
            p.lineTo (s, 0.8f * s);
            break;
    }
    return p;
}

juce::uint8 alphaOf (float fraction)
{
    // The limit comes before the cast, since a value over 255 would wrap round in a uint8. For
    // example 0.24 gives 61.2, so 61.
    return (juce::uint8) juce::roundToInt (255.0f * juce::jlimit (0.0f, 1.0f, fraction));
}
} // namespace

// Reads five entries of texts without a check, so the array must hold at least that many. Each
// text is centred on its point in a box of boxW by boxH.
void KorvanGlimmraAudioProcessorEditor::paintKnobLabels (juce::Graphics& g, const Knob& knob, const char* const* texts,
                                                         float fontHeight, float boxW, float boxH)
{
    g.setColour (withAlphaByte (korvan::textDim, 0xd9));
    g.setFont (korvan::labelFont (fontHeight));
    const auto points = knobPoints (knob.slider, 0.72f);
    for (size_t k = 0; k < 5; ++k)
        g.drawText (texts[k], juce::Rectangle<float> (boxW, boxH).withCentre (points[k]), juce::Justification::centred, false);
}

juce::Rectangle<int> KorvanGlimmraAudioProcessorEditor::sectionTitleArea (int section) const
{
    if (! juce::isPositiveAndBelow (section, (int) kPanels.size()))
        return {};

    // The title's own text, as paintPanel centres it in its strip.
    const float W = (float) getWidth(), H = (float) getHeight();
    const auto& panel = kPanels[(size_t) section];
    // The same strip as in paintPanel, so that the area returned lies over the title as drawn.
    const juce::Rectangle<float> strip (panel.x * W + panel.titleShift * W, panel.y * H + 3.0f, panel.w * W, 0.028f * H);
    const float textWidth = korvan::labelFont (0.017f * H).getStringWidthFloat (titleOf ((size_t) section));
    // The 6 extra pixels leave 3 on either side of the text.
    return juce::Rectangle<float> (textWidth + 6.0f, strip.getHeight()).withCentre (strip.getCentre()).toNearestInt();
}

// Draws in window coordinates and leaves any scaling to the transform of the Graphics passed in.
// It reads the knobs' bounds, so they must be laid out before this runs.
void KorvanGlimmraAudioProcessorEditor::paintStaticLayer (juce::Graphics& g)
{
    const float W = (float) getWidth(), H = (float) getHeight();

    // Each axis has its own scale, so the picture fills the window exactly and is stretched when
    // the proportions differ.
    if (background.isValid())
        g.drawImageTransformed (background, juce::AffineTransform::scale (W / (float) background.getWidth(),
                                                                          H / (float) background.getHeight()));
    else
    {
        g.setGradientFill (juce::ColourGradient (juce::Colour (0xff100e0b), 0.0f, 0.0f, juce::Colour (0xff070606), 0.0f, H, false));
        g.fillAll();
    }

    const juce::PathStrokeType arcStroke (juce::jmax (0.004f * H, 1.0f), juce::PathStrokeType::mitered, juce::PathStrokeType::butt);
    for (size_t i = 0; i < spectrum.size(); ++i)
    {
        // The horizontal radii run from 0.3 W to 0.372 W in seven steps; the vertical radius is 55
        // percent of each.
        const float rx = (0.3f + 0.012f * (float) i) * W;
        juce::Path arc;
        // The angles are -112.5 and -67.5 degrees clockwise from the top: a 45 degree piece
        // centred on nine o'clock.
        arc.addCentredArc (0.5f * W, 0.3f * H, rx, 0.55f * rx, 0.0f, -1.9634955f, -1.1780972f, true);
        g.setColour (juce::Colour (spectrum[i]).withAlpha ((juce::uint8) 0x12));
        g.strokePath (arc, arcStroke);
    }

    // Panel 0 goes first because the marks below lie on it; its fill and frame would otherwise be
    // drawn over them.
    paintPanel (g, 0, W, H);

    g.setColour (withAlphaByte (korvan::textDim, 0xd9));
    const juce::PathStrokeType iconStroke (1.1f, juce::PathStrokeType::mitered, juce::PathStrokeType::butt);
    for (auto* id : { ids::o1shape, ids::o2shape })
        if (auto* knob = findKnob (id))
        {
            const auto points = knobPoints (knob->slider, 0.68f);
            // In a window 600 high s is 3.12, which makes an icon about 6 pixels wide.
            for (size_t k = 0; k < 5; ++k)
                g.strokePath (waveformIcon (k, 0.0052f * H), iconStroke,
                              juce::AffineTransform::translation (points[k].x, points[k].y));
        }

    // The range knobs' marks are their choices' labels: 32' .. 2'.
    for (auto range : { Param::o1oct, Param::o2oct })
        if (auto* knob = findKnob (idOf (range)))
            paintKnobLabels (g, *knob, infoOf (range).choices.items, 0.0135f * H, 0.028f * W, 0.018f * H);

    g.setColour (withAlphaByte (korvan::gold, 0x8c));
    g.setFont (korvan::labelFont (0.016f * H));
    g.drawText ("UNISON", juce::Rectangle<float> (0.478f * W, 0.15f * H, 0.125f * W, 0.016f * H), juce::Justification::centred, false);

    for (size_t i = 1; i < kPanels.size(); ++i)
        paintPanel (g, i, W, H);

    // The arpeggiator's mode marks sit in THE SKALD panel, clear of the medallion, so drawing them
    // before the medallion changes nothing on screen.
    static const char* const modes[] = { "UP", "DN", "UD", "RN", "OV" };
    if (auto* knob = findKnob (ids::arpmode))
        paintKnobLabels (g, *knob, modes, 0.0125f * H, 0.024f * W, 0.017f * H);
}

// Renders at physical resolution: a window of 1000 by 600 at scale 1.5 gives an image of 1500 by
// 900.
void KorvanGlimmraAudioProcessorEditor::renderStaticLayer (float scale)
{
    const int w = juce::roundToInt ((float) getWidth() * scale), h = juce::roundToInt ((float) getHeight() * scale);
    // The image is opaque and not cleared (false), so the first thing paintStaticLayer draws has
    // to cover all of it. A window without size still gets an image of one pixel.
    staticLayer = juce::Image (juce::Image::RGB, juce::jmax (w, 1), juce::jmax (h, 1), false);
    juce::Graphics g (staticLayer);
    g.addTransform (juce::AffineTransform::scale (scale));
    paintStaticLayer (g);
    staticLayerScale = scale;
}

void KorvanGlimmraAudioProcessorEditor::paint (juce::Graphics& g)
{
    const float scale = juce::jmax (1.0f, g.getInternalContext().getPhysicalPixelScaleFactor());

    // Validity and scale are all that is compared. A new window size or knob layout shows only
    // after staticLayer has been invalidated. The exact comparison of floats works because the
    // stored value is the one the image was rendered with.
    if (! staticLayer.isValid() || staticLayerScale != scale)
        renderStaticLayer (scale);

    // The inverse scale brings the image back to window coordinates, so at scale 2 one image pixel
    // lands on one physical pixel.
    g.drawImageTransformed (staticLayer, juce::AffineTransform::scale (1.0f / scale));
    paintMedallion (g);
}

// Turns the two levels into drawing values. Mojo 0.5 and heat 0.2 give a rim alpha of 0.19 (48), a
// glow alpha of 0.16 (41) and an opacity of 0.434. Mojo is not limited here; alphaOf limits the
// rim and paintMedallion the opacity.
KorvanGlimmraAudioProcessorEditor::MedallionLook KorvanGlimmraAudioProcessorEditor::medallionLook (float mojo, float heat) noexcept
{
    heat = juce::jlimit (0.0f, 1.0f, heat); // a negative heat counts as none
    return { alphaOf (0.14f + 0.1f * mojo), heat > 0.005f, alphaOf (0.1f + 0.3f * heat), 0.15f + 0.48f * mojo + 0.22f * heat };
}

void KorvanGlimmraAudioProcessorEditor::paintMedallion (juce::Graphics& g)
{
    const auto area = medallionArea;
    if (! medallion.isValid() || area.getWidth() <= 0.0f || area.getHeight() <= 0.0f)
        return;

    const float W = (float) getWidth(), H = (float) getHeight();
    const float x = area.getX(), y = area.getY(), w = area.getWidth(), h = area.getHeight();
    const float cx = area.getCentreX(), cy = area.getCentreY();
    auto* mojoKnob = findKnob (ids::mojo);
    const float m = mojoKnob != nullptr ? (float) mojoKnob->slider.getValue() : 0.0f;
    const auto look = medallionLook (m, processor.getMeters().heat());

    // Puts the caller's clip back on return, including the narrower one set next.
    juce::Graphics::ScopedSaveState outer (g);
    const auto& panel = bridgePanel();
    // Keeps a medallion larger than its panel from running over the panel's frame.
    g.reduceClipRegion (juce::Rectangle<float> (panel.x * W + 0.003f * W, panel.y * H + 0.003f * H,
                                                panel.w * W - 0.006f * W, panel.h * H - 0.006f * H).toNearestInt());

    g.setGradientFill (juce::ColourGradient (juce::Colour (0xe0050404), cx, cy, juce::Colour (0x7521150f), cx + 0.52f * w, cy, true));
    g.fillEllipse (area);

    g.setColour (korvan::gold.withAlpha (look.rimAlpha));
    g.drawEllipse (x + 0.75f, y + 0.75f, juce::jmax (w - 1.5f, 0.0f), juce::jmax (h - 1.5f, 0.0f), 1.0f);

    if (look.glows)
    {
        const juce::Colour glow (0xffff6a3c);
        // The glow fades to its own colour at zero alpha, so the hue stays the same out to the
        // edge.
        g.setGradientFill (juce::ColourGradient (glow.withAlpha (look.glowAlpha), cx, cy,
                                                 glow.withAlpha ((juce::uint8) 0), cx + 0.5f * w, cy, true));
        g.fillEllipse (x + 1.0f, y + 1.0f, juce::jmax (w - 2.0f, 0.0f), juce::jmax (h - 2.0f, 0.0f));
    }

    juce::Graphics::ScopedSaveState inner (g);
    // Both margins are taken from the width, so the rim is equally thick at the sides and at the
    // top and bottom.
    const juce::Rectangle<float> inset (x + 0.045f * w, y + 0.045f * w, juce::jmax (w - 0.09f * w, 0.0f), juce::jmax (h - 0.09f * w, 0.0f));
    juce::Path clip;
    clip.addEllipse (inset);
    g.reduceClipRegion (clip);
    // Image drawing uses the current opacity, so it is set after the fills above, which bring
    // their own colours.
    g.setOpacity (juce::jlimit (0.0f, 1.0f, look.opacity));

    // The picture is scaled to cover the inset once per size and physical scale, not per frame.
    const float scale = juce::jmax (1.0f, g.getInternalContext().getPhysicalPixelScaleFactor());
    // The larger ratio makes the picture cover the inset, and the ellipse cuts off the rest. An
    // inset of 182 by 182 and a picture of 400 by 300 give 0.607, so at scale 2 the copy is 485 by
    // 364 pixels.
    const float cover = juce::jmax (inset.getWidth() / (float) medallion.getWidth(), inset.getHeight() / (float) medallion.getHeight());
    const int pw = juce::jmax (1, juce::roundToInt ((float) medallion.getWidth() * cover * scale));
    const int ph = juce::jmax (1, juce::roundToInt ((float) medallion.getHeight() * cover * scale));
    if (medallionPicture.getWidth() != pw || medallionPicture.getHeight() != ph)
        medallionPicture = medallion.rescaled (pw, ph, juce::Graphics::highResamplingQuality);

    // The size is taken back from the rounded pixel counts, so the copy is drawn pixel for pixel
    // and still centred.
    const float drawW = (float) pw / scale, drawH = (float) ph / scale;
    g.drawImageTransformed (medallionPicture, juce::AffineTransform::scale (1.0f / scale)
                                                  .translated (inset.getCentreX() - 0.5f * drawW, inset.getCentreY() - 0.5f * drawH));
}
} // namespace glimmra
