#pragma once

#include "voice/MorphOsc.h"
#include "voice/StealMode.h"
#include "voice/SuperOsc.h"
#include "voice/VoiceCharacter.h"
#include "voice/VoiceLadder.h"
#include "voice/VoiceParams.h"

#include <juce_audio_basics/juce_audio_basics.h>

#include <atomic>
#include <vector>

/** One of the eight voices: two unison oscillator stacks, a sub, stereo noise, a ladder filter,
    two envelopes and an LFO, coloured by its own component card. It reads the shared VoiceParams
    record, renders each block into its scratch buffer and adds the result to the output. */
class GlimmraVoice final : public juce::SynthesiserVoice
{
public:
    /** @param index  voice slot 0..7; voice 0 is the one that plays in MONO and LEGATO
        @param instrumentSeed  64-bit seed shared by all voices of one instrument
        @param params  the processor's voice record, refreshed every block */
    GlimmraVoice (int index, juce::int64 instrumentSeed, const VoiceParams* params);

    /** Prepares oscillators, envelopes and filter, and sizes the work buffer for blocks of up to
        maxBlockSize samples (at least 1); longer render requests are split. */
    void prepare (double sampleRate, int maxBlockSize);

    bool canPlaySound (juce::SynthesiserSound*) override;
    void startNote (int midiNoteNumber, float velocity, juce::SynthesiserSound*, int currentPitchWheelPosition) override;
    void stopNote (float velocity, bool allowTailOff) override;
    void pitchWheelMoved (int newPitchWheelValue) override;
    void controllerMoved (int, int) override {}
    void renderNextBlock (juce::AudioBuffer<float>& output, int startSample, int numSamples) override;
    using juce::SynthesiserVoice::renderNextBlock;

    /** Seeds the start phases and the noise from one number instead of the clock, so that two
        voices built alike render the same samples (for comparisons and reproducible renders). */
    void seedRandomness (juce::int64 seed) noexcept;

    /** Whether the commonest voice (single copies, steady pitch, no sync, cross modulation, noise
        or spread) may compute oscillators and filter in one loop. On by default; off, every block
        takes the stage-by-stage path, which gives the same samples. */
    void setOnePassAllowed (bool allowed) noexcept { onePassAllowed = allowed; }

    /** The component tolerances of this voice's card. */
    const glimmra::VoiceCard& getCard() const noexcept { return card; }

    /** How the next hard stop hands the voice over; set by the synthesiser when it takes the
        voice for a new note. */
    StealMode stealMode = StealMode::None;

    /** Frequency of the most recently started note of any voice in the process: polyphonic glide
        starts from it. Atomic because instances may render on different threads. */
    static std::atomic<double> lastVoiceHz;

private:
    void renderBlock (juce::AudioBuffer<float>& output, int startSample, int numSamples);
    void advanceWander (int numSamples) noexcept;
    void updateIncrements() noexcept;
    const double* incrementsWhileGliding (double ratio, double copyRatio, double scale, int n) noexcept;
    void renderOscillators (int numSamples, bool gliding, double glideCoefficient) noexcept;
    void applyFilter (int numSamples, float lfo) noexcept;
    void configureFilter (float lfo) noexcept;
    bool canRenderInOnePass (bool gliding) const noexcept;
    void renderInOnePass (int numSamples, float lfo) noexcept;
    void applyAmplifierAndMix (juce::AudioBuffer<float>& output, int startSample, int numSamples) noexcept;
    void setEnvelopes() noexcept;

    const VoiceParams* params;
    const bool isFirstVoice;
    const glimmra::VoiceCard card;

    SuperOsc osc1, osc2;
    MorphOsc subOsc;

    glimmra::VoiceLadder filter;
    juce::ADSR ampEnv, filterEnv;

    juce::AudioBuffer<float> scratch;

    // Per-block work space of the oscillator section, sized in prepare.
    enum WorkChannel { osc1Left, osc1Right, osc2Left, osc2Right, subWave, crossModFm, numWorkChannels };
    juce::AudioBuffer<float> work;
    std::vector<double> glideHz, glideIncrements;
    std::vector<unsigned char> wrapFlags; ///< one row of the block's length per unison copy

    juce::Random noiseRandomL, noiseRandomR, wanderRandom, phaseRandom;

    double targetHz = 440.0, currentHz = 440.0, lfoPhase = 0.0;
    float velocityGain = 1.0f, velocity = 1.0f, bendSemitones = 0.0f, lastFilterEnv = 0.0f;
    float toneStateL = 0.0f, toneStateR = 0.0f;
    float crossModSample = 0.0f;
    float lastOutL = 0.0f, lastOutR = 0.0f, stealDeltaL = 0.0f, stealDeltaR = 0.0f;
    float drift = 0.0f, driftTarget = 0.0f, jiCents = 0.0f, breathWander = 0.0f, breathTarget = 0.0f;
    int noteNumber = 69, driftCountdown = 0, breathCountdown = 0, stealFadeLength = 1, stealFadeRemaining = 0;
    bool legatoStart = false, keepFilterState = false, onePassAllowed = true;

    // Per-block settings shared by the render steps.
    glimmra::BridgeAmounts bridge;
    glimmra::ToneShaper tone;
    double ratio1 = 1.0, ratio2 = 1.0;
    float spreadWidth = 0.0f, levelGain = 1.0f;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (GlimmraVoice)
};
