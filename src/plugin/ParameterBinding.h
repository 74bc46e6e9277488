#pragma once

#include "params/ParameterReader.h"

#include <juce_audio_processors/juce_audio_processors.h>

namespace glimmra
{
/** A reader of the plug-in's parameter tree: each parameter's raw value by host index, with the
    range and the default of the parameter as the tree made it. Called once, by the processor's
    constructor (message thread); the tree must outlive the reader. */
ParameterReader readerOf (juce::AudioProcessorValueTreeState& tree);
} // namespace glimmra
