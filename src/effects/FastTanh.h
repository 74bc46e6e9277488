#pragma once

#include "dsp/Lanes.h"

#include <algorithm>

namespace glimmra
{
/** The rational part of fastTanh, for a float or a vector of them (each lane as the float). */
template <typename T>
GLIMMRA_LANE_INLINE T tanhRational (T c) noexcept
{
    const T c2 = c * c;
    const T numerator = c * (4.89352455891786e-03f + c2 * (6.37261928875436e-04f + c2 * (1.48572235717979e-05f
                      + c2 * (5.12229709037114e-08f + c2 * (-8.60467152213735e-11f + c2 * (2.00018790482477e-13f
                      + c2 * -2.76076847742355e-16f))))));
    const T denominator = 4.89352518554385e-03f + c2 * (2.26843463243900e-03f + c2 * (1.18534705686654e-04f
                        + c2 * 1.19825839466702e-06f));
    return numerator / denominator;
}

constexpr float kFastTanhReach = 7.90531110763549805f;

/** tanh for audio loops: an odd rational function of degree 13 over 6 with published minimax
    coefficients for [-7.9, 7.9], clamped beyond (where tanh is within 3e-7 of +-1). Its error stays below
    4e-7 everywhere (-128 dB of full scale); unlike the library call it has no branches, so
    loops over it vectorise. */
inline float fastTanh (float x) noexcept
{
    return tanhRational (std::min (std::max (x, -kFastTanhReach), kFastTanhReach));
}

/** fastTanh of every lane, the same bits as the float version gives each. */
GLIMMRA_LANE_INLINE lanes::Float8 fastTanh (lanes::Float8 x) noexcept
{
    return tanhRational (lanes::min (lanes::max (x, lanes::broadcast (-kFastTanhReach)), lanes::broadcast (kFastTanhReach)));
}
} // namespace glimmra
