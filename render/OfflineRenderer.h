#pragma once

#include "RenderReport.h"
#include "RenderSequence.h"
#include "RenderSettings.h"

#include <juce_audio_processors/juce_audio_processors.h>

#include <atomic>
#include <functional>

namespace glimmra::render
{
/** Plays a sequence through a processor as a host would, faster than real time, and writes the
    result to a WAV file. The file starts at the sequence's time zero: the processor's latency is
    rendered extra at the end and dropped from the start. */
class OfflineRenderer
{
public:
    /** The processor must outlive the renderer; its state is left as the caller set it. */
    OfflineRenderer (juce::AudioProcessor& processor, const RenderSettings& settings);

    /** Frames in the file: the sequence's length plus the tail. */
    static juce::int64 getFileLengthSamples (const RenderSequence& sequence, const RenderSettings& settings);

    /** Renders into outputFile, replacing it only when everything succeeded; on failure no file
        is left behind and the result says why. report is filled on success. */
    juce::Result render (const RenderSequence& sequence, const juce::File& outputFile, RenderReport& report);

    /** Called after each block with the share of the render done, 0 to 1. */
    std::function<void (double)> onProgress;

    /** When set and it turns true (from a signal handler, say), the render stops and fails. */
    const std::atomic<bool>* stopRequested = nullptr;

private:
    juce::AudioProcessor& processor;
    RenderSettings settings;
};
} // namespace glimmra::render
