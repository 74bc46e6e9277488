/*
 * Fills the per-copy ratio, gain and level tables from three settings; entries from numActive
 * upwards keep their old values, so readers must stop at numActive.
 */
#include "voice/SuperOsc.h"

#include <algorithm>
#include <cmath>

namespace glimmra
{
void SuperOsc::setSpread (int numCopies, float detuneCents, float width) noexcept
{
    numActive = std::clamp (numCopies, 1, kMaxCopies);
    const float centreGain = 1.0f - 0.5f * width;

    // A lone copy returns early because the position formula below would divide by numActive - 1,
    // which is zero.
    if (numActive == 1)
    {
        detuneRatio[0] = 1.0f;
        gainL[0] = gainR[0] = 1.0f;
        level[0] = 1.0f;
        return;
    }

    float levelSum = 0.0f;

    for (int k = 0; k < numActive; ++k)
    {
        const float pos = 2.0f * (float) k / (float) (numActive - 1) - 1.0f;
        const float side = pos > 0.001f ? 1.0f : (pos < -0.001f ? -1.0f : 0.0f);

        detuneRatio[(size_t) k] = std::pow (2.0f, detuneCents * pos / 1200.0f);

        // A copy right of centre is turned down on the left by the full width, and vice versa.
        gainL[(size_t) k] = 1.0f - std::max (width * side, 0.0f);
        gainR[(size_t) k] = 1.0f - std::max (-width * side, 0.0f);
        // Three copies at width 1 get 1, 0.5 and 1 here, which the scaling below turns into 0.4,
        // 0.2 and 0.4.
        level[(size_t) k] = std::abs (pos) < 0.001f ? centreGain : 1.0f;
        levelSum += level[(size_t) k];
    }

    const float norm = 1.0f / std::max (levelSum, 1.0e-6f);

    for (int k = 0; k < numActive; ++k)
        level[(size_t) k] *= norm;
}
} // namespace glimmra
