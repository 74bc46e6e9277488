// The voice's ladder filter gives the framework's ladder output for the same settings.

#include "voice/VoiceLadder.h"

#include <gtest/gtest.h>

#include <random>

// Feeds the same random noise through the framework's ladder and the voice's ladder and bounds the
// largest gap between their outputs. Each response gets a fresh pair of filters, while one seeded
// generator runs on through all of them, so adding or removing a draw changes every later setting
// and sample.
TEST (VoiceLadder, MatchesTheFrameworkLadderInEveryModeAndSetting)
{
    using Mode = juce::dsp::LadderFilterMode;
    std::mt19937 rng (5);
    std::uniform_real_distribution<float> unit (0.0f, 1.0f);

    for (auto mode : { Mode::LPF24, Mode::LPF12, Mode::BPF12, Mode::HPF12 })
    {
        juce::dsp::LadderFilter<float> reference;
        reference.prepare ({ 48000.0, 512, 2 });
        glimmra::VoiceLadder ours;
        ours.prepare (48000.0);

        juce::AudioBuffer<float> expected (2, 256), actual (2, 256);
        float largestDifference = 0.0f;

        for (int round = 0; round < 200; ++round)
        {
            // New settings every block, including a mode change; both filters start each block
            // from rest on the new settings (the framework's reset puts its smoothing on target).
            const auto blockMode = round == 100 ? Mode::LPF12 : mode;
            // Multiplying two draws favours low cutoffs within 20 Hz to 19 kHz: two draws of 0.5
            // give 4765 Hz, not the midpoint of 9510 Hz.
            const float cutoff = 20.0f + 18980.0f * unit (rng) * unit (rng);
            const float resonance = unit (rng);
            const float drive = 1.0f + 9.0f * unit (rng);

            reference.setMode (blockMode);
            reference.setCutoffFrequencyHz (cutoff);
            reference.setResonance (resonance);
            reference.setDrive (drive);
            reference.reset();
            ours.setMode (blockMode);
            ours.jumpTo (cutoff, resonance);
            ours.setDrive (drive);
            ours.reset();

            for (int ch = 0; ch < 2; ++ch)
                for (int i = 0; i < 256; ++i)
                    expected.setSample (ch, i, (unit (rng) * 2.0f - 1.0f) * (ch == 0 ? 1.5f : 0.3f));

            // The copy must come before processing, because the reference filters in place and
            // overwrites the input held in expected.
            actual.makeCopyOf (expected);

            juce::dsp::AudioBlock<float> block (expected);
            reference.process (juce::dsp::ProcessContextReplacing<float> (block));
            ours.process (actual.getWritePointer (0), actual.getWritePointer (1), 256);

            for (int ch = 0; ch < 2; ++ch)
                for (int i = 0; i < 256; ++i)
                    largestDifference = std::max (largestDifference, std::abs (expected.getSample (ch, i) - actual.getSample (ch, i)));
        }

        // One check covers all 200 blocks and both channels, so a failure names the loop's mode,
        // even if the gap arose in the LPF12 block at round 100.
        EXPECT_LE (largestDifference, 1.0e-6f) << (int) mode;
    }
}
