#pragma once

#include <cmath>
#include <cstdint>
#include <vector>

/** Small deterministic helpers for painting textures: a hash-based random field, smooth value
    noise and a horizontal smear that turns grain into brushed metal. */
namespace glimmra::paint
{
inline float hash01 (std::uint32_t x) noexcept
{
    x ^= x >> 16; x *= 0x7feb352dU; x ^= x >> 15; x *= 0x846ca68bU; x ^= x >> 16;
    return (float) (x & 0xffffff) / 16777216.0f;
}

inline float hash2 (int x, int y, std::uint32_t seed) noexcept
{
    return hash01 ((std::uint32_t) x * 73856093U ^ (std::uint32_t) y * 19349663U ^ seed * 83492791U);
}

/** Smooth value noise in 0..1 with features about one unit apart. */
inline float valueNoise (float x, float y, std::uint32_t seed) noexcept
{
    const int xi = (int) std::floor (x), yi = (int) std::floor (y);
    const float fx = x - (float) xi, fy = y - (float) yi;
    const float sx = fx * fx * (3.0f - 2.0f * fx), sy = fy * fy * (3.0f - 2.0f * fy);
    const float a = hash2 (xi, yi, seed), b = hash2 (xi + 1, yi, seed);
    const float c = hash2 (xi, yi + 1, seed), d = hash2 (xi + 1, yi + 1, seed);
    return (a + (b - a) * sx) + ((c + (d - c) * sx) - (a + (b - a) * sx)) * sy;
}

inline float fractalNoise (float x, float y, std::uint32_t seed, int octaves) noexcept
{
    float sum = 0.0f, amp = 0.5f, norm = 0.0f;
    for (int o = 0; o < octaves; ++o)
    {
        sum += amp * valueNoise (x, y, seed + (std::uint32_t) o * 101U);
        norm += amp;
        amp *= 0.5f;
        x *= 2.03f;
        y *= 2.03f;
    }
    return sum / norm;
}

/** Brushed grain: white noise smeared along each row with a box of the given radius (wrapping),
    so it reads as fine horizontal strokes. Values centred on 0, roughly -1..1. */
inline std::vector<float> brushedGrain (int width, int height, int radius, std::uint32_t seed)
{
    std::vector<float> out ((size_t) width * (size_t) height);
    std::vector<float> row ((size_t) width);

    for (int y = 0; y < height; ++y)
    {
        for (int x = 0; x < width; ++x)
            row[(size_t) x] = hash2 (x, y, seed) * 2.0f - 1.0f;

        float acc = 0.0f;
        for (int k = -radius; k <= radius; ++k)
            acc += row[(size_t) ((k + width) % width)];

        const float norm = std::sqrt ((float) (2 * radius + 1));
        for (int x = 0; x < width; ++x)
        {
            out[(size_t) y * (size_t) width + (size_t) x] = acc / norm;
            acc += row[(size_t) ((x + radius + 1) % width)] - row[(size_t) ((x - radius + width) % width)];
        }
    }
    return out;
}
} // namespace glimmra::paint
