#include "effects/PingPongEcho.h"

#include <algorithm>
#include <cmath>

namespace glimmra
{
void PingPongEcho::prepare (double newSampleRate)
{
    sampleRate = newSampleRate;
    length = (int) (4.0 * sampleRate) + 1;
    left.assign ((size_t) length, 0.0f);
    right.assign ((size_t) length, 0.0f);
    glideCoefficient = 1.0 - std::exp (-1.0 / (0.08 * sampleRate));
    levelCoefficient = 1.0 - std::exp (-1.0 / (0.005 * sampleRate));
    reset();
    written = length; // zeroed for real: every sample can be read from memory
}

void PingPongEcho::reset() noexcept
{
    // Writing restarts at 0 and moves up one sample at a time, so what was written since this
    // reset is always the span from 0 to written.
    writeIndex = 0;
    written = 0;
    delaySamples = 0.0;
    levelsPrimed = false;
}

double PingPongEcho::targetDelaySamples (const EchoSettings& settings) const noexcept
{
    const int division = std::clamp (settings.division, 0, 5);
    const double bpm = std::clamp (settings.bpm, 30.0, 300.0);
    const double target = kEchoBeats[division] * 60.0 / bpm * sampleRate;
    return target < 1.0 ? 1.0 : std::min (target, (double) (length - 2));
}

void PingPongEcho::process (juce::AudioBuffer<float>& buffer, int numSamples, const EchoSettings& settings) noexcept
{
    if (length <= 0 || numSamples <= 0 || buffer.getNumChannels() < 1)
        return;

    const double target = targetDelaySamples (settings);

    if (delaySamples <= 0.0)
        delaySamples = target; // no glide after a reset

    const float mix = settings.mix, feedback = settings.feedback;

    if (! levelsPrimed)
    {
        mixSmoothed = mix;
        feedbackSmoothed = feedback;
        levelsPrimed = true;
    }

    if (mix <= 0.0001f && feedback <= 0.0001f && mixSmoothed <= 0.0001f && feedbackSmoothed <= 0.0001f)
    {
        mixSmoothed = mix;
        feedbackSmoothed = feedback;
        return;
    }

    float* outL = buffer.getWritePointer (0);
    float* outR = buffer.getNumChannels() > 1 ? buffer.getWritePointer (1) : nullptr;

    // Levels on their settings take the plain loop; levels on their way move every sample.
    const bool settled = mixSmoothed == (double) mix && feedbackSmoothed == (double) feedback;

    if (written < length)
    {
        if (settled)
            processSamples<true, false> (outL, outR, numSamples, target, mix, feedback);
        else
            processSamples<true, true> (outL, outR, numSamples, target, mix, feedback);
    }
    else
    {
        if (settled)
            processSamples<false, false> (outL, outR, numSamples, target, mix, feedback);
        else
            processSamples<false, true> (outL, outR, numSamples, target, mix, feedback);
    }

    // Within a billionth of their settings the levels are on them.
    if (std::abs (mixSmoothed - mix) < 1.0e-9 && std::abs (feedbackSmoothed - feedback) < 1.0e-9)
    {
        mixSmoothed = mix;
        feedbackSmoothed = feedback;
    }
}

template <bool unwrittenLeft, bool levelsMove>
void PingPongEcho::processSamples (float* outL, float* outR, int numSamples, double target, float mix, float feedback) noexcept
{
    // In double precision: a float one-pole stalls a few millionths short of its target.
    const double lp = 1.0 - levelCoefficient;
    double m = mixSmoothed, fb = feedbackSmoothed;
    const double c = glideCoefficient;
    double d = delaySamples;
    int w = writeIndex;
    int fresh = written;

    // Outside the written span the line holds whatever was there before the last reset.
    const auto read = [&fresh] (const std::vector<float>& line, int index) noexcept
    {
        return ! unwrittenLeft || index < fresh ? line[(size_t) index] : 0.0f;
    };

    for (int i = 0; i < numSamples; ++i)
    {
        const float inL = outL[i];
        const float inR = outR != nullptr ? outR[i] : inL;

        d += (target - d) * c;
        if constexpr (levelsMove)
        {
            m = mix + (m - mix) * lp;
            fb = feedback + (fb - feedback) * lp;
        }

        const auto gainMix = levelsMove ? (float) m : mix, gainFeedback = levelsMove ? (float) fb : feedback;

        // Linear interpolation between the two samples around w - d.
        const double r = w - d;
        const double r0 = std::floor (r);
        const auto f = (float) (r - r0);
        // The read point lies less than a line behind the write point, so one wrap normally
        // brings it into the line; the division is for anything further out.
        int i0 = (int) r0;
        i0 += i0 < 0 ? length : 0;

        if (i0 < 0 || i0 >= length)
        {
            i0 = (int) r0 % length;
            i0 += i0 < 0 ? length : 0;
        }
        const int i1 = i0 + 1 < length ? i0 + 1 : 0;

        const float left0 = read (left, i0), right0 = read (right, i0);
        const float tapL = left0 + (read (left, i1) - left0) * f;
        const float tapR = right0 + (read (right, i1) - right0) * f;

        // Cross feedback: each repeat changes side.
        left[(size_t) w] = inL + gainFeedback * tapR;
        right[(size_t) w] = inR + gainFeedback * tapL;

        outL[i] = inL + gainMix * tapL;

        if (outR != nullptr)
            outR[i] = inR + gainMix * tapR;

        if constexpr (unwrittenLeft)
            fresh = std::max (fresh, w + 1);

        if (++w == length)
            w = 0;
    }

    delaySamples = d;
    writeIndex = w;
    mixSmoothed = m;
    feedbackSmoothed = fb;
    written = fresh;
}
} // namespace glimmra
