#pragma once

#include "params/ParameterTable.h"

#include <juce_core/juce_core.h>

/** Value-to-text formats shown by hosts and the editor. Each takes the parameter's real value.
    "Rounded" means the product is formed in single precision and rounded half to even. */
namespace glimmra::text
{
juce::String shape (float value);         ///< SINE, TRI, TRI/SAW, SAW, PULSE, NARROW
juce::String cents (float value);         ///< +6.0 ct, -12.5 ct
juce::String percent (float value);       ///< 35 %
juce::String signedPercent (float value); ///< +35 %, -100 %, +0 %
juce::String time (float seconds);        ///< 2.00 s, 350 ms
juce::String frequency (float hz);        ///< 9.00 kHz, 320 Hz
juce::String drive (float factor);        ///< 1.2x
juce::String rate (float hz);             ///< 5.00 Hz
juce::String bridgeYear (float value);    ///< 1976 ... 1999, CENTRE, 2003 ... 2026
juce::String ageYear (float value);       ///< MINT, 2025 ... 1976
juce::String decibels (float db);         ///< 0.0 dB

/** The text of a value in the given format. The standard format (choices, switches, integers,
    whose text the framework makes) reads as the plain number. */
juce::String format (ValueFormat format, float value);
} // namespace glimmra::text
