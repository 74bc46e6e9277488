#include "effects/GlimmraHall.h"

#include <algorithm>
#include <cmath>

namespace glimmra
{
namespace
{
/** Diffuser times (ms) and gains: left chain, then right chain, slightly longer. */
constexpr float kAllpassMs[8] = { 4.73f, 8.91f, 13.67f, 19.31f, 5.39f, 9.67f, 14.83f, 20.71f };
constexpr float kAllpassGain[8] = { 0.72f, 0.70f, 0.67f, 0.63f, 0.72f, 0.70f, 0.67f, 0.63f };

/** Line times (ms, mutually prime-ish so the modes spread) and their modulator rates (Hz). */
constexpr float kLineMs[8] = { 31.13f, 36.67f, 41.11f, 46.37f, 52.31f, 58.73f, 65.83f, 73.79f };
constexpr float kLineLfoHz[8] = { 0.071f, 0.089f, 0.113f, 0.137f, 0.173f, 0.197f, 0.229f, 0.263f };

/** Golden-ratio spacing of the starting phases, so no two lines swing together. */
constexpr double kPhaseSpacing = 0.75487767;

constexpr float kTwoPi = juce::MathConstants<float>::twoPi;

/** sin (2 pi p) for p in [0, 1), from the same single-precision argument 2 pi p as the plain
    evaluation: reduced to a quarter wave with pi split in two parts (so the reduction adds no
    rounding of its own) and evaluated by its Taylor series to the 11th power (truncation error
    below 6e-8). Branch-free, so the eight lines are evaluated side by side. */
inline float sinOfCycle (float p) noexcept
{
    constexpr float kPiHigh = 3.14159274101257324f;  // pi rounded to float
    constexpr float kPiLow = -8.74227766e-8f;        // pi - kPiHigh

    // sin v = -sin w, w = v - pi in [-pi, pi); fold |w| > pi/2 onto pi - |w|.
    const float v = kTwoPi * p;
    const float w = (v - kPiHigh) - kPiLow;
    const float a = std::abs (w);
    const float folded = a > 1.57079637f ? (kPiHigh - a) + kPiLow : a;
    const float u = std::copysign (folded, w);
    const float u2 = u * u;
    const float series = 1.0f + u2 * (-1.0f / 6.0f + u2 * (1.0f / 120.0f + u2 * (-1.0f / 5040.0f
                       + u2 * (1.0f / 362880.0f + u2 * (-1.0f / 39916800.0f)))));
    return -u * series;
}

/** Linear interpolation at delay samples (>= 1) behind write position w of a ring of length n. */
inline float readBehind (const float* data, int n, int w, float delay) noexcept
{
    const int whole = (int) delay;
    const float frac = delay - (float) whole;
    int newer = w - whole;
    newer += newer < 0 ? n : 0;
    const int older = newer > 0 ? newer - 1 : n - 1;
    return data[newer] + (data[older] - data[newer]) * frac;
}
} // namespace

double GlimmraHall::reverbTimeSeconds (double s, double b) noexcept
{
    const double modern = std::max (2.0 * b - 1.0, 0.0);
    return (1.15 + 12.5 * s * s * s) * (1.0 + 0.1 * modern);
}

void GlimmraHall::prepare (double sampleRate)
{
    rate = std::max (sampleRate, 8000.0);

    preDelayBuffer.assign ((size_t) std::ceil (0.16 * rate) + 2, StereoSample {});

    for (size_t i = 0; i < allpasses.size(); ++i)
    {
        auto& ap = allpasses[i];
        ap.buffer.assign ((size_t) std::max (1L, std::lround (rate * kAllpassMs[i] / 1000.0)), 0.0f);
        ap.gain = kAllpassGain[i];
    }

    for (size_t k = 0; k < lines.size(); ++k)
    {
        auto& line = lines[k];
        line.baseDelay = (float) (rate * kLineMs[k] / 1000.0);
        // Room for the longest scale (1.40) plus the deepest modulation (under 4 ms).
        line.buffer.assign ((size_t) std::ceil (0.004 * rate + 1.55 * line.baseDelay) + 4, 0.0f);
        line.increment = (float) (kLineLfoHz[k] / rate);
        const double phase = (double) k * kPhaseSpacing;
        line.phase = (float) (phase - std::floor (phase));
    }

    size = sizeSmoothed = 0.5f;
    mix = mixSmoothed = 0.0f;
    prepared = true;
    derivedSize = derivedBridge = -1.0f;
    cleared = false;
    reset();
}

void GlimmraHall::reset() noexcept
{
    std::fill (preDelayBuffer.begin(), preDelayBuffer.end(), StereoSample {});
    preDelayWrite = 0;

    for (auto& ap : allpasses)
    {
        std::fill (ap.buffer.begin(), ap.buffer.end(), 0.0f);
        ap.index = 0;
    }

    for (auto& line : lines)
    {
        std::fill (line.buffer.begin(), line.buffer.end(), 0.0f);
        line.writeIndex = 0;
        line.lowpass = 0.0f;
    }

    mixSmoothed = 0.0f;
    cleared = true;
}

void GlimmraHall::derive (float s, float b) noexcept
{
    derivedSize = s;
    derivedBridge = b;

    const float modern = std::max (2.0f * b - 1.0f, 0.0f);
    const float vintage = std::max (1.0f - 2.0f * b, 0.0f);
    const auto fRate = (float) rate;

    const float reverbTime = (1.15f + 12.5f * s * s * s) * (1.0f + 0.1f * modern);
    const float cutoffHz = std::clamp ((10800.0f - 6600.0f * s * s) * (1.0f + 0.08f * modern - 0.24f * vintage),
                                       2600.0f, 12000.0f);
    derived.damping = 1.0f - std::exp (-kTwoPi * cutoffHz / fRate);

    const float scale = 0.72f + 0.68f * s;
    derived.depth = (0.16f + 1.45f * s * s) * (1.0f + 0.45f * vintage) * fRate / 1000.0f;
    derived.preDelay = std::clamp ((8.0f + 50.0f * s * s) * fRate / 1000.0f,
                                   1.0f, (float) preDelayBuffer.size() - 2.0f);

    // Each pass through line k loses 60 dB x (its length / the reverb time): 10^(-3 t / RT).
    for (size_t k = 0; k < lines.size(); ++k)
    {
        derived.delay[k] = lines[k].baseDelay * scale;
        derived.gain[k] = std::pow (10.0f, -3.0f * (derived.delay[k] / fRate) / reverbTime);
    }
}

void GlimmraHall::process (juce::AudioBuffer<float>& buffer, int numSamples, const Settings& settings) noexcept
{
    size = juce::jlimit (0.0f, 1.0f, settings.size);
    mix = juce::jlimit (0.0f, 1.0f, settings.mix);
    bridge = juce::jlimit (0.0f, 1.0f, settings.bridge);

    if (buffer.getNumChannels() < 2 || ! prepared || numSamples <= 0)
        return;

    if (mix <= 0.0001f && mixSmoothed <= 0.00001f)
    {
        // Faded out: clear once so that turning it up again starts from silence.
        if (! cleared)
            reset();

        return;
    }

    cleared = false;

    // The tail rings out without new input while the level fades.
    const float gate = mix > 0.0001f ? 1.0f : 0.0f;

    if (exactEvaluation)
        run<true> (buffer.getWritePointer (0), buffer.getWritePointer (1), numSamples, gate);
    else
        run<false> (buffer.getWritePointer (0), buffer.getWritePointer (1), numSamples, gate);
}

template <bool exact>
void GlimmraHall::run (float* outL, float* outR, int numSamples, float gate) noexcept
{
    const auto sizeStep = (float) (1.0 - std::exp (-1.0 / (0.45 * rate)));
    const auto mixStep = (float) (1.0 - std::exp (-1.0 / (0.03 * rate)));
    const auto bridgeStep = (float) (1.0 - std::exp (-1.0 / (0.3 * rate)));

    // Working copies of the state, written back at the end of the block.
    float s = sizeSmoothed, m = mixSmoothed, b = bridgeSmoothed;
    const float sizeTarget = size, mixTarget = mix, bridgeTarget = bridge;

    StereoSample* pre = preDelayBuffer.data();
    const int preLength = (int) preDelayBuffer.size();
    int preWrite = preDelayWrite;

    float* lineData[kNumLines];
    int lineLength[kNumLines], lineWrite[kNumLines];
    float lowpass[kNumLines], phase[kNumLines], increment[kNumLines];

    for (int k = 0; k < kNumLines; ++k)
    {
        auto& line = lines[(size_t) k];
        lineData[k] = line.buffer.data();
        lineLength[k] = (int) line.buffer.size();
        lineWrite[k] = line.writeIndex;
        lowpass[k] = line.lowpass;
        phase[k] = line.phase;
        increment[k] = line.increment;
    }

    for (int i = 0; i < numSamples; ++i)
    {
        s += (sizeTarget - s) * sizeStep;
        m += (mixTarget - m) * mixStep;
        b += (bridgeTarget - b) * bridgeStep;

        if (exact || s != derivedSize || b != derivedBridge)
            derive (s, b);

        const Derived& d = derived;

        // Pre-delay: read behind the write position, then write the gated input.
        float inL, inR;
        {
            const int whole = (int) d.preDelay;
            const float frac = d.preDelay - (float) whole;
            int newer = preWrite - whole;
            newer += newer < 0 ? preLength : 0;
            const int older = newer > 0 ? newer - 1 : preLength - 1;
            inL = pre[newer].left + (pre[older].left - pre[newer].left) * frac;
            inR = pre[newer].right + (pre[older].right - pre[newer].right) * frac;
            pre[preWrite] = { outL[i] * gate, outR[i] * gate };
        }

        // Diffusion: four allpasses per side.
        for (int a = 0; a < 8; ++a)
        {
            auto& ap = allpasses[(size_t) a];
            float& x = a < 4 ? inL : inR;
            float& stored = ap.buffer[ap.index];
            const float out = stored - ap.gain * x;
            stored = x + ap.gain * out;
            x = out;

            if (++ap.index == ap.buffer.size())
                ap.index = 0;
        }

        // Line outputs: modulated, interpolated reads through the damping low-pass.
        float mod[kNumLines], y[kNumLines];

        for (int k = 0; k < kNumLines; ++k)
        {
            if constexpr (exact)
                mod[k] = std::sin (kTwoPi * phase[k]);
            else
                mod[k] = sinOfCycle (phase[k]);

            phase[k] += increment[k];
            phase[k] -= phase[k] >= 1.0f ? 1.0f : 0.0f;
        }

        for (int k = 0; k < kNumLines; ++k)
        {
            const float delay = std::clamp (d.delay[(size_t) k] + mod[k] * d.depth, 2.0f, (float) lineLength[k] - 2.0f);
            const float read = readBehind (lineData[k], lineLength[k], lineWrite[k], delay);
            lowpass[k] += (read - lowpass[k]) * d.damping;
            y[k] = lowpass[k];
        }

        // Injection of the diffused input, spread over the lines by mid and side.
        const float mid = (inL + inR) * 0.5f, side = (inL - inR) * 0.5f;
        const float inject[kNumLines] = { mid + side, mid - side, mid + 0.5f * side, mid - 0.5f * side,
                                          side - mid, -mid - side, 0.5f * side - mid, -0.5f * side - mid };

        // Feedback through the 8 x 8 Hadamard matrix (Sylvester order), normalised by sqrt 8.
        float h[kNumLines];
        std::copy (y, y + kNumLines, h);

        for (int span = 1; span < kNumLines; span *= 2)
            for (int start = 0; start < kNumLines; start += 2 * span)
                for (int j = start; j < start + span; ++j)
                {
                    const float u = h[j], v = h[j + span];
                    h[j] = u + v;
                    h[j + span] = u - v;
                }

        constexpr float kInvSqrt8 = 0.35355339059327373f;

        for (int k = 0; k < kNumLines; ++k)
        {
            lineData[k][lineWrite[k]] = d.gain[(size_t) k] * (h[k] * kInvSqrt8) + 0.24f * inject[k];

            if (++lineWrite[k] == lineLength[k])
                lineWrite[k] = 0;
        }

        const float wetL = 0.17f * ((y[0] + y[2] - y[4] + y[6]) + 0.6f * (y[1] - y[3] + y[5] - y[7]));
        const float wetR = 0.17f * ((y[1] + y[3] - y[5] + y[7]) + 0.6f * (y[0] - y[2] + y[4] - y[6]));
        outL[i] += 0.78f * m * wetL;
        outR[i] += 0.78f * m * wetR;

        if (++preWrite == preLength)
            preWrite = 0;
    }

    sizeSmoothed = s;
    mixSmoothed = m;
    bridgeSmoothed = b;
    preDelayWrite = preWrite;

    for (int k = 0; k < kNumLines; ++k)
    {
        auto& line = lines[(size_t) k];
        line.writeIndex = lineWrite[k];
        line.lowpass = lowpass[k];
        line.phase = phase[k];
    }
}
} // namespace glimmra
