#pragma once

#include "params/ParameterIds.h"
#include "presets/FactoryPresetFiles.h"

#include <array>
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

/** The factory bank: one preset per preset file (resources/factory/, built into the instrument).
    Each file is in the user preset format and gives every parameter its value in real units
    (hertz, seconds, cents, decibels; a choice as its item index, a switch as 0 or 1); its name
    starts with the preset's number, and its root carries the preset's name and category. The
    bank's shape (how many presets, the categories in order, how many in each) is what the files
    say. They are read once per process into a table of values, so that loading a preset
    (loadPreset, which a host may call on the audio thread) only copies numbers. */
namespace glimmra
{
/** One row of the bank. */
struct FactoryPreset
{
    const char* name;     ///< display name, UTF-8
    const char* category; ///< one of the kCategories strings (the same pointer)
};

/** How many presets the bank holds: one per embedded file, numbered from 0. */
inline const int& kNumPresets = factoryfiles::kNumFiles;

/** The bank as read from its files. Immutable once made. */
struct FactoryBankTable
{
    using Sound = std::array<float, kNumParameters>;

    std::vector<FactoryPreset> rows;  ///< kNumPresets of them
    std::vector<Sound> sounds;        ///< every parameter's value, real units, host order
    std::vector<std::string> names;   ///< what rows[i].name points into

    std::vector<std::string> categories;       ///< in bank order: the order in which their rows come
    std::vector<const char*> categoryNames;    ///< categories[c].c_str(), what rows[i].category points at
    std::vector<int> categoryStarts;           ///< the first row of each category, then kNumPresets

    /** What could not be read, one line each: empty unless a file is broken. A preset whose file
        cannot be read keeps every parameter at its default, under the name "Preset N". */
    std::vector<std::string> problems;
};

/** Reads and checks every embedded preset file into a new table. Allocates; takes a few
    milliseconds. factoryBank() keeps the one the instrument uses. */
std::unique_ptr<FactoryBankTable> readFactoryBank();

/** The bank's table, read on first use and kept for the life of the process. The processor's
    constructor asks for it, so that it is read on the message thread before any audio runs. */
const FactoryBankTable& factoryBank();

/** The rows in index order, as kPresets[i].name and kPresets[i].category; range-for visits them
    all. The index is the preset's number everywhere: host program, saved state, browser. */
struct FactoryPresetRows
{
    const FactoryPreset& operator[] (std::size_t index) const { return factoryBank().rows[index]; }
    const FactoryPreset* begin() const { return factoryBank().rows.data(); }
    const FactoryPreset* end() const { return begin() + factoryBank().rows.size(); }
};

inline constexpr FactoryPresetRows kPresets {};

/** The categories in bank order ("Bass", "Keys", ...), as kCategories[c] and kCategories.size();
    range-for visits them all. */
struct FactoryCategories
{
    const char* operator[] (std::size_t index) const { return factoryBank().categoryNames[index]; }
    const char* const* begin() const { return factoryBank().categoryNames.data(); }
    const char* const* end() const { return begin() + size(); }
    int size() const { return static_cast<int> (factoryBank().categoryNames.size()); }
};

inline constexpr FactoryCategories kCategories {};

/** The first row of category c; categoryStart (kCategories.size()) is kNumPresets. */
inline int categoryStart (int category) { return factoryBank().categoryStarts[static_cast<std::size_t> (category)]; }
} // namespace glimmra
