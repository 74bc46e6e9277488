#pragma once

#include <iosfwd>

namespace glimmra
{
/** Writes the parameter table as JSON: {"parameters": [ one object per parameter, in host index
    order ]}, each with index, id, name, kind ("float", "choice", "bool", "int"), start, end, step,
    skew, default, format, group and, for a choice, its labels. Numbers are written in the
    shortest form that reads back as the same single-precision value (0.65, not 0.649999976), so
    that tools compare them exactly with values typed as decimals. */
void writeParameterTableJson (std::ostream& out);
} // namespace glimmra
