/*
 * Loads and saves a list of starred entries as a JSON file, and flips single entries in memory. A
 * load passes the bytes through a nesting scan, the JSON parser and strict checks on both lists,
 * and a file that fails is renamed so that the caller starts empty. The code keeps no state
 * between calls: the caller holds the Favourites that read returns, changes it with the toggle
 * functions and hands it to write. Loading sorts both lists and drops duplicates, and the toggles
 * rely on that order.
 */
#include "editor/PresetFavourites.h"
#include "state/RegularFile.h"

#include <algorithm>
#include <cmath>

namespace glimmra::favourites
{
namespace
{
/** Our file nests two deep; the framework's parser recurses once per level, so text nested
    deeper than this is refused before it is parsed. */
constexpr int kMaxNesting = 8;

// Scans the raw bytes without recursion and counts open brackets. With a limit of 2, "{[]}"
// reaches depth 2 and passes, while "{[[" reaches 3 and is refused.
bool nestsWithin (const char* text, size_t length, int limit) noexcept
{
    int depth = 0;
    bool inString = false;

    for (size_t i = 0; i < length; ++i)
    {
        const char c = text[i];

        if (inString)
        {
            // Skips the escaped character, so that \" does not end the string and brackets after
            // it are still read as text.
            if (c == '\\')
                ++i;
            else if (c == '"')
                inString = false;
        }
        else if (c == '"')
            inString = true;
        else if (c == '[' || c == '{')
        {
            if (++depth > limit)
                return false;
        }
        else if (c == ']' || c == '}')
            --depth;
    }
    return true;
}

// Accepts 3 and 3.0 but not 3.5 or true. The bound on doubles keeps the later conversion to int64
// in range.
bool isWholeNumber (const juce::var& v)
{
    if (v.isInt() || v.isInt64())
        return true;
    if (v.isDouble())
    {
        const double d = (double) v;
        return std::isfinite (d) && d == std::floor (d) && std::abs (d) < 1.0e9;
    }
    return false;
}

/** The list under name: absent is empty; anything but a bounded array of the right kind fails. */
bool readFactory (const juce::var& root, std::vector<int>& out)
{
    const auto list = root["factory"];
    if (list.isVoid())
        return true;
    const auto* array = list.getArray();
    if (array == nullptr || array->size() > kMaxEntries)
        return false;

    for (const auto& v : *array)
    {
        // One bad entry refuses the whole file, so read keeps it aside and no later write silently
        // drops the entry.
        if (! isWholeNumber (v))
            return false;
        const auto index = (juce::int64) v;
        // The range is tested in 64 bits before narrowing: 4294967297 would otherwise turn into 1
        // as an int.
        if (index < 0 || index > 1000000)
            return false;
        out.push_back ((int) index);
    }
    // unique removes only neighbouring duplicates, so the sort must come first: 7, 2, 7 becomes 2,
    // 7.
    std::sort (out.begin(), out.end());
    out.erase (std::unique (out.begin(), out.end()), out.end());
    return true;
}

bool readUser (const juce::var& root, juce::StringArray& out)
{
    const auto list = root["user"];
    if (list.isVoid())
        return true;
    const auto* array = list.getArray();
    if (array == nullptr || array->size() > kMaxEntries)
        return false;

    for (const auto& v : *array)
    {
        if (! v.isString())
            return false;
        const auto key = v.toString();
        if (key.isEmpty() || key.length() > kMaxKeyLength)
            return false;
        out.add (key);
    }
    // Case counts in both calls, as in toggleUser, which removes a single occurrence and so needs
    // a list without duplicates.
    out.sort (false);
    out.removeDuplicates (false);
    return true;
}

// Names the fields that write sets itself. A new field belongs here too, or it lands in unknown
// and its old value is written back.
bool isKnownKey (const juce::Identifier& name)
{
    return name == juce::Identifier ("plugin") || name == juce::Identifier ("formatVersion")
           || name == juce::Identifier ("factory") || name == juce::Identifier ("user");
}

/** Parses the file's bytes; false when they are not a favourites list. */
bool parse (const juce::MemoryBlock& data, Favourites& result)
{
    auto* text = static_cast<const char*> (data.getData());
    auto length = data.getSize();

    // The length is tested first because the mark check reads three bytes.
    if (length >= 3 && juce::CharPointer_UTF8::isByteOrderMark (text))
    {
        text += 3;
        length -= 3;
    }

    if (! juce::CharPointer_UTF8::isValidString (text, (int) length) || ! nestsWithin (text, length, kMaxNesting))
        return false;

    const auto json = juce::String::fromUTF8 (text, (int) length);
    if (json.trim().isEmpty())
        return true; // an empty file is an empty list

    juce::var root;
    // A top-level array is valid JSON but has no dynamic object, so it is refused here.
    if (juce::JSON::parse (json, root).failed() || root.getDynamicObject() == nullptr)
        return false;

    // Filled separately so that result stays empty when a later check fails.
    Favourites parsed;
    if (! readFactory (root, parsed.factory) || ! readUser (root, parsed.user))
        return false;

    // A missing or fractional version leaves the default of 1; 0 is raised to 1, and the upper
    // limit makes the cast to int fit.
    const auto version = root["formatVersion"];
    if (isWholeNumber (version))
        parsed.formatVersion = (int) juce::jlimit<juce::int64> (1, 1000000, (juce::int64) version);

    for (const auto& property : root.getDynamicObject()->getProperties())
        if (! isKnownKey (property.name))
            parsed.unknown.set (property.name, property.value);

    result = std::move (parsed);
    return true;
}
} // namespace

juce::File defaultFolder()
{
#if JUCE_MAC
    return juce::File::getSpecialLocation (juce::File::userApplicationDataDirectory)
        .getChildFile ("Application Support/Korvan Glimmra");
#elif JUCE_WINDOWS
    return juce::File::getSpecialLocation (juce::File::userApplicationDataDirectory).getChildFile ("Korvan Glimmra");
#else
    auto config = juce::File::getSpecialLocation (juce::File::userApplicationDataDirectory);
    const auto xdgConfig = juce::SystemStats::getEnvironmentVariable ("XDG_CONFIG_HOME", {});
    // An unset or relative XDG_CONFIG_HOME leaves the default folder in place.
    if (juce::File::isAbsolutePath (xdgConfig))
        config = juce::File (xdgConfig);
    return config.getChildFile ("Korvan Glimmra");
#endif
}

ReadOutcome read (const juce::File& folder, juce::Time now)
{
    ReadOutcome outcome;
    const auto file = folder.getChildFile (kFileName);

    juce::MemoryBlock data;
    const auto status = glimmra::regularfile::read (file, kMaxFileBytes, data);

    // Returns before the set-aside step, as there is no file to move.
    if (status == glimmra::regularfile::Status::missing)
        return outcome;

    if (status == glimmra::regularfile::Status::ok && parse (data, outcome.favourites))
        return outcome;

    // Never overwrite what we cannot read: keep it under a new name and start an empty list.
    const auto aside = folder.getChildFile ("Favourites (unreadable " + now.formatted ("%Y-%m-%d %H.%M.%S") + ").json")
                           .getNonexistentSibling();
    // After a failed move the file still has its own name, where write would replace it, so the
    // flag tells the caller.
    if (file.moveFileTo (aside))
        outcome.keptAside = aside;
    else
        outcome.setAsideFailed = true;

    return outcome;
}

bool write (const juce::File& folder, const Favourites& favourites, juce::File* keptCopy)
{
    if (! folder.createDirectory())
        return false;

    const auto file = folder.getChildFile (kFileName);

    // A folder of that name is in the way: fail rather than let the swap remove it.
    if (file.isDirectory())
        return false;

    if (favourites.formatVersion > kFormatVersion && file.existsAsFile())
    {
        const auto copy = folder.getChildFile ("Favourites (version " + juce::String (favourites.formatVersion) + ", kept "
                                               + juce::Time::getCurrentTime().formatted ("%Y-%m-%d %H.%M.%S") + ").json")
                              .getNonexistentSibling();

        // Without the copy the save stops here, before the newer file is touched.
        if (! file.copyFileTo (copy))
            return false;

        if (keptCopy != nullptr)
            *keptCopy = copy;
    }

    // Nothing owns this object until the juce::var below takes it, so an early return in between
    // would leak it.
    auto* root = new juce::DynamicObject();
    root->setProperty ("plugin", "Korvan Glimmra");
    root->setProperty ("formatVersion", kFormatVersion);

    for (const auto& property : favourites.unknown)
        root->setProperty (property.name, property.value);

    juce::Array<juce::var> factory, user;
    for (int index : favourites.factory)
        factory.add (index);
    for (const auto& key : favourites.user)
        user.add (key);

    root->setProperty ("factory", factory);
    root->setProperty ("user", user);

    const auto json = juce::JSON::toString (juce::var (root), false);

    // The swap runs only if the whole text was written; otherwise the target stays untouched.
    juce::TemporaryFile temp (file);
    return temp.getFile().replaceWithText (json, false, false, "\r\n") && temp.overwriteTargetFileWithTemporary();
}

// Needs an ascending list and an index from 0 to 1000000, the range readFactory accepts. With 2,
// 5, 9, toggling 5 leaves 2, 9, while toggling 7 inserts it before 9.
void toggleFactory (Favourites& favourites, int programIndex)
{
    auto& list = favourites.factory;
    const auto at = std::lower_bound (list.begin(), list.end(), programIndex);
    if (at != list.end() && *at == programIndex)
        list.erase (at);
    else
        list.insert (at, programIndex);
}

void toggleUser (Favourites& favourites, const juce::String& key)
{
    const int at = favourites.user.indexOf (key);
    if (at >= 0)
        favourites.user.remove (at);
    else
    {
        favourites.user.add (key);
        favourites.user.sort (false);
    }
}
} // namespace glimmra::favourites
