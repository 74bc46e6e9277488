#pragma once

#include <juce_core/juce_core.h>

#include <vector>

/** The presets the user has starred in the browser, kept in "Favourites.json" in the
    "Korvan Glimmra" folder of the user's application data: one JSON object
    {"plugin", "formatVersion", "factory", "user"}, with the factory presets as program indices
    (which never change, whatever the presets are called) and the user presets as their paths
    within the user preset folder ("Night Pad.glimmrapreset", "Live/Night Pad.glimmrapreset").
    Message thread. */
namespace glimmra::favourites
{
inline constexpr const char* kFileName = "Favourites.json";

/** No favourites file of ours comes near this; a larger one is not read. */
inline constexpr juce::int64 kMaxFileBytes = 256 * 1024;
/** Bounds on what a file may hold: entries per list and characters per user key. */
inline constexpr int kMaxEntries = 10000;
inline constexpr int kMaxKeyLength = 1024;

struct Favourites
{
    std::vector<int> factory;  ///< program indices, ascending, no duplicates
    juce::StringArray user;    ///< keys, sorted, no duplicates

    /** What the file held beside the lists that this version does not know, written back as it
        was, and the format version the file stated (1 when it stated none). */
    juce::NamedValueSet unknown;
    int formatVersion = 1;

    bool operator== (const Favourites& other) const { return factory == other.factory && user == other.user; }
};

/** "Korvan Glimmra" in the user's application data folder (on Linux $XDG_CONFIG_HOME or
    ~/.config, on macOS ~/Library/Application Support), beside the developer-tool flag file. */
juce::File defaultFolder();

/** What a read found. */
struct ReadOutcome
{
    Favourites favourites;    ///< empty unless the file held some
    juce::File keptAside;     ///< a file that was not a favourites list, moved here unchanged
    bool setAsideFailed = false; ///< such a file could not be moved out of the way
};

/** Reads the file in folder. A missing or empty file is no favourites. A file that is not a
    favourites list (unreadable, too large, not JSON, not an object, "factory" not a list of
    indices or "user" not a list of names) is moved aside under a new name, never overwritten,
    and the outcome says where it went. */
ReadOutcome read (const juce::File& folder, juce::Time now);

/** The format version this build writes. */
inline constexpr int kFormatVersion = 1;

/** Writes the list to the file in folder (created if missing) through a temporary file that
    replaces the old one only once complete; CR LF, UTF-8 without BOM, the unknown entries kept.
    A file written by a newer version (a higher formatVersion) is first copied aside under a new
    name, never overwritten, as keptCopy says, since this version cannot know what its newer
    fields mean. False when it failed, in which case the old file is as it was. */
bool write (const juce::File& folder, const Favourites& favourites, juce::File* keptCopy = nullptr);

/** Adds the entry if absent, else removes it; keeps the lists sorted. */
void toggleFactory (Favourites&, int programIndex);
void toggleUser (Favourites&, const juce::String& key);
} // namespace glimmra::favourites
