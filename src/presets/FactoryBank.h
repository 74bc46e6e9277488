#pragma once

#include "params/ParameterIds.h"

#include <array>
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

/** The factory bank: 345 presets in 12 categories. Each preset is a preset file in the user
    preset format (resources/factory/, built into the instrument) that gives every parameter its
    value in real units (hertz, seconds, cents, decibels; a choice as its item index, a switch as
    0 or 1). The files are read once per process into a table of values, so that loading a preset
    (loadPreset, which a host may call on the audio thread) only copies numbers. */
namespace glimmra
{
/** One row of the bank. */
struct FactoryPreset
{
    const char* name;     ///< display name, UTF-8
    const char* category; ///< one of the kCategories strings (the same pointer)
};

inline constexpr int kNumCategories = 12;
inline constexpr int kNumPresets = 345;

/** "Bass", "Keys", "Leads", "Pads", "Strings", "Brass", "Plucks", "Arps", "Bells", "Organ",
    "Ambient", "FX": the order in which the rows are grouped. */
extern const char* const kCategories[kNumCategories];

/** The first row of each category, and one past the last row of the bank as a thirteenth entry. */
extern const int kCategoryStart[kNumCategories + 1];

/** The bank as read from its files. Immutable once made. */
struct FactoryBankTable
{
    using Sound = std::array<float, kNumParameters>;

    std::array<FactoryPreset, kNumPresets> rows {};
    std::array<Sound, kNumPresets> sounds {}; ///< every parameter's value, real units, host order
    std::array<std::string, kNumPresets> names; ///< what rows[i].name points into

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
    const FactoryPreset* end() const { return begin() + kNumPresets; }
};

inline constexpr FactoryPresetRows kPresets {};
} // namespace glimmra
