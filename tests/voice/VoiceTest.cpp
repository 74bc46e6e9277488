// The voice heard through the processor: pitch, octaves, envelopes, glide and takeovers.

#include "support/Analysis.h"
#include "support/ProcessorHarness.h"
#include "voice/GlimmraSound.h"
#include "voice/GlimmraSynthesiser.h"
#include "voice/GlimmraVoice.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>

using namespace glimmra;
using namespace glimmra::test;

namespace
{
double noteHz (int note) { return 440.0 * std::pow (2.0, (note - 69) / 12.0); }

/** A clean, open patch: one sine oscillator, no sub, the filter wide open, no colour. */
void setPureSine (ProcessorHarness& h)
{
    for (auto [id, value] : { std::pair ("o1shape", 0.0f), std::pair ("o2on", 0.0f), std::pair ("sub", 0.0f),
                              std::pair ("cutoff", 19000.0f), std::pair ("fenv", 0.0f), std::pair ("reso", 0.0f),
                              std::pair ("age", 0.0f), std::pair ("bridge", 0.5f), std::pair ("asus", 1.0f) })
        h.set (id, value);
}

double measuredHz (const juce::AudioBuffer<float>& out, int start, double rate)
{
    return frequencyByZeroCrossings (out.getReadPointer (0, start), out.getNumSamples() - start, rate);
}
} // namespace

TEST (Voice, NotesSoundAtEqualTemperamentWithinACent)
{
    for (int note : { 33, 45, 57, 69, 81, 93 })
    {
        ProcessorHarness h;
        setPureSine (h);
        const auto out = h.render (48000, { noteOn (0, note) });
        EXPECT_NEAR (centsBetween (measuredHz (out, 12000, 48000.0), noteHz (note)), 0.0, 1.0) << note;
    }
}

TEST (Voice, OctaveSwitchesAndTheSubFollowOscillatorOne)
{
    struct Case { const char* name; std::vector<std::pair<const char*, float>> settings; double ratio; };

    const std::vector<Case> cases = {
        { "32'", { { "o1oct", 0 } }, 0.25 },
        { "16'", { { "o1oct", 1 } }, 0.5 },
        { "4'", { { "o1oct", 3 } }, 2.0 },
        { "2'", { { "o1oct", 4 } }, 4.0 },
        { "oscillator 2 alone at 16'", { { "o1on", 0 }, { "o2on", 1 }, { "o2shape", 0 }, { "o2oct", 1 }, { "o2fine", 0 } }, 0.5 },
        { "sub alone, one octave below 8'", { { "o1on", 0 }, { "sub", 1 } }, 0.5 },
        { "sub alone, one octave below 4'", { { "o1on", 0 }, { "sub", 1 }, { "o1oct", 3 } }, 1.0 },
    };

    for (const auto& c : cases)
    {
        ProcessorHarness h;
        setPureSine (h);

        for (const auto& [id, value] : c.settings)
            h.set (id, value);

        const auto out = h.render (48000, { noteOn (0, 57) });
        EXPECT_NEAR (centsBetween (measuredHz (out, 12000, 48000.0), 220.0 * c.ratio), 0.0, 1.5) << c.name;
    }
}

TEST (Voice, AmpAttackReachesItsPeakOnTime)
{
    for (float attack : { 0.05f, 0.2f })
    {
        ProcessorHarness h;
        setPureSine (h);
        h.set ("aa", attack);
        h.set ("out", -18.0f); // stay in the linear part of the output ceiling
        const auto out = h.render (24000, { noteOn (0, 69, 1.0f) });

        // The level rises linearly: it passes half its final level half way through the attack.
        constexpr int window = 120; // just over one cycle of 440 Hz
        const float peak = out.getMagnitude (0, 20000, 4000);
        const auto firstWindowReaching = [&] (float fraction)
        {
            for (int start = 0; start + window < out.getNumSamples(); start += window / 4)
                if (out.getMagnitude (0, start, window) >= fraction * peak)
                    return start + window / 2;
            return -1;
        };

        const int at = (int) (attack * 48000.0);
        EXPECT_NEAR (firstWindowReaching (0.5f), at / 2, window) << attack;
        EXPECT_NEAR (firstWindowReaching (0.99f), at, window) << attack;
    }
}

