#pragma once

#include <juce_dsp/juce_dsp.h>

#include <array>

namespace glimmra
{
/** The voice's resonant ladder filter: the framework's ladder (same structure, saturation table,
    coefficient smoothing and output mixing, so the same output) restructured for the voice's
    stereo scratch buffer. Both channels run through one inlined loop instead of a call per
    sample and channel, which makes the filter a fraction of its former cost. */
class VoiceLadder
{
public:
    using Mode = juce::dsp::LadderFilterMode;

    VoiceLadder()
    {
        setSampleRate (1000.0f);
        setResonance (0.0f);
        setDrive (1.2f);
        mode = Mode::LPF24;
        setMode (Mode::LPF12);
    }

    void prepare (double sampleRate)
    {
        setSampleRate ((float) sampleRate);
        reset();
    }

    /** Clears the filter memory and lets the smoothed coefficients jump to their targets. */
    void reset() noexcept
    {
        for (auto& s : state)
            s.fill (0.0f);

        cutoffSmoother.setCurrentAndTargetValue (cutoffSmoother.getTargetValue());
        resonanceSmoother.setCurrentAndTargetValue (resonanceSmoother.getTargetValue());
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

    void setCutoffFrequencyHz (float hz) noexcept
    {
        cutoffHz = hz;
        cutoffSmoother.setTargetValue (std::exp (cutoffHz * cutoffScaler));
    }

    /** 0..1; the feedback runs from 0.1 to 1 of its full amount. */
    void setResonance (float newResonance) noexcept
    {
        resonanceSmoother.setTargetValue (juce::jmap (newResonance, 0.1f, 1.0f));
    }

    /** Saturation, 1 and up (lower values still work and drive the stage less). */
    void setDrive (float newDrive) noexcept
    {
        drive = newDrive;
        gain = std::pow (drive, -2.642f) * 0.6103f + 0.3903f;
        drive2 = drive * 0.04f + 0.96f;
        gain2 = std::pow (drive2, -2.642f) * 0.6103f + 0.3903f;
    }

    /** Filters numSamples of both channels in place. */
    void process (float* left, float* right, int numSamples) noexcept
    {
        auto& sl = state[0];
        auto& sr = state[1];

        for (int i = 0; i < numSamples; ++i)
        {
            const float a1 = cutoffSmoother.getNextValue();
            const float resonance = resonanceSmoother.getNextValue();

            const float g = a1 * -1.0f + 1.0f;
            const float b0 = g * 0.76923076923f;
            const float b1 = g * 0.23076923076f;
            const float feedback = resonance * -4.0f;

            left[i] = tick (left[i], sl, a1, b0, b1, feedback);
            right[i] = tick (right[i], sr, a1, b0, b1, feedback);
        }
    }

private:
    using State = std::array<float, 5>;

    float tick (float input, State& s, float a1, float b0, float b1, float feedback) const noexcept
    {
        const float dx = gain * saturation (drive * input);
        const float a = dx + feedback * (gain2 * saturation (drive2 * s[4]) - dx * comp);

        const float b = b1 * s[0] + a1 * s[1] + b0 * a;
        const float c = b1 * s[1] + a1 * s[2] + b0 * b;
        const float d = b1 * s[2] + a1 * s[3] + b0 * c;
        const float e = b1 * s[3] + a1 * s[4] + b0 * d;

        s = { a, b, c, d, e };
        return a * A[0] + b * A[1] + c * A[2] + d * A[3] + e * A[4];
    }

    void setSampleRate (float sampleRate) noexcept
    {
        cutoffScaler = (float) (-2.0 * juce::MathConstants<double>::pi) / sampleRate;
        cutoffSmoother.reset (sampleRate, 0.05);
        resonanceSmoother.reset (sampleRate, 0.05);
        setCutoffFrequencyHz (cutoffHz);
    }

    float drive = 1.2f, drive2 = 1.0f, gain = 1.0f, gain2 = 1.0f, comp = 0.5f;
    std::array<State, 2> state {};
    std::array<float, 5> A {};

    juce::SmoothedValue<float> cutoffSmoother, resonanceSmoother;
    juce::dsp::LookupTableTransform<float> saturation { [] (float x) { return std::tanh (x); }, -5.0f, 5.0f, 128 };

    float cutoffHz = 200.0f;
    float cutoffScaler = 0.0f;
    Mode mode = Mode::LPF24;
};
} // namespace glimmra
