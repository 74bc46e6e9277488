// Undo, redo, compare and the MIDI learn steps: the window's history of a sound.

#include "session/PatchSession.h"

#include "engine/BulkChange.h"
#include "play/MidiLearn.h"
#include "presets/FactoryBank.h"
#include "presets/PresetSchema.h"
#include "session/PresetInForce.h"

#include <cmath>

namespace glimmra
{
namespace
{
const juce::Identifier kCurrentPreset (glimmra::schema::kCurrentPreset);
const juce::Identifier kRandomPatch (glimmra::schema::kRandomPatch);
const juce::Identifier kUserPresetName (glimmra::schema::kUserPresetName);
} // namespace

//==============================================================================
void PatchSession::GestureRecorder::parameterGestureChanged (int parameterIndex, bool gestureIsStarting)
{
    // Only the window's gestures count, and never the history's own writes. A host may report
    // gestures from other threads; they are not a person editing in this window.
    if (owner.applyingHistory || ! juce::MessageManager::existsAndIsCurrentThread())
        return;

    if (parameterIndex < 0 || parameterIndex >= (int) starts.size())
        return;

    auto* parameter = owner.host.getParameterList()[parameterIndex];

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
PatchSession::PatchSession (SessionHost& h) : host (h)
{
    for (auto* parameter : host.getParameterList())
        parameter->addListener (&gestureRecorder);
}

PatchSession::~PatchSession()
{
    for (auto* parameter : host.getParameterList())
        parameter->removeListener (&gestureRecorder);
}

template <typename Change>
void PatchSession::changeWholePatch (Change&& change, bool clears)
{
    leaveCompareIntoHistory(); // which first forgets a history that a restore outdated
    auto before = capturePatch();

    if (! change())
        return; // nothing changed (a file that could not be read, say)

    auto after = capturePatch();
    auto originBefore = origin;
    origin = after;

    if (*before != *after)
        history.pushPatchChange (std::move (before), std::move (after), clears, std::move (originBefore), origin);
}

void PatchSession::loadFactoryPreset (int index)
{
    changeWholePatch ([this, index]
    {
        if (! juce::isPositiveAndBelow (index, kNumPresets))
            return false;

        applyFactoryPreset (index);
        return true;
    }, false);
}

void PatchSession::randomise()
{
    changeWholePatch ([this]
    {
        applyRandomPatch();
        return true;
    }, true);
}

juce::Result PatchSession::loadUserPreset (const juce::File& file)
{
    auto result = juce::Result::ok();

    changeWholePatch ([&]
    {
        result = applyUserPreset (file);
        return result.wasOk();
    }, true);

    return result;
}

//==============================================================================
SharedPatch PatchSession::capturePatch() const
{
    auto patch = std::make_shared<PatchSnapshot>();
    const auto& parameters = host.getParameterList();
    patch->values.reserve ((size_t) parameters.size());

    for (auto* parameter : parameters)
        patch->values.push_back (parameter->getValue());

    patch->presetIndex = host.getPresetInForce().index();
    patch->random = host.getPresetInForce().isRandom();
    patch->userPresetName = getUserPresetName();
    return patch;
}

void PatchSession::applyPatch (const PatchSnapshot& patch, bool clears)
{
    const juce::ScopedValueSetter<bool> applying (applyingHistory, true);

    auto write = [this, &patch]
    {
        const auto& parameters = host.getParameterList();

        for (int i = 0; i < parameters.size() && i < (int) patch.values.size(); ++i)
        {
            auto* parameter = parameters[i];

            if (parameter->getValue() != patch.values[(size_t) i])
            {
                parameter->setValue (patch.values[(size_t) i]);
                parameter->sendValueChangedMessageToListeners (patch.values[(size_t) i]);
            }
        }

        host.getPresetInForce().setIndex (patch.presetIndex);
        host.getPresetInForce().setRandom (patch.random);
        host.getParameterTree().state.setProperty (kCurrentPreset, patch.presetIndex, nullptr);
        host.getParameterTree().state.setProperty (kRandomPatch, patch.random, nullptr);

        if (patch.userPresetName.isEmpty())
            host.getParameterTree().state.removeProperty (kUserPresetName, nullptr);
        else
            host.getParameterTree().state.setProperty (kUserPresetName, patch.userPresetName, nullptr);
    };

    if (clears)
        host.getBulkChange().perform (write);
    else
        write();

    host.refreshHostDisplay();
}

void PatchSession::setParameterFromHistory (int parameterIndex, float normalised)
{
    auto* parameter = host.getParameterList()[parameterIndex];

    if (parameter == nullptr)
        return;

    // As a gesture, so that a host writing automation in touch mode records the undo as it
    // would the hand that made the move.
    const juce::ScopedValueSetter<bool> applying (applyingHistory, true);
    parameter->beginChangeGesture();
    parameter->setValueNotifyingHost (normalised);
    parameter->endChangeGesture();
}

void PatchSession::takeSoundAsOrigin()
{
    leaveCompareIntoHistory(); // which first forgets a history that a restore outdated
    origin = capturePatch();
}

//==============================================================================
bool PatchSession::undo() { return moveThroughHistory (false); }
bool PatchSession::redo() { return moveThroughHistory (true); }

bool PatchSession::moveThroughHistory (bool forward)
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
            host.getMidiLearn().restore ((forward ? step->learnAfter : step->learnBefore).get());
            break;
    }

