#include "editor/PresetSearch.h"
#include "presets/FactoryBank.h"
#include "presets/UserPresetFiles.h"

#include <algorithm>
#include <cstring>
#include <iterator>

namespace glimmra::presetsearch
{
namespace
{
/** The folded form of U+00C0 to U+017F, both cases; nullptr keeps the character (× and ÷). */
constexpr const char* kLatinFold[] = {
    // U+00C0: À Á Â Ã Ä Å Æ Ç È É Ê Ë Ì Í Î Ï
    "a", "a", "a", "a", "a", "a", "ae", "c", "e", "e", "e", "e", "i", "i", "i", "i",
    // U+00D0: Ð Ñ Ò Ó Ô Õ Ö × Ø Ù Ú Û Ü Ý Þ ß
    "d", "n", "o", "o", "o", "o", "o", nullptr, "o", "u", "u", "u", "u", "y", "th", "ss",
    // U+00E0: à á â ã ä å æ ç è é ê ë ì í î ï
    "a", "a", "a", "a", "a", "a", "ae", "c", "e", "e", "e", "e", "i", "i", "i", "i",
    // U+00F0: ð ñ ò ó ô õ ö ÷ ø ù ú û ü ý þ ÿ
    "d", "n", "o", "o", "o", "o", "o", nullptr, "o", "u", "u", "u", "u", "y", "th", "y",
    // U+0100: Ā ā Ă ă Ą ą Ć ć Ĉ ĉ Ċ ċ Č č Ď ď
    "a", "a", "a", "a", "a", "a", "c", "c", "c", "c", "c", "c", "c", "c", "d", "d",
    // U+0110: Đ đ Ē ē Ĕ ĕ Ė ė Ę ę Ě ě Ĝ ĝ Ğ ğ
    "d", "d", "e", "e", "e", "e", "e", "e", "e", "e", "e", "e", "g", "g", "g", "g",
    // U+0120: Ġ ġ Ģ ģ Ĥ ĥ Ħ ħ Ĩ ĩ Ī ī Ĭ ĭ Į į
    "g", "g", "g", "g", "h", "h", "h", "h", "i", "i", "i", "i", "i", "i", "i", "i",
    // U+0130: İ ı Ĳ ĳ Ĵ ĵ Ķ ķ ĸ Ĺ ĺ Ļ ļ Ľ ľ Ŀ
    "i", "i", "ij", "ij", "j", "j", "k", "k", "k", "l", "l", "l", "l", "l", "l", "l",
    // U+0140: ŀ Ł ł Ń ń Ņ ņ Ň ň ŉ Ŋ ŋ Ō ō Ŏ ŏ
    "l", "l", "l", "n", "n", "n", "n", "n", "n", "n", "n", "n", "o", "o", "o", "o",
    // U+0150: Ő ő Œ œ Ŕ ŕ Ŗ ŗ Ř ř Ś ś Ŝ ŝ Ş ş
    "o", "o", "oe", "oe", "r", "r", "r", "r", "r", "r", "s", "s", "s", "s", "s", "s",
    // U+0160: Š š Ţ ţ Ť ť Ŧ ŧ Ũ ũ Ū ū Ŭ ŭ Ů ů
    "s", "s", "t", "t", "t", "t", "t", "t", "u", "u", "u", "u", "u", "u", "u", "u",
    // U+0170: Ű ű Ų ų Ŵ ŵ Ŷ ŷ Ÿ Ź ź Ż ż Ž ž ſ
    "u", "u", "u", "u", "w", "w", "y", "y", "y", "z", "z", "z", "z", "z", "z", "s",
};

static_assert (std::size (kLatinFold) == 0x180 - 0xc0, "one entry per character from U+00C0 to U+017F");

std::string toUtf8 (const juce::String& s)
{
    return s.toStdString();
}

const char* categoryOf (int presetIndex)
{
    return glimmra::kPresets[(size_t) presetIndex].category;
}
} // namespace

juce::String fold (const juce::String& text)
{
    juce::String out;
    out.preallocateBytes (text.getNumBytesAsUTF8() + 8);

    for (auto p = text.getCharPointer(); ! p.isEmpty();)
    {
        const auto c = p.getAndAdvance();

        if (c < 0x80)
            out += (juce::juce_wchar) (c >= 'A' && c <= 'Z' ? c + ('a' - 'A') : c);
        else if (c >= 0xc0 && c < 0x180 && kLatinFold[c - 0xc0] != nullptr)
            out += kLatinFold[c - 0xc0];
        else if (c >= 0x300 && c < 0x370) // combining accents, as decomposed file names carry them
            continue;
        else if (c == 0x2018 || c == 0x2019 || c == 0x02bc) // ‘ ’ ʼ
            out += '\'';
        else
            out += juce::CharacterFunctions::toLowerCase (c);
    }

    return out;
}

std::vector<std::string> queryWords (const juce::String& query)
{
    juce::StringArray tokens;
    tokens.addTokens (fold (query), " \t\r\n", {});

    std::vector<std::string> words;
    for (const auto& token : tokens)
    {
        if (token.isEmpty() || (int) words.size() >= kMaxWords)
            continue;
        auto word = toUtf8 (token);
        if (std::find (words.begin(), words.end(), word) == words.end())
            words.push_back (std::move (word));
    }
    return words;
}

bool matches (const std::string& foldedName, const std::vector<std::string>& words) noexcept
{
    for (const auto& word : words)
        if (foldedName.find (word) == std::string::npos)
            return false;
    return true;
}

//==============================================================================
int Catalogue::favouritesCategory() noexcept { return glimmra::kCategories.size(); }
int Catalogue::userCategory() noexcept { return glimmra::kCategories.size() + 1; }

Catalogue::Catalogue()
{
    factoryFolded.reserve ((size_t) glimmra::kNumPresets);
    factoryCategory.reserve ((size_t) glimmra::kNumPresets);
    factoryFavourite.assign ((size_t) glimmra::kNumPresets, 0);

    for (int i = 0; i < glimmra::kNumPresets; ++i)
    {
        factoryFolded.push_back (toUtf8 (fold (juce::String::fromUTF8 (glimmra::kPresets[(size_t) i].name))));

        int category = -1;
        if (const auto* name = categoryOf (i))
            for (int c = 0; c < glimmra::kCategories.size(); ++c)
                if (std::strcmp (name, glimmra::kCategories[(size_t) c]) == 0)
                    category = c;
        factoryCategory.push_back (category);
    }
}

namespace
{
/** A file name as the list shows it. A name whose bytes are not UTF-8 (written on a system set
    to an older encoding) would show its broken sequences as boxes; its bytes are read as Latin-1
    instead, the encoding such names most often carry, so "Caf\xe9" reads "Café". The file itself
    is still found by its own bytes. */
juce::String readableName (const juce::String& name)
{
    const auto* bytes = name.toRawUTF8();
    const auto length = name.getNumBytesAsUTF8();

    if (juce::CharPointer_UTF8::isValidString (bytes, (int) length))
        return name;

    juce::String latin1;
    latin1.preallocateBytes (length * 2);

    for (size_t i = 0; i < length; ++i)
        latin1 += juce::String::charToString ((juce::juce_wchar) (juce::uint8) bytes[i]);

    return latin1;
}
} // namespace

bool Catalogue::scanUserFolder (const juce::File& folder)
{
    std::vector<UserPreset> found;
    userFolder = folder;

    if (! folder.isDirectory())
    {
        setUserPresets ({});
        return true;
    }

    int scanned = 0;
    bool complete = true;
    juce::Array<juce::File> subfolders;

    const auto scan = [&] (const juce::File& dir, bool collectSubfolders)
    {
        for (const auto& entry : juce::RangedDirectoryIterator (dir, false, "*", juce::File::findFilesAndDirectories))
        {
            if (++scanned > kMaxScanned)
            {
                complete = false;
                return;
            }

            const auto& file = entry.getFile();
            if (entry.isHidden() || file.getFileName().startsWithChar ('.'))
                continue;

            if (entry.isDirectory())
            {
                if (collectSubfolders && subfolders.size() < kMaxSubfolders)
                    subfolders.add (file);
                continue;
            }

            if (! file.hasFileExtension (glimmra::UserPresetFiles::kExtension)
                || entry.getFileSize() > glimmra::UserPresetFiles::kMaxFileBytes)
                continue;

            UserPreset preset;
            preset.file = file;
            preset.key = file.getRelativePathFrom (folder).replaceCharacter ('\\', '/');
            // Read whole before the extension comes off: cut by character, a name that is not
            // UTF-8 would lose the wrong part.
            const auto fileName = readableName (file.getFileName());
            preset.name = fileName.upToLastOccurrenceOf (".", false, false).trim();
            if (preset.name.isEmpty())
                preset.name = file.getFileName();
            found.push_back (std::move (preset));
        }
    };

    scan (folder, true);
    for (const auto& sub : subfolders)
        if (complete)
            scan (sub, false);

    setUserPresets (std::move (found));
    return complete;
}

void Catalogue::setUserPresets (std::vector<UserPreset> presets)
{
    for (auto& preset : presets)
        if (preset.folded.empty())
            preset.folded = toUtf8 (fold (preset.name));

    std::stable_sort (presets.begin(), presets.end(), [] (const UserPreset& a, const UserPreset& b)
    {
        const int byName = a.name.compareNatural (b.name);
        return byName != 0 ? byName < 0 : a.key.compareNatural (b.key) < 0;
    });

    userPresets = std::move (presets);
    markUserFavourites();
}

int Catalogue::findUserPreset (const juce::String& key) const
{
    for (size_t j = 0; j < userPresets.size(); ++j)
        if (userPresets[j].key == key)
            return (int) j;
    return -1;
}

void Catalogue::setFavourites (const std::vector<int>& factory, const juce::StringArray& user)
{
    std::fill (factoryFavourite.begin(), factoryFavourite.end(), 0);
    for (int index : factory)
        if (juce::isPositiveAndBelow (index, glimmra::kNumPresets))
            factoryFavourite[(size_t) index] = 1;

    favouriteUserKeys = user;
    markUserFavourites();
}

void Catalogue::markUserFavourites()
{
    // Sorted keys make this n log m rather than n m for large folders.
    auto keys = favouriteUserKeys;
    keys.sort (false);

    userFavourite.assign (userPresets.size(), 0);
    for (size_t j = 0; j < userPresets.size(); ++j)
    {
        const auto& key = userPresets[j].key;
        int lo = 0, hi = keys.size();
        while (lo < hi)
        {
            const int mid = (lo + hi) / 2;
            if (keys[mid].compare (key) < 0)
                lo = mid + 1;
            else
                hi = mid;
        }
        userFavourite[j] = lo < keys.size() && keys[lo] == key ? 1 : 0;
    }
}

bool Catalogue::isValidRow (int row) const noexcept
{
    return isUserRow (row) ? userIndex (row) < (int) userPresets.size() : row < glimmra::kNumPresets;
}

bool Catalogue::isFavourite (int row) const noexcept
{
    if (! isValidRow (row))
        return false;
    return isUserRow (row) ? userFavourite[(size_t) userIndex (row)] != 0 : factoryFavourite[(size_t) row] != 0;
}

int Catalogue::countFavourites() const noexcept
{
    return (int) (std::count (factoryFavourite.begin(), factoryFavourite.end(), 1)
                  + std::count (userFavourite.begin(), userFavourite.end(), 1));
}

void Catalogue::filter (int category, const std::vector<std::string>& words, juce::Array<int>& rows) const
{
    rows.clearQuick();

    const bool favouritesOnly = category == favouritesCategory();
    const bool factory = category != userCategory();
    const bool user = category == kAll || category == userCategory() || favouritesOnly;
    const bool anyFactoryCategory = category == kAll || favouritesOnly;

    if (factory)
        for (int i = 0; i < glimmra::kNumPresets; ++i)
            if ((anyFactoryCategory || factoryCategory[(size_t) i] == category)
                && (! favouritesOnly || factoryFavourite[(size_t) i] != 0)
                && matches (factoryFolded[(size_t) i], words))
                rows.add (i);

    if (user)
        for (size_t j = 0; j < userPresets.size(); ++j)
            if ((! favouritesOnly || userFavourite[j] != 0) && matches (userPresets[j].folded, words))
                rows.add (userRow ((int) j));
}

juce::String Catalogue::rowName (int row) const
{
    if (! isValidRow (row))
        return {};
    if (isUserRow (row))
        return userPresets[(size_t) userIndex (row)].name;
    return juce::String::fromUTF8 (glimmra::kPresets[(size_t) row].name);
}

juce::String Catalogue::rowCategory (int row) const
{
    if (! isValidRow (row))
        return {};
    if (isUserRow (row))
        return "USER";
    const auto* category = categoryOf (row);
    return category != nullptr ? juce::String::fromUTF8 (category).toUpperCase() : juce::String();
}
} // namespace glimmra::presetsearch