TEST (Voice, ReleasedNotesFadeAndFreeTheirVoice)
{
    ProcessorHarness h;
    setPureSine (h);
    h.set ("ar", 0.1f);
    h.render (4800, { noteOn (0, 60) });
    const auto out = h.render (12000, { noteOff (0, 60) });

    EXPECT_GT (out.getMagnitude (0, 0, 480), 0.1f);
    EXPECT_LT (out.getMagnitude (0, 7200, 4800), 1.0e-4f); // only the output DC blocker's settling, below -80 dB

    auto& synth = h.processor().getSynthesiser();
    for (int i = 0; i < synth.getNumVoices(); ++i)
        EXPECT_FALSE (synth.getVoice (i)->isVoiceActive());
}

TEST (Voice, PolyphonicGlideStartsFromTheLastNote)
{
    ProcessorHarness h;
    setPureSine (h);
    h.set ("glide", 0.1f);
    h.set ("ar", 0.005f);

    // The first note has ended before the second starts: the glide still begins at its pitch.
    h.render (9600, { noteOn (0, 57), noteOff (4800, 57) });
    const auto out = h.render (48000, { noteOn (0, 69) });
    const float* x = out.getReadPointer (0);

    EXPECT_LT (frequencyByZeroCrossings (x, 960, 48000.0), 300.0);
    EXPECT_NEAR (centsBetween (frequencyByZeroCrossings (x + 36000, 12000, 48000.0), 440.0), 0.0, 1.5);
}

TEST (Voice, NinthNoteTakesOverWithoutAStep)
{
    ProcessorHarness h;
    h.set ("asus", 1.0f);
    h.set ("ar", 2.0f);

    std::vector<TimedMidi> chord;
    for (int i = 0; i < 8; ++i)
        chord.push_back (noteOn (0, 48 + 3 * i, 1.0f));

    h.render (24000, chord);
    const int takeover = 1000;
    const auto out = h.render (4000, { noteOn (takeover, 84, 1.0f) });

    for (int ch = 0; ch < 2; ++ch)
    {
        const float* x = out.getReadPointer (ch);
        const float ownSlope = largestStep (x, takeover);
        EXPECT_LE (largestStep (x + takeover - 2, 8), ownSlope * 1.5f) << ch;
    }
}

TEST (Voice, LongRenderRequestsMatchRenderingInPreparedChunks)
{
    VoiceParams params;
    params.unisonVoices = 1;
    params.noiseLevel = 0.0f;
    GlimmraSound sound;

    auto render = [&] (const std::vector<int>& chunks)
    {
        GlimmraVoice voice (3, 1234567, &params);
        voice.prepare (48000.0, 512);
        voice.startNote (60, 0.9f, &sound, 8192);

        juce::AudioBuffer<float> out (2, 3000);
        out.clear();
        int start = 0;
        for (int n : chunks)
        {
            voice.renderNextBlock (out, start, n);
            start += n;
        }
        return out;
    };

    const auto whole = render ({ 3000 });
    const auto chunked = render ({ 512, 512, 512, 512, 512, 440 });

    for (int ch = 0; ch < 2; ++ch)
        for (int i = 0; i < 3000; ++i)
            ASSERT_EQ (whole.getSample (ch, i), chunked.getSample (ch, i)) << ch << " " << i;

    EXPECT_GT (whole.getMagnitude (0, 0, 3000), 0.05f);
}

TEST (Voice, CardsDifferBetweenVoicesAndRepeatForTheSameSeed)
{
    VoiceParams params;
    GlimmraVoice a (0, 42, &params), b (1, 42, &params), again (0, 42, &params), otherSeed (0, 43, &params);

    EXPECT_EQ (a.getCard(), again.getCard());
    EXPECT_NE (a.getCard(), b.getCard());
    EXPECT_NE (a.getCard(), otherSeed.getCard());

    for (float tolerance : a.getCard())
    {
        EXPECT_GE (tolerance, -1.0f);
        EXPECT_LT (tolerance, 1.0f);
    }
}

