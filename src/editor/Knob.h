#pragma once

#include "editor/SnapSlider.h"

#include <juce_audio_processors/juce_audio_processors.h>

#include <memory>
#include <vector>

namespace glimmra
{
/** The property of a control that names the parameter it drives right now. */
inline const juce::Identifier kParameterProperty { "parameterId" };

/** A rotary control with its caption; the attachment goes first when it is destroyed. */
struct Knob
{
    SnapSlider slider;
    juce::Label label;
    std::unique_ptr<juce::AudioProcessorValueTreeState::SliderAttachment> attachment;
};

/** Gives a knob the panel's look, a dim caption and a value bubble shown in bubbleParent while
    it is dragged, and adds slider and caption to parent. */
void initKnob (Knob&, juce::Component& parent, juce::Component& bubbleParent, const juce::String& caption);

/** Places the slider in area with its caption in the lower fifth; the caption's font follows. */
void placeKnob (Knob&, juce::Rectangle<int> area);

/** Gives the captions of one row of placed knobs one font: the smallest of their heights,
    narrowed alike until the longest caption fits its room, and, where that would squeeze the
    letters by more than a quarter, made smaller instead, down to 7 px. So a row reads evenly at
    any window size and neighbouring words keep apart. Captions without text are left alone. */
void fitCaptionRow (const std::vector<Knob*>& row);
} // namespace glimmra
