#pragma once

#include <iosfwd>

namespace glimmra
{
/** Writes the parameter table as JSON: {"parameters": [ one object per parameter, in host index
    order ], "preset": the preset file's schema}. Each parameter has index, id, name, kind
    ("float", "choice", "bool", "int"), start, end, step, skew, default, format, section (its key),
    randomised, version and, for a choice, its labels. The preset schema (PresetSchema.h) gives
    the file extension, the root and entry element names, the entry's attributes, the user
    preset format and the root keys in order, each with whether the tree keeps it and what a
    factory file stores for it. Numbers are written in the shortest form that reads back as the
    same single-precision value (0.65, not 0.649999976), so that tools compare them exactly with
    values typed as decimals. */
void writeParameterTableJson (std::ostream& out);
} // namespace glimmra
