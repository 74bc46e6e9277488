/*
 * Starts from the default transport and overwrites only what the host reports for the block.
 */
#include "HostTransport.h"

namespace glimmra
{
HostTransport readHostTransport (juce::AudioPlayHead* playHead) noexcept
{
    HostTransport t;

    if (playHead == nullptr)
        return t;

    const auto position = playHead->getPosition();

    if (! position.hasValue())
        return t;

    if (const auto bpm = position->getBpm(); bpm.hasValue() && *bpm > 0.0)
        t.bpm = *bpm;

    // Stored unfiltered, unlike the tempo: a position below zero, such as -0.5, passes through.
    if (const auto ppq = position->getPpqPosition(); ppq.hasValue())
        t.ppq = *ppq;

    t.playing = position->getIsPlaying();
    return t;
}
} // namespace glimmra
