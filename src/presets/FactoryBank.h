#pragma once

#include "params/ParameterIds.h"

#include <cstddef>

/** The factory bank: 345 presets in 12 categories, compiled in as constant tables. A preset is a
    list of parameter values in real units (hertz, seconds, cents, decibels; a choice as its item
    index, a switch as 0 or 1). Loading one first returns every parameter to its default and then
    applies the list, so a list only has to name what differs from the defaults. */
namespace glimmra
{
/** One entry of a preset's value list. */
struct PresetValue
{
    const char* id; ///< one of the ids:: strings
    float value;    ///< in the parameter's real units
};

/** One row of the bank. */
struct FactoryPreset
{
    const char* name;           ///< display name, UTF-8
    const char* category;       ///< one of the kCategories strings (the same pointer)
    const PresetValue* values;  ///< this preset's own value list
    int count;                  ///< entries in the list
};

inline constexpr int kNumCategories = 12;
inline constexpr int kNumPresets = 345;

/** "Bass", "Keys", "Leads", "Pads", "Strings", "Brass", "Plucks", "Arps", "Bells", "Organ",
    "Ambient", "FX": the order in which the rows are grouped. */
extern const char* const kCategories[kNumCategories];

/** Rows 0 to 344, grouped by category in kCategories order. The index is the preset's number
    everywhere: host program, saved state, browser. */
extern const FactoryPreset kPresets[kNumPresets];

/** The first row of each category, and one past the last row of the bank as a thirteenth entry. */
extern const int kCategoryStart[kNumCategories + 1];
} // namespace glimmra
