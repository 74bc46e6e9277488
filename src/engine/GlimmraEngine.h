#pragma once

#include "engine/BulkChange.h"
#include "engine/EffectChain.h"
#include "engine/PublishedMeters.h"
#include "params/ParameterReader.h"
#include "play/MidiWorkspace.h"
#include "play/SkaldArpeggiator.h"
#include "play/VoiceModeStage.h"
#include "voice/ControlSmoother.h"
#include "voice/GlimmraSynthesiser.h"
#include "voice/VoiceContext.h"
#include "voice/VoiceParams.h"

#include <juce_audio_basics/juce_audio_basics.h>

#include <array>
#include <cstdint>

namespace glimmra
{
class MidiLearn;
struct PlayerSettings;

/** The instrument's sound: eight voices on a synthesiser, the shared voice record and its control
    tick, the play stages (keyboard, arpeggiator, voice modes, learned controllers) and the effect
    chain, run in one fixed order every block. It knows no plug-in: it reads its parameters through
    a ParameterReader, plays the learned controllers of a MIDI learn map and follows a player's
    settings, all three owned by whoever made it.

    process, clearPerformanceState and processMojo run on the audio thread (or in the host's
    reset while no block runs); prepare and seedRandomness while no block runs. The channels
    (getMeters, getBulkChange) say which thread writes them. */
class GlimmraEngine
{
public:
    static constexpr int kNumVoices = 8;

    /** params, learn and player must outlive the engine. */
    GlimmraEngine (const ParameterReader& params, MidiLearn& learn, PlayerSettings& player);
    ~GlimmraEngine();

    /** Sizes every stage for the sample rate and blocks of up to maxBlockSize samples. */
    void prepare (double sampleRate, int maxBlockSize);

    /** Renders one block: the MIDI in (which the stages rewrite in place), the sound out. The
        play head, which may be null, gives the tempo and transport. */
    void process (juce::AudioBuffer<float>& buffer, juce::MidiBuffer& midi, juce::AudioPlayHead* playHead);

    /** Stops every note at once and returns the arpeggiator, voice modes and effect tails to
        silence. */
    void clearPerformanceState();

    /** The harmonic circuit on the first numSamples samples of the summed voices. */
    void processMojo (juce::AudioBuffer<float>& buffer, int numSamples);

    /** Makes the randomness repeatable: voice cards, drifts, start phases, noise and the mojo
        circuit's drifts all follow from the seed. */
    void seedRandomness (std::int64_t seed);

    /** The latency of the chain (the mojo circuit's oversampler), in whole samples. */
    int getLatencySamples() const noexcept;

    /** The output peaks and the mojo glow, as the audio thread publishes them. */
    const PublishedMeters& getMeters() const noexcept { return meters; }
    PublishedMeters& getMeters() noexcept { return meters; }

    /** The bulk-change protocol: the message thread writes through it, this engine reads it. */
    BulkChange& getBulkChange() noexcept { return bulkChange; }

    /** The voice record as refreshed by the last control tick (audio thread data; for inspection). */
    const VoiceParams& getVoiceParams() const noexcept { return voiceParams; }
    juce::MidiKeyboardState& getKeyboardState() noexcept { return keyboardState; }
    GlimmraSynthesiser& getSynthesiser() noexcept { return synth; }

private:
    void followPlayerSettings();
    void handleArp (juce::MidiBuffer& midi, const HostTransport& transport, int numSamples);
    void refreshVoiceParams (double bpm);
    void renderVoices (juce::AudioBuffer<float>& buffer, juce::MidiBuffer& midi, int numSamples);
    bool playLearnedControllers (const juce::MidiBuffer& midi, juce::MidiBufferIterator& next, int from, int to);
    /** Whether MIDI learn reads this event: a controller, on any channel but an MPE member's. */
    bool isForLearn (const juce::MidiMessageMetadata& event) const noexcept;
    /** Adds the events before end that the synthesiser hears to heardMidi. */
    void hearEventsBefore (const juce::MidiBuffer& midi, juce::MidiBufferIterator& next, int end) noexcept;
    void controlTick();
    void rebuildNoteCents();
    void publishMeters (float peakLeft, float peakRight) noexcept;

    const ParameterReader params;
    MidiLearn& midiLearn;
    PlayerSettings& playerSettings;

    PublishedMeters meters;
    BulkChange bulkChange;

    double blockBpm = 120.0; ///< the host tempo of the block being processed
    std::uint32_t seenPlayerChanges = ~0u; ///< the player settings' change count last followed
    juce::MidiKeyboardState keyboardState;
    MidiWorkspace midiWorkspace;
    juce::MidiBuffer heardMidi; ///< the block as the synthesiser hears it while MIDI learn is in use
    int heardMidiRoom = 0;      ///< bytes reserved in heardMidi

    SkaldArpeggiator skald;

    GlimmraSynthesiser synth { &voiceParams };
    VoiceParams voiceParams;     ///< what the voices read: refreshed at every control tick
    VoiceParams targetParams;    ///< what the parameters ask for: refreshed every block
    ControlSmoother controlSmoother;
    VoiceContext voiceContext;
    int samplesToTick = 0;       ///< samples until the next control tick
    bool noteCentsAtRest = true; ///< every just-intonation target is 0
    std::array<bool, 128> soundingNotes {};

    VoiceModeStage voiceModeStage;

    EffectChain effects { params, meters };

    double sampleRate = 44100.0;

    JUCE_DECLARE_NON_COPYABLE (GlimmraEngine)
};
} // namespace glimmra
