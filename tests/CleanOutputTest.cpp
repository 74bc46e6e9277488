// The output carries no DC: not from the oscillators' pulses, not from what ring modulation
// leaves in a voice, and not from what the effects and short envelopes leave in the mix.

#include "presets/FactoryBank.h"
#include "support/ProcessorHarness.h"
#include "voice/MorphOsc.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace glimmra;
using namespace glimmra::test;

namespace
{
struct Centre
{
    double worstMean = 0.0; ///< the channel mean furthest from zero
    double rms = 0.0;       ///< over both channels

    double share() const { return rms > 0.0 ? std::abs (worstMean) / rms : 0.0; }
};

/** Each channel's mean under a Hann window, and the RMS. A plain mean over a second or two of a
    32 Hz sub reads the half cycle cut off at the window's edges as an offset of most of a
    percent; the window's smooth edges leave only the signal's true DC. */
Centre centreOf (const juce::AudioBuffer<float>& audio, int start = 0, int length = -1)
{
    if (length < 0)
        length = audio.getNumSamples() - start;

    Centre c;
    double squares = 0.0;

    for (int ch = 0; ch < audio.getNumChannels(); ++ch)
    {
        double sum = 0.0, weights = 0.0;

        for (int i = 0; i < length; ++i)
        {
            const double x = audio.getSample (ch, start + i);
            const double w = 0.5 - 0.5 * std::cos (juce::MathConstants<double>::twoPi * (i + 0.5) / length);
            sum += w * x;
            weights += w;
            squares += x * x;
        }

        if (std::abs (sum / weights) > std::abs (c.worstMean))
            c.worstMean = sum / weights;
    }

    c.rms = std::sqrt (squares / ((double) length * audio.getNumChannels()));
    return c;
}
} // namespace

TEST (CleanOutput, EveryShapeAndPulseWidthAveragesZero)
{
    // 100 whole cycles of 480 samples, after 20 cycles in which the triangle's integrator
    // settles from its start: any mean left is the wave's own.
    struct Case { float shape, pulseWidth; };
    const Case cases[] = { { 0.0f, 0.0f }, { 1.0f / 3.0f, 0.0f }, { 2.0f / 3.0f, 0.0f }, { 0.8f, 0.6f },
                           { 0.875f, 0.0f }, { 0.875f, 1.0f }, { 0.94f, 0.0f }, { 1.0f, 0.0f },
                           { 1.0f, -1.0f }, { 1.0f, 0.8f } };

    for (const auto& c : cases)
    {
        MorphOsc osc;
        osc.prepare (48000.0);
        osc.increment = 1.0 / 480.0;
        double sum = 0.0, squares = 0.0;

        for (int i = 0; i < 9600; ++i)
            osc.process (c.shape, 0.0f, c.pulseWidth, nullptr);

        for (int i = 0; i < 48000; ++i)
        {
            const double x = osc.process (c.shape, 0.0f, c.pulseWidth, nullptr);
            sum += x;
            squares += x * x;
        }

        const double mean = sum / 48000.0, rms = std::sqrt (squares / 48000.0);
        EXPECT_LT (std::abs (mean), 0.002 * rms) << "shape " << c.shape << ", pulse width " << c.pulseWidth;
    }
}

TEST (CleanOutput, EveryFactoryPresetRendersWithoutDc)
{
    // A held triad (a low fifth for the basses), released after 0.8 s, and 0.8 s of its tail.
    constexpr int kHold = 38400, kLength = 76800;

    for (int index = 0; index < kNumPresets; ++index)
    {
        const auto& preset = kPresets[index];
        ProcessorHarness harness;
        harness.processor().seedRandomness (index + 1);
        harness.processor().loadPreset (index);

        const bool bass = juce::String (preset.category) == "Bass";
        const std::vector<int> notes = bass ? std::vector<int> { 36, 43 } : std::vector<int> { 60, 64, 67 };
        std::vector<TimedMidi> events;

        for (int note : notes)
        {
            events.push_back (noteOn (0, note));
            events.push_back (noteOff (kHold, note));
        }

        const auto audio = harness.render (kLength, events);
        const auto centre = centreOf (audio);

        if (centre.rms < 1.0e-4)
            continue; // a sound that waits for the host's clock: nothing to measure

        EXPECT_LT (centre.share(), 0.005) << index << " " << preset.name << ": mean " << centre.worstMean << " at an RMS of " << centre.rms;
    }
}

TEST (CleanOutput, TheDefaultPatchsFullChordIsCentred)
{
    // Eight voices of narrow sub pulses used to add up to an offset of about half full scale.
    ProcessorHarness harness;
    harness.processor().seedRandomness (3);
    std::vector<TimedMidi> events;

    for (int note : { 36, 43, 48, 52, 55, 60, 64, 67 })
    {
        events.push_back (noteOn (0, note));
        events.push_back (noteOff (96000, note));
    }

    const auto audio = harness.render (144000, events);
    const auto held = centreOf (audio, 24000, 72000);
    EXPECT_GT (held.rms, 0.05);
    EXPECT_LT (held.share(), 0.005) << "mean " << held.worstMean << " at an RMS of " << held.rms;
}

TEST (CleanOutput, ShortRingModulatedNotesDoNotThump)
{
    // Two saws at one pitch multiplied leave a steady mean in the voice, which the envelope would
    // turn into a low thump on every note. Each staccato note, once the voice has played one,
    // must average zero over its own length and release.
    ProcessorHarness harness;
    harness.processor().seedRandomness (5);
    harness.set (ids::voicemode, 1.0f); // one voice, so that every note after the first finds it settled
    harness.set (ids::o1shape, 2.0f / 3.0f);
    harness.set (ids::o2shape, 2.0f / 3.0f);
    harness.set (ids::o2fine, 0.0f);
    harness.set (ids::ringmod, 1.0f);
    harness.set (ids::sub, 0.0f);
    harness.set (ids::noise, 0.0f);
    harness.set (ids::aa, 0.001f);
    harness.set (ids::ar, 0.03f);
    harness.set (ids::chorus, 0.0f);
    harness.set (ids::echomix, 0.0f);
    harness.set (ids::rvbmix, 0.0f);
    harness.set (ids::mojo, 0.0f);

    constexpr int kSpacing = 14400, kNote = 7200; // 150 ms notes every 300 ms
    std::vector<TimedMidi> events;

    for (int n = 0; n < 6; ++n)
    {
        events.push_back (noteOn (n * kSpacing, 57));
        events.push_back (noteOff (n * kSpacing + kNote, 57));
    }

    const auto audio = harness.render (6 * kSpacing, events);

    for (int n = 1; n < 6; ++n)
    {
        const auto note = centreOf (audio, n * kSpacing, kSpacing);
        EXPECT_GT (note.rms, 0.01);
        EXPECT_LT (note.share(), 0.02) << "note " << n << ": mean " << note.worstMean << " at an RMS of " << note.rms;
    }
}
