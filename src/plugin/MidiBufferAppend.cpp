// Adding a MIDI event to the end of a buffer in constant time, for every caller in the program.
//
// The framework's MidiBuffer::addEvent finds the place of a new event by walking every event
// already in the buffer, so a plug-in wrapper that fills a block's buffer one event at a time
// costs the square of the block's events: at large blocks a dense controller stream (MPE
// bend, pressure and timbre on many channels) would cost events times block size. The link
// (see src/CMakeLists.txt) sends every call of addEvent from outside the framework's own
// MIDI code here. An event no earlier than the buffer's last one belongs at its end, which is
// where it is written at once; any other goes to the framework's own addEvent. The buffer ends
// up byte for byte as the framework would have made it.
//
// Where the last event sits is remembered per thread for the buffer last added to: its storage
// address, its size, the offset and the time of its last event. The memory is only trusted when
// all of them still match and the event found there ends exactly at the buffer's end; otherwise
// the last event is found by walking the buffer once.

#include "play/MidiAppend.h"

#include <juce_audio_basics/juce_audio_basics.h>

#include <cstring>

extern "C" bool __real__ZN4juce10MidiBuffer8addEventEPKvii (juce::MidiBuffer*, const void*, int, int);

namespace
{
constexpr int kHeaderBytes = glimmra::kMidiEventHeaderBytes;

struct LastEvent
{
    const juce::uint8* storage = nullptr;
    int size = -1;
    int offset = -1;
    int time = 0;
};

thread_local LastEvent remembered;

int eventTime (const juce::uint8* event) noexcept
{
    juce::int32 time;
    std::memcpy (&time, event, sizeof (time));
    return time;
}

int eventBytes (const juce::uint8* event) noexcept
{
    juce::uint16 size;
    std::memcpy (&size, event + sizeof (juce::int32), sizeof (size));
    return kHeaderBytes + size;
}

/** The offset of the buffer's last event, or -1 when it has none. */
int lastEventOffset (const juce::MidiBuffer& buffer) noexcept
{
    const auto* begin = buffer.data.begin();
    const int size = buffer.data.size();

    if (size == 0)
        return -1;

    if (remembered.storage == begin && remembered.size == size && remembered.offset >= 0
        && remembered.offset + kHeaderBytes <= size && remembered.offset + eventBytes (begin + remembered.offset) == size
        && eventTime (begin + remembered.offset) == remembered.time)
        return remembered.offset;

    int offset = 0;

    for (int next = eventBytes (begin); next < size; next += eventBytes (begin + next))
        offset = next;

    return offset;
}

bool addEvent (juce::MidiBuffer& buffer, const void* data, int maxBytes, int position)
{
    const int last = lastEventOffset (buffer);

    if (last >= 0 && position < eventTime (buffer.data.begin() + last))
    {
        remembered = {};
        return __real__ZN4juce10MidiBuffer8addEventEPKvii (&buffer, data, maxBytes, position);
    }

    const int numBytes = glimmra::midiEventLength (static_cast<const juce::uint8*> (data), maxBytes);

    if (numBytes <= 0)
        return true;

    if (numBytes > 0xffff)
        return false;

    const auto* bytes = static_cast<const juce::uint8*> (data);
    const int offset = glimmra::appendMidiEvent (buffer, bytes, numBytes, position);

    remembered = { buffer.data.begin(), buffer.data.size(), offset, position };
    return true;
}
} // namespace

extern "C" bool __wrap__ZN4juce10MidiBuffer8addEventEPKvii (juce::MidiBuffer* buffer, const void* data, int maxBytes, int position)
{
    return addEvent (*buffer, data, maxBytes, position);
}

extern "C" bool __wrap__ZN4juce10MidiBuffer8addEventERKNS_11MidiMessageEi (juce::MidiBuffer* buffer, const juce::MidiMessage& message,
                                                                           int position)
{
    return addEvent (*buffer, message.getRawData(), message.getRawDataSize(), position);
}
