#pragma once

#include <juce_core/juce_core.h>

#include <string>
#include <vector>

/** What the preset browser searches: the factory bank and the user's preset files, each with its
    name folded once for matching, and the filter that a query runs over them. Message thread. */
namespace glimmra::presetsearch
{
/** The text lower-cased with its accents and ligatures taken off, for matching: é→e, ö/ø→o,
    å→a, æ→ae, œ→oe, ð→d, þ→th, ß→ss, ł→l and the rest of Latin-1 and Latin Extended-A;
    combining accents (as decomposed file names carry them) are dropped and typographic
    apostrophes become plain ones. Other characters are only lower-cased. */
juce::String fold (const juce::String& text);

/** The folded words of a query, split at white space, without duplicates. At most kMaxWords. */
std::vector<std::string> queryWords (const juce::String& query);

inline constexpr int kMaxWords = 16;

/** True when every word occurs somewhere in the folded name (any order); true for no words. */
bool matches (const std::string& foldedName, const std::vector<std::string>& words) noexcept;

/** One preset file in the user's preset folder. */
struct UserPreset
{
    juce::File file;
    juce::String key;     ///< its path within the folder, '/' between parts: the favourites key
    juce::String name;    ///< what the list shows: the file's name without extension
    std::string folded;   ///< the name folded for matching, UTF-8
};

/** The browser's lists: which rows a category and a query select. Rows are numbered as in the
    list: a factory preset by its program index (0 and up), a user preset j by -1 - j. */
class Catalogue
{
public:
    /** The special entries of the category column after the factory categories. */
    static constexpr int kAll = -1;
    static int favouritesCategory() noexcept;
    static int userCategory() noexcept;

    /** The browser looks at no more than kMaxScanned entries of the preset folder and its
        subfolders, and lists (and searches) every preset file among them, by name. Files over
        kMaxFileBytes are no presets. */
    static constexpr int kMaxScanned = 20000;
    static constexpr int kMaxSubfolders = 200;

    Catalogue();

    /** Lists the ".glimmrapreset" files in folder and in its subfolders one level down (hidden
        ones left out), sorted by name. False when the folder holds more entries than are looked
        at, so that some presets may be missing from the list. */
    bool scanUserFolder (const juce::File& folder);

    /** Sets the user presets directly (the benchmark's and the tests' way in). */
    void setUserPresets (std::vector<UserPreset> presets);

    const std::vector<UserPreset>& getUserPresets() const noexcept { return userPresets; }
    const juce::File& getUserFolder() const noexcept { return userFolder; }

    /** The user preset whose key this is, or -1. */
    int findUserPreset (const juce::String& key) const;

    /** Which favourites there are: factory program indices and user keys. */
    void setFavourites (const std::vector<int>& factory, const juce::StringArray& user);
    bool isFavourite (int row) const noexcept;
    int countFavourites() const noexcept;

    /** The rows of category (kAll, a factory category 0..11, favouritesCategory() or
        userCategory()) whose names hold every word, factory presets first in program order,
        then the user presets by name. ALL lists both the factory bank and the user presets. */
    void filter (int category, const std::vector<std::string>& words, juce::Array<int>& rows) const;

    static bool isUserRow (int row) noexcept { return row < 0; }
    static int userRow (int j) noexcept { return -1 - j; }
    static int userIndex (int row) noexcept { return -1 - row; }

    /** The name a row shows, and its category's caption (upper case; "USER" for a user preset). */
    juce::String rowName (int row) const;
    juce::String rowCategory (int row) const;
    bool isValidRow (int row) const noexcept;

private:
    std::vector<std::string> factoryFolded;
    std::vector<int> factoryCategory;   ///< the category index of each factory preset, -1 for none
    std::vector<char> factoryFavourite; ///< one flag per factory preset
    std::vector<UserPreset> userPresets;
    std::vector<char> userFavourite;    ///< one flag per user preset
    juce::StringArray favouriteUserKeys;
    juce::File userFolder;

    void markUserFavourites();
};
} // namespace glimmra::presetsearch
