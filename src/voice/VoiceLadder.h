#pragma once

#include "dsp/Lanes.h"

#include <juce_dsp/juce_dsp.h>

#include <algorithm>
#include <array>
#include <cstring>

namespace glimmra
{
/** The voice's resonant ladder filter: the framework's ladder (same structure, saturation table
    and output mixing, so the same output for the same coefficients) restructured for the voice's
    stereo scratch buffer. Instead of the framework's 50 ms smoothing of every cutoff change, the
    cutoff and resonance follow straight-line ramps that the voice sets once per control slice, so
    an envelope reaches the filter as fast as it moves. Both channels run through one inlined loop with the filter state and
    coefficients held in locals, instead of a call per sample and channel that rereads them all,
    which makes the filter a fraction of its former cost. */
class VoiceLadder
{
public:
    using Mode = juce::dsp::LadderFilterMode;

    VoiceLadder()
    {
        setSampleRate (1000.0f);
        setDrive (1.2f);
        mode = Mode::LPF24;
        setMode (Mode::LPF12);
    }

    void prepare (double sampleRate)
    {
        setSampleRate ((float) sampleRate);
        reset();
    }

    /** Clears the filter memory. The cutoff and resonance stay where they are. */
    void reset() noexcept
    {
        for (auto& st : state)
            st.fill (0.0f);

        for (auto& memory : inputMemory)
            memory.fill (0.0f);
    }

    /** Changes the response; a change (and only a change) clears the filter memory. */
    void setMode (Mode newMode) noexcept
    {
        if (newMode == mode)
            return;

        switch (newMode)
        {
            case Mode::LPF12: A = { 0.0f, 0.0f, 1.0f, 0.0f, 0.0f }; comp = 0.5f; break;
            case Mode::HPF12: A = { 1.0f, -2.0f, 1.0f, 0.0f, 0.0f }; comp = 0.0f; break;
            case Mode::BPF12: A = { 0.0f, 0.0f, -1.0f, 1.0f, 0.0f }; comp = 0.5f; break;
            case Mode::LPF24: A = { 0.0f, 0.0f, 0.0f, 0.0f, 1.0f }; comp = 0.5f; break;
            case Mode::HPF24: A = { 1.0f, -4.0f, 6.0f, -4.0f, 1.0f }; comp = 0.0f; break;
            case Mode::BPF24: A = { 0.0f, 0.0f, 1.0f, -2.0f, 1.0f }; comp = 0.5f; break;
            default: break;
        }

        for (auto& a : A)
            a *= 1.2f;

        mode = newMode;
        reset();
    }

    Mode getMode() const noexcept { return mode; }

    /** Moves the cutoff and the resonance (0..1; the feedback runs from 0.1 to 1 of its full
        amount) in a straight line from where they are to the new values over the next
        numSamples samples, reaching them on the last one; they then stay there. */
    void rampTo (float cutoffHz, float resonance, int numSamples) noexcept
    {
        const float steps = (float) juce::jmax (1, numSamples);
        coefficientStep = (coefficientFor (cutoffHz) - coefficient) / steps;
        feedbackStep = (feedbackFor (resonance) - feedbackAmount) / steps;
    }

    /** Sets the cutoff and resonance at once, with no ramp. */
    void jumpTo (float cutoffHz, float resonance) noexcept
    {
        coefficient = coefficientFor (cutoffHz);
        feedbackAmount = feedbackFor (resonance);
        coefficientStep = feedbackStep = 0.0f;
    }

    /** Saturation, 1 and up (lower values still work and drive the stage less). */
    void setDrive (float newDrive) noexcept
    {
        drive = newDrive;
        gain = std::pow (drive, -2.642f) * 0.6103f + 0.3903f;
        drive2 = drive * 0.04f + 0.96f;
        gain2 = std::pow (drive2, -2.642f) * 0.6103f + 0.3903f;
    }

