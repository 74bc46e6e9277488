#include "MidiSource.h"
#include "RenderTestFiles.h"

#include <gtest/gtest.h>

using namespace glimmra::render;

namespace
{
std::vector<juce::uint8> bytesOf (const juce::MidiMessage& message)
{
    return { message.getRawData(), message.getRawData() + message.getRawDataSize() };
}
} // namespace

TEST (RenderMidiSource, MergesTracksIntoChannelMessagesTimedByTheTempoMap)
{
    // 480 ticks per quarter; 120 bpm, then 60 bpm from tick 960 (1 s).
    juce::MidiMessageSequence conductor;
    conductor.addEvent (juce::MidiMessage::tempoMetaEvent (500000), 0.0);
    conductor.addEvent (juce::MidiMessage::timeSignatureMetaEvent (3, 4), 0.0);
    conductor.addEvent (juce::MidiMessage::textMetaEvent (1, "intro"), 0.0);
    conductor.addEvent (juce::MidiMessage::tempoMetaEvent (1000000), 960.0);
    const juce::uint8 sysex[] = { 0x7e, 0x7f, 0x09, 0x01 };
    conductor.addEvent (juce::MidiMessage::createSysExMessage (sysex, sizeof (sysex)), 240.0);
    conductor.addEvent (juce::MidiMessage::controllerEvent (1, 7, 90), 480.0);
    conductor.addEvent (juce::MidiMessage::noteOn (1, 64, (juce::uint8) 100), 960.0);
    conductor.addEvent (juce::MidiMessage::noteOff (1, 64), 1440.0);

    juce::MidiMessageSequence notes;
    notes.addEvent (juce::MidiMessage::noteOn (2, 64, (juce::uint8) 80), 0.0);
    notes.addEvent (juce::MidiMessage::noteOff (2, 64), 960.0); // same instant as the other track's note-on
    notes.addEvent (juce::MidiMessage::pitchWheel (2, 9000), 1200.0);

    juce::MidiFile midiFile;
    midiFile.setTicksPerQuarterNote (480);
    midiFile.addTrack (conductor);
    midiFile.addTrack (notes);

    RenderSequence sequence;
    ASSERT_TRUE (sequenceFromMidiFile (midiFile, sequence).wasOk());

    const TimedMidiMessage expected[] = {
        { 0.0, juce::MidiMessage::noteOn (2, 64, (juce::uint8) 80) },
        { 0.5, juce::MidiMessage::controllerEvent (1, 7, 90) },
        { 1.0, juce::MidiMessage::noteOff (2, 64) },
        { 1.0, juce::MidiMessage::noteOn (1, 64, (juce::uint8) 100) },
        { 1.5, juce::MidiMessage::pitchWheel (2, 9000) },
        { 2.0, juce::MidiMessage::noteOff (1, 64) },
    };

    ASSERT_EQ (sequence.events.size(), std::size (expected));

    for (size_t i = 0; i < sequence.events.size(); ++i)
    {
        SCOPED_TRACE ("event " + std::to_string (i));
        EXPECT_NEAR (sequence.events[i].seconds, expected[i].seconds, 1.0e-9);
        EXPECT_EQ (bytesOf (sequence.events[i].message), bytesOf (expected[i].message));
    }

    EXPECT_DOUBLE_EQ (sequence.lengthSeconds, 2.0);
    EXPECT_DOUBLE_EQ (sequence.tempoMap.bpmAtSeconds (1.5), 60.0);
    EXPECT_EQ (sequence.tempoMap.timeSignatureAtPpq (4.0).numerator, 3);
}

TEST (RenderMidiSource, DemoPhraseIsAFewBarsOfNotesAt120Bpm)
{
    RenderSequence sequence;
    ASSERT_TRUE (sequenceFromMidiFile (buildDemoPhrase(), sequence).wasOk());

    int noteOns = 0, noteOffs = 0;

    for (const auto& event : sequence.events)
    {
        noteOns += event.message.isNoteOn() ? 1 : 0;
        noteOffs += event.message.isNoteOff() ? 1 : 0;
    }

    EXPECT_GT (noteOns, 20);
    EXPECT_EQ (noteOns, noteOffs);
    EXPECT_GE (sequence.lengthSeconds, 8.0);
    EXPECT_LE (sequence.lengthSeconds, 10.0);
    EXPECT_DOUBLE_EQ (sequence.tempoMap.bpmAtSeconds (5.0), 120.0);
}

TEST (RenderMidiSource, SplitSystemExclusivePacketsKeepTheTimesOfLaterEvents)
{
    // One track at 480 ticks per quarter and 120 bpm: a note from 0 s to 2 s, with system
    // exclusive packets between: a message split into an F0 packet without its F7 and an F7
    // continuation, one whose F7 never comes before another message starts, and an escape.
    const juce::uint8 track[] = {
        0x00, 0x90, 0x45, 0x64,                    // note on
        0x00, 0xf0, 0x03, 0x43, 0x12, 0x00,        // starts a message, no F7 yet
        0x60, 0xf7, 0x02, 0x01, 0xf7,              // continues and ends it
        0x00, 0xf0, 0x02, 0x7e, 0x7f,              // never ended...
        0x00, 0xf0, 0x03, 0x7e, 0x09, 0xf7,        // ...before this one starts
        0x00, 0xf7, 0x01, 0xfa,                    // an escape outside any message
        0x8e, 0x20, 0x80, 0x45, 0x00,              // note off 1920 - 96 ticks later: at 2 s
        0x00, 0xff, 0x2f, 0x00 };

    juce::MemoryOutputStream file;
    file.write ("MThd", 4);
    file.writeIntBigEndian (6);
    file.writeShortBigEndian (0);
    file.writeShortBigEndian (1);
    file.writeShortBigEndian (480);
    file.write ("MTrk", 4);
    file.writeIntBigEndian ((int) sizeof (track));
    file.write (track, sizeof (track));

    glimmra::test::ScopedTempDirectory directory;
    const auto path = directory / "split-sysex.mid";
    ASSERT_TRUE (path.replaceWithData (file.getData(), file.getDataSize()));

    RenderSequence sequence;
    ASSERT_TRUE (loadMidiFile (path, sequence).wasOk());

    ASSERT_EQ (sequence.events.size(), 2u);
    EXPECT_TRUE (sequence.events[0].message.isNoteOn());
    EXPECT_NEAR (sequence.events[0].seconds, 0.0, 1.0e-9);
    EXPECT_TRUE (sequence.events[1].message.isNoteOff());
    EXPECT_NEAR (sequence.events[1].seconds, 2.0, 1.0e-9);
    EXPECT_NEAR (sequence.lengthSeconds, 2.0, 1.0e-9);
}
