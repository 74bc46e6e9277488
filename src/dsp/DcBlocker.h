#pragma once

#include <cmath>

namespace glimmra
{
/** A one-pole DC blocker, y[n] = x[n] - x[n-1] + pole y[n-1], with its corner a few hertz up:
    it takes off a signal's mean and leaves everything audible as it was (a 4 Hz corner is
    0.08 dB down at 30 Hz). */
struct DcBlocker
{
    float lastIn = 0.0f, lastOut = 0.0f;

    /** The pole for a corner at cornerHz. */
    static float poleFor (double cornerHz, double sampleRate) noexcept
    {
        return (float) (1.0 - 6.283185307179586 * cornerHz / sampleRate);
    }

    float process (float x, float pole) noexcept
    {
        lastOut = x - lastIn + pole * lastOut;
        lastIn = x;
        return lastOut;
    }
};
} // namespace glimmra
