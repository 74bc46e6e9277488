#pragma once

#include <array>
#include <string_view>

/** What a preset file and the instance's state hold beside the parameter values, declared once.
    A preset file (".glimmrapreset") is the parameter tree as XML text: a PARAMS root with one
    PARAM entry (id, value) per parameter and the root keys below. The instance's state stores the
    same tree, its version and the instance's own elements. The code reads these constants; the
    bank's script (scripts/bank/bank.py) reads the same facts from the exported parameter table
    (glimmra-parameters), so the factory files it writes are what the instrument reads. Free of
    the framework and constexpr, like the parameter table. */
namespace glimmra::schema
{
inline constexpr const char* kExtension = ".glimmrapreset";
inline constexpr const char* kFilePattern = "*.glimmrapreset";

inline constexpr const char* kRootType = "PARAMS"; ///< the root of a preset file and of the parameter tree
inline constexpr const char* kEntryType = "PARAM"; ///< one parameter's entry
inline constexpr const char* kIdAttribute = "id";
inline constexpr const char* kValueAttribute = "value";

// The root keys.
inline constexpr const char* kCurrentPreset = "currentPreset";       ///< factory preset in force, -1 for none
inline constexpr const char* kRandomPatch = "randomPatch";           ///< the sound came from RND
inline constexpr const char* kUserPresetName = "userPresetName";     ///< the user preset in force, absent for none
inline constexpr const char* kUserPresetFormat = "userPresetFormat"; ///< marks a user preset file
inline constexpr const char* kCategory = "category";                 ///< a factory preset's category

/** The userPresetFormat a saved user preset carries. */
inline constexpr int kUserPresetFormatVersion = 1;

/** One key on the root of a preset file or parameter tree. */
struct RootKey
{
    const char* name;

    /** Kept on the parameter tree, so saved with the instance's state and with a user preset;
        a restored or loaded root drops every key that is not kept. */
    bool kept;

    /** What a factory preset file stores for it: "{number}" (the preset's number), "{name}",
        "{category}", "{format}" (kUserPresetFormatVersion) or a literal text; null for none. */
    const char* factoryValue;
};

/** The root keys in the order a factory file writes them. */
inline constexpr std::array<RootKey, 5> kRootKeys { {
    { kCurrentPreset, true, "{number}" },
    { kRandomPatch, true, "0" },
    { kUserPresetName, true, "{name}" },
    { kUserPresetFormat, true, "{format}" },
    { kCategory, false, "{category}" },
} };

/** Whether the parameter tree keeps a root key of this name. */
constexpr bool isKeptRootKey (std::string_view name) noexcept
{
    for (const auto& key : kRootKeys)
        if (key.kept && name == key.name)
            return true;

    return false;
}

// What only the instance's state holds on its root, beside the parameter tree's keys.
inline constexpr const char* kStateVersion = "stateVersion";  ///< the state's format version
inline constexpr const char* kPlayerElement = "PLAYER";       ///< the player's settings
inline constexpr const char* kLearnElement = "MIDILEARN";     ///< the learned MIDI controllers
inline constexpr const char* kLocksElement = "RANDOMLOCKS";   ///< the sections locked against RND
inline constexpr const char* kEditorElement = "EDITOR";       ///< the window's size

/** The instance's own elements: taken out of a state before its parameter tree is restored. */
inline constexpr std::array<const char*, 4> kInstanceElements { kPlayerElement, kLearnElement, kLocksElement, kEditorElement };
} // namespace glimmra::schema
