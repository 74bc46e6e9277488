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
} // namespace glimmra::render
