/*
 * Converts event times to absolute sample positions once, then hands the events out through a
 * cursor, nextEvent, that only moves forward. Both constructors need their events in time order,
 * since fillBlock stops at the first one beyond its block.
 */
#include "MidiBlockSplitter.h"

#include "play/MidiAppend.h"

#include <climits>
#include <cmath>

namespace glimmra::render
{
MidiBlockSplitter::MidiBlockSplitter (const std::vector<TimedMidiMessage>& timedEvents, double sampleRate)
{
    events.reserve (timedEvents.size());

    for (const auto& event : timedEvents)
        events.push_back ({ static_cast<juce::int64> (std::llround (event.seconds * sampleRate)), event.message });
}

MidiBlockSplitter::MidiBlockSplitter (std::vector<SampleTimedMessage> sampleEvents)
    : events (std::move (sampleEvents))
{
}

void MidiBlockSplitter::fillBlock (juce::int64 blockStart, int numSamples, juce::MidiBuffer& dest)
{
    dest.clear();
    const auto blockEnd = blockStart + numSamples;
    int lastPosition = INT_MIN;

    // The events come in time order: each is added at the end, in constant time.
    for (; nextEvent < events.size() && events[nextEvent].samplePosition < blockEnd; ++nextEvent)
    {
        // With blockStart 512 and 256 samples, an event at 700 gets offset 188; one at 768 waits
        // for the next block.
        const auto offset = juce::jmax (juce::int64 { 0 }, events[nextEvent].samplePosition - blockStart);
        const auto& message = events[nextEvent].message;
        addMidiInOrder (dest, lastPosition, message.getRawData(), message.getRawDataSize(), static_cast<int> (offset));
    }
}
} // namespace glimmra::render
