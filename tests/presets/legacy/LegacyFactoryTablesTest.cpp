/*
 * Replays each compiled value list into one processor, loads the bank preset with the same index
 * into another, and compares all their parameters bit for bit. Both processors live through the
 * whole loop, so a value left over from an earlier preset can surface as a mismatch.
 */
#include "LegacyFactoryTables.h"
#include "PluginProcessor.h"
#include "presets/FactoryBank.h"

#include <gtest/gtest.h>

#include <cstring>

using namespace glimmra;

namespace
{
/** Every parameter's normalised value and the real value it holds, bit for bit. */
std::vector<juce::uint32> bitsOf (KorvanGlimmraAudioProcessor& processor)
{
    std::vector<juce::uint32> bits;

    auto add = [&bits] (float value)
    {
        juce::uint32 word = 0;
        // Comparing raw words tells 0.0f from -0.0f, which a float comparison treats as equal.
        std::memcpy (&word, &value, sizeof (word));
        bits.push_back (word);
    };

    for (auto* parameter : processor.getParameters())
    {
        add (parameter->getValue());

        if (auto* ranged = dynamic_cast<juce::RangedAudioParameter*> (parameter))
            add (processor.apvts.getRawParameterValue (ranged->paramID)->load());
    }

    return bits;
}

TEST (FactoryBankFiles, LoadToTheVeryValuesOfTheCompiledLists)
{
    KorvanGlimmraAudioProcessor fromFiles, fromLists;

    for (int i = 0; i < kNumPresets; ++i)
    {
        const auto& old = legacy::kLegacyPresets[i];
        EXPECT_STREQ (kPresets[(size_t) i].name, old.name) << i;

        // The loader as it was: every parameter to its default, then the list.
        for (auto* parameter : fromLists.getParameters())
        {
            if (auto* ranged = dynamic_cast<juce::RangedAudioParameter*> (parameter))
            {
                const float normalised = ranged->getDefaultValue();
                ranged->setValue (normalised);
                // setValue alone notifies no listeners, and the raw value that bitsOf reads is
                // refreshed through one.
                ranged->sendValueChangedMessageToListeners (normalised);
            }
        }

        // Lists may be partial: p284 has no ids::mojo entry, so that parameter keeps the default
        // set above.
        for (int e = 0; e < old.count; ++e)
            fromLists.setParameterValue (old.values[e].id, old.values[e].value);

        fromFiles.loadPreset (i);
        EXPECT_EQ (bitsOf (fromFiles), bitsOf (fromLists)) << i << " " << old.name;
    }
}
} // namespace