    /** Runs the input's saturation at twice the rate (for the high-quality mode), or at the
        rate (the standard mode, which leaves that stage's memory untouched). Switched on, the
        stage starts from rest. */
    void setCleanInput (bool clean) noexcept
    {
        // It starts as if the last input had held steady: every all-pass section then gives out
        // what comes in, and the stage joins the input it takes over from without a step.
        if (clean && ! cleanInput)
        {
            for (size_t channel = 0; channel < 2; ++channel)
            {
                const float driven = state[channel][5], saturated = saturate (saturationPairs.data(), driven);
                auto& memory = inputMemory[channel];
                constexpr size_t chain = kHalfBandSections + 1;
                std::fill (memory.begin(), memory.begin() + 2 * chain, driven);
                std::fill (memory.begin() + 2 * chain, memory.end(), saturated);
            }
        }

        cleanInput = clean;
    }

    bool hasCleanInput() const noexcept { return cleanInput; }

    /** Filters numSamples of both channels in place. */
    void process (float* left, float* right, int numSamples) noexcept
    {
        struct InPlace
        {
            const float* left;
            const float* right;
            int i = 0;

            void stereo (float& l, float& r) noexcept
            {
                l = left[i];
                r = right[i];
                ++i;
            }
        };

        InPlace source { left, right };

        if (cleanInput)
            dispatchTaps<true> (source, left, right, numSamples);
        else
            dispatchTaps<false> (source, left, right, numSamples);
    }

    /** Whether both channels hold the same filter memory (then one channel can stand for both). */
    bool channelsInStep() const noexcept
    {
        return std::memcmp (state[0].data(), state[1].data(), sizeof (State)) == 0
               && std::memcmp (inputMemory[0].data(), inputMemory[1].data(), sizeof (InputMemory)) == 0;
    }


    /** The saturation's table: where its points lie, and how it is made. */
    static constexpr size_t kTablePoints = 128;
    static constexpr float kTableScaler = (float) (kTablePoints - 1) / (5.0f - -5.0f);
    static constexpr float kTableOffset = 5.0f * kTableScaler;

    using Table = std::array<float, kTablePoints + 1>;

    /** The framework's saturation table: tanh at 128 points over -5..5, plus a guard point. */
    static Table makeTable() noexcept
    {
        Table t {};

        for (size_t i = 0; i < kTablePoints; ++i)
        {
            const float x = -5.0f + ((5.0f - -5.0f) * ((float) i - 0.0f)) / ((float) (kTablePoints - 1) - 0.0f);
            t[i] = std::tanh (juce::jlimit (-5.0f, 5.0f, x));
        }

        t[kTablePoints] = t[kTablePoints - 1];
        return t;
    }

    /** The table as (value, rise to the next value) pairs: one eight-byte read per lookup, and the
        rise is the very difference the interpolation would compute. */
    struct SaturationPair
    {
        float low, rise;
    };

    using PairTable = std::array<SaturationPair, kTablePoints>;

    static PairTable makePairTable() noexcept
    {
        const auto t = makeTable();
        PairTable pairs {};

        for (size_t i = 0; i < pairs.size(); ++i)
            pairs[i] = { t[i], t[i + 1] - t[i] };

        return pairs;
    }

    /** One table for every filter, built once at start-up. */
    inline static const PairTable saturationPairs = makePairTable();

    /** Which of the output taps the response mixes (the others are multiplied by zero). */
    enum Taps : int { allTaps, tapE, tapC, tapsCD, tapsABC };

    /** The taps this response mixes: the taps a response leaves at zero add nothing but signed
        zeros, so the common responses skip them; any other mixes all five, as the framework does. */
    Taps taps() const noexcept
    {
        const bool zeroA = A[0] == 0.0f, zeroB = A[1] == 0.0f, zeroC = A[2] == 0.0f, zeroD = A[3] == 0.0f,
                   zeroE = A[4] == 0.0f;

        if (zeroA && zeroB && zeroC && zeroD)
            return tapE;
        if (zeroA && zeroB && zeroD && zeroE)
            return tapC;
        if (zeroA && zeroB && zeroE)
            return tapsCD;
        if (zeroD && zeroE)
            return tapsABC;
        return allTaps;
    }

