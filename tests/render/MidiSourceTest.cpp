#include "MidiSource.h"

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
