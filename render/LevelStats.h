#pragma once

#include <juce_audio_basics/juce_audio_basics.h>

#include <vector>

namespace glimmra::render
{
/** Peak and RMS level of each channel over everything added. */
class LevelStats
{
public:
    explicit LevelStats (int numChannels);

    /** Adds numSamples samples of every channel, from startSample on. */
    void add (const juce::AudioBuffer<float>& buffer, int startSample, int numSamples) noexcept;

    int getNumChannels() const noexcept { return static_cast<int> (channels.size()); }

    /** Levels in dBFS, or minus infinity for a channel that stayed at zero. */
    double getPeakDb (int channel) const noexcept;
    double getRmsDb (int channel) const noexcept;

    /** A level as printed: one decimal, "-inf" for silence, and kFloorDb for anything quieter. */
    static juce::String formatDb (double levelDb);

    static constexpr double kFloorDb = -120.0;

private:
    struct ChannelLevel
    {
        float peak = 0.0f;
        double sumOfSquares = 0.0;
    };

    std::vector<ChannelLevel> channels;
    juce::int64 numSamplesAdded = 0;
};
} // namespace glimmra::render
