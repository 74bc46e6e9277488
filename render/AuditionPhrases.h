#pragma once

#include "RenderSequence.h"

#include <juce_core/juce_core.h>

namespace glimmra::render
{
/** The phrase a preset is auditioned with, chosen by its category at 120 bpm: a bass line for
    Bass; chords for Pads, Strings, Keys, Organ and Brass (held longer for Pads and Strings); a
    held chord under a running transport for Arps; single notes for Leads, Bells and Plucks; a
    long gesture for Ambient and FX. An unknown category gets the chords. */
RenderSequence buildAuditionPhrase (const juce::String& category);

/** How long the level phrase holds its triad. */
inline constexpr double kLevelChordSeconds = 4.0;

/** The phrase a preset's level is measured with, so that presets of a category compare alike: a
    C major triad at velocity 100 held for kLevelChordSeconds (under the running transport, which
    the Arps play it to), or for Bass the audition's bass line. */
RenderSequence buildLevelPhrase (const juce::String& category);
} // namespace glimmra::render
