#include "effects/GlimmraHall.h"

#include "dsp/Lanes.h"

#include <algorithm>
#include <cmath>

// The line network works on lanes::Float8 values inside this file only (see dsp/Lanes.h).
#if defined(__GNUC__)
    #pragma GCC diagnostic ignored "-Wpsabi"
#endif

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

using lanes::Float8;
using lanes::Int8;

/** sin (2 pi p) for p in [0, 1) in every lane, from the same single-precision argument 2 pi p
    as the plain evaluation: reduced to a quarter wave with pi split in two parts (so the
    reduction adds no rounding of its own) and evaluated by its Taylor series to the 11th power
    (truncation error below 6e-8). */
inline Float8 sinOfCycle (Float8 p) noexcept
{
    constexpr float kPiHigh = 3.14159274101257324f;  // pi rounded to float
    constexpr float kPiLow = -8.74227766e-8f;        // pi - kPiHigh

    // sin v = -sin w, w = v - pi in [-pi, pi); fold |w| > pi/2 onto pi - |w|.
    const Float8 v = kTwoPi * p;
    const Float8 w = (v - kPiHigh) - kPiLow;
    const Float8 a = lanes::abs (w);
    const Float8 folded = lanes::select (a > 1.57079637f, (kPiHigh - a) + kPiLow, a);
    const Float8 u = lanes::copySign (folded, w);
    const Float8 u2 = u * u;
    const Float8 series = 1.0f + u2 * (-1.0f / 6.0f + u2 * (1.0f / 120.0f + u2 * (-1.0f / 5040.0f
                        + u2 * (1.0f / 362880.0f + u2 * (-1.0f / 39916800.0f)))));
    return -u * series;
}

/** The 8 x 8 Hadamard matrix (Sylvester order) applied to the lanes, unnormalised: butterflies
    of span 1, 2 and 4, each giving u + v in the lower and u - v in the upper lane of a pair
    (u - v taken as u + (-1) v, which is the same operation). */
