#pragma once

#include "PluginProcessor.h"

#include <juce_audio_processors/juce_audio_processors.h>

/** The instrument's window. Until the designed panel is in place it lists every parameter with
    the framework's generic controls, so the instrument can be played and automated. */
class KorvanGlimmraAudioProcessorEditor final : public juce::AudioProcessorEditor
{
public:
    explicit KorvanGlimmraAudioProcessorEditor (KorvanGlimmraAudioProcessor&);
    ~KorvanGlimmraAudioProcessorEditor() override;

    void paint (juce::Graphics&) override;
    void resized() override;

private:
    KorvanGlimmraAudioProcessor& processor;
    juce::GenericAudioProcessorEditor parameterList;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (KorvanGlimmraAudioProcessorEditor)
};
