#pragma once

#include "dsp/Lanes.h"

#include <type_traits>

namespace glimmra
{
/** The amplifier of one voice (T = float) or of voices side by side (T a vector of lanes, a voice
    in each): the level ramp, the DC blockers of both sides (the input and output each remembers)
    and the last samples it gave. The voice hands it to the loop and takes it back
    (GlimmraVoice::amplifier()). */
template <typename T>
struct AmplifierLane
{
    T gain, gainStep, pole, inL, lastL, inR, lastR, l, r;
};

/** One sample of a voice's span as the amplifier takes it: the envelope and both sides' source. */
template <typename T>
struct AmplifierIn
{
    T envelope, left, right;
};

/** Whether a voice's right side is its left (the source left the same samples for both): known
    for the whole loop for a voice alone (std::true_type, std::false_type), a mask of lanes for
    voices side by side. A one-sided voice leaves its right blocker alone and uses the left for both. */
template <typename T>
GLIMMRA_LANE_INLINE T pickOneSided (std::false_type, T, T twoSided) noexcept
{
    return twoSided;
}

GLIMMRA_LANE_INLINE lanes::Float8 pickOneSided (lanes::Int8 oneSided, lanes::Float8 same, lanes::Float8 twoSided) noexcept
{
    return oneSided ? same : twoSided;
}

/** The amplifier's loop, written once for a voice alone and for voices side by side: for each of
    n samples the level steps along its ramp and scales the envelope, both sides (source (j)) are
    centred by their DC blockers and scaled, and sink (j, l, r) takes the pair (and may change it:
    what it leaves is what the amplifier remembers as its last samples). */
template <typename T, typename OneSided, typename Source, typename Sink>
GLIMMRA_LANE_INLINE void amplify (AmplifierLane<T>& a, OneSided oneSided, const Source& source, Sink& sink, int n) noexcept
{
    for (int j = 0; j < n; ++j)
    {
        const AmplifierIn<T> in = source (j);
        a.gain += a.gainStep;
        const T env = in.envelope * a.gain;
        const T centredL = in.left - a.inL + a.pole * a.lastL;
        a.inL = in.left;
        a.lastL = centredL;
        T centredR = centredL;

        if constexpr (! std::is_same_v<OneSided, std::true_type>)
        {
            const T ownR = in.right - a.inR + a.pole * a.lastR;
            a.inR = pickOneSided (oneSided, a.inR, in.right);
            a.lastR = pickOneSided (oneSided, a.lastR, ownR);
            centredR = pickOneSided (oneSided, centredL, ownR);
        }

        a.l = centredL * env;
        a.r = centredR * env;
        sink (j, a.l, a.r);
    }
}
} // namespace glimmra
