// Which voice a new note takes over when all eight are busy.

#include "support/ProcessorHarness.h"
#include "voice/GlimmraSound.h"
#include "voice/GlimmraSynthesiser.h"

#include <gtest/gtest.h>

#include <random>

using namespace glimmra;
using namespace glimmra::test;

namespace
{
template <typename Synth>
void addSignalVoices (Synth& synth)
{
    synth.addSound (new GlimmraSound());

    for (int i = 0; i < 8; ++i)
    {
        auto* voice = new SignalVoice (SignalVoice::Kind::constant, 0.1f);
        voice->ringOnRelease = true;
        synth.addVoice (voice);
    }

    synth.setNoteStealingEnabled (true);
    synth.setCurrentPlaybackSampleRate (48000.0);
}

std::vector<int> notesPerVoice (juce::Synthesiser& synth)
{
    std::vector<int> notes;

    for (int i = 0; i < synth.getNumVoices(); ++i)
        notes.push_back (synth.getVoice (i)->getCurrentlyPlayingNote());

    return notes;
}
} // namespace

TEST (VoiceStealing, TakesOverTheSameVoicesAsTheFrameworkWithoutTheHeap)
{
    // The framework's own choice is the reference: random playing with the pedal, releases and
    // repeated notes, compared voice by voice after every event.
    juce::Synthesiser reference;
    GlimmraSynthesiser ours;
    addSignalVoices (reference);
    addSignalVoices (ours);

    std::mt19937 rng (99);
    juce::AudioBuffer<float> buffer (2, 16);

    for (int step = 0; step < 4000; ++step)
    {
        juce::MidiBuffer midi;
        const int note = 40 + (int) (rng() % 30);
        const auto roll = rng() % 10;

        if (roll < 6)
            midi.addEvent (juce::MidiMessage::noteOn (1, note, 0.7f), 0);
        else if (roll < 9)
            midi.addEvent (juce::MidiMessage::noteOff (1, note), 0);
        else
            midi.addEvent (juce::MidiMessage::controllerEvent (1, 64, (rng() % 2) != 0 ? 127 : 0), 0);

        reference.renderNextBlock (buffer, midi, 0, 16);
        ours.renderNextBlock (buffer, midi, 0, 16);

        ASSERT_EQ (notesPerVoice (ours), notesPerVoice (reference)) << "step " << step;
    }
}
