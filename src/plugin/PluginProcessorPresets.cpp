// The host's program interface, factory preset loading, the randomiser and user preset files.

#include "plugin/PluginProcessor.h"
#include "presets/FactoryBank.h"
#include "presets/PatchRandomiser.h"
#include "presets/PresetSchema.h"
#include "presets/UserPresetFiles.h"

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
int KorvanGlimmraAudioProcessor::getNumPrograms() { return glimmra::kNumPresets; }
int KorvanGlimmraAudioProcessor::getCurrentProgram() { return juce::jmax (0, presetInForce.index()); }
void KorvanGlimmraAudioProcessor::setCurrentProgram (int index)
{
    // Choosing the program already in force changes nothing. A host reopening a session restores
    // the saved state (the program's index with the user's edits over it) and may then select
    // the saved program again; loading it would put the factory sound back over those edits.
    // Another program still loads, and the editor's own preset bar and browser, which call
    // loadPreset, load any preset again whenever asked.
    if (index == presetInForce.index())
        return;

    try
    {
        loadPreset (index);
    }
    catch (...)
    {
    }
}

const juce::String KorvanGlimmraAudioProcessor::getProgramName (int index)
{
    if (static_cast<unsigned> (index) > static_cast<unsigned> (glimmra::kNumPresets - 1))
        return {};

    return juce::String::fromUTF8 (glimmra::kPresets[index].name);
}

void KorvanGlimmraAudioProcessor::changeProgramName (int, const juce::String&) {}

//==============================================================================
void KorvanGlimmraAudioProcessor::loadPreset (int index)
{
    if (static_cast<unsigned> (index) > static_cast<unsigned> (glimmra::kNumPresets - 1))
        return;

    // Every parameter takes the preset's value from the bank's table, which was read from the
    // preset files long before (this may run on the audio thread: nothing here parses or
    // allocates). The parameters are in the table's host order; one beyond it, should there
    // ever be such, returns to its default.
    const auto& sound = glimmra::factoryBank().sounds[static_cast<size_t> (index)];
    const auto& parameters = getParameters();

    for (int i = 0; i < parameters.size(); ++i)
    {
        if (auto* ranged = dynamic_cast<juce::RangedAudioParameter*> (parameters.getUnchecked (i)))
        {
            const float normalised = i < static_cast<int> (glimmra::kNumParameters)
                                         ? ranged->convertTo0to1 (sound[static_cast<size_t> (i)])
                                         : ranged->getDefaultValue();
            ranged->setValue (normalised);
            ranged->sendValueChangedMessageToListeners (normalised);
        }
    }

    presetInForce.setIndex (index);
    presetInForce.setRandom (false);

    {
        // The bookkeeping goes into the parameter tree, which the message thread writes too (its
        // timer stores parameter values there, telling the same listeners). A host changing the
        // program from another thread parks the message thread for these writes; should it not
        // answer in time, they go ahead regardless, as they always did. The audio thread never
        // waits for it (a host may change the program there, as automation): it goes ahead.
        MessageThreadHold treeHold;

        if (juce::Thread::getCurrentThreadId() != audioThread.load (std::memory_order_relaxed))
            treeHold.hold (kTreeHoldTimeoutMs);

        apvts.state.setProperty (kCurrentPreset, index, nullptr);
        apvts.state.setProperty (kRandomPatch, false, nullptr);
        apvts.state.removeProperty (kUserPresetName, nullptr);
    }

    updateHostDisplay();
}

//==============================================================================
void KorvanGlimmraAudioProcessor::randomizePatch()
{
    performBulkChange ([this]
    {
        juce::Random random (threadRandom().nextInt64());

        glimmra::PatchRandomiser::Preserved preserved;
        preserved.voiceMode = juce::jlimit (0, 2, juce::roundToInt (params[glimmra::Param::voicemode]));
        preserved.arpOn = params.isOn (glimmra::Param::arpon);
        preserved.lfoSync = params.isOn (glimmra::Param::lfosync);
        preserved.filterEnvSync = params.isOn (glimmra::Param::fsync);
        preserved.ampEnvSync = params.isOn (glimmra::Param::async);
        preserved.lockedSections = randomLocks.getMask();
        preserved.noise = params[glimmra::Param::noise];

        glimmra::PatchRandomiser::Patch patch;
        glimmra::PatchRandomiser::draw (random, preserved, patch);

        for (int i = 0; i < patch.count; ++i)
            setParameterValue (patch.writes[(size_t) i].id, patch.writes[(size_t) i].value);

        presetInForce.setIndex (-1);
        presetInForce.setRandom (true);

        apvts.state.setProperty (kCurrentPreset, -1, nullptr);
        apvts.state.setProperty (kRandomPatch, true, nullptr);
        apvts.state.removeProperty (kUserPresetName, nullptr);
    });

    updateHostDisplay();
}

//==============================================================================
juce::Result KorvanGlimmraAudioProcessor::saveUserPreset (const juce::File& file)
{
    juce::String name;

    if (const auto saved = glimmra::UserPresetFiles::save (apvts, file, name); saved.failed())
        return saved;

    // Only the bookkeeping changes: the parameters are untouched, so this is no bulk change.
    presetInForce.setIndex (-1);
    presetInForce.setRandom (false);
    glimmra::UserPresetFiles::markAsUserPreset (apvts.state, name);
    updateHostDisplay();

    // The saved file is now what compare goes back to.
    if (juce::MessageManager::existsAndIsCurrentThread())
        session.takeSoundAsOrigin();

    return juce::Result::ok();
}

juce::Result KorvanGlimmraAudioProcessor::loadUserPreset (const juce::File& file)
{
    juce::ValueTree loaded;

    if (const auto read = glimmra::UserPresetFiles::read (file, apvts.state.getType(), loaded); read.failed())
        return read;

    const auto name = glimmra::UserPresetFiles::presetNameForLoad (loaded, file);

    performBulkChange ([&]
    {
        glimmra::UserPresetFiles::markAsUserPreset (loaded, name);
        replaceParameterTree (loaded);
        presetInForce.setIndex (-1);
        presetInForce.setRandom (false);
    });

    updateHostDisplay();
    return juce::Result::ok();
}

juce::File KorvanGlimmraAudioProcessor::getProposedUserPresetFile() const
{
    juce::String name = getUserPresetName();

    if (name.isEmpty())
    {
        const int index = presetInForce.index();

        if (index >= 0 && index < glimmra::kNumPresets)
            name = juce::String::fromUTF8 (glimmra::kPresets[index].name);
        else
            name = presetInForce.isRandom() ? "Uncharted" : "My Glimmra Sound";
    }

    return glimmra::UserPresetFiles::proposedFile (name);
}
} // namespace glimmra