inline Float8 hadamard (Float8 h) noexcept
{
    h = __builtin_shufflevector (h, h, 0, 0, 2, 2, 4, 4, 6, 6)
      + __builtin_shufflevector (h, h, 1, 1, 3, 3, 5, 5, 7, 7) * Float8 { 1, -1, 1, -1, 1, -1, 1, -1 };
    h = __builtin_shufflevector (h, h, 0, 1, 0, 1, 4, 5, 4, 5)
      + __builtin_shufflevector (h, h, 2, 3, 2, 3, 6, 7, 6, 7) * Float8 { 1, 1, -1, -1, 1, 1, -1, -1 };
    h = __builtin_shufflevector (h, h, 0, 1, 2, 3, 0, 1, 2, 3)
      + __builtin_shufflevector (h, h, 4, 5, 6, 7, 4, 5, 6, 7) * Float8 { 1, 1, 1, 1, -1, -1, -1, -1 };
    return h;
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

    lines.ringLength = 0;

    for (size_t k = 0; k < (size_t) kNumLines; ++k)
    {
        lines.baseDelay[k] = (float) (rate * kLineMs[k] / 1000.0);
        // Room for the longest scale (1.40) plus the deepest modulation (under 4 ms).
        const auto length = (int) std::ceil (0.004 * rate + 1.55 * lines.baseDelay[k]) + 4;
        lines.maxDelay[k] = (float) length - 2.0f;
        lines.ringLength = std::max (lines.ringLength, length);
        lines.increment[k] = (float) (kLineLfoHz[k] / rate);
        const double phase = (double) k * kPhaseSpacing;
        lines.phase[k] = (float) (phase - std::floor (phase));
    }

    lines.ring.assign ((size_t) (lines.ringLength + 1) * kNumLines, 0.0f);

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

    std::fill (lines.ring.begin(), lines.ring.end(), 0.0f);
    lines.writeIndex = 0;
    lines.lowpass.fill (0.0f);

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
    for (size_t k = 0; k < (size_t) kNumLines; ++k)
    {
        derived.delay[k] = lines.baseDelay[k] * scale;
        derived.gain[k] = std::pow (10.0f, -3.0f * (derived.delay[k] / fRate) / reverbTime);
    }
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

    float* allpassData[8];
    int allpassLength[8], allpassIndex[8];
    float allpassGain[8];

    for (int a = 0; a < 8; ++a)
    {
        auto& ap = allpasses[(size_t) a];
        allpassData[a] = ap.buffer.data();
        allpassLength[a] = (int) ap.buffer.size();
        allpassIndex[a] = (int) ap.index;
        allpassGain[a] = ap.gain;
    }

    // The line network, one line per lane.
    // Slot j of the ring sits at slots + j * kNumLines; the block in front of slot 0 repeats
    // the last slot, so that the sample before any slot is always the block before it.
    float* const slots = lines.ring.data() + kNumLines;
    float* const lastSlot = slots + (lines.ringLength - 1) * kNumLines;
    const int ringLength = lines.ringLength;
    int ringWrite = lines.writeIndex;
    Float8 lowpass = lanes::load (lines.lowpass.data());
    Float8 phase = lanes::load (lines.phase.data());
    const Float8 increment = lanes::load (lines.increment.data());
    const Float8 maxDelay = lanes::load (lines.maxDelay.data());
    const Int8 lane = lanes::laneIndex();
    const Int8 ringLengths = lanes::broadcast (ringLength);
    const Float8 zeros = lanes::broadcast (0.0f), ones = lanes::broadcast (1.0f), shortestDelay = lanes::broadcast (2.0f);

    // How the diffused mid and side feed the lines: mid + side, mid - side, mid + side / 2,
    // mid - side / 2, side - mid, -mid - side, side / 2 - mid, -side / 2 - mid (products with
    // +-1 and +-1/2 are exact, so each lane's sum is the one written out).
    const Float8 midToLine { 1.0f, 1.0f, 1.0f, 1.0f, -1.0f, -1.0f, -1.0f, -1.0f };
    const Float8 sideToLine { 1.0f, -1.0f, 0.5f, -0.5f, 1.0f, -1.0f, 0.5f, -0.5f };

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
            float& x = a < 4 ? inL : inR;
            float& stored = allpassData[a][allpassIndex[a]];
            const float out = stored - allpassGain[a] * x;
            stored = x + allpassGain[a] * out;
            x = out;

            if (++allpassIndex[a] == allpassLength[a])
                allpassIndex[a] = 0;
        }

        // Line outputs: modulated reads, interpolated linearly, through the damping low-pass.
        Float8 mod;

        if constexpr (exact)
        {
            for (int k = 0; k < kNumLines; ++k)
                mod[k] = std::sin (kTwoPi * phase[k]);
        }
        else
        {
            mod = sinOfCycle (phase);
        }

        phase += increment;
        phase -= lanes::select (phase >= 1.0f, ones, zeros);

        const Float8 delay = lanes::clamp (lanes::load (d.delay.data()) + mod * d.depth, shortestDelay, maxDelay);
        const Int8 whole = lanes::truncateToInt (delay);
        const Float8 frac = delay - lanes::toFloat (whole);
        Int8 newer = ringWrite - whole;
        newer += lanes::select (newer < 0, ringLengths, Int8 {});
        const Int8 newerIndex = newer * kNumLines + lane;
        const Float8 newerSample = lanes::gather (slots, newerIndex);
        const Float8 olderSample = lanes::gather (slots - kNumLines, newerIndex);
        const Float8 read = newerSample + (olderSample - newerSample) * frac;
        lowpass += (read - lowpass) * d.damping;
        const Float8 y = lowpass;

        // Feedback through the Hadamard matrix, normalised by sqrt 8, with the diffused input
        // injected by mid and side.
        const float mid = (inL + inR) * 0.5f, side = (inL - inR) * 0.5f;
        const Float8 inject = mid * midToLine + side * sideToLine;
        constexpr float kInvSqrt8 = 0.35355339059327373f;
        float* const slot = slots + ringWrite * kNumLines;
        lanes::store (slot, lanes::load (d.gain.data()) * (hadamard (y) * kInvSqrt8) + 0.24f * inject);

        if (slot == lastSlot)
            lanes::store (slots - kNumLines, lanes::load (slot));

        if (++ringWrite == ringLength)
            ringWrite = 0;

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

    for (int a = 0; a < 8; ++a)
        allpasses[(size_t) a].index = (size_t) allpassIndex[a];

    lines.writeIndex = ringWrite;
    lanes::store (lines.lowpass.data(), lowpass);
    lanes::store (lines.phase.data(), phase);
}

/** The sample loop for the baseline and, on x86-64, again for AVX2, with everything it calls
    inlined into it. Both do the same operations per lane, so they give the same samples. */
struct GlimmraHall::Kernels
{
#if GLIMMRA_HAS_WIDE_LANES
    template <bool exact>
    GLIMMRA_WIDE_LANES static void wide (GlimmraHall& hall, float* left, float* right, int numSamples, float gate) noexcept
    {
        hall.run<exact> (left, right, numSamples, gate);
    }
#endif
};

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

    float* left = buffer.getWritePointer (0);
    float* right = buffer.getWritePointer (1);

#if GLIMMRA_HAS_WIDE_LANES
    if (lanes::wideLanesActive())
    {
        if (exactEvaluation)
            Kernels::wide<true> (*this, left, right, numSamples, gate);
        else
            Kernels::wide<false> (*this, left, right, numSamples, gate);

        return;
    }
#endif

    if (exactEvaluation)
        run<true> (left, right, numSamples, gate);
    else
        run<false> (left, right, numSamples, gate);
}
} // namespace glimmra
