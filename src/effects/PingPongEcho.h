#pragma once

#include <juce_audio_basics/juce_audio_basics.h>

#include <vector>

namespace glimmra
{
/** Echo divisions in quarter notes: 1/16, 1/8T, 1/8, 1/8., 1/4, 1/2. */
inline constexpr double kEchoBeats[6] = { 0.25, 1.0 / 3.0, 0.5, 0.75, 1.0, 2.0 };

/** Settings of the echo for one block. */
struct EchoSettings
{
    int division = 3;      ///< index into kEchoBeats (rounded and clamped by the caller or here)
    double bpm = 120.0;    ///< tempo, clamped to 30..300
    float mix = 0.0f;      ///< level of the repeats, 0..1
    float feedback = 0.0f; ///< 0..0.85: each repeat is this times the one before
};

/** The tempo-locked stereo ping-pong echo: a 4-second two-channel delay with cross feedback,
    so every repeat changes side. The delay time glides towards the tempo's target with an
    80 ms time constant (the repeats bend in pitch on a tempo change) and jumps to it on the
    first block after a reset. */
class PingPongEcho
{
public:
    /** Sizes the buffer for 4 seconds at sampleRate, clears it and forgets the delay time. */
    void prepare (double sampleRate);

    /** Empties the line and forgets the delay time, so the next block starts at its target.
        The line's memory is not touched: until a sample is written again it reads as silence,
        exactly as if cleared. So no old audio can come back, and a reset costs the same at any
        sample rate instead of zeroing megabytes in one audio callback. */
    void reset() noexcept;

    /** Processes the first numSamples samples in place. A mono buffer feeds and receives both
        sides on channel 0. Skipped (nothing read or written) when mix and feedback, and their
        smoothed values, are all at or below 0.0001; the delay time is still set after a reset. */
    void process (juce::AudioBuffer<float>& buffer, int numSamples, const EchoSettings& settings) noexcept;

    /** The smoothed delay time in samples (0 until the first block after a reset). */
    double getDelaySamples() const noexcept { return delaySamples; }

    /** The delay time the settings ask for, in samples: at least 1, at most the buffer allows. */
    double targetDelaySamples (const EchoSettings& settings) const noexcept;

private:
    /** The sample loop. Until the whole line has been written since a reset, reads beyond what
        was written give silence; after that, reads need no check. */
    template <bool unwrittenLeft, bool levelsMove>
    void processSamples (float* outL, float* outR, int numSamples, double target, float mix, float feedback) noexcept;

    std::vector<float> left, right;
    int length = 0;     ///< samples per channel
    int writeIndex = 0; ///< shared by both channels
    int written = 0;    ///< samples 0..written-1 hold audio written since the last reset; the rest is silence
    double sampleRate = 44100.0;
    double glideCoefficient = 0.0;
    double delaySamples = 0.0; ///< 0 after a reset: not set yet

    // Mix and feedback follow their settings through a 5 ms smoother, so automation does not
    // step; the first block after a reset starts on the settings.
    double levelCoefficient = 1.0, mixSmoothed = 0.0, feedbackSmoothed = 0.0;
    bool levelsPrimed = false;
};
} // namespace glimmra
