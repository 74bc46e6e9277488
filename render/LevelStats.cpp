/*
 * Gathers a running peak and sum of squares per channel, block by block, and converts them to
 * decibels only when a level is asked for. One sample count is shared by all channels and divides
 * each sum for the RMS.
 */
#include "LevelStats.h"

#include <cmath>
#include <limits>

namespace glimmra::render
{
namespace
{
double toDb (double gain) noexcept
{
    // A gain of 0.5 gives about -6.02 dB; zero becomes minus infinity, which formatDb prints as
    // "-inf".
    return gain > 0.0 ? 20.0 * std::log10 (gain) : -std::numeric_limits<double>::infinity();
}
} // namespace

LevelStats::LevelStats (int numChannels)
    : channels (static_cast<size_t> (juce::jmax (0, numChannels)))
{
}

void LevelStats::add (const juce::AudioBuffer<float>& buffer, int startSample, int numSamples) noexcept
{
    // A channel the buffer lacks keeps its sums while the shared count still grows, so it counts
    // as silent there.
    const int numChannels = juce::jmin (getNumChannels(), buffer.getNumChannels());

    for (int channel = 0; channel < numChannels; ++channel)
    {
        auto& level = channels[static_cast<size_t> (channel)];
        const float* samples = buffer.getReadPointer (channel, startSample);

        for (int i = 0; i < numSamples; ++i)
        {
            level.peak = juce::jmax (level.peak, std::abs (samples[i]));
            level.sumOfSquares += static_cast<double> (samples[i]) * samples[i];
        }
    }

    numSamplesAdded += numSamples;
}

double LevelStats::getPeakDb (int channel) const noexcept
{
    return toDb (channels[static_cast<size_t> (channel)].peak);
}

double LevelStats::getRmsDb (int channel) const noexcept
{
    // Before anything is added the mean would be 0 / 0, a NaN.
    if (numSamplesAdded == 0)
        return toDb (0.0);

    return toDb (std::sqrt (channels[static_cast<size_t> (channel)].sumOfSquares / static_cast<double> (numSamplesAdded)));
}

juce::String LevelStats::formatDb (double levelDb)
{
    if (std::isinf (levelDb) && levelDb < 0.0)
        return "-inf";

    return juce::String (juce::jmax (kFloorDb, levelDb), 1);
}
} // namespace glimmra::render
