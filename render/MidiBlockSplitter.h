#pragma once

#include "RenderSequence.h"

#include <juce_audio_basics/juce_audio_basics.h>

#include <vector>

namespace glimmra::render
{
/** A channel message at an absolute sample position of a render. */
struct SampleTimedMessage
{
    juce::int64 samplePosition = 0;
    juce::MidiMessage message;
};

/** Hands out a render's MIDI block by block, each event at its exact offset in its block. */
class MidiBlockSplitter
{
public:
    /** Places each event at the sample nearest its time at the given rate. */
    MidiBlockSplitter (const std::vector<TimedMidiMessage>& events, double sampleRate);

    /** Takes events already placed at sample positions, in non-decreasing order. */
    explicit MidiBlockSplitter (std::vector<SampleTimedMessage> events);

    /** Clears dest and moves into it every pending event before blockStart + numSamples, at
        offset (position - blockStart). Blocks must follow each other without gaps; an event
        before blockStart (left behind by a gap) goes to offset 0 rather than being lost. */
    void fillBlock (juce::int64 blockStart, int numSamples, juce::MidiBuffer& dest);

    /** True once every event has been handed out. */
    bool isFinished() const noexcept { return nextEvent >= events.size(); }

private:
    std::vector<SampleTimedMessage> events;
    size_t nextEvent = 0;
};
} // namespace glimmra::render