    if (forward)
        history.redone();
    else
        history.undone();

    return true;
}

void PatchSession::forgetHistory()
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
bool PatchSession::soundCountsAsOrigin() const
{
    // Compare offers the preset the sound came from only while the sound still counts as it: a
    // host's program change or a restored session leaves nothing to compare with.
    return origin != nullptr && ! historyOutdated.load (std::memory_order_acquire)
           && origin->presetIndex == host.getPresetInForce().index() && origin->random == host.getPresetInForce().isRandom()
           && origin->userPresetName == getUserPresetName();
}

bool PatchSession::canCompare() const { return soundCountsAsOrigin(); }

bool PatchSession::isComparing() const { return comparing && soundCountsAsOrigin(); }

bool PatchSession::isEdited() const
{
    if (comparing || ! soundCountsAsOrigin())
        return false;

    // A value set back by hand or by undo may come back through the parameter's range a hair
    // away from the stored one; that is the preset's value still.
    constexpr float tolerance = 1.0e-6f;
    const auto& parameters = host.getParameterList();

    for (int i = 0; i < parameters.size() && i < (int) origin->values.size(); ++i)
        if (std::abs (parameters.getUnchecked (i)->getValue() - origin->values[(size_t) i]) > tolerance)
            return true;

    return false;
}

void PatchSession::dropOutdatedHistory()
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

void PatchSession::setComparing (bool shouldCompare)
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

void PatchSession::leaveCompareIntoHistory()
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
void PatchSession::armLearn (int parameterIndex)
{
    dropOutdatedHistory();

    if (parameterIndex != MidiLearn::kNone)
        learnBeforeArming = host.getMidiLearn().toXml();
    else
        learnBeforeArming.reset();

    host.getMidiLearn().arm (parameterIndex);
}

void PatchSession::forgetLearn (int parameterIndex)
{
    dropOutdatedHistory();

    auto before = host.getMidiLearn().toXml();
    host.getMidiLearn().forget (parameterIndex);
    history.pushLearnChange (std::move (before), host.getMidiLearn().toXml());
}

void PatchSession::settleLearnHistory()
{
    dropOutdatedHistory();

    if (learnBeforeArming == nullptr || host.getMidiLearn().getArmedParameter() != MidiLearn::kNone)
        return;

    // The armed parameter has its controller now (or arming was cancelled, which changes nothing).
    history.pushLearnChange (std::move (learnBeforeArming), host.getMidiLearn().toXml());
    learnBeforeArming.reset();
}
} // namespace glimmra
