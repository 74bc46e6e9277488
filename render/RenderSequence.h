#pragma once

#include "TempoMap.h"

#include <juce_audio_basics/juce_audio_basics.h>

#include <vector>

namespace glimmra::render
{
/** A channel message and the time at which it plays. */
struct TimedMidiMessage
{
    double seconds = 0.0;
    juce::MidiMessage message;
};

/** What a render plays: the channel messages of every track in time order, and the tempo map
    that gives the host position while they play. */
struct RenderSequence
{
    TempoMap tempoMap = TempoMap::withTicksPerQuarter (960.0);
    std::vector<TimedMidiMessage> events;
    double lengthSeconds = 0.0; ///< time of the last event
};
} // namespace glimmra::render
