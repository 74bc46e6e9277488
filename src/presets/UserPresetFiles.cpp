#include "presets/UserPresetFiles.h"

#include "state/RegularFile.h"
#include "state/StateBlock.h"

namespace glimmra::UserPresetFiles
{
namespace
{
const juce::Identifier kCurrentPreset ("currentPreset");
const juce::Identifier kRandomPatch ("randomPatch");
const juce::Identifier kUserPresetName ("userPresetName");
const juce::Identifier kUserPresetFormat ("userPresetFormat");
} // namespace

juce::File getPresetFolder()
{
    return juce::File::getSpecialLocation (juce::File::userDocumentsDirectory).getChildFile (kFolderName);
}

juce::File proposedFile (const juce::String& presetName)
{
    return getPresetFolder().getChildFile (juce::File::createLegalFileName (presetName) + kExtension);
}

void markAsUserPreset (juce::ValueTree& root, const juce::String& presetName)
{
    root.setProperty (kCurrentPreset, -1, nullptr);
    root.setProperty (kRandomPatch, false, nullptr);
    root.setProperty (kUserPresetName, presetName, nullptr);
    root.setProperty (kUserPresetFormat, 1, nullptr);
}

juce::Result save (juce::AudioProcessorValueTreeState& state, const juce::File& chosen, juce::String& presetName)
{
    const auto file = chosen.hasFileExtension (kExtension) ? chosen : chosen.withFileExtension (kExtension);

    if (! file.getParentDirectory().createDirectory())
        return juce::Result::fail (kFolderFailed);

    const auto name = file.getFileNameWithoutExtension().trim();

    auto copy = state.copyState();
    markAsUserPreset (copy, name);

    // The framework's default text form ends lines with CR LF and writes through a temporary
    // file that replaces the target only once it is complete.
    const auto xml = copy.createXml();

    // A folder of that name is in the way: fail rather than let the swap remove it.
    if (xml == nullptr || file.isDirectory() || ! xml->writeTo (file))
        return juce::Result::fail (kWriteFailed);

    presetName = name;
    return juce::Result::ok();
}

juce::Result read (const juce::File& file, const juce::Identifier& rootType, juce::ValueTree& tree)
{
    // A device or named pipe is no preset file: /dev/zero would be read without end, and a pipe
    // would hold the message thread until something writes to it.
    juce::MemoryBlock data;

    switch (regularfile::read (file, kMaxFileBytes, data))
    {
        case regularfile::Status::ok:          break;
        case regularfile::Status::missing:
        case regularfile::Status::directory:   return juce::Result::fail (kFileMissing);
        case regularfile::Status::notRegular:
        case regularfile::Status::tooLarge:    return juce::Result::fail (kNotAPreset);
        case regularfile::Status::unreadable:  return juce::Result::fail (kUnreadable);
    }

    auto* text = static_cast<const char*> (data.getData());
    auto length = data.getSize();

    // A byte-order mark, as some text editors add, is no part of the document.
    if (length >= 3 && juce::CharPointer_UTF8::isByteOrderMark (text))
    {
        text += 3;
        length -= 3;
    }

    // Well-formed UTF-8, sanely nested, well-formed XML; otherwise it is no preset of ours.
    const auto xml = stateblock::parseText (text, length);

    if (xml == nullptr || ! xml->getTagName().equalsIgnoreCase (rootType.toString()))
        return juce::Result::fail (kNotAPreset);

    auto loaded = stateblock::toTree (*xml, rootType);

    if (! loaded.isValid())
        return juce::Result::fail (kUnreadable);

    tree = loaded;
    return juce::Result::ok();
}

juce::String presetNameForLoad (const juce::ValueTree& tree, const juce::File& file)
{
    const auto stored = tree.getProperty (kUserPresetName).toString().trim();
    return stored.isNotEmpty() ? stored : file.getFileNameWithoutExtension();
}
} // namespace glimmra::UserPresetFiles
