// The whole effect chain inside the instrument: the ceiling holds whatever the effects do, a
// reset silences every tail, and a long random automation of every parameter stays sane.

#include "support/ProcessorHarness.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace glimmra::test;

namespace
{
/** Every effect on and loud: colour, ensemble, a long feedback echo and the largest hall. */
void allEffectsOn (ProcessorHarness& h)
{
    h.set ("mojo", 1.0f);
    h.set ("chorus", 3.0f);
    h.set ("echomix", 1.0f);
    h.set ("echofb", 0.85f);
    h.set ("echodiv", 1.0f);
    h.set ("rvbmix", 1.0f);
    h.set ("rvbsize", 1.0f);
    h.set ("bridge", 0.1f);
}
} // namespace

TEST (EffectChain, OutputNeverExceedsTheCeilingAtPlusSixDecibels)
{
    ProcessorHarness h (48000.0, 256);
    useSignalVoices (h.processor(), SignalVoice::Kind::sine, 1.0f, 8);
    allEffectsOn (h);
    h.set ("out", 6.0f);

    std::vector<TimedMidi> chord;

    for (int note : { 36, 43, 48, 55, 60, 67, 72, 79 })
        chord.push_back (noteOn (0, note, 1.0f));

    const auto out = h.render (3 * 48000, chord);
    ASSERT_TRUE (allFinite (out));
    EXPECT_LE (out.getMagnitude (0, out.getNumSamples()), 1.25f);
    EXPECT_GT (out.getMagnitude (0, out.getNumSamples()), 1.2f); // it does reach the ceiling
}

TEST (EffectChain, HostResetSilencesEveryTail)
{
    ProcessorHarness h (48000.0, 256);
    allEffectsOn (h);

    auto out = h.render (48000, { noteOn (0, 60), noteOn (0, 64), noteOff (12000, 60), noteOff (12000, 64) });
    EXPECT_GT (rmsDb (out, 0, 36000, 12000), -40.0f); // echo and hall ring on after the notes

    h.processor().reset();
    out = h.render (48000);
    EXPECT_TRUE (isSilent (out));
}

TEST (EffectChain, AfterAPatchChangeTheEchoNeverReplaysTheOldPatch)
{
    // A preset load or the randomiser clears the performance state. With a 4-second echo the
    // first reads after the clear fall where the old chord was written: none of it may return,
    // at the highest host rate too.
    for (double rate : { 48000.0, 192000.0 })
    {
        ProcessorHarness h (rate, 512);
        h.playHead().bpm = 30.0;
        h.set ("echodiv", 5.0f);
        h.set ("echomix", 1.0f);
        h.set ("echofb", 0.85f);

        const int half = (int) rate / 2;
        auto out = h.render (half, { noteOn (0, 48), noteOn (0, 60), noteOn (0, 67) });
        ASSERT_GT (rmsDb (out, 0), -30.0f);

        h.processor().performBulkChange ([&] { h.set ("cutoff", 5000.0f); });
        out = h.render (2 * half);
        EXPECT_TRUE (isSilent (out)) << rate << " Hz: peak " << peakDb (out, 0) << " dB";
    }
}

TEST (EffectChain, EffectsRingOnAfterTheVoicesStop)
{
    // With the hall and echo on, the output outlasts the notes; with them off it does not.
    for (bool effects : { false, true })
    {
        ProcessorHarness h (48000.0, 256);

        if (effects)
            allEffectsOn (h);

        const auto out = h.render (3 * 48000, { noteOn (0, 60), noteOff (4800, 60) });
        const float tailDb = rmsDb (out, 0, 2 * 48000, 48000);

        if (effects)
            EXPECT_GT (tailDb, -50.0f);
        else
            EXPECT_LT (tailDb, -120.0f);
    }
}

TEST (EffectChain, MonoOutputRunsTheChainOnItsOneChannel)
{
    // Mojo, chorus and echo work on the single channel (the echo feeds both of its sides from
    // it); the hall, a stereo effect, leaves it alone.
    ProcessorHarness h (48000.0, 256, 1);
    allEffectsOn (h);

    const auto out = h.render (2 * 48000, { noteOn (0, 60), noteOff (4800, 60) });
    ASSERT_TRUE (allFinite (out));
    EXPECT_LE (out.getMagnitude (0, out.getNumSamples()), 1.25f);
    EXPECT_GT (rmsDb (out, 0, 48000, 48000), -60.0f); // the echo repeats ring on
}

TEST (EffectChain, EchoRepeatsOnTheHostTempo)
{
    // A 100-sample pulse at 100 bpm with a 1/8 echo: the repeat starts 0.3 s (14400 samples) later.
    ProcessorHarness h (48000.0, 256);
    useSignalVoices (h.processor(), SignalVoice::Kind::constant, 0.25f, 1);
    h.playHead().bpm = 100.0;
    h.set ("echodiv", 2.0f);
    h.set ("echomix", 1.0f);
    h.set ("echofb", 0.0f);

    const auto out = h.render (20000, { noteOn (0, 60), noteOff (100, 60) });
    const int start = h.processor().getLatencySamples() + 14400;

    // The output's DC blocker lets the pulse's edges through whole and tilts what lies between
    // them a little: the repeat is found by its two steps.
    const float height = 1.25f * std::tanh (0.8f * 0.25f);

    for (int ch = 0; ch < 2; ++ch)
    {
        EXPECT_LT (std::abs (out.getSample (ch, start - 1)), 1.0e-3f);
        EXPECT_NEAR (out.getSample (ch, start) - out.getSample (ch, start - 1), height, 1e-4f);
        EXPECT_NEAR (out.getSample (ch, start + 99) - out.getSample (ch, start + 100), height, 1e-3f);
        EXPECT_LT (std::abs (out.getSample (ch, start + 100)), 0.02f);
    }
}

