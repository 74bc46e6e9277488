#include "Painters.h"
#include "Noise.h"

#include <cmath>
#include <vector>

namespace glimmra
{
namespace
{
/** A relief under construction: for each pixel the layer of the band on top (its depth in the
    weave), whether the pixel is band or the groove cut around a band, and the band's height. */
struct Relief
{
    int size;
    std::vector<float> level, height;
    std::vector<unsigned char> kind; // 0 field, 1 groove, 2 band

    explicit Relief (int s)
        : size (s), level ((size_t) (s * s), -1.0e9f), height ((size_t) (s * s), 0.0f), kind ((size_t) (s * s), 0) {}

    /** Stamps one point of a band: a groove ring round it, then the rounded band itself. A point
        only cuts into what lies clearly deeper in the weave, so a band never grooves itself. */
    void stamp (float cx, float cy, float halfWidth, float groove, float layer)
    {
        const float outer = halfWidth + groove;
        const int x0 = juce::jmax (0, (int) (cx - outer) - 1), x1 = juce::jmin (size - 1, (int) (cx + outer) + 1);
        const int y0 = juce::jmax (0, (int) (cy - outer) - 1), y1 = juce::jmin (size - 1, (int) (cy + outer) + 1);
        constexpr float tolerance = 0.2f;

        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x)
            {
                const float d = std::hypot ((float) x + 0.5f - cx, (float) y + 0.5f - cy);
                const size_t i = (size_t) y * (size_t) size + (size_t) x;

                if (d <= halfWidth)
                {
                    if (kind[i] != 2 || layer > level[i] - tolerance)
                    {
                        const float profile = std::sqrt (1.0f - (d / halfWidth) * (d / halfWidth));
                        const float h = 0.55f + 0.45f * profile + 0.08f * layer;
                        if (kind[i] != 2 || layer > level[i] + tolerance || h > height[i])
                        {
                            kind[i] = 2;
                            height[i] = h;
                            level[i] = juce::jmax (level[i], layer);
                        }
                    }
                }
                else if (d <= outer && layer > level[i] + tolerance)
                {
                    kind[i] = 1;
                    height[i] = 0.0f;
                    level[i] = layer;
                }
            }
    }
};

/** Cuts a round hole through everything: the eye of a beast. */
void cut (Relief& relief, float cx, float cy, float radius)
{
    for (int y = juce::jmax (0, (int) (cy - radius) - 1); y <= juce::jmin (relief.size - 1, (int) (cy + radius) + 1); ++y)
        for (int x = juce::jmax (0, (int) (cx - radius) - 1); x <= juce::jmin (relief.size - 1, (int) (cx + radius) + 1); ++x)
            if (std::hypot ((float) x + 0.5f - cx, (float) y + 0.5f - cy) <= radius)
            {
                const size_t i = (size_t) y * (size_t) relief.size + (size_t) x;
                relief.kind[i] = 1;
                relief.height[i] = 0.0f;
                relief.level[i] = 1.0e9f;
            }
}

/** A star knot (the torus knot of `turns` turns and `lobes` lobes): its crossings weave over and
    under because the band really passes above and below itself. */
void addStarKnot (Relief& relief, float centre, float radius, int turns, int lobes, float inner, float halfWidth, float groove, float turn)
{
    // The band is a serpent: its head, a swelling of the band with a cut eye, bites its tail.
    const float twoPi = juce::MathConstants<float>::twoPi;
    const float gap = 0.035f, headLength = 0.16f;
    auto point = [&] (float t)
    {
        const float r = radius * (inner + (1.0f - inner) * 0.5f * (1.0f + std::cos ((float) lobes * t)));
        const float a = (float) turns * t + turn;
        return juce::Point<float> (centre + r * std::cos (a), centre + r * std::sin (a));
    };

    const int samples = 20000;
    for (int n = 0; n < samples; ++n)
    {
        const float t = twoPi * (float) n / (float) samples;
        if (t < gap)
            continue;

        const auto p = point (t);
        float width = halfWidth;
        float layer = 1.2f * std::sin ((float) lobes * t);

        if (t < gap + headLength) // the head: blunt snout, broad skull, narrowing neck
        {
            const float u = (t - gap) / headLength;
            width = halfWidth * (u < 0.55f ? 0.75f + 1.25f * std::sin (juce::MathConstants<float>::pi * 0.5f * u / 0.55f)
                                           : 1.0f + 1.0f * std::cos (juce::MathConstants<float>::pi * 0.5f * (u - 0.55f) / 0.45f));
            layer = 2.5f;
        }
        else if (t > twoPi - 0.25f) // the tail thins toward the jaws
            width = halfWidth * (0.45f + 0.55f * (twoPi - t) / 0.25f);

        relief.stamp (p.x, p.y, width, groove, layer);
    }

    const auto eye = point (gap + 0.3f * headLength);
    const auto ahead = point (gap + 0.32f * headLength);
    const auto side = juce::Point<float> (-(ahead.y - eye.y), ahead.x - eye.x);
    const float len = juce::jmax (1.0e-3f, side.getDistanceFromOrigin());
    cut (relief, eye.x + side.x / len * 0.55f * halfWidth, eye.y + side.y / len * 0.55f * halfWidth, 0.32f * halfWidth);
}

/** A plait of strands running round a ring, each weaving over and under the others. */
void addPlait (Relief& relief, float centre, float middle, float swing, int strands, int waves, float halfWidth, float groove)
{
    const int samples = 30000;
    for (int j = 0; j < strands; ++j)
        for (int n = 0; n < samples; ++n)
        {
            const float t = juce::MathConstants<float>::twoPi * (float) n / (float) samples;
            const float phase = (float) waves * t + juce::MathConstants<float>::twoPi * (float) j / (float) strands;
            const float r = middle + swing * std::sin (phase);
            relief.stamp (centre + r * std::cos (t), centre + r * std::sin (t), halfWidth, groove, 1.2f * std::cos (phase));
        }
}

void addRing (Relief& relief, float centre, float radius, float halfWidth, float groove, float layer)
{
    const int samples = (int) (radius * 8.0f);
    for (int n = 0; n < samples; ++n)
    {
        const float a = juce::MathConstants<float>::twoPi * (float) n / (float) samples;
        relief.stamp (centre + radius * std::cos (a), centre + radius * std::sin (a), halfWidth, groove, layer);
    }
}
} // namespace

