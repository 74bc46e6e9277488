#include "MidiSource.h"

#include <algorithm>
#include <cmath>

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

    if (file.isDirectory())
        return juce::Result::fail ("MIDI file " + path + " is a directory");

    if (! file.existsAsFile())
        return juce::Result::fail ("MIDI file " + path + " does not exist");

    juce::FileInputStream stream (file);

    if (! stream.openedOk())
        return juce::Result::fail ("cannot read MIDI file " + path + ": " + stream.getStatus().getErrorMessage());

    juce::MidiFile midiFile;
    int fileType = 0;

    if (! midiFile.readFrom (stream, false, &fileType))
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

    std::vector<TickedMessage> ticked;

    for (int trackIndex = 0; trackIndex < midiFile.getNumTracks(); ++trackIndex)
    {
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
                int numerator = 4, denominator = 4;
                message.getTimeSignatureInfo (numerator, denominator);
                sequence.tempoMap.addTimeSignature (tick, numerator, denominator);
            }
            else if (isChannelMessage (message))
            {
                ticked.push_back ({ tick, &message });
            }
        }
    }

    // Tracks are merged in time order. At one instant, note-ons go last: a note ending on one
    // track does not cut off the same key starting on another, and controllers sent at that
    // instant already apply to the new note.
    std::stable_sort (ticked.begin(), ticked.end(), [] (const TickedMessage& a, const TickedMessage& b)
    {
        if (a.tick != b.tick)
            return a.tick < b.tick;

        return ! a.message->isNoteOn() && b.message->isNoteOn();
    });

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
