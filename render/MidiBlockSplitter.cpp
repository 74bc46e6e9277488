#include "MidiBlockSplitter.h"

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

    for (; nextEvent < events.size() && events[nextEvent].samplePosition < blockEnd; ++nextEvent)
    {
        const auto offset = juce::jmax (juce::int64 { 0 }, events[nextEvent].samplePosition - blockStart);
        dest.addEvent (events[nextEvent].message, static_cast<int> (offset));
    }
}
} // namespace glimmra::render
