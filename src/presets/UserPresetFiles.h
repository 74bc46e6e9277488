#pragma once

#include "params/ParameterIds.h"
#include "presets/PresetSchema.h"

#include <juce_audio_processors/juce_audio_processors.h>

#include <array>

/** User preset files: the current parameter tree saved as readable XML text with the extension
    ".glimmrapreset", and loaded back. The steps here do the file work and the checks; the
    processor applies the result (its saveUserPreset and loadUserPreset), and the editor runs the
    dialogs and shows a failure's text under the matching title. The factory bank's presets are
    files of the same format built into the instrument, and are read by the same steps (parse,
    readSound). Message thread. */
namespace glimmra::UserPresetFiles
{
inline constexpr const char* kExtension = schema::kExtension;
inline constexpr const char* kFilePattern = schema::kFilePattern;
inline constexpr const char* kFolderName = "Korvan Glimmra Presets";

inline constexpr const char* kSaveDialogTitle = "Save Glimmra preset";
inline constexpr const char* kLoadDialogTitle = "Load Glimmra preset";
inline constexpr const char* kSaveFailedTitle = "Could not save preset";
inline constexpr const char* kLoadFailedTitle = "Could not load preset";

inline constexpr const char* kFolderFailed = "Could not create the preset folder.";
inline constexpr const char* kWriteFailed = "Could not write the preset file.";
inline constexpr const char* kFileMissing = "The selected preset file no longer exists.";
inline constexpr const char* kNotAPreset = "This is not a valid Korvan Glimmra preset.";
inline constexpr const char* kUnreadable = "The preset file could not be read.";
inline constexpr const char* kTooLarge = "This file is larger than 1 MB, too large to be a Korvan Glimmra preset.";
inline constexpr const char* kNoSound = "This preset holds no sound: none of its entries is a Korvan Glimmra parameter.";

/** No preset is anywhere near this size (one is a few kilobytes); a larger file is refused
    unread, so that a hostile one cannot exhaust memory. */
inline constexpr juce::int64 kMaxFileBytes = 1024 * 1024;

/** "Korvan Glimmra Presets" in the user's documents folder. */
juce::File getPresetFolder();

/** The save dialog's initial file for a preset name: the name made a legal file name, with the
    extension, in the preset folder. */
juce::File proposedFile (const juce::String& presetName);

/** Sets the root keys that mark a tree as this user preset (PresetSchema.h): currentPreset -1,
    randomPatch false, userPresetName, userPresetFormat. Existing ones keep their position. */
void markAsUserPreset (juce::ValueTree& root, const juce::String& presetName);

/** Writes the current sound to file (its extension made ".glimmrapreset", its folder created if
    missing) as CR LF XML text through a temporary file. presetName receives the name stored in
    the file: the file's name without extension, trimmed. The tree itself is not changed. */
juce::Result save (juce::AudioProcessorValueTreeState& state, const juce::File& file, juce::String& presetName);

/** Reads and checks a preset file into a tree of the given root type (parse, on the file's
    bytes). A file over kMaxFileBytes is refused unread, and one without a single entry for a
    parameter of this instrument is no sound. On failure the result carries the message to show
    and tree is untouched. */
juce::Result read (const juce::File& file, const juce::Identifier& rootType, juce::ValueTree& tree);

/** Checks a preset's text and makes it a tree of the given root type: strict UTF-8 (a byte-order
    mark allowed), one well-formed XML document, its root element of that type. On failure the
    result carries the message to show and tree is untouched. */
juce::Result parse (const void* data, size_t numBytes, const juce::Identifier& rootType, juce::ValueTree& tree);

/** Every parameter's value in real units, host order, from a preset tree that gives them all, as
    the factory presets do: one PARAM entry (id and value) for each parameter of the table and
    nothing else, each value a plain decimal number within its parameter's range, and a whole
    number for a choice, switch or count. On failure the result names the first fault and values
    is untouched. (A user's preset file is read more leniently, by the processor: one from an
    older version may lack the parameters added since.) */
juce::Result readSound (const juce::ValueTree& tree, std::array<float, kNumParameters>& values);

/** The name a loaded tree is shown under: its userPresetName, trimmed, or else the file's name
    without extension. */
juce::String presetNameForLoad (const juce::ValueTree& tree, const juce::File& file);
} // namespace glimmra::UserPresetFiles
