/*
 * Turns the instrument seed and voice index into two different seeds, one spent here on the card,
 * one returned.
 */
#include "voice/VoiceCharacter.h"

namespace glimmra
{
namespace
{
    /** seed x a + index x b + c with 64-bit wrap-around. */
    juce::int64 mix (juce::int64 seed, int index, juce::uint64 a, juce::uint64 b, juce::uint64 c) noexcept
    {
        // The sum is unsigned because signed overflow would be undefined.
        return (juce::int64) ((juce::uint64) seed * a + (juce::uint64) (juce::int64) index * b + c);
    }
} // namespace

VoiceCard drawVoiceCard (juce::int64 instrumentSeed, int voiceIndex) noexcept
{
    juce::Random random (mix (instrumentSeed, voiceIndex, 97, 7919, 13));
    VoiceCard card {};

    // The draw order decides which tolerance gets which value.
    for (auto& tolerance : card)
        tolerance = random.nextFloat() * 2.0f - 1.0f;

    return card;
}

juce::int64 wanderSeed (juce::int64 instrumentSeed, int voiceIndex) noexcept
{
    return mix (instrumentSeed, voiceIndex, 31, 271, 5);
}
} // namespace glimmra
