/*
 * Renders the panel background into a single opaque image. The steel is computed pixel by pixel
 * from noise and light, then vector shapes go on top in back-to-front order: frame, four corner
 * screws, plaque with its lettering. Nothing is kept between calls; the helpers share only the
 * copper colours and the image or graphics context handed to them. The plaque and its rails are
 * placed as fractions of the image size, while strokes, screws, caps and rivets have fixed pixel
 * sizes, so a different resolution changes their proportions.
 */
#include "Painters.h"
#include "Noise.h"

#include <cmath>

namespace glimmra
{
namespace
{
const juce::Colour copperLight { 0xffe0a06a }, copperMid { 0xffb06a38 }, copperDark { 0xff6a3618 };

/** The dark panel itself: brushed steel, warm light falling from the top edge, darker corners. */
void paintMetal (juce::Image& image)
{
    const int w = image.getWidth(), h = image.getHeight();
    // Both grain buffers are read below at y * w + x, so they must be row-major and hold w * h
    // values.
    const auto fine = paint::brushedGrain (w, h, 40, 11);
    const auto coarse = paint::brushedGrain (w, h, 220, 23);

    juce::Image::BitmapData pixels (image, juce::Image::BitmapData::writeOnly);

    for (int y = 0; y < h; ++y)
    {
        const float fy = (float) y / (float) h;
        for (int x = 0; x < w; ++x)
        {
            const float fx = (float) x / (float) w;
            const size_t i = (size_t) y * (size_t) w + (size_t) x;

            // Warm light pooling from the top edge, widest in the middle.
            const float dx = (fx - 0.5f) / 0.62f;
            // Light is 1 at the top centre. At the left edge dx is about -0.81, which leaves 0.35
            // of it; a fifth of the way down the exponential has dropped it to about 0.37.
            const float light = std::exp (-fy / 0.2f) * juce::jmax (0.0f, 1.0f - dx * dx);
            const float mottle = paint::fractalNoise (fx * 7.0f, fy * 5.0f, 5, 4);

            float level = 0.052f + 0.018f * (mottle - 0.5f);
            // Fine grain is weighted by the light, from 0.0075 in the dark up to 0.0275 under full
            // light, so the brushing shows most where the glow falls.
            level += (0.0075f + 0.02f * light) * fine[i] + 0.004f * coarse[i];

            // Vignette: the panel falls off toward its edges and most toward the bottom corners.
            const float vx = (fx - 0.5f) * 2.0f, vy = (fy - 0.42f) * 2.0f;
            // Brightest at 42% of the height. A bottom corner has vx = 1 and vy = 1.16, giving
            // about 0.40, against about 0.58 in a top corner.
            const float vignette = juce::jlimit (0.0f, 1.0f, 1.0f - 0.28f * (vx * vx * 0.8f + vy * vy));
            level *= vignette;

            // The glow is added after the vignette has scaled the level, so the corners don't dim
            // it. Red gets the most and blue the least, which makes it warm.
            const float r = level * 1.04f + 0.16f * light;
            const float g = level * 0.97f + 0.095f * light;
            const float b = level * 0.88f + 0.045f * light;
            pixels.setPixelColour (x, y, juce::Colour::fromFloatRGBA (juce::jlimit (0.0f, 1.0f, r), juce::jlimit (0.0f, 1.0f, g),
                                                                      juce::jlimit (0.0f, 1.0f, b), 1.0f));
        }
    }
}

// Runs vertically only: both x values are 0, so just the top and bottom of the area matter.
juce::ColourGradient copperGradient (juce::Rectangle<float> area)
{
    juce::ColourGradient gradient (copperLight, 0.0f, area.getY(), copperDark, 0.0f, area.getBottom(), false);
    gradient.addColour (0.45, copperMid);
    return gradient;
}

void paintFrame (juce::Graphics& g, float w, float h)
{
    const auto frame = juce::Rectangle<float> (w, h).reduced (15.0f);
    g.setColour (juce::Colours::black.withAlpha (0.55f));
    g.drawRoundedRectangle (frame.translated (0.0f, 1.5f), 14.0f, 3.0f);
    // Spans the whole image height rather than the frame's, so the top stroke starts slightly past
    // the lightest copper.
    g.setGradientFill (copperGradient ({ 0.0f, 0.0f, w, h }));
    g.drawRoundedRectangle (frame, 14.0f, 2.4f);
    g.setColour (juce::Colour (0x40ffd9a8));
    // Strokes are centred on their path: the copper reaches 1.2 px inward, and this 0.8 px line
    // covers 1.2 to 2.0 px, so it sits right against the inner edge.
    g.drawRoundedRectangle (frame.reduced (1.6f), 12.5f, 0.8f);
}

void paintScrew (juce::Graphics& g, juce::Point<float> c, float radius, float slotAngle)
{
    for (int i = 4; i >= 1; --i) // soft drop shadow
    {
        // The discs overlap, so opacity builds toward the middle: one layer at the rim, four at
        // the centre, about 0.40 in total.
        g.setColour (juce::Colours::black.withAlpha (0.12f));
        g.fillEllipse (juce::Rectangle<float> (2.0f * (radius + (float) i), 2.0f * (radius + (float) i)).withCentre (c.translated (1.0f, 2.5f)));
    }

    const auto head = juce::Rectangle<float> (2.0f * radius, 2.0f * radius).withCentre (c);
    // Radial: the first point is the highlight, up and left of centre, and the distance to the
    // second, about 1.79 radii, sets the reach. The far side of the head lies 1.71 radii away, so
    // it comes out almost fully dark.
    g.setGradientFill (juce::ColourGradient (juce::Colour (0xff9a928a), c.x - 0.45f * radius, c.y - 0.55f * radius,
                                             juce::Colour (0xff1e1c1a), c.x + 0.6f * radius, c.y + 0.9f * radius, true));
    g.fillEllipse (head);
    g.setColour (juce::Colour (0xff0c0b0a));
    g.drawEllipse (head, 1.2f);
    g.setColour (juce::Colour (0x30ffffff));
    g.drawEllipse (head.reduced (1.5f), 0.8f);

    juce::Path slot;
    slot.addRoundedRectangle (-0.78f * radius, -0.13f * radius, 1.56f * radius, 0.26f * radius, 0.1f * radius);
    // The slot is built around the origin, so it must be rotated (in radians) before it is moved
    // to c; the other order would swing it around the image corner.
    const auto place = juce::AffineTransform::rotation (slotAngle).translated (c.x, c.y);
    g.setColour (juce::Colour (0x50ffffff));
    // Shifted after the rotation, so the light edge falls below the slot at any angle.
    g.fillPath (slot, place.translated (0.0f, 0.9f));
    g.setColour (juce::Colour (0xff080706));
    g.fillPath (slot, place);
}

void paintPlaque (juce::Graphics& g, float w, float h)
{
    // Centred horizontally, from 0.425 to 0.575 of the width. The rails fill 0.404 to 0.425 and
    // 0.575 to 0.596, and are drawn first so that the plaque's shadow falls across their inner
    // ends.
    const juce::Rectangle<float> plaque (0.425f * w, 0.024f * h, 0.15f * w, 0.082f * h);
    const float corner = 0.12f * plaque.getHeight();

    // Rails: short copper bars that hold the plaque, with round end caps.
    for (float side : { -1.0f, 1.0f })
    {
        const float x0 = side < 0 ? 0.404f * w : plaque.getRight();
        const float x1 = side < 0 ? plaque.getX() : 0.596f * w;
        const juce::Rectangle<float> rail (x0, plaque.getCentreY() - 3.5f, x1 - x0, 7.0f);
        g.setColour (juce::Colours::black.withAlpha (0.5f));
        g.fillRoundedRectangle (rail.translated (0.0f, 2.5f), 3.5f);
        g.setGradientFill (copperGradient (rail));
        g.fillRoundedRectangle (rail, 3.5f);
        // The cap's centre is 5 px in from the rail's outer end and its radius is 6.5 px, so it
        // overhangs that end by 1.5 px.
        const float capX = side < 0 ? rail.getX() + 5.0f : rail.getRight() - 5.0f;
        const auto cap = juce::Rectangle<float> (13.0f, 13.0f).withCentre ({ capX, rail.getCentreY() });
        g.setGradientFill (juce::ColourGradient (copperLight, cap.getX(), cap.getY(), copperDark, cap.getRight(), cap.getBottom(), false));
        g.fillEllipse (cap);
        g.setColour (juce::Colour (0xff2a140a));
        g.drawEllipse (cap, 1.0f);
    }

    for (int i = 6; i >= 1; --i) // shadow under the plaque
    {
        g.setColour (juce::Colours::black.withAlpha (0.09f));
        g.fillRoundedRectangle (plaque.expanded ((float) i).translated (0.0f, 4.0f), corner + (float) i);
    }

    g.setGradientFill (copperGradient (plaque));
    g.fillRoundedRectangle (plaque, corner);

    // Brushed grain on the copper, kept inside the plaque.
    {
        // Restores the clip when the block ends; otherwise the outer half of the border stroke
        // below would be cut off.
        juce::Graphics::ScopedSaveState save (g);
        juce::Path clip;
        clip.addRoundedRectangle (plaque, corner);
        g.reduceClipRegion (clip);
        for (int row = (int) plaque.getY(); row < (int) plaque.getBottom(); ++row)
        {
            // Hashing the row number gives the same streaks on every run. A value of 0.9, for
            // example, draws a white line at alpha 0.055.
            const float v = paint::hash01 ((std::uint32_t) row * 2654435761U);
            g.setColour ((v > 0.5f ? juce::Colours::white : juce::Colours::black).withAlpha (0.035f + 0.05f * std::abs (v - 0.5f)));
            g.drawHorizontalLine (row, plaque.getX(), plaque.getRight());
        }
        // Light catching the top half.
        g.setGradientFill (juce::ColourGradient (juce::Colour (0x30fff0d8), 0.0f, plaque.getY(), juce::Colour (0x00fff0d8), 0.0f, plaque.getCentreY(), false));
        // Fills the whole plaque, but below its centre the gradient stays at its transparent end,
        // so only the top half brightens.
        g.fillRect (plaque);
    }

    // Bevel: a bright upper lip, a dark lower one, a fine dark border.
    g.setColour (juce::Colour (0x90ffe2b8));
    g.drawRoundedRectangle (plaque.reduced (2.0f).translated (0.0f, -0.5f), corner - 1.0f, 1.0f);
    g.setColour (juce::Colour (0xff2c150a));
    g.drawRoundedRectangle (plaque, corner, 1.6f);

    // Engraved wordmark: dark cut letters with the light catching their lower edge.
    auto engrave = [&g] (const juce::String& text, juce::Font font, juce::Rectangle<float> box)
    {
        g.setFont (font);
        g.setColour (juce::Colour (0x80ffdcae));
        // The light copy goes first, 1.6 px lower; the dark text then covers all but a sliver
        // under each stroke.
        g.drawText (text, box.translated (0.0f, 1.6f), juce::Justification::centred, false);
        g.setColour (juce::Colour (0xff241109));
        g.drawText (text, box, juce::Justification::centred, false);
    };

    const auto wordmark = juce::Font ("P052", 0.5f * plaque.getHeight(), juce::Font::bold).withExtraKerningFactor (0.12f);
    // This box runs from 10% to 64% of the plaque's height and the smaller line's from 62% to 92%.
    // Enlarging either font means moving these trims too.
    engrave ("KORVAN", wordmark, plaque.withTrimmedBottom (0.36f * plaque.getHeight()).withTrimmedTop (0.1f * plaque.getHeight()));

    const auto small = juce::Font ("P052", 0.2f * plaque.getHeight(), juce::Font::bold).withExtraKerningFactor (0.5f);
    engrave ("GLIMMRA", small, plaque.withTrimmedTop (0.62f * plaque.getHeight()).withTrimmedBottom (0.08f * plaque.getHeight()));

    // Two tiny rivets at the plaque's ends.
    for (float x : { plaque.getX() + 0.06f * plaque.getWidth(), plaque.getRight() - 0.06f * plaque.getWidth() })
    {
        const auto rivet = juce::Rectangle<float> (9.0f, 9.0f).withCentre ({ x, plaque.getCentreY() });
        g.setGradientFill (juce::ColourGradient (juce::Colour (0xfff3c89a), rivet.getX(), rivet.getY(), copperDark, rivet.getRight(), rivet.getBottom(), false));
        g.fillEllipse (rivet);
        g.setColour (juce::Colour (0xff2c150a));
        g.drawEllipse (rivet, 0.8f);
    }
}
} // namespace

juce::Image paintBackground (int width, int height)
{
    juce::Image image (juce::Image::RGB, width, height, true);
    // Must come first, since it overwrites every pixel. Its direct pixel access also ends on
    // return, before the Graphics below starts drawing on the same image.
    paintMetal (image);

    juce::Graphics g (image);
    const float w = (float) width, h = (float) height;
    paintFrame (g, w, h);

    const float inset = 36.0f;
    // With a 36 px inset and 13 px radius the heads start 23 px from the edges, inside the frame
    // line at 15 px. Each gets its own slot angle so they don't look stamped.
    paintScrew (g, { inset, inset }, 13.0f, 0.6f);
    paintScrew (g, { w - inset, inset }, 13.0f, -0.3f);
    paintScrew (g, { inset, h - inset }, 13.0f, 1.2f);
    paintScrew (g, { w - inset, h - inset }, 13.0f, 0.1f);

    paintPlaque (g, w, h);
    return image;
}
} // namespace glimmra
