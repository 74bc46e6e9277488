#pragma once

#include <juce_dsp/juce_dsp.h>

namespace glimmra
{
/** Settings of the ensemble chorus for one block. */
struct ChorusSettings
{
    bool active = false;   ///< false: the stage is skipped and keeps its state
    float rateHz = 0.42f;
    float depth = 0.18f;
    float centreDelayMs = 7.0f;
    float feedback = 0.0f;
    float mix = 0.0f;

    /** mode: 0 OFF, 1 I, 2 II, 3 I+II (truncated and clamped). bridge 0..1: below the centre
        the 1976 side adds a faint ensemble haze even with the chorus off; a selected mode
        replaces the haze. */
    static ChorusSettings forMode (float mode, float bridge) noexcept;
};

/** The CHORUS stage: the framework's chorus, set per block from the mode and the bridge, run in
    place on the block in pieces no longer than the prepared size. */
class ChorusStage
{
public:
    /** Prepares the chorus for two channels and blocks of up to maxBlockSize, applies the
        settings and clears it. */
    void prepare (double sampleRate, int maxBlockSize, const ChorusSettings& settings);

    /** Clears the delay line and the modulation. */
    void reset() noexcept;

    /** Processes the first numSamples samples of channels 0 and 1 (or the one channel of a
        mono buffer) in place; skipped entirely when the settings are inactive. */
    void process (juce::AudioBuffer<float>& buffer, int numSamples, const ChorusSettings& settings) noexcept;

private:
    void apply (const ChorusSettings& settings) noexcept;

    juce::dsp::Chorus<float> chorus;
    int preparedBlockSize = 0;
};
} // namespace glimmra