juce::Image paintMedallion (int size)
{
    const int scale = 2; // painted at twice the size, then averaged down for clean edges
    const int s = size * scale;
    const float c = 0.5f * (float) s;
    const float R = 0.485f * (float) s;

    Relief relief (s);
    addRing (relief, c, 0.935f * R, 0.045f * R, 0.012f * R, 3.0f);
    addRing (relief, c, 0.80f * R, 0.016f * R, 0.01f * R, 3.0f);

    // A ring of beads between the rims.
    for (int b = 0; b < 44; ++b)
    {
        const float a = juce::MathConstants<float>::twoPi * (float) b / 44.0f;
        relief.stamp (c + 0.865f * R * std::cos (a), c + 0.865f * R * std::sin (a), 0.026f * R, 0.008f * R, 3.0f);
    }

    addRing (relief, c, 0.455f * R, 0.014f * R, 0.01f * R, 3.0f);
    addPlait (relief, c, 0.625f * R, 0.1f * R, 3, 8, 0.036f * R, 0.014f * R);
    addStarKnot (relief, c, 0.41f * R, 2, 5, 0.22f, 0.032f * R, 0.013f * R, -juce::MathConstants<float>::halfPi);
    relief.stamp (c, c, 0.05f * R, 0.012f * R, 3.0f); // a small boss at the centre

    std::vector<juce::Colour> hi ((size_t) (s * s));
    const float lx = -0.45f, ly = -0.62f, lz = 0.64f; // light from the upper left

    for (int y = 0; y < s; ++y)
        for (int x = 0; x < s; ++x)
        {
            const size_t i = (size_t) y * (size_t) s + (size_t) x;
            const float dist = std::hypot ((float) x + 0.5f - c, (float) y + 0.5f - c);

            if (dist > R)
            {
                hi[i] = juce::Colours::black;
                continue;
            }

            auto heightAt = [&relief, s] (int xx, int yy)
            {
                xx = juce::jlimit (0, s - 1, xx);
                yy = juce::jlimit (0, s - 1, yy);
                const size_t j = (size_t) yy * (size_t) s + (size_t) xx;
                return relief.kind[j] == 2 ? relief.height[j] : (relief.kind[j] == 1 ? 0.0f : 0.18f);
            };

            const float strength = 7.0f * (float) s / 1024.0f;
            const float gx = (heightAt (x + 1, y) - heightAt (x - 1, y)) * strength;
            const float gy = (heightAt (x, y + 1) - heightAt (x, y - 1)) * strength;
            const float nlen = std::sqrt (gx * gx + gy * gy + 1.0f);
            const float nx = -gx / nlen, ny = -gy / nlen, nz = 1.0f / nlen;
            const float diffuse = juce::jmax (0.0f, nx * lx + ny * ly + nz * lz);
            const float hz = nz + lz; // Blinn half-vector with the viewer straight above
            const float hx = nx * 0.0f + lx, hy = ly;
            const float hlen = std::sqrt (hx * hx + hy * hy + (lz + 1.0f) * (lz + 1.0f));
            const float specular = std::pow (juce::jmax (0.0f, (nx * hx + ny * hy + nz * (lz + 1.0f)) / hlen), 28.0f);
            juce::ignoreUnused (hz);

            const auto kind = relief.kind[i];
            juce::Colour colour;

            if (kind == 2)
            {
                // Gold on the raised bands, warming to bronze where they turn away from the light.
                const float wear = paint::fractalNoise ((float) x * 0.02f, (float) y * 0.02f, 77, 3);
                // The rims and beads are bronze, the knots gold.
                const bool rim = relief.level[i] >= 3.0f;
                const auto bronze = juce::Colour (rim ? 0xff2e160a : 0xff3a200c);
                const auto gold = juce::Colour (rim ? 0xffb0683a : 0xffd9a548);
                const auto pale = juce::Colour (rim ? 0xfff3c49a : 0xfffff1c4);
                const float occlusion = juce::jlimit (0.0f, 1.0f, (relief.height[i] - 0.5f) * 2.2f);
                const float lit = juce::jlimit (0.0f, 1.0f, (0.1f + 1.05f * diffuse * diffuse) * (0.55f + 0.45f * occlusion) * (0.85f + 0.3f * wear));
                colour = bronze.interpolatedWith (gold, lit).interpolatedWith (pale, juce::jlimit (0.0f, 1.0f, 0.9f * specular * occlusion));
            }
            else if (kind == 1)
            {
                colour = juce::Colour (0xff050302);
            }
            else
            {
                // The cut-back field: near black with a punched, slightly bronze texture.
                const float grain = paint::hash2 (x / 3, y / 3, 9);
                colour = juce::Colour::fromFloatRGBA (0.05f + 0.03f * grain * diffuse, 0.032f + 0.02f * grain * diffuse, 0.018f, 1.0f);
            }

            // Darken toward the disc's edge so it sits in its black surround.
            const float edge = juce::jlimit (0.0f, 1.0f, (R - dist) / (0.02f * R));
            hi[i] = juce::Colours::black.interpolatedWith (colour, edge);
        }

    juce::Image image (juce::Image::RGB, size, size, true);
    juce::Image::BitmapData pixels (image, juce::Image::BitmapData::writeOnly);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x)
        {
            float r = 0, g = 0, b = 0;
            for (int dy = 0; dy < scale; ++dy)
                for (int dx = 0; dx < scale; ++dx)
                {
                    const auto& px = hi[(size_t) (y * scale + dy) * (size_t) s + (size_t) (x * scale + dx)];
                    r += px.getFloatRed(); g += px.getFloatGreen(); b += px.getFloatBlue();
                }
            const float n = (float) (scale * scale);
            pixels.setPixelColour (x, y, juce::Colour::fromFloatRGBA (r / n, g / n, b / n, 1.0f));
        }
    return image;
}
} // namespace glimmra
