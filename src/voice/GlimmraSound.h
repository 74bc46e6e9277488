#pragma once

#include <juce_audio_basics/juce_audio_basics.h>

namespace glimmra
{
/** The instrument's one sound: every note on every channel. */
class GlimmraSound final : public juce::SynthesiserSound
{
public:
    bool appliesToNote (int) override { return true; }
    bool appliesToChannel (int) override { return true; }
};
} // namespace glimmra
