/*
 * Records changes of parameters, whole patches and the learn map in one line of steps, with done
 * marking the border between those in force and those undone. Each kind of change builds a step
 * and hands it to push, which cuts off the undone tail, appends the step and trims the oldest. A
 * parameter move may instead extend the newest step, or remove it when the value returns to its
 * start.
 */
#include "state/PatchHistory.h"

namespace glimmra
{
void PatchHistory::pushParameterMove (int parameter, float before, float after, juce::uint32 beganAt, juce::uint32 endedAt)
{
    if (before == after)
        return;

    // A move of the same parameter that follows the last one closely continues it: the history
    // keeps where the first began and where the last ended.
    if (! canRedo() && canUndo())
    {
        auto& last = steps[done - 1];

        // Unsigned subtraction survives the millisecond counter wrapping: an end at 4294967200 and
        // a beginning at 100 are 196 apart, so they merge. A beginning earlier than the last end
        // gives a huge difference and a step of its own.
        if (last.kind == Step::Kind::parameter && last.parameter == parameter
            && beganAt - last.endedAt <= kMergeMilliseconds)
        {
            last.after = after;
            last.endedAt = endedAt;

            // Moving 0.2 to 0.5 and soon after 0.5 to 0.2 leaves no step at all.
            if (last.after == last.before)
            {
                steps.pop_back(); // back where it began: nothing to undo
                --done;
            }
            return;
        }
    }

    Step step;
    step.kind = Step::Kind::parameter;
    step.parameter = parameter;
    step.before = before;
    step.after = after;
    step.endedAt = endedAt;
    push (std::move (step));
}

void PatchHistory::pushPatchChange (SharedPatch before, SharedPatch after, bool clears, SharedPatch originBefore, SharedPatch originAfter)
{
    jassert (before != nullptr && after != nullptr);

    Step step;
    step.kind = Step::Kind::patch;
    step.patchBefore = std::move (before);
    step.patchAfter = std::move (after);
    step.clears = clears;
    step.originBefore = std::move (originBefore);
    step.originAfter = std::move (originAfter);
    push (std::move (step));
}

void PatchHistory::pushLearnChange (std::unique_ptr<juce::XmlElement> before, std::unique_ptr<juce::XmlElement> after)
{
    jassert (before != nullptr && after != nullptr);

    // The false makes attribute order count, so the same attributes in another order are kept as a
    // change.
    if (before->isEquivalentTo (after.get(), false))
        return;

    Step step;
    step.kind = Step::Kind::learn;
    step.learnBefore = std::move (before);
    step.learnAfter = std::move (after);
    push (std::move (step));
}

void PatchHistory::push (Step step)
{
    // With five steps and done at 3, steps 3 and 4 go, the new one takes index 3 and done ends at
    // 4.
    steps.erase (steps.begin() + (std::ptrdiff_t) done, steps.end());
    steps.push_back (std::move (step));

    while (steps.size() > kMaxSteps)
        steps.pop_front();

    // Set after trimming, so that done cannot point past the end once old steps have been dropped.
    done = steps.size();
}

void PatchHistory::clear() noexcept
{
    steps.clear();
    done = 0;
}

std::size_t PatchHistory::memoryBytes() const noexcept
{
    const auto patchBytes = [] (const SharedPatch& patch) -> std::size_t
    {
        if (patch == nullptr)
            return 0;

        // Capacity rather than size, because the vector holds on to its spare room too.
        return sizeof (PatchSnapshot) + patch->values.capacity() * sizeof (float)
               + patch->userPresetName.getNumBytesAsUTF8();
    };

    const auto learnBytes = [] (const std::shared_ptr<const juce::XmlElement>& element) -> std::size_t
    {
        if (element == nullptr)
            return 0;

        // The element and its children, with their attributes' text.
        return sizeof (juce::XmlElement) * (std::size_t) (1 + element->getNumChildElements())
               + (std::size_t) element->toString().getNumBytesAsUTF8();
    };

    std::size_t bytes = 0;

    for (const auto& step : steps)
    {
        bytes += sizeof (Step);
        bytes += patchBytes (step.patchBefore) + patchBytes (step.patchAfter);
        bytes += learnBytes (step.learnBefore) + learnBytes (step.learnAfter);
    }

    return bytes;
}
} // namespace glimmra
