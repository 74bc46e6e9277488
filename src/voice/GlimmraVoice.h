#pragma once

#include "voice/VoiceParams.h"

#include <juce_audio_basics/juce_audio_basics.h>

/** One of the eight voices. It reads the shared VoiceParams record and renders into its own
    scratch buffer before adding to the output. */
class GlimmraVoice final : public juce::SynthesiserVoice
{
public:
    /** @param index  voice slot 0..7; voice 0 is the one that plays in MONO and LEGATO
        @param instrumentSeed  64-bit seed shared by all voices of one instrument
        @param params  the processor's voice record, refreshed every block */
    GlimmraVoice (int index, juce::int64 instrumentSeed, const VoiceParams* params);

    /** Sizes the work buffer for blocks of up to maxBlockSize samples (at least 1). */
    void prepare (double sampleRate, int maxBlockSize);

    bool canPlaySound (juce::SynthesiserSound*) override;
    void startNote (int midiNoteNumber, float velocity, juce::SynthesiserSound*, int currentPitchWheelPosition) override;
    void stopNote (float velocity, bool allowTailOff) override;
    void pitchWheelMoved (int) override {}
    void controllerMoved (int, int) override {}
    void renderNextBlock (juce::AudioBuffer<float>& output, int startSample, int numSamples) override;
    using juce::SynthesiserVoice::renderNextBlock;

    int getVoiceIndex() const noexcept { return voiceIndex; }

private:
    const VoiceParams* params;
    const int voiceIndex;
    const bool isFirstVoice;
    juce::int64 seed;
    juce::AudioBuffer<float> scratch;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (GlimmraVoice)
};
