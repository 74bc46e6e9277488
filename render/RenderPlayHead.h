#pragma once

#include "TempoMap.h"

#include <juce_audio_basics/juce_audio_basics.h>

namespace glimmra::render
{
/** The transport a render shows the processor: always playing, with tempo, position and time
    signature at the start of the current block taken from the tempo map. */
class RenderPlayHead final : public juce::AudioPlayHead
{
public:
    /** Keeps a reference to tempoMap, which must outlive the play head. */
    RenderPlayHead (const TempoMap& tempoMap, double sampleRate);

    /** Moves the position to the start of the next block. */
    void setBlockStart (juce::int64 samplePosition) noexcept { blockStartSamples = samplePosition; }

    juce::Optional<PositionInfo> getPosition() const override;

private:
    const TempoMap& tempoMap;
    double sampleRate;
    juce::int64 blockStartSamples = 0;
};
} // namespace glimmra::render