    /** The settings that hold through a span: drive and gains, and the response's output mix. */
    template <typename T>
    struct Shape
    {
        T driveIn, driveBack, gainIn, gainBack, compensation, m0, m1, m2, m3, m4;
    };

    /** One sample's coefficients. */
    template <typename T>
    struct Coefficients
    {
        T pole, b0, b1, feedback;
    };

    // The filter's arithmetic, written once for one float or a vector of lanes (each lane as the
    // float): the voice's own loop and the loops that run several filters side by side use it.

    /** The saturation, read from the table with linear interpolation. Clamped with max/min: the
        same as the framework's clamp for any number, and a NaN lands on the table's edge instead
        of an undefined float-to-integer conversion. */
    static GLIMMRA_LANE_INLINE float saturate (const SaturationPair* lookup, float x) noexcept
    {
        const float index = kTableScaler * std::min (5.0f, std::max (-5.0f, x)) + kTableOffset;
        const auto i = (unsigned int) index;
        const float fraction = index - (float) i;
        return lookup[i].low + fraction * lookup[i].rise;
    }

    static GLIMMRA_LANE_INLINE lanes::Float8 saturate (const SaturationPair* lookup, lanes::Float8 x) noexcept
    {
        const auto limited = lanes::min (lanes::broadcast (5.0f), lanes::max (lanes::broadcast (-5.0f), x));
        const lanes::Float8 index = kTableScaler * limited + kTableOffset;
        const lanes::Int8 i = lanes::truncateToInt (index);
        const lanes::Float8 fraction = index - lanes::toFloat (i);
        lanes::Float8 low, rise;
        lanes::gatherPairs (&lookup[0].low, i, low, rise);
        return low + fraction * rise;
    }

    /** Steps the cutoff's and the resonance's ramps and gives the sample's coefficients. */
    template <typename T>
    static GLIMMRA_LANE_INLINE Coefficients<T> stepCoefficients (T& a1, T a1Step, T& resonance, T resonanceStep) noexcept
    {
        a1 += a1Step;
        resonance += resonanceStep;
        const T g = a1 * -1.0f + 1.0f;
        return { a1, g * 0.76923076923f, g * 0.23076923076f, resonance * -4.0f };
    }

    /** The two paths of the half-band filter that the clean input stage resamples with: each a
        chain of two first-order all-pass sections at the low rate (an elliptic design of four
        coefficients: at a 48 kHz rate, flat to 22 kHz, 0.16 dB down at 23 kHz, and at least 57 dB
        down from 29.8 kHz). */
    static constexpr int kHalfBandSections = 2;
    static constexpr float kHalfBandPath0[kHalfBandSections] = { 0.1091060418f, 0.6334772202f };
    static constexpr float kHalfBandPath1[kHalfBandSections] = { 0.3616325825f, 0.877443419f };

    /** One sample through a chain of all-pass sections, y = a (x - y1) + x1 each; memory holds
        the chain's past values (the first section's input, then each section's output, which is
        the next one's input). */
    template <typename T>
    static GLIMMRA_LANE_INLINE T allPassChain (const float (&a)[kHalfBandSections], T x, T* memory) noexcept
    {
        for (int i = 0; i < kHalfBandSections; ++i)
        {
            const T y = a[i] * (x - memory[i + 1]) + memory[i];
            memory[i] = x;
            x = y;
        }

        memory[kHalfBandSections] = x;
        return x;
    }

