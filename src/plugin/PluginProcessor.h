#pragma once

#include "engine/GlimmraEngine.h"
#include "play/MidiLearn.h"
#include "play/PlayerSettings.h"
#include "presets/RandomLocks.h"
#include "session/MessageThreadHold.h"
#include "session/PatchSession.h"
#include "session/PresetInForce.h"
#include "session/SessionHost.h"
#include "state/EditorSize.h"

#include <juce_audio_processors/juce_audio_processors.h>
#include <juce_audio_utils/juce_audio_utils.h>

#include <atomic>

namespace glimmra
{
/** The plug-in: the parameter tree, the state, the programs and the buses around the engine
    (GlimmraEngine, which makes the sound). The presets, the randomiser, the history and compare
    are the patch session's (PatchSession), which sees this class only as its SessionHost. */
class KorvanGlimmraAudioProcessor final : public juce::AudioProcessor,
                                          private glimmra::SessionHost
{
public:
    /** Makes the window for a processor. The engine holds no window code: the plug-in's entry
        point (createPluginFilter, in the editor library) hands each processor this factory. */
    using EditorFactory = juce::AudioProcessorEditor* (*) (KorvanGlimmraAudioProcessor&);

    /** Without a factory the processor has no editor (hasEditor() is false, createEditor() null):
        the renderer, the engine's tests and the benchmarks make it so. */
    explicit KorvanGlimmraAudioProcessor (EditorFactory editorFactory = nullptr);
    ~KorvanGlimmraAudioProcessor() override;

    //==============================================================================
    const juce::String getName() const override;
    void prepareToPlay (double sampleRate, int maximumExpectedSamplesPerBlock) override;
    void releaseResources() override;
    void processBlock (juce::AudioBuffer<float>&, juce::MidiBuffer&) override;
    using juce::AudioProcessor::processBlock;
    double getTailLengthSeconds() const override;
    bool acceptsMidi() const override;
    bool producesMidi() const override;
    bool isMidiEffect() const override;
    void reset() override;
    juce::AudioProcessorEditor* createEditor() override;
    bool hasEditor() const override;
    int getNumPrograms() override;
    int getCurrentProgram() override;
    void setCurrentProgram (int index) override;
    const juce::String getProgramName (int index) override;
    void changeProgramName (int index, const juce::String& newName) override;
    void getStateInformation (juce::MemoryBlock& destData) override;
    void setStateInformation (const void* data, int sizeInBytes) override;
    bool isBusesLayoutSupported (const BusesLayout& layouts) const override;

    //==============================================================================
    /** The parameters in host index order (the 69 of the first release, then those appended
        since). Called once, by the constructor. */
    static juce::AudioProcessorValueTreeState::ParameterLayout createLayout();

    /** Stops every note at once and returns the arpeggiator, voice modes and effect tails to
        silence. Audio thread, or the host's reset while no block runs. */
    void clearPerformanceState() { engine.clearPerformanceState(); }

    /** The harmonic circuit on the first numSamples samples of the summed voices. */
    void processMojo (juce::AudioBuffer<float>& buffer, int numSamples) { engine.processMojo (buffer, numSamples); }

    // The session's preset operations that record no step (see PatchSession): the host's
    // program change, the renderer and the tests call them by these names.

    /** Name of the user preset in force, or empty. Message thread. */
    juce::String getUserPresetName() const;

    /** PatchSession::applyFactoryPreset: message thread, or the audio thread of a host. */
    void loadPreset (int index);

    /** PatchSession::applyRandomPatch. Message thread. */
    void randomizePatch();

    /** PatchSession::saveUserPreset. Message thread. */
    juce::Result saveUserPreset (const juce::File& file);

    /** PatchSession::applyUserPreset. Message thread. */
    juce::Result loadUserPreset (const juce::File& file);

    /** PatchSession::getProposedUserPresetFile. */
    juce::File getProposedUserPresetFile() const;

    /** Replaces the parameter tree with a restored one (saved state or user preset): a parameter
        without a usable value returns to its default, unknown entries are kept. Message thread. */
    void replaceParameterTree (juce::ValueTree tree) override;

    /** Writes one parameter from code by its real value (Hz, seconds, item index, 0/1...) so that
        the host, the editor and every listener see the change. Message thread. */
    void setParameterValue (const juce::String& parameterId, float realValue) override;

    /** Runs a change of many parameters at once (message thread). Any block that overlaps it is
        silenced, and the next block starts from a cleared performance state, so nothing of the
        old patch rings on into the new one. */
    template <typename WriteParameters>
    void performBulkChange (WriteParameters&& writeParameters)
    {
        engine.getBulkChange().perform (std::forward<WriteParameters> (writeParameters));
    }

    /** The bulk-change protocol (the message thread writes, the audio thread reads). */
    glimmra::BulkChange& getBulkChange() noexcept override { return engine.getBulkChange(); }

    /** The output meters and the mojo glow (the audio thread writes, the window reads). */
    const glimmra::PublishedMeters& getMeters() const noexcept { return engine.getMeters(); }
    glimmra::PublishedMeters& getMeters() noexcept { return engine.getMeters(); }

    /** The parameter tree (message thread; the engine reads its raw values). */
    juce::AudioProcessorValueTreeState& getParameterTree() noexcept override { return apvts; }
    const juce::AudioProcessorValueTreeState& getParameterTree() const noexcept { return apvts; }

    /** The preset the sound counts as (see PresetInForce for who writes it). */
    glimmra::PresetInForce& getPresetInForce() noexcept override { return presetInForce; }
    const glimmra::PresetInForce& getPresetInForce() const noexcept { return presetInForce; }

    /** The sound-making part of the plug-in. */
    glimmra::GlimmraEngine& getEngine() noexcept { return engine; }

    /** Makes the instrument's randomness repeatable: the voice cards, drifts, start phases and
        noise, and the mojo circuit's drifts all follow from this seed, so two instances seeded
        alike render the same samples. Call before playing (not while a block runs). */
    void seedRandomness (juce::int64 seed) { engine.seedRandomness (seed); }

    /** The voice record as refreshed by the last control tick (audio thread data; for inspection). */
    const VoiceParams& getVoiceParams() const noexcept { return engine.getVoiceParams(); }

    /** The MIDI learn map: kept in the instance's state, not in presets. */
    glimmra::MidiLearn& getMidiLearn() noexcept override { return midiLearn; }

    /** MPE and the other ways this instance reads a player's controller: kept in the instance's
        state, not in presets. */
    glimmra::PlayerSettings& getPlayerSettings() noexcept { return playerSettings; }

    /** The sections RND leaves alone: kept in the instance's state, not in presets. */
    glimmra::RandomLocks& getRandomLocks() noexcept override { return randomLocks; }
    /** The size the window was last given, kept with the instance's state. */
    glimmra::EditorSize& getEditorSize() noexcept { return editorSize; }
    juce::MidiKeyboardState& getKeyboardState() noexcept { return engine.getKeyboardState(); }
    GlimmraSynthesiser& getSynthesiser() noexcept { return engine.getSynthesiser(); }

    /** The patch session: presets, the randomiser, undo and redo, compare and learn arming as
        the window makes them, each recorded as its own step. Message thread. */
    glimmra::PatchSession& getSession() noexcept { return session; }
    const glimmra::PatchSession& getSession() const noexcept { return session; }

    //==============================================================================
private:
    /** Taken by the destructor and let go after the last member: declared ahead of everything
        the message thread's callbacks reach (the parameter tree above all). */
    MessageThreadHold teardownHold;

    glimmra::PresetInForce presetInForce;
    juce::AudioProcessorValueTreeState apvts;

    /** The thread that last called processBlock: a program change made there must not wait for
        the message thread. */
    std::atomic<juce::Thread::ThreadID> audioThread { nullptr };
    const EditorFactory editorFactory;

    void announceRestoredValues();

    // What the session reaches of the plug-in beyond the public accessors above (SessionHost).
    const juce::Array<juce::AudioProcessorParameter*>& getParameterList() const noexcept override { return getParameters(); }
    const glimmra::ParameterReader& getParameterReader() const noexcept override { return params; }
    void refreshHostDisplay() override { updateHostDisplay(); }
    bool isAudioThread() const noexcept override;
    void writeStateBlock (juce::MemoryBlock& destData);
    void restoreStateBlock (const void* data, int sizeInBytes);

    glimmra::MidiLearn midiLearn;
    glimmra::RandomLocks randomLocks;
    glimmra::EditorSize editorSize;

    /** Set by a state restore (any thread), read by the audio thread: every parameter's value is
        announced once more at the top of the next block (see announceRestoredValues). */
    std::atomic<bool> restoredValuesToAnnounce { false };
    glimmra::PlayerSettings playerSettings;

    /** The parameter tree's values as the randomiser and the engine read them. */
    const glimmra::ParameterReader params;

    /** The sound: reads the parameter tree, plays the learn map, follows the player settings. */
    glimmra::GlimmraEngine engine;

    /** What the window changes, step by step; listens to the parameters' gestures. */
    glimmra::PatchSession session { *this };

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (KorvanGlimmraAudioProcessor)
};
} // namespace glimmra
