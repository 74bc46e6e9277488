#pragma once

#include "LevelStats.h"

namespace glimmra::render
{
/** What a finished render wrote and how long it took. */
struct RenderReport
{
    juce::int64 numSamples = 0;     ///< frames in the file
    double sampleRate = 48000.0;
    int numChannels = 2;
    int latencySamples = 0;         ///< processor latency taken out of the file
    double processingSeconds = 0.0; ///< wall-clock time spent inside the processor
    LevelStats levels { 2 };

    double getDurationSeconds() const noexcept { return static_cast<double> (numSamples) / sampleRate; }

    /** Audio seconds per second of processing, or 0 when no processing time was measured. */
    double getRealtimeFactor() const noexcept
    {
        return processingSeconds > 0.0 ? getDurationSeconds() / processingSeconds : 0.0;
    }
};
} // namespace glimmra::render
