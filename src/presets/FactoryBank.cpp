// The factory bank: its categories, and its table read from the preset files built into the
// instrument with the same code that reads a user's preset file.

#include "presets/FactoryBank.h"

#include "params/ParameterTable.h"
#include "presets/FactoryPresetFiles.h"
#include "presets/UserPresetFiles.h"

namespace glimmra
{
const char* const kCategories[kNumCategories] = { "Bass",   "Keys",   "Leads", "Pads",  "Strings", "Brass",
                                                   "Plucks", "Arps", "Bells", "Organ", "Ambient", "FX" };

const int kCategoryStart[kNumCategories + 1] = { 0, 39, 69, 111, 146, 173, 198, 224, 260, 282, 303, 317, kNumPresets };

namespace
{
const juce::Identifier kRootType ("PARAMS");
const juce::Identifier kCurrentPreset ("currentPreset");
const juce::Identifier kUserPresetName ("userPresetName");

int categoryOf (int index) noexcept
{
    for (int c = 0; c < kNumCategories; ++c)
        if (index < kCategoryStart[c + 1])
            return c;

    return kNumCategories - 1;
}

/** The preset number a file's name starts with ("042 Keys - ..."), or -1. */
int numberOf (const juce::String& fileName)
{
    const auto digits = fileName.substring (0, 3);

    if (fileName.length() < 4 || ! digits.containsOnly ("0123456789") || fileName[3] != ' ')
        return -1;

    return digits.getIntValue();
}

/** Reads one file into its row of the table, or says what is wrong with it. */
juce::Result readFile (const factoryfiles::EmbeddedFile& file, FactoryBankTable& table, std::array<bool, kNumPresets>& found)
{
    const juce::String fileName (file.name);
    const int index = numberOf (fileName);

    if (index < 0 || index >= kNumPresets)
        return juce::Result::fail ("its name does not start with the number of a preset of the bank");

    if (found[(size_t) index])
        return juce::Result::fail ("a second file for preset " + juce::String (index));

    found[(size_t) index] = true;
    const auto* category = kCategories[categoryOf (index)];

    if (! fileName.startsWith (fileName.substring (0, 3) + " " + category + " - "))
        return juce::Result::fail ("preset " + juce::String (index) + " belongs to " + category);

    juce::ValueTree tree;
    FactoryBankTable::Sound sound {};

    if (const auto parsed = UserPresetFiles::parse (file.data, file.size, kRootType, tree); parsed.failed())
        return parsed;

    if (const auto read = UserPresetFiles::readSound (tree, sound); read.failed())
        return read;

    const auto name = tree.getProperty (kUserPresetName).toString();

    if (name.isEmpty() || name != name.trim())
        return juce::Result::fail ("no name, or one with space around it");

    if (tree.getProperty (kCurrentPreset).toString() != juce::String (index))
        return juce::Result::fail ("its currentPreset is not its number");

    table.sounds[(size_t) index] = sound;
    table.names[(size_t) index] = name.toStdString();
    return juce::Result::ok();
}
} // namespace

std::unique_ptr<FactoryBankTable> readFactoryBank()
{
    auto table = std::make_unique<FactoryBankTable>();

    FactoryBankTable::Sound defaults {};

    for (size_t p = 0; p < kNumParameters; ++p)
        defaults[p] = kParameterTable[p].defaultValue;

    for (int i = 0; i < kNumPresets; ++i)
    {
        table->sounds[(size_t) i] = defaults;
        table->names[(size_t) i] = "Preset " + std::to_string (i);
    }

    std::array<bool, kNumPresets> found {};

    for (int f = 0; f < factoryfiles::kNumFiles; ++f)
    {
        const auto& file = factoryfiles::kFiles[f];

        if (const auto read = readFile (file, *table, found); read.failed())
            table->problems.push_back (std::string (file.name) + ": " + read.getErrorMessage().toStdString());
    }

    for (int i = 0; i < kNumPresets; ++i)
    {
        if (! found[(size_t) i])
            table->problems.push_back ("no file for preset " + std::to_string (i));

        // The names are in place for good: the rows may point into them.
        table->rows[(size_t) i] = { table->names[(size_t) i].c_str(), kCategories[categoryOf (i)] };
    }

    jassert (table->problems.empty()); // the bank's tests name what is wrong
    return table;
}

const FactoryBankTable& factoryBank()
{
    static const std::unique_ptr<const FactoryBankTable> table = readFactoryBank();
    return *table;
}
} // namespace glimmra
