#pragma once

#include <array>

/** The factory preset bank: 345 presets in 12 categories, compiled into the program. */
namespace glimmra
{
/** One stored parameter value of a preset, in real units. */
struct PresetValue
{
    const char* id;
    float value;
};

/** One factory preset: its name, its category (one of kCategories) and its value list. */
struct FactoryPreset
{
    const char* name;
    const char* category;
    const PresetValue* values;
    int count;
};

inline constexpr int kNumCategories = 12;
inline constexpr int kNumFactoryPresets = 345;

extern const std::array<const char*, kNumCategories> kCategories;
extern const std::array<FactoryPreset, kNumFactoryPresets> kPresets;
} // namespace glimmra
