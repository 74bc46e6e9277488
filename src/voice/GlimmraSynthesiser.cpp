#include "voice/GlimmraSynthesiser.h"

#include "voice/GlimmraVoice.h"

#include <array>

namespace glimmra
{
void GlimmraSynthesiser::prepareVoices (double newSampleRate, int maxBlockSize)
{
    setCurrentPlaybackSampleRate (newSampleRate);

    for (int i = 0; i < getNumVoices(); ++i)
        if (auto* voice = dynamic_cast<GlimmraVoice*> (getVoice (i)))
            voice->prepare (newSampleRate, maxBlockSize);
}

void GlimmraSynthesiser::renderRange (juce::AudioBuffer<float>& output, const juce::MidiBuffer& midi, int startSample,
                                      int numSamples)
{
    const int end = startSample + numSamples;
    const juce::ScopedLock sl (lock);

    for (auto it = midi.findNextSamplePosition (startSample); it != midi.cend(); ++it)
    {
        const auto event = *it;

        if (event.samplePosition >= end)
            break;

        if (event.samplePosition > startSample)
        {
            renderVoices (output, startSample, event.samplePosition - startSample);
            startSample = event.samplePosition;
        }

        handleMidiEvent (event.getMessage());
    }

    if (end > startSample)
        renderVoices (output, startSample, end - startSample);
}

void GlimmraSynthesiser::takeEventsFrom (const juce::MidiBuffer& midi, int position)
{
    const juce::ScopedLock sl (lock);

    for (auto it = midi.findNextSamplePosition (position); it != midi.cend(); ++it)
        handleMidiEvent ((*it).getMessage());
}

void GlimmraSynthesiser::noteOn (int midiChannel, int midiNoteNumber, float velocity)
{
    currentNoteIsLegato = false;

    for (int i = 0; i < numLegatoNoteOns; ++i)
    {
        auto& entry = legatoNoteOns[(size_t) i];

        if (! entry.consumed && entry.midiChannel == midiChannel && entry.note == midiNoteNumber)
        {
            currentNoteIsLegato = entry.legato;
            entry.consumed = true;
            break;
        }
    }

    juce::Synthesiser::noteOn (midiChannel, midiNoteNumber, velocity);
    currentNoteIsLegato = false;
}

juce::SynthesiserVoice* GlimmraSynthesiser::findVoiceToSteal (juce::SynthesiserSound* soundToPlay, int,
                                                             int midiNoteNumber) const
{
    auto* victim = chooseVoiceToSteal (soundToPlay, midiNoteNumber);

    if (auto* voice = dynamic_cast<GlimmraVoice*> (victim))
    {
        const bool mono = params != nullptr && params->voiceMode == 1;
        voice->stealMode = currentNoteIsLegato ? StealMode::LegatoTransfer
                                               : (mono ? StealMode::MonoRetrigger : StealMode::PolySteal);
    }

    return victim;
}

juce::SynthesiserVoice* GlimmraSynthesiser::chooseVoiceToSteal (juce::SynthesiserSound* soundToPlay,
                                                               int midiNoteNumber) const
{
    constexpr int kMaxCandidates = 64;

    if (getNumVoices() > kMaxCandidates)
        return juce::Synthesiser::findVoiceToSteal (soundToPlay, 1, midiNoteNumber);

    // Candidates sorted by start time, oldest first (insertion sort: a handful of voices).
    std::array<juce::SynthesiserVoice*, kMaxCandidates> candidates {};
    int count = 0;

    // The lowest and highest notes with a key (or the pedal) still holding them.
    juce::SynthesiserVoice* low = nullptr;
    juce::SynthesiserVoice* top = nullptr;

    for (int i = 0; i < getNumVoices(); ++i)
    {
        auto* voice = getVoice (i);

        if (voice == nullptr || ! voice->canPlaySound (soundToPlay))
            continue;

        int position = count++;

        while (position > 0 && voice->wasStartedBefore (*candidates[(size_t) position - 1]))
        {
            candidates[(size_t) position] = candidates[(size_t) position - 1];
            --position;
        }

        candidates[(size_t) position] = voice;

        if (! voice->isPlayingButReleased())
        {
            const int note = voice->getCurrentlyPlayingNote();

            if (low == nullptr || note < low->getCurrentlyPlayingNote())
                low = voice;

            if (top == nullptr || note > top->getCurrentlyPlayingNote())
                top = voice;
        }
    }

    if (count == 0)
        return nullptr;

    // With a single held note, only the lowest is protected.
    if (top == low)
        top = nullptr;

    const auto oldestWhere = [&] (auto&& accept) -> juce::SynthesiserVoice*
    {
        for (int i = 0; i < count; ++i)
            if (accept (candidates[(size_t) i]))
                return candidates[(size_t) i];

        return nullptr;
    };

    const auto unprotected = [&] (const juce::SynthesiserVoice* v) { return v != low && v != top; };

    if (auto* v = oldestWhere ([&] (auto* c) { return c->getCurrentlyPlayingNote() == midiNoteNumber; }))
        return v;

    if (auto* v = oldestWhere ([&] (auto* c) { return unprotected (c) && c->isPlayingButReleased(); }))
        return v;

    if (auto* v = oldestWhere ([&] (auto* c) { return unprotected (c) && ! c->isKeyDown(); }))
        return v;

    if (auto* v = oldestWhere ([&] (auto* c) { return unprotected (c); }))
        return v;

    // Only protected voices are left: keep the bass, take the top.
    return top != nullptr ? top : low;
}
} // namespace glimmra
