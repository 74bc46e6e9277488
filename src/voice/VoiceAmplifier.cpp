#include "voice/GlimmraVoice.h"

#include <cmath>

// The amplifier: envelope, level ramp and DC blockers, and the steal's crossfade, adding the
// span to the output.

namespace glimmra
{
void GlimmraVoice::applyAmplifierAndMix (juce::AudioBuffer<float>& output, int startSample, int n) noexcept
{
    const float* left = scratch.getReadPointer (0);
    const float* right = scratchIsMono ? left : scratch.getReadPointer (1);
    const bool stereo = output.getNumChannels() >= 2;
    float* outL = output.getWritePointer (0, startSample);
    float* outR = stereo ? output.getWritePointer (1, startSample) : nullptr;

    // The envelope is written out a chunk at a time, then the chunk is centred, shaped and mixed
    // in a loop of its own; a steal's crossfade takes the slower loop only while it runs.
    constexpr int kChunk = 64;
    float envelope[kChunk];

    for (int done = 0; done < n;)
    {
        const int m = std::min (kChunk, n - done);
        ampEnv.fill (envelope, m);
        const bool fading = stealFadeRemaining > 0;

        if (scratchIsMono)
            fading ? mixSpan<true, true> (envelope, left + done, left + done, outL + done, outR ? outR + done : nullptr, m)
                   : mixSpan<true, false> (envelope, left + done, left + done, outL + done, outR ? outR + done : nullptr, m);
        else
            fading ? mixSpan<false, true> (envelope, left + done, right + done, outL + done, outR ? outR + done : nullptr, m)
                   : mixSpan<false, false> (envelope, left + done, right + done, outL + done, outR ? outR + done : nullptr, m);

        done += m;
    }

    if (scratchIsMono)
        dcRight = dcLeft; // both sides carried the same samples
}

template <bool mono, bool fading>
void GlimmraVoice::mixSpan (const float* envelope, const float* left, const float* right, float* __restrict outL,
                            float* __restrict outR, int n) noexcept
{
    float gain = gainRamp.value;
    const float gainStep = gainRamp.step;
    const float pole = dcPole;
    auto blockLeft = dcLeft, blockRight = dcRight; // locals stay in registers across the stores
    float l = lastOutL, r = lastOutR;

    for (int i = 0; i < n; ++i)
    {
        gain += gainStep;
        const float env = envelope[i] * gain;
        const float centredL = blockLeft.process (left[i], pole);
        const float centredR = mono ? centredL : blockRight.process (right[i], pole);
        l = centredL * env;
        r = centredR * env;

        if constexpr (fading)
        {
            if (stealFadeRemaining > 0)
            {
                if (stealFadeRemaining == stealFadeLength)
                {
                    stealDeltaL -= l;
                    stealDeltaR -= r;
                }

                const float w = 0.5f - 0.5f * std::cos (juce::MathConstants<float>::pi * (float) stealFadeRemaining / (float) stealFadeLength);
                l += w * stealDeltaL;
                r += w * stealDeltaR;
                --stealFadeRemaining;
            }
        }

        if (outR != nullptr)
        {
            outL[i] += l;
            outR[i] += r;
        }
        else
        {
            outL[i] += (l + r) * 0.5f;
        }
    }

    lastOutL = l;
    lastOutR = r;
    gainRamp.value = gain;
    dcLeft = blockLeft;
    dcRight = blockRight;
}
} // namespace glimmra
