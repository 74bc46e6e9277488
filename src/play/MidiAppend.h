#pragma once

#include <juce_audio_basics/juce_audio_basics.h>

#include <climits>
#include <cstring>

namespace glimmra
{
/** The bytes the framework's MidiBuffer takes for an event: a system exclusive message up to
    its F7, a meta event by its stated length, any other by its status byte; nothing without one. */
inline int midiEventLength (const juce::uint8* data, int maxBytes) noexcept
{
    if (data == nullptr || maxBytes <= 0)
        return 0;

    const unsigned byte = data[0];

    if (byte == 0xf0 || byte == 0xf7)
    {
        int i = 1;

        while (i < maxBytes)
            if (data[i++] == 0xf7)
                break;

        return i;
    }

    if (byte == 0xff)
    {
        if (maxBytes == 1)
            return 1;

        const auto length = juce::MidiMessage::readVariableLengthValue (data + 1, maxBytes - 1);
        return juce::jmin (maxBytes, length.value + 2 + length.bytesUsed);
    }

    if (byte >= 0x80)
        return juce::jmin (maxBytes, juce::MidiMessage::getMessageLengthFromFirstByte ((juce::uint8) byte));

    return 0;
}

/** Bytes before each event's own in a MidiBuffer: its sample position and its byte count. */
inline constexpr int kMidiEventHeaderBytes = (int) (sizeof (juce::int32) + sizeof (juce::uint16));

/** Writes an event of numBytes bytes (as midiEventLength measured them, 1 to 65535) at the end of
    the buffer in the framework's layout: sample position, byte count, bytes. Returns the offset
    where the event starts. The caller knows that no event of the buffer is later. */
inline int appendMidiEvent (juce::MidiBuffer& buffer, const juce::uint8* data, int numBytes, int position)
{
    const int offset = buffer.data.size();
    buffer.data.insertMultiple (offset, 0, kMidiEventHeaderBytes + numBytes);

    auto* d = buffer.data.begin() + offset;
    const auto position32 = static_cast<juce::int32> (position);
    const auto size16 = static_cast<juce::uint16> (numBytes);
    std::memcpy (d, &position32, sizeof (position32));
    std::memcpy (d + sizeof (position32), &size16, sizeof (size16));
    std::memcpy (d + kMidiEventHeaderBytes, data, (size_t) numBytes);
    return offset;
}

/** Adds an event to a buffer whose latest event is at lastPosition (INT_MIN when it is empty),
    exactly as MidiBuffer::addEvent would, and keeps lastPosition.

    The framework's addEvent looks through every event already in the buffer for the place of a
    new one, so filling a block's buffer costs the square of its events: a dense controller stream
    at a large block would cost events times block size. An event no earlier than the last one
    goes where addEvent would put it, after every event of its time, so it is written at the end
    in constant time; an earlier one still goes through addEvent. The layout (sample position,
    byte count, bytes) and the length rules are the framework's own. */
inline void addMidiInOrder (juce::MidiBuffer& buffer, int& lastPosition, const juce::uint8* data, int maxBytes, int position)
{
    if (position < lastPosition)
    {
        buffer.addEvent (data, maxBytes, position);
        return;
    }

    const int numBytes = midiEventLength (data, maxBytes);

    if (numBytes <= 0 || numBytes > 0xffff)
        return;

    appendMidiEvent (buffer, data, numBytes, position);
    lastPosition = position;
}

/** A MidiBuffer that a stage fills in (mostly) time order, each event in constant time. Every
    event goes through add, so that the latest position it keeps stays true. */
class OrderedMidiBuffer
{
public:
    void ensureSize (size_t bytes) { events.ensureSize (bytes); }
    void clear() noexcept { events.clear(); lastPosition = INT_MIN; }

    void add (const juce::uint8* data, int maxBytes, int position) { addMidiInOrder (events, lastPosition, data, maxBytes, position); }

    const juce::MidiBuffer& get() const noexcept { return events; }

private:
    juce::MidiBuffer events;
    int lastPosition = INT_MIN;
};

/** Makes dest hold exactly the events of source, in one copy of their bytes (a buffer's events are
    always in time order, so this is what clearing dest and adding each event would give). */
inline void copyMidiEvents (const juce::MidiBuffer& source, juce::MidiBuffer& dest)
{
    dest.data.clearQuick();
    dest.data.addArray (source.data.begin(), source.data.size());
}
} // namespace glimmra
