/*
 * Fills the plugin window with one generic parameter list that follows every resize.
 */
#include "PluginEditor.h"

KorvanGlimmraAudioProcessorEditor::KorvanGlimmraAudioProcessorEditor (KorvanGlimmraAudioProcessor& p)
    : juce::AudioProcessorEditor (p), processor (p), parameterList (p)
{
    addAndMakeVisible (parameterList);
    setResizable (true, true);
    setResizeLimits (480, 360, 2048, 1600);
    // Comes last because it triggers resized(), which gives the list its first bounds within the
    // limits above.
    setSize (720, 640);
}

KorvanGlimmraAudioProcessorEditor::~KorvanGlimmraAudioProcessorEditor() = default;

void KorvanGlimmraAudioProcessorEditor::paint (juce::Graphics& g)
{
    g.fillAll (juce::Colour (0xff15120e));
}

void KorvanGlimmraAudioProcessorEditor::resized()
{
    parameterList.setBounds (getLocalBounds());
}
