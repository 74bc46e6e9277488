#include "MidiSource.h"

#include "state/RegularFile.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <queue>
#include <vector>

namespace glimmra::render
{
namespace
{
constexpr int kDemoTicksPerQuarter = 960;

bool isChannelMessage (const juce::MidiMessage& message) noexcept
{
    if (message.getRawDataSize() < 1)
        return false;

    const auto status = message.getRawData()[0];
    return status >= 0x80 && status < 0xf0;
}

struct TickedMessage
{
    double tick;
    const juce::MidiMessage* message;
};

/** No MIDI file a person would render comes near this size (a long orchestral piece is a few
    megabytes); a larger one is refused unread. */
constexpr juce::int64 kMaxMidiFileBytes = 64 * 1024 * 1024;

/** The longest system exclusive message kept (a bulk tuning dump is 408 bytes, a sample dump
    packet about 130); a longer one is dropped, its time and the events after it kept. */
constexpr size_t kMaxSysExBytes = 1024 * 1024;

constexpr juce::uint32 chunkId (const char (&id)[5]) noexcept
{
    return (juce::uint32 (juce::uint8 (id[0])) << 24) | (juce::uint32 (juce::uint8 (id[1])) << 16)
           | (juce::uint32 (juce::uint8 (id[2])) << 8) | juce::uint32 (juce::uint8 (id[3]));
}

/** Reads a Standard MIDI File as the framework's reader does (the same header rules, the same
    message parsing with running status) but keeps every track's events in the file's order. The
    framework's reader moves note-offs ahead of note-ons at the same tick, which turns a note that
    starts and ends at one tick into one that never ends. */
bool readStandardMidiFile (const juce::uint8* data, size_t size, juce::MidiFile& dest, int& fileType)
{
    size_t pos = 0;

    const auto readUint32 = [&] (juce::uint32& value)
    {
        if (size - pos < 4)
            return false;

        value = juce::ByteOrder::bigEndianInt (data + pos);
        pos += 4;
        return true;
    };

    const auto readUint16 = [&] (juce::uint16& value)
    {
        if (size - pos < 2)
            return false;

        value = juce::ByteOrder::bigEndianShort (data + pos);
        pos += 2;
        return true;
    };

    juce::uint32 id = 0;

    if (! readUint32 (id))
        return false;

    // A RIFF-wrapped file (.rmi) carries the header a few words in.
    if (id != chunkId ("MThd"))
    {
        if (id != chunkId ("RIFF"))
            return false;

        for (int i = 0; i < 8 && id != chunkId ("MThd"); ++i)
            if (! readUint32 (id))
                return false;

        if (id != chunkId ("MThd"))
            return false;
    }

    juce::uint32 headerLength = 0;
    juce::uint16 format = 0, numTracks = 0, division = 0;

    if (! readUint32 (headerLength) || headerLength < 6 || headerLength > size - pos)
        return false;

    const auto headerEnd = pos + headerLength;

    if (! readUint16 (format) || format > 2 || ! readUint16 (numTracks) || (format == 0 && numTracks != 1)
        || ! readUint16 (division))
        return false;

    pos = headerEnd;

    juce::MidiFile midiFile;

    // The header's division is kept as it stands, SMPTE form included (minus the frame rate in
    // its upper byte): the framework's SMPTE setter would shift a negative number to rebuild it.
    midiFile.setTicksPerQuarterNote (division);

    for (int track = 0; track < numTracks; ++track)
    {
        juce::uint32 length = 0;

        if (! readUint32 (id) || ! readUint32 (length) || length > size - pos)
            return false;

        if (id == chunkId ("MTrk"))
        {
            const auto* trackData = data + pos;
            auto remaining = static_cast<int> (juce::jmin<juce::uint32> (length, std::numeric_limits<int>::max()));
            double tick = 0.0;
            juce::uint8 runningStatus = 0;
            juce::MidiMessageSequence sequence;
            std::vector<juce::uint8> pendingSysEx; // a system exclusive message split into packets

            while (remaining > 0)
            {
                const auto delta = juce::MidiMessage::readVariableLengthValue (trackData, remaining);

                if (! delta.isValid())
                    break;

                trackData += delta.bytesUsed;
                remaining -= delta.bytesUsed;
                tick += delta.value;

                if (remaining <= 0)
                    break;

                // System exclusive events carry their length: F0 starts a message (completed
                // in this packet when it ends with F7, otherwise continued by F7 packets), and
                // an F7 packet outside a message is an escape that sends its bytes as they are.
                // They are read by that length, never by looking for an F7 in the data, so a
                // packet split across events cannot swallow the events after it.
                if (*trackData == 0xf0 || *trackData == 0xf7)
                {
                    const bool starts = *trackData == 0xf0;
                    const auto packetLength = juce::MidiMessage::readVariableLengthValue (trackData + 1, remaining - 1);

                    if (! packetLength.isValid() || packetLength.value < 0 || packetLength.value > remaining - 1 - packetLength.bytesUsed)
                        break;

                    const auto* packet = trackData + 1 + packetLength.bytesUsed;
                    const auto used = 1 + packetLength.bytesUsed + packetLength.value;
                    trackData += used;
                    remaining -= used;

                    if (starts)
                        pendingSysEx.assign (1, juce::uint8 (0xf0));

                    if (starts || ! pendingSysEx.empty())
                    {
                        if (pendingSysEx.size() + static_cast<size_t> (packetLength.value) > kMaxSysExBytes)
                        {
                            pendingSysEx.clear(); // far beyond any real message: dropped whole
                            continue;
                        }

                        pendingSysEx.insert (pendingSysEx.end(), packet, packet + packetLength.value);

                        if (pendingSysEx.back() == 0xf7 && pendingSysEx.size() > 1)
                        {
                            // Complete: it takes effect at the time of its last packet.
                            sequence.addEvent (juce::MidiMessage (pendingSysEx.data(), static_cast<int> (pendingSysEx.size()), tick));
                            pendingSysEx.clear();
                        }
                    }

                    continue;
                }

                int messageSize = 0;
                const juce::MidiMessage message (trackData, remaining, messageSize, runningStatus, tick);

                if (messageSize <= 0)
                    break;

                trackData += messageSize;
                remaining -= messageSize;

                // Added at the end: a sequence places an event after those of the same time.
                sequence.addEvent (message);

                if (const auto status = message.getRawData()[0]; (status & 0xf0) != 0xf0)
                    runningStatus = status;
            }

            midiFile.addTrack (sequence);
        }

        pos += length;
    }

    if (pos != size)
        return false;

    fileType = format;
    dest = std::move (midiFile);
    return true;
}

/** Merges tracks, each in time order, into one list in time order. Every track keeps its own
    order at one tick: a note that starts and ends at one tick, or is cut by "all notes off" at
    the tick it starts, must end. Across tracks, at one tick a track whose next message is not
    a note-on goes first: a note ending on one track does not cut off the same key starting on
    another, and controllers sent at that instant already apply to the new note. Ties left go
    to the earlier track. */
std::vector<TickedMessage> mergeTracks (const std::vector<std::vector<TickedMessage>>& tracks, size_t numMessages)
{
    struct Head
    {
        double tick;
        bool isNoteOn;
        size_t track;
        size_t index;

        bool comesAfter (const Head& other) const noexcept
        {
            if (tick != other.tick)
                return tick > other.tick;

            if (isNoteOn != other.isNoteOn)
                return isNoteOn;

            return track > other.track;
        }
    };

    const auto headOf = [&tracks] (size_t track, size_t index)
    {
        const auto& entry = tracks[track][index];
        return Head { entry.tick, entry.message->isNoteOn(), track, index };
    };

    const auto later = [] (const Head& a, const Head& b) { return a.comesAfter (b); };
    std::priority_queue<Head, std::vector<Head>, decltype (later)> heads (later);

    for (size_t track = 0; track < tracks.size(); ++track)
        if (! tracks[track].empty())
            heads.push (headOf (track, 0));

    std::vector<TickedMessage> merged;
    merged.reserve (numMessages);

    while (! heads.empty())
    {
        const auto head = heads.top();
        heads.pop();
        merged.push_back (tracks[head.track][head.index]);

        if (head.index + 1 < tracks[head.track].size())
            heads.push (headOf (head.track, head.index + 1));
    }

    return merged;
}

// Melody of the demo phrase: start and length in beats.
struct DemoNote
{
    double startBeats;
    int noteNumber;
    double lengthBeats;
    juce::uint8 velocity;
};

constexpr DemoNote kDemoMelody[] = {
    { 0.0, 76, 1.0, 100 },  { 1.0, 79, 0.5, 92 },  { 1.5, 76, 0.5, 84 },  { 2.0, 74, 1.0, 96 },  { 3.0, 72, 1.0, 90 },
    { 4.0, 69, 1.5, 98 },   { 5.5, 72, 0.5, 84 },  { 6.0, 76, 1.0, 100 }, { 7.0, 74, 1.0, 88 },
    { 8.0, 72, 1.0, 96 },   { 9.0, 69, 0.5, 84 },  { 9.5, 72, 0.5, 88 },  { 10.0, 77, 1.5, 104 }, { 11.5, 76, 0.5, 86 },
    { 12.0, 74, 1.0, 98 },  { 13.0, 71, 1.0, 90 }, { 14.0, 67, 0.5, 84 }, { 14.5, 71, 0.5, 88 }, { 15.0, 74, 1.0, 96 },
    { 16.0, 72, 3.0, 100 },
};

// One chord per bar (C, A minor, F, G, C); zero ends a chord's note list.
struct DemoChord
{
    int notes[5];
    double lengthBeats;
};

constexpr DemoChord kDemoChords[] = {
    { { 36, 48, 52, 55, 0 }, 4.0 },
    { { 33, 45, 48, 52, 0 }, 4.0 },
    { { 29, 45, 48, 53, 0 }, 4.0 },
    { { 31, 47, 50, 55, 0 }, 4.0 },
    { { 36, 48, 52, 55, 60 }, 3.0 },
};

void addDemoNote (juce::MidiMessageSequence& track, int channel, int noteNumber, double startBeats,
                  double soundingBeats, juce::uint8 velocity)
{
    const auto onTick = std::round (startBeats * kDemoTicksPerQuarter);
    const auto offTick = std::round ((startBeats + soundingBeats) * kDemoTicksPerQuarter);
    track.addEvent (juce::MidiMessage::noteOn (channel, noteNumber, velocity), onTick);
    track.addEvent (juce::MidiMessage::noteOff (channel, noteNumber), offTick);
}
} // namespace

juce::Result loadMidiFile (const juce::File& file, RenderSequence& dest)
{
    const auto path = file.getFullPathName();
    juce::MemoryBlock data;
    juce::String reason;

    switch (regularfile::read (file, kMaxMidiFileBytes, data, &reason))
    {
        case regularfile::Status::ok:         break;
        case regularfile::Status::missing:    return juce::Result::fail ("MIDI file " + path + " does not exist");
        case regularfile::Status::directory:  return juce::Result::fail ("MIDI file " + path + " is a directory");
        case regularfile::Status::notRegular: return juce::Result::fail ("MIDI file " + path + " is not a regular file");
        case regularfile::Status::tooLarge:
            return juce::Result::fail ("MIDI file " + path + " is larger than "
                                       + juce::String (kMaxMidiFileBytes / (1024 * 1024)) + " MB");
        case regularfile::Status::unreadable: return juce::Result::fail ("cannot read MIDI file " + path + ": " + reason);
    }

    juce::MidiFile midiFile;
    int fileType = 0;

    if (! readStandardMidiFile (static_cast<const juce::uint8*> (data.getData()), data.getSize(), midiFile, fileType))
        return juce::Result::fail (path + " is not a valid Standard MIDI File");

    if (fileType == 2)
        return juce::Result::fail (path + " is a format 2 MIDI file (independent patterns), which cannot be rendered");

    if (auto result = sequenceFromMidiFile (midiFile, dest); result.failed())
        return juce::Result::fail (path + ": " + result.getErrorMessage());

    return juce::Result::ok();
}

juce::Result sequenceFromMidiFile (const juce::MidiFile& midiFile, RenderSequence& dest)
{
    RenderSequence sequence;

    if (! TempoMap::fromTimeDivision (midiFile.getTimeFormat(), sequence.tempoMap))
        return juce::Result::fail ("invalid time division in the MIDI file header");

    // Each track's channel messages in the track's own order, which is its time order.
    std::vector<std::vector<TickedMessage>> tracks (static_cast<size_t> (midiFile.getNumTracks()));
    size_t numMessages = 0;

    for (int trackIndex = 0; trackIndex < midiFile.getNumTracks(); ++trackIndex)
    {
        auto& channelMessages = tracks[static_cast<size_t> (trackIndex)];

        for (const auto* holder : *midiFile.getTrack (trackIndex))
        {
            const auto& message = holder->message;
            const double tick = message.getTimeStamp();

            if (message.isTempoMetaEvent())
            {
                if (const double secondsPerQuarter = message.getTempoSecondsPerQuarterNote(); secondsPerQuarter > 0.0)
                    sequence.tempoMap.addTempoChange (tick, 60.0 / secondsPerQuarter);
            }
            else if (message.isTimeSignatureMetaEvent())
            {
                // The denominator is stored as a power of two; one beyond 1/64 notes means
                // nothing (and the framework would shift by it unchecked): the event is ignored.
                const auto* data = message.getMetaEventData();

                if (message.getMetaEventLength() >= 2 && data[1] <= 6)
                {
                    int numerator = 4, denominator = 4;
                    message.getTimeSignatureInfo (numerator, denominator);
                    sequence.tempoMap.addTimeSignature (tick, numerator, denominator);
                }
            }
            else if (isChannelMessage (message))
            {
                channelMessages.push_back ({ tick, &message });
            }
        }

        // A sequence built in memory may be out of order; sorting by time alone keeps the order
        // of the track's messages at one tick.
        std::stable_sort (channelMessages.begin(), channelMessages.end(),
                          [] (const TickedMessage& a, const TickedMessage& b) { return a.tick < b.tick; });
        numMessages += channelMessages.size();
    }

    const auto ticked = mergeTracks (tracks, numMessages);

    sequence.events.reserve (ticked.size());

    for (const auto& entry : ticked)
        sequence.events.push_back ({ sequence.tempoMap.ticksToSeconds (entry.tick), *entry.message });

    sequence.lengthSeconds = sequence.events.empty() ? 0.0 : sequence.events.back().seconds;
    dest = std::move (sequence);
    return juce::Result::ok();
}

juce::MidiFile buildDemoPhrase()
{
    constexpr int melodyChannel = 1;
    constexpr int chordChannel = 2;

    juce::MidiMessageSequence track;
    track.addEvent (juce::MidiMessage::tempoMetaEvent (500000), 0.0); // 120 bpm
    track.addEvent (juce::MidiMessage::timeSignatureMetaEvent (4, 4), 0.0);

    for (const auto& note : kDemoMelody)
        addDemoNote (track, melodyChannel, note.noteNumber, note.startBeats, note.lengthBeats * 0.9, note.velocity);

    double barStartBeats = 0.0;

    for (const auto& chord : kDemoChords)
    {
        for (const int noteNumber : chord.notes)
            if (noteNumber > 0)
                addDemoNote (track, chordChannel, noteNumber, barStartBeats, chord.lengthBeats - 0.25,
                             noteNumber < 40 ? juce::uint8 (84) : juce::uint8 (70));

        barStartBeats += 4.0;
    }

    track.sort();
    track.updateMatchedPairs();

    juce::MidiFile midiFile;
    midiFile.setTicksPerQuarterNote (kDemoTicksPerQuarter);
    midiFile.addTrack (track);
    return midiFile;
}
} // namespace glimmra::render
