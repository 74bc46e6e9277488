// The host's program interface, and the session's preset operations by the plug-in's names.

#include "plugin/PluginProcessor.h"
#include "presets/FactoryBank.h"

namespace glimmra
{
//==============================================================================
int KorvanGlimmraAudioProcessor::getNumPrograms() { return glimmra::kNumPresets; }
int KorvanGlimmraAudioProcessor::getCurrentProgram() { return juce::jmax (0, presetInForce.index()); }
void KorvanGlimmraAudioProcessor::setCurrentProgram (int index)
{
    // Choosing the program already in force changes nothing. A host reopening a session restores
    // the saved state (the program's index with the user's edits over it) and may then select
    // the saved program again; loading it would put the factory sound back over those edits.
    // Another program still loads, and the editor's own preset bar and browser, which go through
    // the session, load any preset again whenever asked. A program change is no step of the
    // window's history.
    if (index == presetInForce.index())
        return;

    try
    {
        session.applyFactoryPreset (index);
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
// The session's preset operations, outside the history.

void KorvanGlimmraAudioProcessor::loadPreset (int index) { session.applyFactoryPreset (index); }
void KorvanGlimmraAudioProcessor::randomizePatch() { session.applyRandomPatch(); }
juce::Result KorvanGlimmraAudioProcessor::saveUserPreset (const juce::File& file) { return session.saveUserPreset (file); }
juce::Result KorvanGlimmraAudioProcessor::loadUserPreset (const juce::File& file) { return session.applyUserPreset (file); }
juce::File KorvanGlimmraAudioProcessor::getProposedUserPresetFile() const { return session.getProposedUserPresetFile(); }
juce::String KorvanGlimmraAudioProcessor::getUserPresetName() const { return session.getUserPresetName(); }
} // namespace glimmra
