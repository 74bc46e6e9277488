#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

/** The sound designers' bank of studio tweaks, "StudioTweaks.json" beside the developer-tool
    flag file: one JSON object {"plugin", "formatVersion", "tweaks"} with one entry per tweak. */
namespace glimmra::studio
{
inline constexpr const char* kBankFileName = "StudioTweaks.json";
inline constexpr const char* kFlagFileName = "devtools.flag";

/** Every ranged parameter's current plain value, rounded to 4 decimals, keyed by ID. */
juce::var captureParameters (juce::AudioProcessor& processor);

/** A value rounded to 4 decimals: 10000 v to the nearest integer, halves away from zero. */
double roundToFourDecimals (float value) noexcept;

/** The tweak's name: the factory preset's name, or "Custom " and the local time. */
juce::String tweakName (int presetIndex, juce::Time now);

/** The category of the factory preset in force, "FX" when none is. */
juce::String tweakCategory (int presetIndex);

/** What happened to a save. */
struct SaveOutcome
{
    bool written = false;     ///< the bank file now holds the tweak
    juce::File keptAside;     ///< an unreadable old bank moved here before a new one was started
};

/** Reads the bank in folder (a missing or empty file starts a new one; a file that is not a
    JSON object holding a "tweaks" object is moved aside under a new name first), sets the tweak
    under its name and writes the bank back through a temporary file, CR LF, UTF-8 without BOM. */
SaveOutcome saveTweak (const juce::File& folder, const juce::String& name, const juce::String& category,
                       const juce::var& params, juce::Time now);

/** Where the flag file may live, in the order they are looked up. */
juce::Array<juce::File> flagFileCandidates();

/** The folder of the first flag file that exists, or a null file when there is none. */
juce::File findDevToolsFolder();

/** Shows file (or folder) in the desktop's file manager. */
void revealInFileManager (const juce::File& file);
} // namespace glimmra::studio
