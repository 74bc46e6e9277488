#pragma once

#include <juce_audio_basics/juce_audio_basics.h>

/** The instrument's synthesiser: eight GlimmraVoices sharing one GlimmraSound. */
class GlimmraSynthesiser final : public juce::Synthesiser
{
public:
    GlimmraSynthesiser() = default;

    /** Prepares every voice for the sample rate and largest block. */
    void prepareVoices (double sampleRate, int maxBlockSize);

protected:
    /** Chooses the voice that a new note takes over when all are busy: the oldest voice already
        playing the same note, else the oldest released one, else the oldest without a key down,
        else the oldest one; the lowest and the highest held notes are protected as long as
        possible. The framework makes the same choice but rebuilds its candidate list on the
        heap for every steal, which the audio thread must not do; this one works on the stack. */
    juce::SynthesiserVoice* findVoiceToSteal (juce::SynthesiserSound* soundToPlay, int midiChannel,
                                              int midiNoteNumber) const override;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (GlimmraSynthesiser)
};