    /** The input's saturation at twice the rate: the input is interpolated to two samples, each
        saturated, and the pair decimated back to one, so that the harmonics the saturation adds
        above the band are filtered out instead of folding back into it. memory holds
        kInputMemorySize values. */
    template <typename T>
    static GLIMMRA_LANE_INLINE T saturateClean (const SaturationPair* lookup, T x, T* memory) noexcept
    {
        constexpr int chain = kHalfBandSections + 1;
        const T even = saturate (lookup, allPassChain (kHalfBandPath0, x, memory));
        const T odd = saturate (lookup, allPassChain (kHalfBandPath1, x, memory + chain));
        const T decimated = allPassChain (kHalfBandPath0, even, memory + 2 * chain)
                            + allPassChain (kHalfBandPath1, memory[4 * chain], memory + 3 * chain);
        memory[4 * chain] = odd; // the odd path of the decimator takes the odd samples one step late
        return 0.5f * decimated;
    }

    /** One sample of one channel through the four stages and the feedback; st is the channel's
        memory of six values (the ladder's five and the last driven input). With cleanInput the
        input's saturation runs at twice the rate, with inputMemory as its memory (unused
        otherwise). Gives the response's mix of the taps. */
    template <Taps taps, bool cleanInput, typename T>
    static GLIMMRA_LANE_INLINE T tick (const SaturationPair* lookup, const Shape<T>& s, const Coefficients<T>& k, T input,
                                       T* st, T* inputMemory) noexcept
    {
        const T driven = s.driveIn * input;
        T dx;

        if constexpr (cleanInput)
            dx = s.gainIn * saturateClean (lookup, driven, inputMemory);
        else
            dx = s.gainIn * saturate (lookup, driven);

        const T a = dx + k.feedback * (s.gainBack * saturate (lookup, s.driveBack * st[4]) - dx * s.compensation);
        const T b = k.b1 * st[0] + k.pole * st[1] + k.b0 * a;
        const T c = k.b1 * st[1] + k.pole * st[2] + k.b0 * b;
        const T d = k.b1 * st[2] + k.pole * st[3] + k.b0 * c;
        const T e = k.b1 * st[3] + k.pole * st[4] + k.b0 * d;
        st[0] = a;
        st[1] = b;
        st[2] = c;
        st[3] = d;
        st[4] = e;
        st[5] = driven;

        if constexpr (taps == tapE)
            return e * s.m4;
        else if constexpr (taps == tapC)
            return c * s.m2;
        else if constexpr (taps == tapsCD)
            return c * s.m2 + d * s.m3;
        else if constexpr (taps == tapsABC)
            return a * s.m0 + b * s.m1 + c * s.m2;
        else
            return a * s.m0 + b * s.m1 + c * s.m2 + d * s.m3 + e * s.m4;
    }

    Shape<float> shape() const noexcept { return { drive, drive2, gain, gain2, comp, A[0], A[1], A[2], A[3], A[4] }; }

    /** A channel's memory: the four stages' and the feedback's values, then the last input as
        driven into the saturation (from which the clean input stage starts). */
    static constexpr size_t kStateSize = 6;

    /** A channel's memory of the clean input stage (see saturateClean()). */
    static constexpr size_t kInputMemorySize = 4 * (kHalfBandSections + 1) + 1;

    /** One channel of the filter as a loop outside it runs it, in one lane (T = float) or in a
        vector of lanes: the cutoff's and the resonance's ramps, the drive and response, and the
        channel's memory. channel() gives it, setChannel() takes it back. */
    template <typename T>
    struct Lane
    {
        T a1, a1Step, resonance, resonanceStep;
        Shape<T> shape;
        T st[kStateSize], in[kInputMemorySize];

        /** One sample in, one out: both ramps step, then the filter's arithmetic runs. */
        template <Taps taps, bool clean>
        GLIMMRA_LANE_INLINE T tick (const SaturationPair* lookup, T x) noexcept
        {
            const auto k = stepCoefficients (a1, a1Step, resonance, resonanceStep);
            return VoiceLadder::tick<taps, clean> (lookup, shape, k, x, st, in);
        }
    };