TEST (Voice, KeyTrackingAndVelocityMoveTheCutoff)
{
    // A sine above the cutoff is attenuated by the filter. When the cutoff moves with the note,
    // a note an octave up (its sine and its cutoff both doubled) comes out at the same level.
    struct Side { std::vector<std::pair<const char*, float>> settings; int note; float velocity; };
    struct Case { const char* name; Side a, b; float expectedDb, toleranceDb; };

    const std::vector<Case> cases = {
        { "full key tracking keeps an octave's level",
          { { { "fkey", 1 } }, 72, 1.0f }, { { { "fkey", 1 } }, 60, 1.0f }, 0.0f, 1.0f },
        { "no key tracking: the octave up is filtered harder",
          { { { "fkey", 0 } }, 72, 1.0f }, { { { "fkey", 0 } }, 60, 1.0f }, -20.0f, 6.0f },
        { "a quarter of velocity tracking opens one octave at full velocity",
          { { { "fvel", 0.25f } }, 60, 1.0f }, { { { "cutoff", 260 } }, 60, 1.0f }, 0.0f, 1.0f },
    };

    const auto steadyLevelDb = [] (const Side& side)
    {
        ProcessorHarness h;
        setPureSine (h);
        h.set ("cutoff", 130.0f);
        h.set ("out", -12.0f);

        for (const auto& [id, value] : side.settings)
            h.set (id, value);

        const auto out = h.render (38400, { noteOn (0, side.note, side.velocity) });
        return rmsDb (out, 0, 19200, 19200);
    };

    for (const auto& c : cases)
        EXPECT_NEAR (steadyLevelDb (c.a) - steadyLevelDb (c.b), c.expectedDb, c.toleranceDb) << c.name;
}

TEST (Voice, HardSyncChangesTheTimbreNotThePeriodAndStepsSoftly)
{
    // Only oscillator 2 is heard, a sine a little over an octave above oscillator 1. Synced, it
    // restarts with every cycle of oscillator 1, so the sound repeats at oscillator 1's pitch.
    const auto render = [] (bool sync)
    {
        ProcessorHarness h;
        setPureSine (h);
        for (auto [id, value] : { std::pair ("o2on", 1.0f), std::pair ("o2shape", 0.0f), std::pair ("o2oct", 3.0f),
                                  std::pair ("o2fine", 30.0f), std::pair ("oscmix", 1.0f), std::pair ("osync", sync ? 1.0f : 0.0f),
                                  std::pair ("out", -6.0f) })
            h.set (id, value);
        return h.render (48000, { noteOn (0, 57) });
    };

    const auto levelAt220Db = [] (const juce::AudioBuffer<float>& out)
    {
        const auto spectrum = magnitudeSpectrum (out.getReadPointer (0, 24000), 14);
        const float peak = *std::max_element (spectrum.begin(), spectrum.end());
        const float at220 = *std::max_element (spectrum.begin() + 72, spectrum.begin() + 79); // 220 Hz is bin 75.1
        return 20.0f * std::log10 (at220 / peak);
    };

    const auto synced = render (true);
    const auto free = render (false);

    EXPECT_GT (levelAt220Db (synced), -40.0f);
    EXPECT_LT (levelAt220Db (free), -60.0f);

    // Each restart is spread over 8 samples: no jump of the size of the sine's swing.
    EXPECT_LT (largestStep (synced.getReadPointer (0, 4800), 43200), 0.3f);
}

