#pragma once

#include "params/ParameterIds.h"
#include "state/PatchHistory.h"

#include <juce_audio_processors/juce_audio_processors.h>

#include <array>
#include <atomic>
#include <memory>

namespace glimmra
{
class KorvanGlimmraAudioProcessor;

/** What a person does to the sound in the window, and what one step of it is: whole sounds
    loaded (a factory preset, a user preset file, the randomiser), moves of single parameters
    (the window's gestures), MIDI learn, undo and redo, and compare with the preset the edits
    started from. Every operation records its own step: the window asks for the change and never
    decides what is undone at once.

    Message thread only, except markOutdated (any thread). Host automation and MIDI controllers
    make no gestures and are not recorded. */
class PatchSession
{
public:
    /** The session of a plug-in's sound; it listens to the plug-in's parameters' gestures. */
    explicit PatchSession (KorvanGlimmraAudioProcessor& plugin);
    ~PatchSession();

    //==============================================================================
    // Whole sounds: one step each, after which compare offers the new sound as the origin.

    /** Loads factory preset index (0 to 344); any other index changes nothing and records nothing. */
    void loadFactoryPreset (int index);

    /** Replaces the sound with a random but coherent patch (the randomiser's locks hold). Undoing
        or redoing it clears the sounding notes, as the change itself did. */
    void randomise();

    /** Loads a user preset file; a file that fails changes nothing and records nothing. Returns
        the message to show on failure. */
    juce::Result loadUserPreset (const juce::File& file);

    //==============================================================================
    /** Reverses the last step, or, while comparing, goes back to the edit. Returns whether
        anything changed. */
    bool undo();
    /** Makes the next undone step again (while comparing, goes back to the edit first). */
    bool redo();
    bool canUndo() const { return isComparing() || (! historyOutdated.load() && history.canUndo()); }
    bool canRedo() const { return isComparing() || (! historyOutdated.load() && history.canRedo()); }
    const PatchHistory& getHistory() const noexcept { return history; }

    /** MIDI learn from the window, recorded as steps: arming remembers the map, and the learned
        controller becomes a step once it has arrived (settleLearnHistory). */
    void armLearn (int parameterIndex);
    void forgetLearn (int parameterIndex);
    /** Records a learn that completed since armLearn. Called by the window's timer. */
    void settleLearnHistory();

    /** Whether compare can flip: the sound still counts as the preset that was loaded last (or
        compare is on). */
    bool canCompare() const;
    bool isComparing() const;
    /** On: keeps the edit and plays the preset it came from. Off: back to the edit, exactly. */
    void setComparing (bool shouldCompare);

    /** Whether the sound has moved away from the preset it counts as since that preset was
        loaded or saved: some parameter differs from the value the preset gave it. False while
        compare plays the preset, and where no loaded preset is known (a fresh instance, a
        restored session). */
    bool isEdited() const;

    /** The sound in force becomes what compare goes back to (it was just saved as a user preset). */
    void takeSoundAsOrigin();

    /** Every parameter's normalised value and the preset bookkeeping, now. */
    SharedPatch capturePatch() const;

    /** A restored state has replaced the sound the history was made on: the history is forgotten
        before its next use. Any thread (hosts restore from any). */
    void markOutdated() noexcept { historyOutdated.store (true, std::memory_order_release); }

private:
    /** Runs a change that replaces the whole sound as one step. change returns whether it took
        place; clears: undoing or redoing it clears the sounding notes, as the change did. */
    template <typename Change>
    void changeWholePatch (Change&& change, bool clears);

    /** Hears the window's gestures on every parameter and turns them into history steps. */
    struct GestureRecorder final : juce::AudioProcessorParameter::Listener
    {
        explicit GestureRecorder (PatchSession& s) : owner (s) {}
        void parameterValueChanged (int, float) override {}
        void parameterGestureChanged (int parameterIndex, bool gestureIsStarting) override;

        PatchSession& owner;
        struct Start
        {
            bool active = false;
            float value = 0.0f;
            juce::uint32 at = 0;
        };
        std::array<Start, kNumParameters> starts {};
    };

    void applyPatch (const PatchSnapshot& patch, bool clears);
    void setParameterFromHistory (int parameterIndex, float normalised);
    /** While compare is on, a new step first records the way back from the original to the edit,
        so that editing the original never loses the edit. */
    void leaveCompareIntoHistory();
    void forgetHistory();
    bool moveThroughHistory (bool forward);
    /** Forgets the history when a restored state has replaced the sound it was made on, and a
        compare that something else ended. */
    void dropOutdatedHistory();
    bool soundCountsAsOrigin() const;

    KorvanGlimmraAudioProcessor& plugin;
    PatchHistory history;
    SharedPatch origin;            ///< the sound the edits start from, for compare
    SharedPatch editBeforeCompare; ///< the edit, kept while compare plays the origin
    bool comparing = false;
    bool applyingHistory = false;  ///< the history's own writes are not recorded again
    std::atomic<bool> historyOutdated { false }; ///< set by a restore (any thread)
    std::unique_ptr<juce::XmlElement> learnBeforeArming;
    GestureRecorder gestureRecorder { *this };

    JUCE_DECLARE_NON_COPYABLE (PatchSession)
};
} // namespace glimmra
