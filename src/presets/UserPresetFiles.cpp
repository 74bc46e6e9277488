#include "presets/UserPresetFiles.h"

#include "params/ParameterTable.h"
#include "state/RegularFile.h"
#include "state/StateBlock.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace glimmra::UserPresetFiles
{
namespace
{
const juce::Identifier kCurrentPreset (schema::kCurrentPreset);
const juce::Identifier kRandomPatch (schema::kRandomPatch);
const juce::Identifier kUserPresetName (schema::kUserPresetName);
const juce::Identifier kUserPresetFormat (schema::kUserPresetFormat);
const juce::Identifier kParamType (schema::kEntryType);
const juce::Identifier kIdAttribute (schema::kIdAttribute);
const juce::Identifier kValueAttribute (schema::kValueAttribute);

/** A plain decimal number such as "0.667", "-12.5" or "9000.0", read to the nearest float as a
    compiler reads a literal; no sign of plus, no space, nothing after it. */
bool readNumber (const juce::String& text, float& value)
{
    const auto* begin = text.toRawUTF8();
    const auto* end = begin + text.getNumBytesAsUTF8();
    float read = 0.0f;
    const auto [next, error] = std::from_chars (begin, end, read, std::chars_format::fixed);

    if (error != std::errc() || next != end || begin == end || ! std::isfinite (read))
        return false;

    value = read;
    return true;
}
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
    root.setProperty (kUserPresetFormat, schema::kUserPresetFormatVersion, nullptr);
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
        case regularfile::Status::notRegular:  return juce::Result::fail (kNotAPreset);
        case regularfile::Status::tooLarge:    return juce::Result::fail (kTooLarge);
        case regularfile::Status::unreadable:  return juce::Result::fail (kUnreadable);
    }

    juce::ValueTree parsed;

    if (auto result = parse (data.getData(), data.getSize(), rootType, parsed); result.failed())
        return result;

    // A file with no parameter entry at all would load as the initial sound without a word.
    const bool holdsASound = std::any_of (parsed.begin(), parsed.end(), [] (const juce::ValueTree& entry)
    {
        return entry.hasType (kParamType) && indexOf (entry.getProperty (kIdAttribute).toString().toRawUTF8()) >= 0;
    });

    if (! holdsASound)
        return juce::Result::fail (kNoSound);

    tree = parsed;
    return juce::Result::ok();
}

juce::Result parse (const void* data, size_t numBytes, const juce::Identifier& rootType, juce::ValueTree& tree)
{
    auto* text = static_cast<const char*> (data);
    auto length = numBytes;

    // A byte-order mark, as some text editors add, is no part of the document.
    if (text != nullptr && length >= 3 && juce::CharPointer_UTF8::isByteOrderMark (text))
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

juce::Result readSound (const juce::ValueTree& tree, std::array<float, kNumParameters>& values)
{
    std::array<float, kNumParameters> read {};
    std::array<bool, kNumParameters> seen {};

    for (const auto& entry : tree)
    {
        if (! entry.hasType (kParamType) || ! entry.hasProperty (kIdAttribute) || ! entry.hasProperty (kValueAttribute))
            return juce::Result::fail ("an element that is no parameter entry (" + entry.getType().toString() + ")");

        const auto id = entry.getProperty (kIdAttribute).toString();
        const int index = indexOf (id.toRawUTF8());

        if (index < 0)
            return juce::Result::fail ("no parameter " + id);

        if (seen[(size_t) index])
            return juce::Result::fail (id + " given twice");

        const auto& info = kParameterTable[(size_t) index];
        const auto text = entry.getProperty (kValueAttribute).toString();
        float value = 0.0f;

        if (! readNumber (text, value) || ! info.contains (value)
            || (info.kind != ParameterKind::floating && value != std::round (value)))
            return juce::Result::fail (id + " = \"" + text + "\" is not a value it can take");

        seen[(size_t) index] = true;
        read[(size_t) index] = value;
    }

    for (size_t p = 0; p < kNumParameters; ++p)
        if (! seen[p])
            return juce::Result::fail (juce::String ("no value for ") + kParameterTable[p].id);

    values = read;
    return juce::Result::ok();
}

juce::String presetNameForLoad (const juce::ValueTree& tree, const juce::File& file)
{
    const auto stored = tree.getProperty (kUserPresetName).toString().trim();
    return stored.isNotEmpty() ? stored : file.getFileNameWithoutExtension();
}
} // namespace glimmra::UserPresetFiles
