#pragma once

#include <juce_audio_basics/juce_audio_basics.h>

/** The instrument's synthesiser: eight GlimmraVoices sharing one GlimmraSound. */
class GlimmraSynthesiser final : public juce::Synthesiser
{
public:
    GlimmraSynthesiser() = default;

    /** Prepares every voice for the sample rate and largest block. */
    void prepareVoices (double sampleRate, int maxBlockSize);

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (GlimmraSynthesiser)
};
