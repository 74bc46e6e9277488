// The preset operations outside the history: factory preset loading, the randomiser and user
// preset files, as the host's program change and the recorded operations both use them.

#include "session/PatchSession.h"

#include "engine/BulkChange.h"
#include "params/ParameterReader.h"
#include "presets/FactoryBank.h"
#include "presets/PatchRandomiser.h"
#include "presets/PresetSchema.h"
#include "presets/RandomLocks.h"
#include "presets/UserPresetFiles.h"
#include "session/MessageThreadHold.h"
#include "session/PresetInForce.h"

#include <random>

namespace glimmra
{
namespace
{
const juce::Identifier kCurrentPreset (glimmra::schema::kCurrentPreset);
const juce::Identifier kRandomPatch (glimmra::schema::kRandomPatch);
const juce::Identifier kUserPresetName (glimmra::schema::kUserPresetName);
constexpr int kTreeHoldTimeoutMs = 2000; ///< how long a program change waits for the message thread

/** Each thread that randomises owns a generator, seeded once from the system's entropy. */
juce::Random& threadRandom()
{
    thread_local juce::Random random ([]
    {
        std::random_device device;
        return (static_cast<juce::int64> (device()) << 32) ^ static_cast<juce::int64> (device());
    }());
    return random;
}
} // namespace

//==============================================================================
void PatchSession::applyFactoryPreset (int index)
{
    if (static_cast<unsigned> (index) > static_cast<unsigned> (kNumPresets - 1))
        return;

    // Every parameter takes the preset's value from the bank's table, which was read from the
    // preset files long before (this may run on the audio thread: nothing here parses or
    // allocates). The parameters are in the table's host order; one beyond it, should there
    // ever be such, returns to its default.
    const auto& sound = factoryBank().sounds[static_cast<size_t> (index)];
    const auto& parameters = host.getParameterList();

    for (int i = 0; i < parameters.size(); ++i)
    {
        if (auto* ranged = dynamic_cast<juce::RangedAudioParameter*> (parameters.getUnchecked (i)))
        {
            const float normalised = i < static_cast<int> (kNumParameters)
                                         ? ranged->convertTo0to1 (sound[static_cast<size_t> (i)])
                                         : ranged->getDefaultValue();
            ranged->setValue (normalised);
            ranged->sendValueChangedMessageToListeners (normalised);
        }
    }

    host.getPresetInForce().setIndex (index);
    host.getPresetInForce().setRandom (false);

    {
        // The bookkeeping goes into the parameter tree, which the message thread writes too (its
        // timer stores parameter values there, telling the same listeners). A host changing the
        // program from another thread parks the message thread for these writes; should it not
        // answer in time, they go ahead regardless, as they always did. The audio thread never
        // waits for it (a host may change the program there, as automation): it goes ahead.
        MessageThreadHold treeHold;

        if (! host.isAudioThread())
            treeHold.hold (kTreeHoldTimeoutMs);

        auto& state = host.getParameterTree().state;
        state.setProperty (kCurrentPreset, index, nullptr);
        state.setProperty (kRandomPatch, false, nullptr);
        state.removeProperty (kUserPresetName, nullptr);
    }

    host.refreshHostDisplay();
}

//==============================================================================
void PatchSession::applyRandomPatch()
{
    host.getBulkChange().perform ([this]
    {
        juce::Random random (threadRandom().nextInt64());
        const auto& params = host.getParameterReader();

        PatchRandomiser::Preserved preserved;
        preserved.voiceMode = juce::jlimit (0, 2, juce::roundToInt (params[Param::voicemode]));
        preserved.arpOn = params.isOn (Param::arpon);
        preserved.lfoSync = params.isOn (Param::lfosync);
        preserved.filterEnvSync = params.isOn (Param::fsync);
        preserved.ampEnvSync = params.isOn (Param::async);
        preserved.lockedSections = host.getRandomLocks().getMask();
        preserved.noise = params[Param::noise];

        PatchRandomiser::Patch patch;
        PatchRandomiser::draw (random, preserved, patch);

        for (int i = 0; i < patch.count; ++i)
            host.setParameterValue (patch.writes[(size_t) i].id, patch.writes[(size_t) i].value);

        host.getPresetInForce().setIndex (-1);
        host.getPresetInForce().setRandom (true);

        auto& state = host.getParameterTree().state;
        state.setProperty (kCurrentPreset, -1, nullptr);
        state.setProperty (kRandomPatch, true, nullptr);
        state.removeProperty (kUserPresetName, nullptr);
    });

    host.refreshHostDisplay();
}

//==============================================================================
juce::Result PatchSession::saveUserPreset (const juce::File& file)
{
    auto& tree = host.getParameterTree();
    juce::String name;

    if (const auto saved = UserPresetFiles::save (tree, file, name); saved.failed())
        return saved;

    // Only the bookkeeping changes: the parameters are untouched, so this is no bulk change.
    host.getPresetInForce().setIndex (-1);
    host.getPresetInForce().setRandom (false);
    UserPresetFiles::markAsUserPreset (tree.state, name);
    host.refreshHostDisplay();

    // The saved file is now what compare goes back to.
    if (juce::MessageManager::existsAndIsCurrentThread())
        takeSoundAsOrigin();

    return juce::Result::ok();
}

juce::Result PatchSession::applyUserPreset (const juce::File& file)
{
    juce::ValueTree loaded;

    if (const auto read = UserPresetFiles::read (file, host.getParameterTree().state.getType(), loaded); read.failed())
        return read;

    const auto name = UserPresetFiles::presetNameForLoad (loaded, file);

    host.getBulkChange().perform ([&]
    {
        UserPresetFiles::markAsUserPreset (loaded, name);
        host.replaceParameterTree (loaded);
        host.getPresetInForce().setIndex (-1);
        host.getPresetInForce().setRandom (false);
    });

    host.refreshHostDisplay();
    return juce::Result::ok();
}

//==============================================================================
juce::File PatchSession::getProposedUserPresetFile() const
{
    juce::String name = getUserPresetName();

    if (name.isEmpty())
    {
        const int index = host.getPresetInForce().index();

        if (index >= 0 && index < kNumPresets)
            name = juce::String::fromUTF8 (kPresets[index].name);
        else
            name = host.getPresetInForce().isRandom() ? "Uncharted" : "My Glimmra Sound";
    }

    return UserPresetFiles::proposedFile (name);
}

juce::String PatchSession::getUserPresetName() const
{
    return host.getParameterTree().state.getProperty (kUserPresetName).toString();
}
} // namespace glimmra
