#pragma once

#include "RenderSequence.h"

#include <juce_audio_basics/juce_audio_basics.h>
#include <juce_core/juce_core.h>

namespace glimmra::render
{
/** Reads a Standard MIDI File (format 0 or 1) into dest, each track's events in the file's
    order. Fails with a message naming the file when it is missing, not a regular file (a device
    or named pipe is refused unopened), larger than 64 MB, unreadable, not a MIDI file or of
    format 2; dest is then unchanged. */
juce::Result loadMidiFile (const juce::File& file, RenderSequence& dest);

/** Merges the tracks of a parsed MIDI file: channel messages only, in time order, placed in
    seconds with the file's tempo map. Each track keeps its own order at equal times; across
    tracks, at one instant note-ons come after the other tracks' messages. Fails only for a time
    division of zero. */
juce::Result sequenceFromMidiFile (const juce::MidiFile& midiFile, RenderSequence& dest);

/** The built-in phrase played when no MIDI file is given: four bars of chords under a melody
    at 120 bpm in 4/4, closing on a held chord. */
juce::MidiFile buildDemoPhrase();
} // namespace glimmra::render
