#pragma once

#include "params/ParameterIds.h"

// The factory bank's value lists as the instrument compiled them before the bank became preset
// files: kept for one comparison, that the files load to the very same values.
namespace glimmra::legacy
{
struct PresetValue
{
    const char* id;
    float value;
};

struct LegacyPreset
{
    const char* name;
    const PresetValue* values;
    int count;
};

extern const LegacyPreset kLegacyPresets[345];
} // namespace glimmra::legacy
