#pragma once

#include <juce_audio_basics/juce_audio_basics.h>

namespace glimmra
{
/** What the host says about its transport for one block. */
struct HostTransport
{
    double bpm = 120.0;   ///< host tempo, or 120 when the host reports none (or a non-positive one)
    double ppq = -1.0;    ///< position in quarter notes, or -1 when unknown
    bool playing = false; ///< transport running; false without a play head or position
};

/** Reads tempo, position and the playing flag from a play head (which may be null). */
HostTransport readHostTransport (juce::AudioPlayHead* playHead) noexcept;
} // namespace glimmra
