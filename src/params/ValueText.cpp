/*
 * Turns a parameter's real value into the text a person reads. The format function picks a
 * formatter by the ValueFormat it is given, and the formatters can also be called directly. Apart
 * from the word labels, they scale or shift the value where needed, round it and add a unit or a
 * year base. No state is kept between calls.
 */
#include "params/ValueText.h"

#include <cmath>

namespace glimmra::text
{
namespace
{
    /** Nearest integer, halves to the even neighbour (the default floating-point rounding mode). */
    int roundEven (float x) noexcept { return static_cast<int> (std::nearbyint (x)); }

    juce::String fixed (float value, int decimals) { return juce::String (value, decimals); }
} // namespace

juce::String shape (float v)
{
    // The bounds are exclusive, so exactly 0.17f already reads TRI.
    if (v < 0.17f) return "SINE";
    if (v < 0.45f) return "TRI";
    if (v < 0.6f)  return "TRI/SAW";
    if (v < 0.8f)  return "SAW";
    if (v < 0.94f) return "PULSE";
    return "NARROW";
}

juce::String cents (float v)
{
    // Only the plus is added here; a negative number brings its own minus.
    return (v >= 0.0f ? "+" : "") + fixed (v, 1) + " ct";
}

juce::String percent (float v)
{
    return juce::String (roundEven (v * 100.0f)) + " %";
}

juce::String signedPercent (float v)
{
    return (v >= 0.0f ? "+" : "") + juce::String (roundEven (v * 100.0f)) + " %";
}

juce::String time (float seconds)
{
    // The unit is chosen before rounding, so 0.9996 s stays in milliseconds and reads 1000 ms.
    if (seconds >= 1.0f)
        return fixed (seconds, 2) + " s";

    return juce::String (roundEven (seconds * 1000.0f)) + " ms";
}

juce::String frequency (float hz)
{
    if (hz >= 1000.0f)
        return fixed (hz / 1000.0f, 2) + " kHz";

    return juce::String (roundEven (hz)) + " Hz";
}

juce::String drive (float factor) { return fixed (factor, 1) + "x"; }

juce::String rate (float hz) { return fixed (hz, 2) + " Hz"; }

juce::String bridgeYear (float v)
{
    // A detent around the middle reads as the neutral position; either side reads as a year on
    // the way from 1976 to 2026, skipping the three years hidden under the detent.
    if (std::abs (v - 0.5f) < 0.015f)
        return "CENTRE";

    // Each half spans 24 years: 0 gives 1976 and 0.48 gives 1976 + 23 = 1999.
    if (v < 0.5f)
        return juce::String (1976 + roundEven (v * 48.0f));

    // The base is 2026 less the 24 that v = 1 adds; 0.52 gives 0.96, rounded to 1, hence 2003.
    return juce::String (2002 + roundEven ((v - 0.5f) * 48.0f));
}

juce::String ageYear (float v)
{
    if (v < 0.02f)
        return "MINT";

    return juce::String (2026 - roundEven (v * 50.0f));
}

juce::String decibels (float db) { return fixed (db, 1) + " dB"; }

juce::String format (ValueFormat format, float value)
{
    switch (format)
    {
        case ValueFormat::shape:         return shape (value);
        case ValueFormat::cents:         return cents (value);
        case ValueFormat::percent:       return percent (value);
        case ValueFormat::signedPercent: return signedPercent (value);
        case ValueFormat::time:          return time (value);
        case ValueFormat::frequency:     return frequency (value);
        case ValueFormat::drive:         return drive (value);
        case ValueFormat::rate:          return rate (value);
        case ValueFormat::bridgeYear:    return bridgeYear (value);
        case ValueFormat::ageYear:       return ageYear (value);
        case ValueFormat::decibels:      return decibels (value);
        // Leaves the switch for the plain number below. Without a default label, a compiler can
        // warn about a format that has no case.
        case ValueFormat::standard:      break;
    }

    return juce::String (value);
}
} // namespace glimmra::text
