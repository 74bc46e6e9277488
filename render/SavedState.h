#pragma once

#include "plugin/PluginProcessor.h"

namespace glimmra::render
{
/** Loads a file holding a saved state block into the processor. Fails, leaving the processor
    unchanged, when the file cannot be read or does not hold a state of this instrument. */
juce::Result loadSavedState (KorvanGlimmraAudioProcessor& processor, const juce::File& stateFile);
} // namespace glimmra::render
