#pragma once

#include "dsp/Lanes.h"

#include <algorithm>
#include <array>
#include <cmath>

// The high-quality mode's step correction, and what the waveform code needs beyond the shared
// lane operations: MorphOsc's waveforms are written once for a single float and for lanes.

namespace glimmra
{
/** The step correction of the high-quality mode: the difference between a band-limited step and
    the plain one, for a rising step from -1 to +1, at d samples after the step (0 <= d < 4); d
    samples before the step it is the negative of the same value. The band-limited step is the
    integral of a Kaiser-windowed sinc (cutoff 0.42 of the sample rate, 8 samples long, beta 6),
    which leaves aliases of a 2.5 kHz saw some 60 dB under its harmonics at 48 kHz, where the
    two-sample polynomial correction leaves about 34 dB. Tabulated at 128 points per sample. */
struct StepResidualTable
{
    static constexpr int kHalfWidth = 4;
    static constexpr int kPointsPerSample = 128;
    static constexpr int kPoints = kHalfWidth * kPointsPerSample;

    StepResidualTable() noexcept
    {
        constexpr double cutoff = 0.42, beta = 6.0;
        constexpr int fine = 16; // integration steps per table point
        const double pi = 3.14159265358979323846;
        const double i0Beta = besselI0 (beta);

        const auto kernel = [=] (double d) noexcept
        {
            const double x = d / kHalfWidth;

            if (std::abs (x) >= 1.0)
                return 0.0;

            const double window = besselI0 (beta * std::sqrt (1.0 - x * x)) / i0Beta;
            const double arg = 2.0 * cutoff * pi * d;
            return 2.0 * cutoff * (arg == 0.0 ? 1.0 : std::sin (arg) / arg) * window;
        };

        // The running integral of the kernel from -kHalfWidth (trapezoids), normalised to 1 at
        // +kHalfWidth; the table holds 2 C(d) - 2, the band-limited step minus the plain one after it.
        const int steps = 2 * kPoints * fine;
        const double h = 1.0 / (kPointsPerSample * fine);
        double integral = 0.0, previous = kernel (-kHalfWidth);
        std::array<double, 2 * kPoints + 1> running {};

        for (int i = 1; i <= steps; ++i)
        {
            const double next = kernel (-kHalfWidth + i * h);
            integral += 0.5 * (previous + next) * h;
            previous = next;

            if (i % fine == 0)
                running[(size_t) (i / fine)] = integral;
        }

        for (int i = 0; i <= kPoints; ++i)
            value[(size_t) i] = (float) (2.0 * running[(size_t) (kPoints + i)] / integral - 2.0);

        value[0] = -1.0f;             // the step's own midpoint
        value[(size_t) kPoints] = 0.0f; // the end of the correction
        value[(size_t) kPoints + 1] = 0.0f; // a guard for the interpolation

        for (int i = 0; i <= kPoints; ++i)
        {
            pairs[(size_t) (2 * i)] = value[(size_t) i];
            pairs[(size_t) (2 * i + 1)] = value[(size_t) i + 1] - value[(size_t) i];
        }
    }

    /** The modified Bessel function of the first kind, order 0, by its power series (the
        Kaiser window's shape; for the arguments used here, up to 6, 30 terms reach full double
        precision, at a small part of the library function's cost: the table is built at
        start-up in every process that loads the instrument). */
    static double besselI0 (double x) noexcept
    {
        const double quarterSquare = 0.25 * x * x;
        double term = 1.0, sum = 1.0;

        for (int k = 1; k < 30; ++k)
        {
            term *= quarterSquare / ((double) k * (double) k);
            sum += term;
        }

        return sum;
    }

    /** The correction d samples after the step, 0 for d at or beyond the half width. */
    float at (float d) const noexcept
    {
        const float position = std::min (d, (float) kHalfWidth) * (float) kPointsPerSample;
        const auto i = (unsigned int) position;
        const float fraction = position - (float) i;
        return value[i] + fraction * (value[i + 1] - value[i]);
    }

    std::array<float, kPoints + 2> value {};

    /** Each point's value and its rise to the next, side by side: what at() reads, in one place. */
    std::array<float, 2 * (kPoints + 1)> pairs {};
};

inline const StepResidualTable kStepResidual;

/** What the waveform code needs beyond the shared lane operations, for a single float and for a
    lane vector alike, so that one piece of code serves one oscillator or eight side by side. */
namespace lanes
{
using Mask8 = Int8;

GLIMMRA_LANE_INLINE float splat (float, float v) noexcept { return v; }
GLIMMRA_LANE_INLINE Float8 splat (Float8, float v) noexcept { return broadcast (v); }
GLIMMRA_LANE_INLINE Float8 splat (Float8, Float8 v) noexcept { return v; }
GLIMMRA_LANE_INLINE float pick (bool c, float a, float b) noexcept { return c ? a : b; }
GLIMMRA_LANE_INLINE Float8 pick (Mask8 c, Float8 a, Float8 b) noexcept { return select (c, a, b); }

GLIMMRA_LANE_INLINE bool anyOf (Mask8 m) noexcept
{
    // Halves folded onto each other: three steps instead of eight lanes taken out one by one.
    typedef std::int32_t Quarter __attribute__ ((vector_size (16)));
    const Quarter a = __builtin_shufflevector (m, m, 0, 1, 2, 3) | __builtin_shufflevector (m, m, 4, 5, 6, 7);
    const Quarter b = a | __builtin_shufflevector (a, a, 2, 3, 0, 1);
    const Quarter c = b | __builtin_shufflevector (b, b, 1, 0, 3, 2);
    return c[0] != 0;
}

/** std::clamp's comparisons, for one float or lane by lane. */
GLIMMRA_LANE_INLINE float clamp (float x, float lo, float hi) noexcept { return std::clamp (x, lo, hi); }
GLIMMRA_LANE_INLINE Float8 clamp (Float8 x, float lo, float hi) noexcept { return clamp (x, broadcast (lo), broadcast (hi)); }

GLIMMRA_LANE_INLINE float sine (float x) noexcept { return std::sin (x); }

GLIMMRA_LANE_INLINE Float8 sine (Float8 x) noexcept
{
    for (int i = 0; i < kWidth; ++i)
        x[i] = std::sin (x[i]);

    return x;
}

/** The table in every lane, as at() reads it: a lane at or beyond the half width reads the
    table's end, zero, so no lane needs a branch of its own. */
GLIMMRA_LANE_INLINE Float8 residualAt (Float8 d) noexcept
{
    const Float8 position = min (d, broadcast ((float) StepResidualTable::kHalfWidth)) * (float) StepResidualTable::kPointsPerSample;
    const Int8 i = truncateToInt (position);
    const Float8 fraction = position - toFloat (i);
    Float8 value, rise;
    gatherPairs (kStepResidual.pairs.data(), i, value, rise);
    return value + fraction * rise;
}
} // namespace lanes
} // namespace glimmra
