// Undo, redo, compare and the MIDI learn steps: the window's history of a sound.

#include "plugin/PluginProcessor.h"

#include <cmath>

namespace glimmra
{
namespace
{
const juce::Identifier kCurrentPreset ("currentPreset");
const juce::Identifier kRandomPatch ("randomPatch");
const juce::Identifier kUserPresetName ("userPresetName");
} // namespace

//==============================================================================
void KorvanGlimmraAudioProcessor::GestureRecorder::parameterGestureChanged (int parameterIndex, bool gestureIsStarting)
{
    // Only the window's gestures count, and never the history's own writes. A host may report
    // gestures from other threads; they are not a person editing in this window.
    if (owner.applyingHistory || ! juce::MessageManager::existsAndIsCurrentThread())
        return;

    if (parameterIndex < 0 || parameterIndex >= (int) starts.size())
        return;

    auto* parameter = owner.getParameters()[parameterIndex];

    if (parameter == nullptr)
        return;

    auto& start = starts[(size_t) parameterIndex];
    const auto now = juce::Time::getMillisecondCounter();

    if (gestureIsStarting)
    {
        start = { true, parameter->getValue(), now };
        return;
    }

    if (! start.active)
        return;

    start.active = false;
    owner.dropOutdatedHistory();
    const float after = parameter->getValue();

    if (after == start.value)
        return;

    owner.leaveCompareIntoHistory();
    owner.history.pushParameterMove (parameterIndex, start.value, after, start.at, now);
}

//==============================================================================
SharedPatch KorvanGlimmraAudioProcessor::capturePatch() const
{
    auto patch = std::make_shared<PatchSnapshot>();
    const auto& parameters = getParameters();
    patch->values.reserve ((size_t) parameters.size());

    for (auto* parameter : parameters)
        patch->values.push_back (parameter->getValue());

    patch->presetIndex = presetInForce.index();
    patch->random = presetInForce.isRandom();
    patch->userPresetName = getUserPresetName();
    return patch;
}

void KorvanGlimmraAudioProcessor::applyPatch (const PatchSnapshot& patch, bool clears)
{
    const juce::ScopedValueSetter<bool> applying (applyingHistory, true);

    auto write = [this, &patch]
    {
        const auto& parameters = getParameters();

        for (int i = 0; i < parameters.size() && i < (int) patch.values.size(); ++i)
        {
            auto* parameter = parameters[i];

            if (parameter->getValue() != patch.values[(size_t) i])
            {
                parameter->setValue (patch.values[(size_t) i]);
                parameter->sendValueChangedMessageToListeners (patch.values[(size_t) i]);
            }
        }

        presetInForce.setIndex (patch.presetIndex);
        presetInForce.setRandom (patch.random);
        apvts.state.setProperty (kCurrentPreset, patch.presetIndex, nullptr);
        apvts.state.setProperty (kRandomPatch, patch.random, nullptr);

        if (patch.userPresetName.isEmpty())
            apvts.state.removeProperty (kUserPresetName, nullptr);
        else
            apvts.state.setProperty (kUserPresetName, patch.userPresetName, nullptr);
    };

    if (clears)
        performBulkChange (write);
    else
        write();

    updateHostDisplay();
}

void KorvanGlimmraAudioProcessor::setParameterFromHistory (int parameterIndex, float normalised)
{
    auto* parameter = getParameters()[parameterIndex];

    if (parameter == nullptr)
        return;

    // As a gesture, so that a host writing automation in touch mode records the undo as it
    // would the hand that made the move.
    const juce::ScopedValueSetter<bool> applying (applyingHistory, true);
    parameter->beginChangeGesture();
    parameter->setValueNotifyingHost (normalised);
    parameter->endChangeGesture();
}

//==============================================================================
bool KorvanGlimmraAudioProcessor::undo() { return moveThroughHistory (false); }
bool KorvanGlimmraAudioProcessor::redo() { return moveThroughHistory (true); }

bool KorvanGlimmraAudioProcessor::moveThroughHistory (bool forward)
{
    dropOutdatedHistory();

    // While compare plays the preset, either way leads back to the edit first.
    if (comparing)
    {
        setComparing (false);
        return true;
    }

    const auto* step = forward ? history.nextToRedo() : history.nextToUndo();

    if (step == nullptr)
        return false;

    switch (step->kind)
    {
        case PatchHistory::Step::Kind::parameter:
            setParameterFromHistory (step->parameter, forward ? step->after : step->before);
            break;
        case PatchHistory::Step::Kind::patch:
            applyPatch (forward ? *step->patchAfter : *step->patchBefore, step->clears);
            origin = forward ? step->originAfter : step->originBefore;
            break;
        case PatchHistory::Step::Kind::learn:
            midiLearn.restore ((forward ? step->learnAfter : step->learnBefore).get());
            break;
    }

    if (forward)
        history.redone();
    else
        history.undone();

    return true;
}

void KorvanGlimmraAudioProcessor::forgetHistory()
{
    history.clear();
    origin.reset();
    editBeforeCompare.reset();
    comparing = false;
    learnBeforeArming.reset();

    for (auto& start : gestureRecorder.starts)
        start.active = false;
}

//==============================================================================
bool KorvanGlimmraAudioProcessor::soundCountsAsOrigin() const
{
    // Compare offers the preset the sound came from only while the sound still counts as it: a
    // host's program change or a restored session leaves nothing to compare with.
    return origin != nullptr && ! historyOutdated.load (std::memory_order_acquire)
           && origin->presetIndex == presetInForce.index() && origin->random == presetInForce.isRandom()
           && origin->userPresetName == getUserPresetName();
}

bool KorvanGlimmraAudioProcessor::canCompare() const { return soundCountsAsOrigin(); }

bool KorvanGlimmraAudioProcessor::isComparing() const { return comparing && soundCountsAsOrigin(); }

bool KorvanGlimmraAudioProcessor::isEdited() const
{
    if (comparing || ! soundCountsAsOrigin())
        return false;

    // A value set back by hand or by undo may come back through the parameter's range a hair
    // away from the stored one; that is the preset's value still.
    constexpr float tolerance = 1.0e-6f;
    const auto& parameters = getParameters();

    for (int i = 0; i < parameters.size() && i < (int) origin->values.size(); ++i)
        if (std::abs (parameters.getUnchecked (i)->getValue() - origin->values[(size_t) i]) > tolerance)
            return true;

    return false;
}

void KorvanGlimmraAudioProcessor::dropOutdatedHistory()
{
    if (historyOutdated.exchange (false, std::memory_order_acq_rel))
        forgetHistory();

    // A compare that something else ended (a host's program change) has no edit to go back to.
    if (comparing && ! soundCountsAsOrigin())
    {
        comparing = false;
        editBeforeCompare.reset();
    }
}

void KorvanGlimmraAudioProcessor::setComparing (bool shouldCompare)
{
    dropOutdatedHistory();

    if (shouldCompare == comparing)
        return;

    if (shouldCompare)
    {
        if (! canCompare())
            return;

        editBeforeCompare = capturePatch();
        applyPatch (*origin, false);
        comparing = true;
    }
    else
    {
        comparing = false;

        if (editBeforeCompare != nullptr)
            applyPatch (*editBeforeCompare, false);

        editBeforeCompare.reset();
    }
}

void KorvanGlimmraAudioProcessor::leaveCompareIntoHistory()
{
    dropOutdatedHistory();

    if (! comparing)
        return;

    // The original is now being edited: the way back to the edit becomes a step, so one undo
    // more than the new change brings the edit back.
    comparing = false;

    if (editBeforeCompare != nullptr && origin != nullptr)
        history.pushPatchChange (editBeforeCompare, origin, false, origin, origin);

    editBeforeCompare.reset();
}

//==============================================================================
void KorvanGlimmraAudioProcessor::armLearn (int parameterIndex)
{
    dropOutdatedHistory();

    if (parameterIndex != MidiLearn::kNone)
        learnBeforeArming = midiLearn.toXml();
    else
        learnBeforeArming.reset();

    midiLearn.arm (parameterIndex);
}

void KorvanGlimmraAudioProcessor::forgetLearn (int parameterIndex)
{
    dropOutdatedHistory();

    auto before = midiLearn.toXml();
    midiLearn.forget (parameterIndex);
    history.pushLearnChange (std::move (before), midiLearn.toXml());
}

void KorvanGlimmraAudioProcessor::settleLearnHistory()
{
    dropOutdatedHistory();

    if (learnBeforeArming == nullptr || midiLearn.getArmedParameter() != MidiLearn::kNone)
        return;

    // The armed parameter has its controller now (or arming was cancelled, which changes nothing).
    history.pushLearnChange (std::move (learnBeforeArming), midiLearn.toXml());
    learnBeforeArming.reset();
}
} // namespace glimmra
