// Placeholder for the preset operations on the editor branch, so the editor's preset bar,
// browser, randomise button and user preset dialogs can be wired and tested. The real factory
// load, randomiser and user preset files arrive with the bank, which replaces this file.

#include "PluginProcessor.h"
#include "presets/FactoryBank.h"

namespace
{
// These texts equal the constants of the same names in PresetSchema.h. Saving and loading must
// agree on them, or a stored preset name would not be found again.
const juce::Identifier kCurrentPreset ("currentPreset");
const juce::Identifier kRandomPatch ("randomPatch");
const juce::Identifier kUserPresetName ("userPresetName");
const juce::Identifier kUserPresetFormat ("userPresetFormat");

void resetToDefaults (juce::AudioProcessor& processor)
{
    for (auto* parameter : processor.getParameters())
        if (auto* ranged = dynamic_cast<juce::RangedAudioParameter*> (parameter))
        {
            // setValue alone tells no listener, so the message has to follow. Both take the
            // normalised 0 to 1 form, which is what getDefaultValue returns.
            ranged->setValue (ranged->getDefaultValue());
            ranged->sendValueChangedMessageToListeners (ranged->getDefaultValue());
        }
}
} // namespace

void KorvanGlimmraAudioProcessor::loadPreset (int index)
{
    // The cast turns a negative index into a very large number (-1 becomes 4294967295), so one
    // comparison rejects both ends.
    if (static_cast<unsigned> (index) > 344u)
        return;

    // Must come before the preset's own values, which it would otherwise overwrite.
    resetToDefaults (*this);
    const auto& preset = glimmra::kPresets[static_cast<size_t> (index)];
    for (int i = 0; i < preset.count; ++i)
        setParameterValue (preset.values[i].id, preset.values[i].value);

    currentPresetIndex.exchange (index);
    isRandomPatch.exchange (false);
    apvts.state.setProperty (kCurrentPreset, index, nullptr);
    apvts.state.setProperty (kRandomPatch, false, nullptr);
    // A name left by a user preset would otherwise stand on the tree beside the factory index.
    apvts.state.removeProperty (kUserPresetName, nullptr);
    updateHostDisplay();
}

void KorvanGlimmraAudioProcessor::randomizePatch()
{
    performBulkChange ([this]
    {
        juce::Random random;
        // nextFloat stays below 1, so the cutoff runs from 200 to just under 8200.
        setParameterValue ("cutoff", random.nextFloat() * 8000.0f + 200.0f);
        setParameterValue ("o1shape", random.nextFloat());
        setParameterValue ("o2shape", random.nextFloat());
        currentPresetIndex.exchange (-1);
        isRandomPatch.exchange (true);
        apvts.state.setProperty (kCurrentPreset, -1, nullptr);
        apvts.state.setProperty (kRandomPatch, true, nullptr);
        apvts.state.removeProperty (kUserPresetName, nullptr);
    });
    updateHostDisplay();
}

// Writes the file first and marks the running instance only afterwards, so a failed save leaves
// its preset index, flags and name as they were.
juce::Result KorvanGlimmraAudioProcessor::saveUserPresetFile (const juce::File& file)
{
    if (! file.getParentDirectory().createDirectory())
        return juce::Result::fail ("Could not create the preset folder.");

    const auto name = file.getFileNameWithoutExtension().trim();
    // copyState returns an independent tree, so the marks below do not reach the live state before
    // the file is written.
    auto copy = apvts.copyState();
    copy.setProperty (kCurrentPreset, -1, nullptr);
    copy.setProperty (kRandomPatch, false, nullptr);
    copy.setProperty (kUserPresetName, name, nullptr);
    copy.setProperty (kUserPresetFormat, 1, nullptr);

    const auto xml = copy.createXml();
    // The two false arguments select UTF-8 without a byte-order mark.
    if (xml == nullptr || ! file.replaceWithText (xml->toString(), false, false, "\r\n"))
        return juce::Result::fail ("Could not write the preset file.");

    currentPresetIndex.exchange (-1);
    isRandomPatch.exchange (false);
    apvts.state.setProperty (kCurrentPreset, -1, nullptr);
    apvts.state.setProperty (kRandomPatch, false, nullptr);
    apvts.state.setProperty (kUserPresetName, name, nullptr);
    apvts.state.setProperty (kUserPresetFormat, 1, nullptr);
    updateHostDisplay();
    return juce::Result::ok();
}

juce::Result KorvanGlimmraAudioProcessor::loadUserPresetFile (const juce::File& file)
{
    // The checks down to the name lookup only read, so a rejected file leaves the current sound
    // alone.
    if (! file.existsAsFile())
        return juce::Result::fail ("The selected preset file no longer exists.");

    const auto xml = juce::parseXML (file);
    // parseXML returns null for text that is not well-formed, so the pointer is tested before the
    // tag.
    if (xml == nullptr || ! xml->getTagName().equalsIgnoreCase ("PARAMS"))
        return juce::Result::fail ("This is not a valid Korvan Glimmra preset.");

    auto tree = juce::ValueTree::fromXml (*xml);
    if (! tree.isValid())
        return juce::Result::fail ("The preset file could not be read.");

    // A missing property reads as an empty string, so a file without a stored name takes its file
    // name: "Glass.glimmrapreset" loads as "Glass".
    auto name = tree.getProperty (kUserPresetName).toString().trim();
    if (name.isEmpty())
        name = file.getFileNameWithoutExtension();

    performBulkChange ([&]
    {
        // The marks go on the new tree before replaceState, since the swap discards whatever the
        // old root carried.
        tree.setProperty (kCurrentPreset, -1, nullptr);
        tree.setProperty (kRandomPatch, false, nullptr);
        tree.setProperty (kUserPresetName, name, nullptr);
        tree.setProperty (kUserPresetFormat, 1, nullptr);
        apvts.replaceState (tree);
        currentPresetIndex.exchange (-1);
        isRandomPatch.exchange (false);
    });
    updateHostDisplay();
    return juce::Result::ok();
}
