// The factory bank: its table and its shape, read from the preset files built into the instrument
// with the same code that reads a user's preset file.

#include "presets/FactoryBank.h"

#include "params/ParameterTable.h"
#include "presets/PresetSchema.h"
#include "presets/UserPresetFiles.h"

#include <algorithm>

namespace glimmra
{
namespace
{
const juce::Identifier kRootType (schema::kRootType);
const juce::Identifier kCurrentPreset (schema::kCurrentPreset);
const juce::Identifier kUserPresetName (schema::kUserPresetName);
const juce::Identifier kCategory (schema::kCategory);

/** The preset number a file's name starts with ("042 Keys - ..."), or -1. */
int numberOf (const juce::String& fileName)
{
    const auto digits = fileName.substring (0, 3);

    if (fileName.length() < 4 || ! digits.containsOnly ("0123456789") || fileName[3] != ' ')
        return -1;

    return digits.getIntValue();
}

/** Reads one file into its row of the table (its sound, name and category), or says what is
    wrong with it. */
juce::Result readFile (const factoryfiles::EmbeddedFile& file, FactoryBankTable& table, std::vector<std::string>& categoryOfRow,
                       std::vector<bool>& found)
{
    const juce::String fileName (file.name);
    const int index = numberOf (fileName);

    if (index < 0 || index >= kNumPresets)
        return juce::Result::fail ("its name does not start with the number of a preset of the bank");

    if (found[(size_t) index])
        return juce::Result::fail ("a second file for preset " + juce::String (index));

    found[(size_t) index] = true;

    juce::ValueTree tree;
    FactoryBankTable::Sound sound {};

    if (const auto parsed = UserPresetFiles::parse (file.data, file.size, kRootType, tree); parsed.failed())
        return parsed;

    if (const auto read = UserPresetFiles::readSound (tree, sound); read.failed())
        return read;

    const auto name = tree.getProperty (kUserPresetName).toString();
    const auto category = tree.getProperty (kCategory).toString();

    if (name.isEmpty() || name != name.trim())
        return juce::Result::fail ("no name, or one with space around it");

    if (category.isEmpty() || category != category.trim() || category.containsChar (' '))
        return juce::Result::fail ("no category, or one that is not a single word");

    if (! fileName.startsWith (fileName.substring (0, 3) + " " + category + " - "))
        return juce::Result::fail ("its name does not give its category, " + category);

    if (tree.getProperty (kCurrentPreset).toString() != juce::String (index))
        return juce::Result::fail ("its currentPreset is not its number");

    table.sounds[(size_t) index] = sound;
    table.names[(size_t) index] = name.toStdString();
    categoryOfRow[(size_t) index] = category.toStdString();
    return juce::Result::ok();
}

/** The categories in the order their rows come, each one a single run of rows. A row without a
    category (its file is missing or broken) joins the category before it. */
void settleCategories (FactoryBankTable& table, std::vector<std::string>& categoryOfRow)
{
    for (int i = 0; i < kNumPresets; ++i)
    {
        auto& category = categoryOfRow[(size_t) i];

        if (category.empty())
            category = i > 0 ? categoryOfRow[(size_t) i - 1] : std::string ("Presets");

        if (! table.categories.empty() && category == table.categories.back())
            continue;

        if (std::find (table.categories.begin(), table.categories.end(), category) != table.categories.end())
            table.problems.push_back ("preset " + std::to_string (i) + " of " + category + " comes after another category");

        table.categories.push_back (category);
        table.categoryStarts.push_back (i);
    }

    table.categoryStarts.push_back (kNumPresets);

    for (const auto& category : table.categories)
        table.categoryNames.push_back (category.c_str());
}
} // namespace

std::unique_ptr<FactoryBankTable> readFactoryBank()
{
    auto table = std::make_unique<FactoryBankTable>();
    const auto count = (size_t) kNumPresets;

    FactoryBankTable::Sound defaults {};

    for (size_t p = 0; p < kNumParameters; ++p)
        defaults[p] = kParameterTable[p].defaultValue;

    table->sounds.assign (count, defaults);
    table->names.resize (count);
    table->rows.resize (count);

    for (size_t i = 0; i < count; ++i)
        table->names[i] = "Preset " + std::to_string (i);

    std::vector<bool> found (count, false);
    std::vector<std::string> categoryOfRow (count);

    for (int f = 0; f < factoryfiles::kNumFiles; ++f)
    {
        const auto& file = factoryfiles::kFiles[f];

        if (const auto read = readFile (file, *table, categoryOfRow, found); read.failed())
            table->problems.push_back (std::string (file.name) + ": " + read.getErrorMessage().toStdString());
    }

    for (size_t i = 0; i < count; ++i)
        if (! found[i])
            table->problems.push_back ("no file for preset " + std::to_string (i));

    settleCategories (*table, categoryOfRow);

    // The names and categories are in place for good: the rows point into them.
    for (size_t c = 0; c < table->categories.size(); ++c)
        for (int i = table->categoryStarts[c]; i < table->categoryStarts[c + 1]; ++i)
            table->rows[(size_t) i] = { table->names[(size_t) i].c_str(), table->categoryNames[c] };

    jassert (table->problems.empty()); // the bank's tests name what is wrong
    return table;
}

const FactoryBankTable& factoryBank()
{
    static const std::unique_ptr<const FactoryBankTable> table = readFactoryBank();
    return *table;
}
} // namespace glimmra
