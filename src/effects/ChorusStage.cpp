#include "effects/ChorusStage.h"

#include <algorithm>

namespace glimmra
{
namespace
{
    /** Rate (Hz), depth and mix of the haze and of the three ensemble voicings; all share a
        7 ms centre delay and no feedback. I is gentle, II deeper, I+II wide. */
    struct Voicing
    {
        float rateHz, depth, mix;
    };

    constexpr Voicing kVoicings[4] = {
        { 0.42f, 0.18f, 0.18f }, // haze only: mix is scaled by the haze amount
        { 0.55f, 0.22f, 0.50f }, // I
        { 0.74f, 0.27f, 0.40f }, // II
        { 0.64f, 0.32f, 0.43f }, // I+II
    };
} // namespace

ChorusSettings ChorusSettings::forMode (float modeValue, float bridge) noexcept
{
    const int mode = std::clamp (static_cast<int> (modeValue), 0, 3);
    const float haze = std::max (1.0f - 2.0f * bridge, 0.0f); // 1 at the 1976 end, 0 from the centre up

    const auto& voicing = kVoicings[mode];
    ChorusSettings s;
    s.active = mode > 0 || haze > 0.0001f;
    s.rateHz = voicing.rateHz;
    s.depth = voicing.depth;
    s.mix = mode > 0 ? voicing.mix : voicing.mix * std::min (haze, 1.0f);
    return s;
}

void ChorusStage::prepare (double sampleRate, int maxBlockSize, const ChorusSettings& settings)
{
    preparedBlockSize = juce::jmax (1, maxBlockSize);
    chorus.prepare ({ sampleRate, (juce::uint32) preparedBlockSize, 2 });
    apply (settings);
    chorus.reset();
}

void ChorusStage::reset() noexcept { chorus.reset(); }

void ChorusStage::apply (const ChorusSettings& settings) noexcept
{
    chorus.setRate (settings.rateHz);
    chorus.setDepth (settings.depth);
    chorus.setCentreDelay (settings.centreDelayMs);
    chorus.setFeedback (settings.feedback);
    chorus.setMix (settings.mix);
}

void ChorusStage::process (juce::AudioBuffer<float>& buffer, int numSamples, const ChorusSettings& settings) noexcept
{
    if (! settings.active || preparedBlockSize <= 0 || numSamples <= 0)
        return;

    apply (settings);

    const auto numChannels = (size_t) juce::jmin (buffer.getNumChannels(), 2);
    juce::dsp::AudioBlock<float> block (buffer.getArrayOfWritePointers(), numChannels, (size_t) numSamples);

    // The chorus's own scratch buffers hold one prepared block.
    for (int start = 0; start < numSamples; start += preparedBlockSize)
    {
        auto piece = block.getSubBlock ((size_t) start, (size_t) juce::jmin (preparedBlockSize, numSamples - start));
        chorus.process (juce::dsp::ProcessContextReplacing<float> (piece));
    }
}
} // namespace glimmra
