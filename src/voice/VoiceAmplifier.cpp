#include "voice/GlimmraVoice.h"

#include <cmath>

// The amplifier: envelope, level ramp and DC blockers, and the steal's crossfade, adding the
// span to the output.

namespace glimmra
{
void GlimmraVoice::applyAmplifierAndMix (juce::AudioBuffer<float>& output, int startSample, int n) noexcept
{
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
        float* chunkR = outR ? outR + done : nullptr;

        if (scratchIsMono)
            fading ? mixSpan<true, true> (envelope, done, outL + done, chunkR, m) : mixSpan<true, false> (envelope, done, outL + done, chunkR, m);
        else
            fading ? mixSpan<false, true> (envelope, done, outL + done, chunkR, m) : mixSpan<false, false> (envelope, done, outL + done, chunkR, m);

        done += m;
    }
}

// The amplifier's loop with this voice alone in it, offset samples into the span's scratch rows,
// with the steal's crossfade and the sum into the output around it.
template <bool mono, bool fading>
void GlimmraVoice::mixSpan (const float* envelope, int offset, float* __restrict outL, float* __restrict outR, int n) noexcept
{
    auto amp = amplifier();
    const float* left = amp.sourceL + offset;
    const float* right = amp.sourceR + offset;
    AmplifierLane<float> a = amp.state;

    const auto source = [&] (int i) noexcept { return AmplifierIn<float> { envelope[i], left[i], right[i] }; };
    auto sink = [&] (int i, float& l, float& r) noexcept
    {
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
    };

    amplify (a, std::integral_constant<bool, mono> {}, source, sink, n);
    amp.state = a;
    setAmplifier (amp);
}
} // namespace glimmra
