/*
 * Answers position queries for an offline render by turning the block's start sample into seconds,
 * then quarter notes, and reading tempo, time signature and bar start from the tempo map at that
 * one instant.
 */
#include "RenderPlayHead.h"

namespace glimmra::render
{
RenderPlayHead::RenderPlayHead (const TempoMap& tempoMapToUse, double sampleRateToUse)
    : tempoMap (tempoMapToUse), sampleRate (sampleRateToUse)
{
}

juce::Optional<juce::AudioPlayHead::PositionInfo> RenderPlayHead::getPosition() const
{
    // At 48000 Hz, sample 24000 is 0.5 seconds, or quarter note 1.0 at 120 bpm.
    const double seconds = static_cast<double> (blockStartSamples) / sampleRate;
    const double ppq = tempoMap.secondsToPpq (seconds);
    const auto signature = tempoMap.timeSignatureAtPpq (ppq);

    PositionInfo info;
    info.setTimeInSamples (blockStartSamples);
    info.setTimeInSeconds (seconds);
    info.setBpm (tempoMap.bpmAtSeconds (seconds));
    info.setPpqPosition (ppq);
    info.setTimeSignature (juce::AudioPlayHead::TimeSignature { signature.numerator, signature.denominator });
    info.setPpqPositionOfLastBarStart (signature.barStartPpq);
    info.setIsPlaying (true);
    return info;
}
} // namespace glimmra::render
