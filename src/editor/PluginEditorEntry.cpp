// The plug-in's entry point. Every wrapper (VST3, LV2, Standalone) makes its processor through
// createPluginFilter, and this is where the processor is given its window. It lives in the editor
// library: a program that links the plug-in's entry point always has the real editor, and one that
// links only the engine (the renderer, the engine's tests, the benchmarks) makes processors
// without one and needs no display. No static registration is involved, so there is nothing for
// the linker to drop: the wrappers' own reference to createPluginFilter pulls this file in.

#include "editor/PluginEditor.h"
#include "plugin/PluginProcessor.h"

namespace glimmra
{
juce::AudioProcessorEditor* createGlimmraEditor (KorvanGlimmraAudioProcessor& processor)
{
    return new KorvanGlimmraAudioProcessorEditor (processor);
}
} // namespace glimmra

// Stays global: the plug-in wrappers look the processor factory up by this name.
juce::AudioProcessor* JUCE_CALLTYPE createPluginFilter()
{
    return new glimmra::KorvanGlimmraAudioProcessor (&glimmra::createGlimmraEditor);
}
