#include "PresetChoice.h"

#include "presets/FactoryBank.h"
#include "state/RegularFile.h"

namespace glimmra::render
{
namespace
{
/** Names factory presets went by before they were renamed, and their numbers, so that scripts
    written against the old names keep rendering the same sounds. */
struct FormerName
{
    const char* name;
    int index;
};

constexpr FormerName kFormerNames[] = {
    { "Moog Glimmra", 1 },          { "Juno Fjord", 2 },
    { "Oberheim Oak", 3 },          { "Jupiter Keel", 7 },
    { "Prophet Peat", 10 },         { "Mkl Tine Rhodes", 39 },
    { "Wurli Bark", 41 },           { "Dyno Stage", 42 },
    { "Clavinet Bite", 43 },        { "Amber Rhodes", 48 },
    { "Glassy Mark V", 51 },        { "Glimmra DX Bell Keys", 55 },
    { "Rhodes of Asgard", 56 },     { "Moog Chieftain", 70 },
    { "Jupiter Ascending", 71 },    { "Solina Vinter", 111 },
    { "Oberheim Aurora", 112 },     { "Jupiter Mist", 113 },
    { "PPG Frostwave", 135 },       { "Solina Dawn", 146 },
    { "Solina Warmth", 151 },       { "Jupiter Fanfare", 173 },
    { "Oberheim Section", 174 },    { "Prophet Brass V", 180 },
    { "Vox Continental Ghost", 292 }, { "Farfisa Compact Reed", 293 },
    { "Ace Tone Whisper", 299 },    { "Beat Club Overtone", 301 },
};
} // namespace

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

    // A current name always wins over a former one.
    for (const auto& former : kFormerNames)
        if (text.equalsIgnoreCase (former.name))
            return former.index;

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
