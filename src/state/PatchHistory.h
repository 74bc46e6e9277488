#pragma once

#include <juce_core/juce_core.h>

#include <deque>
#include <memory>
#include <vector>

namespace glimmra
{
/** A whole sound as the undo history and compare keep it: every parameter's normalised value in
    host order, and which preset the sound counts as. Restoring the values restores every
    parameter exactly. */
struct PatchSnapshot
{
    std::vector<float> values;
    int presetIndex = -1;         ///< factory preset in force, -1 for none
    bool random = false;          ///< the sound came from the randomiser
    juce::String userPresetName;  ///< user preset in force, empty for none

    bool countsAsSamePreset (const PatchSnapshot& other) const
    {
        return presetIndex == other.presetIndex && random == other.random && userPresetName == other.userPresetName;
    }

    bool operator== (const PatchSnapshot& other) const { return values == other.values && countsAsSamePreset (other); }
    bool operator!= (const PatchSnapshot& other) const { return ! operator== (other); }
};

using SharedPatch = std::shared_ptr<const PatchSnapshot>;

/** The steps a person has made in the window, to undo and redo. Three kinds of step: one
    parameter moved (a knob drag, a click, a wheel turn, a typed value), the whole patch replaced
    (a preset, a user preset file, the randomiser, leaving compare by editing the original), and a
    change of the MIDI learn map. Each step holds both ends, so undoing restores the old values
    exactly and redoing the new ones, whatever happened in between.
    The history keeps the newest kMaxSteps steps. A new step drops everything that could have
    been redone. Moves of one parameter that follow each other within kMergeMilliseconds (the
    notches of a mouse wheel, a knob nudged twice) merge into one step. Message thread only. */
class PatchHistory
{
public:
    static constexpr std::size_t kMaxSteps = 1000;
    static constexpr juce::uint32 kMergeMilliseconds = 300;

    struct Step
    {
        enum class Kind
        {
            parameter,
            patch,
            learn
        };

        Kind kind = Kind::parameter;

        // Kind::parameter: the parameter's host index and its normalised values.
        int parameter = -1;
        float before = 0.0f, after = 0.0f;
        juce::uint32 endedAt = 0; ///< when the move ended, in milliseconds, for merging

        // Kind::patch: the two sounds, whether changing between them clears the notes that sound,
        // and the sound that compare offers at either end.
        SharedPatch patchBefore, patchAfter, originBefore, originAfter;
        bool clears = false;

        // Kind::learn: the map at either end, as its state element.
        std::shared_ptr<const juce::XmlElement> learnBefore, learnAfter;
    };

    /** A person moved one parameter from before to after (normalised) between beganAt and endedAt
        (milliseconds). A move that changes nothing is not kept. */
    void pushParameterMove (int parameter, float before, float after, juce::uint32 beganAt, juce::uint32 endedAt);

    /** The whole patch changed from before to after. */
    void pushPatchChange (SharedPatch before, SharedPatch after, bool clears, SharedPatch originBefore, SharedPatch originAfter);

    /** The MIDI learn map changed. */
    void pushLearnChange (std::unique_ptr<juce::XmlElement> before, std::unique_ptr<juce::XmlElement> after);

    bool canUndo() const noexcept { return done > 0; }
    bool canRedo() const noexcept { return done < steps.size(); }

    /** The step that undo would reverse (null when none); undone() moves past it once reversed. */
    const Step* nextToUndo() const noexcept { return canUndo() ? &steps[done - 1] : nullptr; }
    const Step* nextToRedo() const noexcept { return canRedo() ? &steps[done] : nullptr; }
    void undone() noexcept { if (done > 0) --done; }
    void redone() noexcept { if (done < steps.size()) ++done; }

    void clear() noexcept;

    std::size_t size() const noexcept { return steps.size(); }

    /** Bytes the kept steps hold, their own records and what they point to (a snapshot that two
        steps share counts for each). */
    std::size_t memoryBytes() const noexcept;

private:
    void push (Step step);

    std::deque<Step> steps;
    std::size_t done = 0; ///< steps[0, done) are in force; the rest can be redone
};
} // namespace glimmra
