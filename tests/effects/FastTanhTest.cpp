// The loop-friendly tanh used by the mojo shaper and the output ceiling.

#include "effects/FastTanh.h"

#include <gtest/gtest.h>

#include <cmath>

TEST (FastTanh, StaysWithinFourTenthsOfAMillionthOfTanh)
{
    double largestError = 0.0;

    for (int i = -2000000; i <= 2000000; ++i)
    {
        const float x = (float) i * 1.0e-5f; // -20 .. 20
        largestError = std::max (largestError, std::abs ((double) glimmra::fastTanh (x) - std::tanh ((double) x)));
    }

    EXPECT_LT (largestError, 4e-7);
    EXPECT_EQ (glimmra::fastTanh (0.0f), 0.0f);
    EXPECT_EQ (glimmra::fastTanh (-3.0f), -glimmra::fastTanh (3.0f)); // odd, so the ceiling is symmetric
    EXPECT_LE (glimmra::fastTanh (1e30f), 1.0f);                        // never beyond the ceiling
    EXPECT_TRUE (std::isnan (glimmra::fastTanh (std::nanf (""))));
}
