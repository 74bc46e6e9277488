#pragma once

#include "plugin/PluginProcessor.h"

namespace glimmra::render
{
/** The factory preset a command line names: its number (0 to 344) or its name, letter case
    ignored; a preset that was renamed also answers to its former name. Returns -1 when no preset
    matches. */
int findFactoryPreset (const juce::String& numberOrName);

/** Loads a user preset file (".glimmrapreset") into the processor; fails with the instrument's
    own message, naming the file, and leaves the processor unchanged. */
juce::Result loadPresetFile (KorvanGlimmraAudioProcessor& processor, const juce::File& file);
} // namespace glimmra::render
