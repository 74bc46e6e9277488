#pragma once

#include <juce_audio_basics/juce_audio_basics.h>

namespace glimmra
{
/** What the host says about its transport for one block. */
struct HostTransport
{
    double bpm = 120.0;   ///< host tempo, or 120 when the host reports none usable (finite, 0 to 1000)
    double ppq = -1.0;    ///< position in quarter notes, or -1 when unknown (or not finite, or beyond 1e12)
    bool playing = false; ///< transport running; false without a play head or position
};

/** Reads tempo, position and the playing flag from a play head (which may be null). */
HostTransport readHostTransport (juce::AudioPlayHead* playHead) noexcept;
} // namespace glimmra