    /** Channel 0 (left) or 1 (right), ready to run. */
    Lane<float> channel (int index) const noexcept
    {
        Lane<float> lane;
        lane.a1 = coefficient;
        lane.a1Step = coefficientStep;
        lane.resonance = feedbackAmount;
        lane.resonanceStep = feedbackStep;
        lane.shape = shape();
        std::memcpy (lane.st, state[(size_t) index].data(), sizeof lane.st);
        std::memcpy (lane.in, inputMemory[(size_t) index].data(), sizeof lane.in);
        return lane;
    }

    /** Takes back a channel that has run: where its ramps have come to, and its memory. */
    void setChannel (int index, const Lane<float>& lane) noexcept
    {
        coefficient = lane.a1;
        feedbackAmount = lane.resonance;
        std::memcpy (state[(size_t) index].data(), lane.st, sizeof lane.st);
        std::memcpy (inputMemory[(size_t) index].data(), lane.in, sizeof lane.in);
    }

private:
    using State = std::array<float, kStateSize>;
    using InputMemory = std::array<float, kInputMemorySize>;

    template <bool clean, typename Source>
    void dispatchTaps (Source& source, float* left, float* right, int numSamples) noexcept
    {
        switch (taps())
        {
            case tapE: processChannels<tapE, clean> (source, left, right, numSamples); break;
            case tapC: processChannels<tapC, clean> (source, left, right, numSamples); break;
            case tapsCD: processChannels<tapsCD, clean> (source, left, right, numSamples); break;
            case tapsABC: processChannels<tapsABC, clean> (source, left, right, numSamples); break;
            case allTaps:
            default: processChannels<allTaps, clean> (source, left, right, numSamples); break;
        }
    }

    /** Both channels through the filter, sample by sample, each as a lane of its own. */
    template <Taps taps, bool clean, typename Source>
    void processChannels (Source& source, float* left, float* right, int numSamples) noexcept
    {
        Lane<float> l = channel (0), r = channel (1);
        const SaturationPair* const lookup = saturationPairs.data();

        for (int i = 0; i < numSamples; ++i)
        {
            float xLeft, xRight;
            source.stereo (xLeft, xRight);
            left[i] = l.template tick<taps, clean> (lookup, xLeft);
            right[i] = r.template tick<taps, clean> (lookup, xRight);
        }

        setChannel (0, l);
        setChannel (1, r);
    }

    void setSampleRate (float sampleRate) noexcept
    {
        cutoffScaler = (float) (-2.0 * juce::MathConstants<double>::pi) / sampleRate;
        lastCutoffHz = -1.0f;
        jumpTo (200.0f, 0.0f);
    }

    /** The one-pole coefficient of each stage for a cutoff (no pre-warping); the last one asked
        for is kept, as a held note asks for the same cutoff slice after slice. */
    float coefficientFor (float cutoffHz) noexcept
    {
        if (cutoffHz != lastCutoffHz)
        {
            lastCutoffHz = cutoffHz;
            lastCoefficient = std::exp (cutoffHz * cutoffScaler);
        }

        return lastCoefficient;
    }

    static float feedbackFor (float resonance) noexcept { return juce::jmap (resonance, 0.1f, 1.0f); }

    float drive = 1.2f, drive2 = 1.0f, gain = 1.0f, gain2 = 1.0f, comp = 0.5f;
    std::array<State, 2> state {};
    std::array<InputMemory, 2> inputMemory {};
    std::array<float, 5> A {};

    // The per-sample coefficient and feedback, each moving by its step before every sample.
    float coefficient = 0.0f, coefficientStep = 0.0f;
    float feedbackAmount = 0.1f, feedbackStep = 0.0f;

    float cutoffScaler = 0.0f, lastCutoffHz = -1.0f, lastCoefficient = 0.0f;
    Mode mode = Mode::LPF24;
    bool cleanInput = false;
};
} // namespace glimmra