TEST (EffectChain, MojoKeepsTheLevelOfAHeldChord)
{
    // The same held chord, first clean and then with the circuit fully in. The sustain level
    // puts the chord at about -7 dBFS RMS (the default patch's chord at full sustain sums to
    // about +11 dBFS before the ceiling, beyond what the loudness match's gain range can make up).
    // Seeded: the oscillators' starting phases decide how the chord's partials beat, and with
    // them how hard the circuit is driven, so an unseeded run wanders by about a decibel.
    ProcessorHarness h (48000.0, 256);
    h.processor().seedRandomness (5);
    h.set ("asus", 0.1f);
    std::vector<TimedMidi> chord;

    for (int note : { 48, 55, 60, 64, 67 })
        chord.push_back (noteOn (0, note, 0.9f));

    const auto clean = h.render (72000, chord);
    h.set ("mojo", 1.0f);
    const auto coloured = h.render (72000);

    for (int ch = 0; ch < 2; ++ch)
        EXPECT_NEAR (rmsDb (coloured, ch, 24000, 48000), rmsDb (clean, ch, 24000, 48000), 1.0f) << "channel " << ch;

    EXPECT_GT (h.processor().getMeters().heat(), 0.58f);
}

TEST (EffectChain, BlocksLongerThanPreparedSoundTheSameAsPreparedSizeBlocks)
{
    // Chorus, echo and hall on, mojo clean (its drifts are seeded per instance), fixed voices.
    std::vector<float> rendered[2];
    const std::vector<int> hostBlocks[2] = { { 256 }, { 1000, 4096, 77, 3000 } };

    for (int run = 0; run < 2; ++run)
    {
        ProcessorHarness h (48000.0, 256);
        useSignalVoices (h.processor(), SignalVoice::Kind::sine, 0.2f, 8);
        allEffectsOn (h);
        h.set ("mojo", 0.0f);

        const auto out = h.render (3 * 48000, { noteOn (0, 48), noteOn (0, 55), noteOn (0, 64), noteOff (48000, 64) },
                                   hostBlocks[run]);

        for (int ch = 0; ch < 2; ++ch)
            rendered[run].insert (rendered[run].end(), out.getReadPointer (ch), out.getReadPointer (ch) + out.getNumSamples());
    }

    ASSERT_EQ (rendered[0].size(), rendered[1].size());

    for (size_t i = 0; i < rendered[0].size(); ++i)
        ASSERT_EQ (rendered[0][i], rendered[1][i]) << "sample " << i % (3 * 48000);
}

TEST (EffectChain, LongRandomAutomationOfEveryParameterStaysFiniteAndBounded)
{
    // Every parameter jumps to random values while random notes play in random block sizes,
    // at a low and a high host rate.
    for (double rate : { 44100.0, 96000.0 })
    {
        ProcessorHarness h (rate, 512);
        auto& processor = h.processor();
        const auto& parameters = processor.getParameters();
        juce::Random random (1234);
        juce::AudioBuffer<float> buffer (2, 2048);
        juce::MidiBuffer midi;
        midi.ensureSize (1024);

        float loudest = 0.0f;
        double renderedSeconds = 0.0;
        int blocksWithSound = 0, blocks = 0;

        while (renderedSeconds < 40.0)
        {
            const int n = random.nextInt (10) == 0 ? 1 + random.nextInt (2048) : 1 + random.nextInt (512);

            for (int changes = random.nextInt (4); changes > 0; --changes)
                parameters[random.nextInt (parameters.size())]->setValueNotifyingHost (random.nextFloat());

            midi.clear();

            for (int events = random.nextInt (3); events > 0; --events)
            {
                const int note = 24 + random.nextInt (72);
                const int at = random.nextInt (n);
                midi.addEvent (random.nextBool() ? juce::MidiMessage::noteOn (1, note, random.nextFloat())
                                                 : juce::MidiMessage::noteOff (1, note),
                               at);
            }

            h.playHead().bpm = 30.0 + random.nextInt (271);
            juce::AudioBuffer<float> view (buffer.getArrayOfWritePointers(), 2, n);
            processor.processBlock (view, midi);

            for (int ch = 0; ch < 2; ++ch)
                for (int i = 0; i < n; ++i)
                    ASSERT_TRUE (std::isfinite (view.getSample (ch, i))) << rate << " Hz, block " << blocks;

            const float peak = view.getMagnitude (0, n);
            loudest = std::max (loudest, peak);
            blocksWithSound += peak > 1e-4f ? 1 : 0;
            ++blocks;
            renderedSeconds += n / rate;
        }

        EXPECT_LE (loudest, 1.25f) << rate << " Hz";
        EXPECT_GT (blocksWithSound, blocks / 4) << rate << " Hz"; // it did play
    }
}