TEST (Voice, OscillatorsFromCursorsOrFromRowsGiveTheSameSamples)
{
    // Two identical voices, one allowed to draw its oscillators from their cursors inside the
    // filter's loop and one that always makes their rows first, play the same notes while the
    // patch moves in and out of what the cursors cover.
    struct Rig
    {
        explicit Rig (bool cursors)
        {
            synth.addSound (new GlimmraSound());
            auto* voice = new GlimmraVoice (0, 42, &params);
            voice->seedRandomness (7);
            voice->setCursorsAllowed (cursors);
            synth.addVoice (voice);
            synth.prepareVoices (48000.0, 256);
        }

        VoiceParams params;
        GlimmraSynthesiser synth { &params };
    };

    struct Case { const char* name; std::function<void (VoiceParams&)> patch; };
    const std::vector<Case> cases = {
        { "default", [] (VoiceParams&) {} },
        { "sines, ring", [] (VoiceParams& p) { p.osc1Shape = 0.0f; p.osc2Shape = 0.15f; p.ringMod = 0.6f; p.subLevel = 0.0f; } },
        { "pulses", [] (VoiceParams& p) { p.osc1Shape = 0.9f; p.osc2Shape = 0.75f; p.pulseWidth = 0.4f; } },
        { "square, LP 12", [] (VoiceParams& p) { p.osc1Shape = 0.875f; p.filterMode = 1; p.resonance = 0.9f; p.filterDrive = 6.0f; } },
        { "band-pass, 1976", [] (VoiceParams& p) { p.filterMode = 2; p.bridge = 0.1f; p.age = 0.8f; } },
        { "high-pass, 2026", [] (VoiceParams& p) { p.filterMode = 3; p.bridge = 0.95f; p.lfoToCutoff = 0.5f; } },
    };

    for (const auto& c : cases)
    {
        Rig fromCursors (true), fromRows (false);

        for (auto* rig : { &fromCursors, &fromRows })
            c.patch (rig->params);

        juce::AudioBuffer<float> a (2, 256), b (2, 256);
        juce::MidiBuffer none;

        for (int block = 0; block < 120; ++block)
        {
            for (auto* rig : { &fromCursors, &fromRows })
            {
                auto& p = rig->params;

                if (block == 0)
                    rig->synth.noteOn (1, 57, 0.8f);
                if (block == 30)
                    p.crossMod = 0.4f; // out of what the cursors cover ...
                if (block == 40)
                    p.crossMod = 0.0f; // ... and back
                if (block == 50)
                    p.oscSync = true;  // a sync fade runs on into the next block from cursors
                if (block == 51)
                    p.oscSync = false;
                if (block == 70)
                    rig->synth.noteOn (1, 64, 0.5f); // takes the voice over
                if (block == 95)
                    rig->synth.noteOff (1, 64, 0.0f, true);
            }

            a.clear();
            b.clear();
            fromCursors.synth.renderNextBlock (a, none, 0, 256);
            fromRows.synth.renderNextBlock (b, none, 0, 256);

            for (int ch = 0; ch < 2; ++ch)
                for (int i = 0; i < 256; ++i)
                    ASSERT_EQ (a.getSample (ch, i), b.getSample (ch, i)) << c.name << ", block " << block << ", sample " << i;
        }

        EXPECT_GT (a.getMagnitude (0, 256), 0.0f) << c.name; // still sounding in its release
    }
}

TEST (Voice, HighQualityOscillatorsCleanAHighSawThroughTheWholeVoice)
{
    // A saw near 2.5 kHz through the open filter at its default drive, measured at the output. At
    // full level the filter's saturation adds harmonics of its own, which the high-quality mode
    // makes at twice the rate so that they do not fold back; at a tenth of the level (through the
    // mix, oscillator 2 off) the saturation stays gentle and the oscillator sets the floor.
    struct Case { float oscMix, standardAtMost, highQualityAtLeast; };
    constexpr int order = 16;
    const int note = 99;

    for (const auto& c : { Case { 0.0f, 40.0f, 56.0f }, Case { 0.9f, 50.0f, 65.0f } })
    {
        double ratio[2] {};

        for (bool highQuality : { false, true })
        {
            ProcessorHarness h;
            h.processor().seedRandomness (11);
            setPureSine (h);
            h.set ("o1shape", 2.0f / 3.0f);
            h.set ("oscmix", c.oscMix);
            h.set ("oschq", highQuality ? 1.0f : 0.0f);
            const auto out = h.render (12000 + (1 << order), { noteOn (0, note) });
            ratio[highQuality ? 1 : 0] = harmonicToAliasDb (out.getReadPointer (0, 12000), order, 48000.0, noteHz (note));
        }

        EXPECT_LT (ratio[0], c.standardAtMost) << "mix " << c.oscMix;
        EXPECT_GT (ratio[1], c.highQualityAtLeast) << "mix " << c.oscMix;
    }
}

TEST (Voice, SwitchingTheHighQualityModeOnDuringANoteMakesNoStep)
{
    // The filter's clean input stage takes over from the last input as if it had held steady: a
    // held sine at full level goes on without a dip when the mode is switched on, wherever in
    // its cycle the switch falls.
    for (int offset = 0; offset < 220; offset += 37)
    {
        ProcessorHarness h;
        h.processor().seedRandomness (3);
        setPureSine (h);
        h.set ("oscmix", 0.0f);
        const auto before = h.render (24000 + offset, { noteOn (0, 57) });
        h.set ("oschq", 1.0f);
        const auto after = h.render (2400);

        const float steadyStep = largestStep (before.getReadPointer (0, 19200), 4800);
        EXPECT_LT (largestStep (after.getReadPointer (0), 2400), 1.5f * steadyStep) << "offset " << offset;
    }
}
