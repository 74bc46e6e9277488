#include "PresetChoice.h"

#include "presets/FactoryBank.h"
#include "state/RegularFile.h"

namespace glimmra::render
{
int findFactoryPreset (const juce::String& numberOrName)
{
    const auto text = numberOrName.trim();

    if (text.isNotEmpty() && text.containsOnly ("0123456789") && text.length() <= 3)
    {
        const int index = text.getIntValue();
        return index < glimmra::kNumPresets ? index : -1;
    }

    for (int i = 0; i < glimmra::kNumPresets; ++i)
        if (juce::String::fromUTF8 (glimmra::kPresets[i].name).equalsIgnoreCase (text))
            return i;

    return -1;
}

juce::Result loadPresetFile (KorvanGlimmraAudioProcessor& processor, const juce::File& file)
{
    // The loader refuses a device or named pipe too; said here in the command line's words.
    if (glimmra::regularfile::check (file) == glimmra::regularfile::Status::notRegular)
        return juce::Result::fail ("preset file " + file.getFullPathName() + " is not a regular file");

    if (const auto result = processor.loadUserPreset (file); result.failed())
        return juce::Result::fail (file.getFullPathName() + ": " + result.getErrorMessage());

    return juce::Result::ok();
}
} // namespace glimmra::render
