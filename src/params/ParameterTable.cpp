/*
 * Proves at compile time that the parameter table is well formed, and supplies the spellings of
 * kinds and formats for the export. The constexpr checks walk kParameterTable and feed the
 * static_asserts, so a bad row stops the build and costs nothing at run time. The two name
 * functions are plain switches that the JSON writer calls for each row.
 */
#include "params/ParameterTable.h"

namespace glimmra
{
namespace
{
    constexpr bool sameText (const char* a, const char* b) noexcept
    {
        // Comparing through string_view looks at the characters; equal literals may sit at
        // different addresses, so comparing the pointers would prove nothing.
        return std::string_view (a) == std::string_view (b);
    }

    // infoOf uses the Param value as a row index, so two swapped rows would hand each parameter
    // the other's range and default.
    constexpr bool rowsFollowTheIdList() noexcept
    {
        for (std::size_t i = 0; i < kNumParameters; ++i)
            if (! sameText (kParameterTable[i].id, kParameterIds[i]))
                return false;

        return true;
    }

    constexpr bool idsAreUnique() noexcept
    {
        for (std::size_t i = 0; i < kNumParameters; ++i)
            for (std::size_t j = i + 1; j < kNumParameters; ++j)
                if (sameText (kParameterTable[i].id, kParameterTable[j].id))
                    return false;

        return true;
    }

    constexpr bool rowIsConsistent (const ParameterInfo& s) noexcept
    {
        // The negated comparisons also refuse NaN, for which every ordered comparison is false.
        if (! (s.start < s.end) || ! (s.step > 0.0f) || ! (s.skew > 0.0f) || ! s.contains (s.defaultValue))
            return false;

        const bool framed = s.kind != ParameterKind::floating;

        // Only continuous parameters carry a text format of their own.
        if (framed != (s.format == ValueFormat::standard))
            return false;

        // The cast to int and back drops a fraction: a default of 2.0 survives, while 2.5 turns
        // into 2.0 and the row is refused.
        if (framed && (s.step != 1.0f || s.skew != 1.0f || s.defaultValue != static_cast<float> (static_cast<int> (s.defaultValue))))
            return false;

        // The range has to match the labels exactly, so five labels need 0 to 4; a larger end
        // would let an index run past the label array.
        if (s.kind == ParameterKind::choice)
            return s.choices.count >= 2 && s.start == 0.0f && s.end == static_cast<float> (s.choices.count - 1);

        if (s.kind == ParameterKind::toggle && (s.start != 0.0f || s.end != 1.0f))
            return false;

        return s.choices.count == 0;
    }

    constexpr bool everyRowIsConsistent() noexcept
    {
        for (const auto& info : kParameterTable)
            if (! rowIsConsistent (info))
                return false;

        return true;
    }

    /** Parameters are only ever appended, so the release that added each one never goes back
        along the list; the PLAY card has no RND lock, so RND must leave its controls alone. */
    constexpr bool versionsAndLocksHold() noexcept
    {
        // Starting from 1 also refuses a first row with version 0 or below.
        int previous = 1;

        for (const auto& info : kParameterTable)
        {
            // Equal versions pass, since one release can add several rows: 1, 2, 2, 3 holds, 1, 3,
            // 2 fails.
            if (info.version < previous || (info.section == Section::play && info.randomised))
                return false;

            previous = info.version;
        }

        return true;
    }

    static_assert (versionsAndLocksHold(), "versions follow the list; RND leaves the PLAY card alone");
    static_assert (rowsFollowTheIdList(), "the parameter table's rows must follow GLIMMRA_PARAMETER_LIST");
    static_assert (idsAreUnique(), "every parameter ID must be unique");
    static_assert (everyRowIsConsistent(), "a row's default must lie in its range, and its kind, step, labels and format must agree");
    static_assert (indexOf ("cutoff") == static_cast<int> (Param::cutoff) && findInfo ("nothing") == nullptr);
} // namespace

const char* kindName (ParameterKind kind) noexcept
{
    switch (kind)
    {
        case ParameterKind::floating: return "float";
        case ParameterKind::choice:   return "choice";
        case ParameterKind::toggle:   return "bool";
        case ParameterKind::integer:  return "int";
    }

    // A value outside the enum yields an empty string rather than null, so writeString can still
    // walk it.
    return "";
}

const char* formatName (ValueFormat format) noexcept
{
    switch (format)
    {
        case ValueFormat::standard:      return "standard";
        case ValueFormat::shape:         return "shape";
        case ValueFormat::cents:         return "cents";
        case ValueFormat::percent:       return "percent";
        case ValueFormat::signedPercent: return "signed-percent";
        case ValueFormat::time:          return "time";
        case ValueFormat::frequency:     return "frequency";
        case ValueFormat::drive:         return "drive";
        case ValueFormat::rate:          return "rate";
        case ValueFormat::bridgeYear:    return "bridge-year";
        case ValueFormat::ageYear:       return "age-year";
        case ValueFormat::decibels:      return "decibels";
    }

    return "";
}

} // namespace glimmra
