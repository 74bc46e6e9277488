/*
 * Checks that messages sharing one tick keep the order they have in their track, and that notes
 * ended at the tick they start really fall silent. Both tests write the same small MIDI files to a
 * temporary directory. The first loads them and compares the order of the raw messages; the second
 * renders them through the command and measures the level of the last second.
 */
#include "MidiSource.h"
#include "RenderCommand.h"
#include "RenderTestFiles.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <sstream>

using namespace glimmra::render;

namespace
{
constexpr int kTicksPerQuarter = 480; // at the default 120 bpm, a tick is 1/960 s

struct TrackEvent
{
    // Index into the two sequences built by midiFileOf, so 0 or 1.
    int track;
    int tick;
    juce::MidiMessage message;
};

juce::MidiFile midiFileOf (std::initializer_list<TrackEvent> events)
{
    juce::MidiMessageSequence tracks[2];

    // Added in the listed order: a sequence places an event after those of the same time, and
    // the file is written in the sequence's order.
    for (const auto& event : events)
        tracks[event.track].addEvent (event.message, event.tick);

    // Empty tracks are left out below, so a case that uses one track has to use track 0 for its
    // index to match the file.
    juce::MidiFile midiFile;
    midiFile.setTicksPerQuarterNote (kTicksPerQuarter);

    for (const auto& track : tracks)
        if (track.getNumEvents() > 0)
            midiFile.addTrack (track);

    return midiFile;
}

// These messages carry time stamp 0, and addEvent adds the tick to the stamp, so the tick in the
// event list is the final time.
const auto kOn = juce::MidiMessage::noteOn (1, 57, (juce::uint8) 110);
const auto kOff = juce::MidiMessage::noteOff (1, 57);
const auto kAllSoundOff = juce::MidiMessage::allSoundOff (1);
const auto kAllNotesOff = juce::MidiMessage::allNotesOff (1);

struct Case
{
    const char* name;
    juce::MidiFile midiFile;
    bool endsSilent;
};

std::vector<Case> sameTickCases()
{
    return {
        { "note-on and its note-off at one tick", midiFileOf ({ { 0, 480, kOn }, { 0, 480, kOff } }), true },
        { "note-on, then all sound off at that tick", midiFileOf ({ { 0, 480, kOn }, { 0, 480, kAllSoundOff } }), true },
        { "note-on, then all notes off at that tick", midiFileOf ({ { 0, 480, kOn }, { 0, 480, kAllNotesOff } }), true },
        { "the same, with a second track's note ending at that tick",
          midiFileOf ({ { 1, 0, kOn.withTimeStamp (0) }, { 0, 480, kOn }, { 0, 480, kOff }, { 1, 480, kOff } }), true },
        // The measure hears a note that is left sounding.
        { "note-on without an end", midiFileOf ({ { 0, 480, kOn } }), false },
    };
}
} // namespace

TEST (RenderSameTick, EachTracksOrderAtOneTickIsKept)
{
    glimmra::test::ScopedTempDirectory directory;

    for (const auto& c : sameTickCases())
    {
        SCOPED_TRACE (c.name);
        const auto file = directory / "order.mid";
        ASSERT_TRUE (glimmra::test::writeMidiFile (file, c.midiFile));

        RenderSequence sequence;
        ASSERT_TRUE (loadMidiFile (file, sequence).wasOk());

        // Within each track, the messages come in the file's order.
        for (int track = 0; track < c.midiFile.getNumTracks(); ++track)
        {
            std::vector<const juce::MidiMessage*> fromTrack;

            for (const auto* holder : *c.midiFile.getTrack (track))
                fromTrack.push_back (&holder->message);

            // Walks through the merged events and moves on when the next expected message of this
            // track turns up, skipping what lies between. If a note-on and note-off were swapped,
            // the note-off would be passed over, the note-on matched, and next would end at 1
            // instead of 2.
            size_t next = 0;

            for (const auto& event : sequence.events)
                if (next < fromTrack.size() && event.message.getRawDataSize() == fromTrack[next]->getRawDataSize()
                    && std::memcmp (event.message.getRawData(), fromTrack[next]->getRawData(),
                                    (size_t) event.message.getRawDataSize()) == 0)
                    ++next;

            EXPECT_EQ (next, fromTrack.size()) << "track " << track;
        }
    }
}

TEST (RenderSameTick, NotesEndedAtTheTickTheyStartFallSilent)
{
    glimmra::test::ScopedTempDirectory directory;

    for (const auto& c : sameTickCases())
    {
        SCOPED_TRACE (c.name);
        ASSERT_TRUE (glimmra::test::writeMidiFile (directory / "tick.mid", c.midiFile));

        // Each row writes to the same tick.wav, so the command also has to replace an existing
        // output. 32 bits means floating point, which keeps very low levels free of integer
        // rounding.
        juce::StringArray args { "tick.mid", "-o", "tick.wav", "--instrument-seed", "3", "--bits", "32", "--tail", "3", "--quiet" };
        std::ostringstream out, err;
        ASSERT_EQ (runCommandLine (args, directory.get(), CommandContext { out, err }), exitSuccess) << err.str();

        const auto wav = glimmra::test::readWav (directory / "tick.wav");
        ASSERT_TRUE (wav.readable);

        // The last second, well after any release and echo of a note that ended.
        const int length = wav.samples.getNumSamples();
        // The last event is at tick 480, or 0.5 s. With the 3 s tail the file is 3.5 s long and
        // the measurement starts at 2.5 s; the tail must stay longer than 1 s to keep start from
        // going negative.
        const int start = length - static_cast<int> (wav.sampleRate);
        float peak = 0.0f;

        for (int channel = 0; channel < wav.numChannels; ++channel)
            peak = juce::jmax (peak, wav.samples.getMagnitude (channel, start, length - start));

        // The floor of -200 dB gives pure silence a finite value well below the threshold.
        const double peakDb = juce::Decibels::gainToDecibels (peak, -200.0f);

        // A level between -90 and -40 dB fails either way, so a half-faded note cannot pass as
        // silent or as sounding.
        if (c.endsSilent)
            EXPECT_LT (peakDb, -90.0);
        else
            EXPECT_GT (peakDb, -40.0);
    }
}
