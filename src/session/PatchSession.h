#pragma once

#include "params/ParameterIds.h"
#include "session/SessionHost.h"
#include "state/PatchHistory.h"

#include <juce_audio_processors/juce_audio_processors.h>

#include <array>
#include <atomic>
#include <memory>

namespace glimmra
{
/** What a person does to the sound in the window, and what one step of it is: whole sounds
    loaded (a factory preset, a user preset file, the randomiser), moves of single parameters
    (the window's gestures), MIDI learn, undo and redo, and compare with the preset the edits
    started from. Every operation records its own step: the window asks for the change and never
    decides what is undone at once.

    The preset operations themselves live here too, in two kinds: the recorded ones above, for
    the window, and the bare ones (applyFactoryPreset and its kin), which change the sound
    without a step, for the host's program change and for code that drives the plug-in.

    Message thread only, except markOutdated and applyFactoryPreset (any thread). Host
    automation and MIDI controllers make no gestures and are not recorded. */
class PatchSession
{
public:
    /** The session of a plug-in's sound; it listens to the host's parameters' gestures. The host
        must outlive the session. */
    explicit PatchSession (SessionHost& host);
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
    // The same changes of sound outside the history: no step is recorded, and compare keeps
    // the origin it had.

    /** Loads factory preset index (0 to 344): every parameter takes the preset's value (its file
        names them all), from the bank's table read when the plug-in was made; a parameter beyond
        the table returns to its default. The preset becomes the one in force and the host is
        told. Any other index changes nothing. Sounding notes keep sounding. Message thread, or
        any thread a host changes the program on (the audio thread included: nothing here
        allocates or parses, and nothing waits for the message thread there). */
    void applyFactoryPreset (int index);

    /** Replaces the sound with a random but coherent patch as one bulk change, keeping the output
        level, the voice mode, the arpeggiator switch, the three sync switches, the noise level
        and the locked sections. */
    void applyRandomPatch();

    /** Loads a user preset file as one bulk change. Fails with the message to show, changing
        nothing. */
    juce::Result applyUserPreset (const juce::File& file);

    /** Saves the current sound as a user preset file and makes it the user preset in force (and,
        on the message thread, what compare goes back to). Fails with the message to show,
        changing nothing. */
    juce::Result saveUserPreset (const juce::File& file);

    /** The file the save dialog proposes for the current sound, in the user preset folder. */
    juce::File getProposedUserPresetFile() const;

    /** Name of the user preset in force, or empty. */
    juce::String getUserPresetName() const;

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

    SessionHost& host;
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
