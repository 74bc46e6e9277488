#include "AuditionPhrases.h"

#include <algorithm>
#include <initializer_list>

namespace glimmra::render
{
namespace
{
constexpr double kBeat = 0.5; // seconds per quarter note at 120 bpm

void addNote (RenderSequence& sequence, int note, double start, double length, int velocity)
{
    sequence.events.push_back ({ start, juce::MidiMessage::noteOn (1, note, (juce::uint8) velocity) });
    sequence.events.push_back ({ start + length, juce::MidiMessage::noteOff (1, note) });
    sequence.lengthSeconds = juce::jmax (sequence.lengthSeconds, start + length);
}

void addChord (RenderSequence& sequence, std::initializer_list<int> notes, double start, double length, int velocity)
{
    for (int note : notes)
        addNote (sequence, note, start, length, velocity);
}

/** Two bars of driving eighths around C2 and C3 with octave jumps and accents. */
void bassLine (RenderSequence& s)
{
    const int notes[] = { 43, 43, 55, 43, 46, 43, 48, 50, 43, 43, 55, 53, 50, 48, 46, 38 };
    const int velocities[] = { 127, 104, 120, 104, 124, 104, 116, 112, 127, 104, 120, 108, 120, 108, 116, 120 };

    for (int i = 0; i < 16; ++i)
        addNote (s, notes[i], i * kBeat / 2, kBeat / 2 * 0.8, velocities[i]);
}

/** Three chords played mezzo, as the right hand comps them, each held for chordBeats; pads and strings get a
    fourth note below, as a left hand adds it. */
void chords (RenderSequence& s, double chordBeats, bool withBassNote)
{
    const double length = chordBeats * kBeat;
    addChord (s, { 60, 64, 67 }, 0.0, length * 0.95, 72);
    addChord (s, { 57, 60, 64 }, length, length * 0.95, 64);
    addChord (s, { 57, 60, 65 }, 2 * length, length * 0.95, 68);

    if (withBassNote)
    {
        addNote (s, 48, 0.0, length * 0.95, 64);
        addNote (s, 45, length, length * 0.95, 60);
        addNote (s, 41, 2 * length, length * 0.95, 62);
    }
}

/** A short melody, note by note. */
void singleNotes (RenderSequence& s, double gateBeats)
{
    const int notes[] = { 60, 64, 67, 72, 71, 67, 64, 69 };
    const int velocities[] = { 100, 85, 95, 110, 80, 90, 85, 100 };

    for (int i = 0; i < 8; ++i)
        addNote (s, notes[i], i * kBeat, gateBeats * kBeat, velocities[i]);
}

void sortByTime (RenderSequence& s)
{
    std::stable_sort (s.events.begin(), s.events.end(),
                      [] (const TimedMidiMessage& a, const TimedMidiMessage& b) { return a.seconds < b.seconds; });
}
} // namespace

RenderSequence buildLevelPhrase (const juce::String& category)
{
    RenderSequence s;

    if (category == "Bass")
        bassLine (s);
    else
        addChord (s, { 60, 64, 67 }, 0.0, kLevelChordSeconds, 100); // long enough for a slow swell to arrive

    sortByTime (s);
    return s;
}

RenderSequence buildAuditionPhrase (const juce::String& category)
{
    RenderSequence s;

    if (category == "Bass")
        bassLine (s);
    else if (category == "Pads" || category == "Strings")
        chords (s, 6.0, true);
    else if (category == "Arps")
        addChord (s, { 48, 55, 60, 64 }, 0.0, 16 * kBeat, 96); // four bars of the pattern
    else if (category == "Leads")
        singleNotes (s, 0.9);
    else if (category == "Bells" || category == "Plucks")
        singleNotes (s, 0.6);
    else if (category == "Ambient" || category == "FX")
    {
        // A long gesture: a low note, a fifth entering, then a high note over both.
        addNote (s, 48, 0.0, 8.0, 100);
        addNote (s, 55, 2.0, 6.0, 90);
        addNote (s, 67, 4.0, 4.0, 80);
    }
    else
        chords (s, 3.0, false);

    sortByTime (s);
    return s;
}
} // namespace glimmra::render
