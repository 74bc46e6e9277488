// The morphing oscillator and the unison stack on their own.

#include "support/Analysis.h"
#include "voice/MorphOsc.h"
#include "voice/SuperOsc.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>

using namespace glimmra;
using namespace glimmra::test;

namespace
{
constexpr double kRate = 48000.0;
constexpr int kOrder = 14; // 16384-sample spectra
// Exactly 100 cycles fit in the 16384 samples, so harmonic h sits on bin 100 h without spilling
// into its neighbours.
constexpr int kBin = 100;  // fundamental exactly on bin 100: 292.97 Hz

// Uses a new oscillator for each call, so no phase or fade carries over between cases. The
// increment is in cycles per sample: 292.97 Hz at 48 kHz is about 0.0061.
std::vector<float> run (float shape, float pulseWidth, double hz, int numSamples)
{
    MorphOsc osc;
    osc.prepare (kRate);
    osc.increment = hz / kRate;

    std::vector<float> out ((size_t) numSamples);

    for (auto& s : out)
        s = osc.process (shape, 0.0f, pulseWidth, nullptr);

    return out;
}

float harmonicDb (const std::vector<float>& spectrum, int harmonic)
{
    // The floor keeps the logarithm finite when a harmonic is missing altogether. The fundamental
    // has no such floor and must be present. A harmonic at half its level gives -6.02 dB.
    return 20.0f * std::log10 (std::max (spectrum[(size_t) (kBin * harmonic)], 1.0e-12f) / spectrum[(size_t) kBin]);
}
} // namespace

TEST (MorphOsc, ShapesHaveTheirHarmonicSeries)
{
    struct Case
    {
        const char* name;
        float shape;
        float h2Db, h3Db; // relative to the fundamental; below -80 means "absent"
        float toleranceDb;
    };

    // The levels come from the ideal series: a saw's harmonics fall as 1/n (1/2 is -6.02 dB, 1/3
    // is -9.54 dB), a square keeps only the odd ones, and a triangle's odd ones fall as 1/n² (1/9
    // is -19.08 dB). The -120 entries only mark a harmonic as absent, and their tolerance is not
    // used.
    const Case cases[] = {
        { "sine", 0.0f, -120.0f, -120.0f, 0.0f },
        { "triangle", 1.0f / 3.0f, -120.0f, -19.08f, 0.3f },
        { "saw", 2.0f / 3.0f, -6.02f, -9.54f, 0.3f },
        { "square", 0.875f, -120.0f, -9.54f, 0.3f },
    };

    const double hz = kBin * kRate / (1 << kOrder);

    for (const auto& c : cases)
    {
        // Three spectrum lengths are rendered and only the last is analysed, which keeps the start
        // of the wave out of the result.
        const auto signal = run (c.shape, 0.0f, hz, 3 << kOrder);
        const auto spectrum = magnitudeSpectrum (signal.data() + (2 << kOrder), kOrder);

        for (auto [harmonic, expected] : { std::pair (2, c.h2Db), std::pair (3, c.h3Db) })
        {
            if (expected < -80.0f)
                EXPECT_LT (harmonicDb (spectrum, harmonic), -80.0f) << c.name << " harmonic " << harmonic;
            else
                EXPECT_NEAR (harmonicDb (spectrum, harmonic), expected, c.toleranceDb) << c.name << " harmonic " << harmonic;
        }
    }
}

TEST (MorphOsc, HighQualityModeLeavesFarLessAliasing)
{
    // Harmonic-to-alias power at 48 kHz, pitches slightly off divisors of the rate (where aliases
    // would land on harmonics and hide). The standard correction leaves about 34 dB on a 2.5 kHz
    // saw; the high-quality one must leave at least 54 dB there and 45 dB at 5 kHz.
    struct Case { const char* name; float shape; double hz; double standardAtMostDb, highQualityAtLeastDb; };
    const Case cases[] = { { "saw", 2.0f / 3.0f, 1000.7, 40.0, 54.0 }, { "saw", 2.0f / 3.0f, 2500.7, 36.0, 54.0 },
                           { "saw", 2.0f / 3.0f, 5000.7, 31.0, 45.0 }, { "square", 0.875f, 2500.7, 40.0, 54.0 },
                           { "triangle", 1.0f / 3.0f, 5000.7, 45.0, 60.0 } };
    constexpr int order = 16;

    for (const auto& c : cases)
    {
        for (bool highQuality : { false, true })
        {
            auto morph = MorphOsc::Morph::from (c.shape, 0.0f);
            // Quality is a flag on the morph, set after from() has worked out the shape; the
            // oscillator itself is the same in both modes.
            morph.highQuality = highQuality;
            MorphOsc osc;
            osc.prepare (kRate);
            osc.increment = c.hz / kRate;
            std::vector<float> out ((size_t) (24000 + (1 << order)));

            for (auto& s : out)
                s = osc.process (morph, 0.0f, nullptr);

            // The first 24000 samples, half a second, are left out of the measurement.
            const double ratio = harmonicToAliasDb (out.data() + 24000, order, kRate, c.hz);

            // The standard mode has an upper bound so that the test also proves the two modes
            // differ: in each case the limits lie at least 14 dB apart. An improved standard mode
            // would fail here and need new limits.
            if (highQuality)
                EXPECT_GE (ratio, c.highQualityAtLeastDb) << c.name << " at " << c.hz;
            else
                EXPECT_LE (ratio, c.standardAtMostDb) << c.name << " at " << c.hz;
        }
    }
}

TEST (MorphOsc, PulseDutyFollowsShapeAndPulseWidthWithinItsLimits)
{
    struct Case { float shape, pulseWidth; double duty; };

    // The expected duties fall in a straight line from 0.5 at shape 0.875 to 0.08 at shape 1, with
    // 0.42 times the pulse width added. Shape 0.875 with width -0.5 gives 0.5 - 0.21 = 0.29. Shape
    // 1 with width -1 would give -0.34 and is held at 0.04.
    const Case cases[] = {
        { 0.875f, 0.0f, 0.5 },   // square
        { 1.0f, 0.0f, 0.08 },    // narrowest by shape
        { 0.9375f, 0.0f, 0.29 }, // half way
        { 0.875f, 1.0f, 0.92 },  // widened by pulse width
        { 0.875f, -0.5f, 0.29 },
        { 1.0f, -1.0f, 0.04 },   // clamped
        { 1.0f, 1.0f, 0.5 },
    };

    for (const auto& c : cases)
    {
        // At 187.5 Hz a cycle is 256 samples, so one sample more or less per cycle shifts the duty
        // by 0.0039, just inside the tolerance of 0.004.
        const auto signal = run (c.shape, c.pulseWidth, 187.5, 48000);
        // The pulse is centred on its mean, so the duty is the share above its middle level.
        const auto [low, high] = std::minmax_element (signal.begin(), signal.end());
        const float middle = 0.5f * (*low + *high);
        const auto above = std::count_if (signal.begin(), signal.end(), [middle] (float x) { return x > middle; });
        EXPECT_NEAR ((double) above / (double) signal.size(), c.duty, 0.004)
            << "shape " << c.shape << " pulse width " << c.pulseWidth;
    }
}

TEST (MorphOsc, HardSyncRestartRepeatsThePreviousSampleAndFadesTheJump)
{
    MorphOsc osc;
    osc.prepare (kRate);
    osc.increment = 440.0 / kRate;

    float previous = 0.0f;
    for (int i = 0; i < 40; ++i)
        previous = osc.process (2.0f / 3.0f, 0.0f, 0.0f, nullptr); // mid-ramp of a saw

    // The test does the syncing itself: resetting the phase restarts the wave, and syncPending
    // tells the next process() call to hide the jump.
    osc.phase = 0.0;
    osc.syncPending = true;

    const float first = osc.process (2.0f / 3.0f, 0.0f, 0.0f, nullptr);
    EXPECT_NEAR (first, previous, 1.0e-6f);

    // Over the next samples the output walks to the restarted wave without a jump.
    float last = first;
    // Twelve steps outlast the eight-sample fade, so the point where the fade hands over to the
    // plain wave is checked too.
    for (int i = 0; i < 12; ++i)
    {
        const float s = osc.process (2.0f / 3.0f, 0.0f, 0.0f, nullptr);
        EXPECT_LT (std::abs (s - last), 0.35f) << i;
        last = s;
    }
}

TEST (MorphOsc, WrapFlagMarksEachNewCycle)
{
    MorphOsc osc;
    osc.prepare (kRate);
    osc.increment = 1000.0 / kRate;

    int wraps = 0;
    for (int i = 0; i < 48000; ++i)
    {
        // Cleared for every sample, so a flag left from an earlier wrap cannot be counted twice.
        bool wrapped = false;
        osc.process (0.5f, 0.0f, 0.0f, &wrapped);
        wraps += wrapped ? 1 : 0;
    }

    // 48000 samples at 1000 Hz hold 1000 cycles; rounding in the phase may push the last wrap just
    // past the end.
    EXPECT_NEAR (wraps, 1000, 1);
}

TEST (SuperOsc, SpreadSetsLevelsPansAndDetune)
{
    struct Case
    {
        int copies;
        float detuneCents, width;
        std::vector<float> levels, gainL, gainR;
    };

    // The outer copies weigh 1 and a middle copy 1 minus half the width, then all are scaled to
    // sum to 1: seven copies at width 0.5 weigh 6.75 together, so the middle gets 0.75 / 6.75.
    // Copies below the middle keep full gain on the left and 1 minus the width on the right, and
    // those above mirror this. The last row asks for nine copies and expects seven.
    const Case cases[] = {
        { 1, 20.0f, 1.0f, { 1.0f }, { 1.0f }, { 1.0f } },
        { 2, 10.0f, 0.0f, { 0.5f, 0.5f }, { 1.0f, 1.0f }, { 1.0f, 1.0f } },
        { 2, 10.0f, 0.6f, { 0.5f, 0.5f }, { 1.0f, 0.4f }, { 0.4f, 1.0f } },
        { 3, 10.0f, 1.0f, { 0.4f, 0.2f, 0.4f }, { 1.0f, 1.0f, 0.0f }, { 0.0f, 1.0f, 1.0f } },
        { 3, 10.0f, 0.0f, { 1.0f / 3, 1.0f / 3, 1.0f / 3 }, { 1.0f, 1.0f, 1.0f }, { 1.0f, 1.0f, 1.0f } },
        { 7, 30.0f, 0.5f, { 1 / 6.75f, 1 / 6.75f, 1 / 6.75f, 0.75f / 6.75f, 1 / 6.75f, 1 / 6.75f, 1 / 6.75f },
          { 1, 1, 1, 1, 0.5f, 0.5f, 0.5f }, { 0.5f, 0.5f, 0.5f, 1, 1, 1, 1 } },
        { 9, 30.0f, 0.5f, { 1 / 6.75f, 1 / 6.75f, 1 / 6.75f, 0.75f / 6.75f, 1 / 6.75f, 1 / 6.75f, 1 / 6.75f },
          { 1, 1, 1, 1, 0.5f, 0.5f, 0.5f }, { 0.5f, 0.5f, 0.5f, 1, 1, 1, 1 } },
    };

    for (const auto& c : cases)
    {
        SuperOsc stack;
        stack.setSpread (c.copies, c.detuneCents, c.width);
        ASSERT_EQ (stack.numActive, (int) c.levels.size()) << c.copies;

        float sum = 0.0f;
        for (size_t k = 0; k < c.levels.size(); ++k)
        {
            EXPECT_NEAR (stack.level[k], c.levels[k], 1e-5f) << c.copies << " copies, copy " << k;
            EXPECT_NEAR (stack.gainL[k], c.gainL[k], 1e-6f) << c.copies << " copies, copy " << k;
            EXPECT_NEAR (stack.gainR[k], c.gainR[k], 1e-6f) << c.copies << " copies, copy " << k;
            sum += stack.level[k];
        }

        EXPECT_NEAR (sum, 1.0f, 1e-5f);

        // A single copy has no outermost pair, so its detune is not checked.
        if (c.levels.size() > 1)
        {
            // The outermost copies sit the full detune either side of the centre.
            EXPECT_NEAR (centsBetween (stack.detuneRatio[0], 1.0), -c.detuneCents, 1e-3);
            EXPECT_NEAR (centsBetween (stack.detuneRatio[c.levels.size() - 1], 1.0), c.detuneCents, 1e-3);
        }
    }
}

TEST (MorphOsc, BlocksGiveTheSameSamplesAsSampleBySample)
{
    // Every waveform region, the tracked and untracked pulse, both qualities, mono and stereo
    // sums, blocks of uneven length, and a hard-sync restart whose fade runs across a block
    // boundary.
    struct Case { float shape; float pulseWidth; bool trackTriangle; };
    const Case cases[] = { { 0.0f, 0.0f, true }, { 0.2f, 0.0f, true }, { 0.5f, 0.0f, true }, { 0.65f, 0.0f, true },
                           { 0.75f, 0.3f, true }, { 0.9f, -0.2f, true }, { 1.0f, 0.0f, false } };
    const int blocks[] = { 1, 37, 256, 5, 300, 64 };

    for (const auto& c : cases)
    {
        // The two bits of variant select stereo and high quality, so each case runs in all four
        // combinations.
        for (int variant = 0; variant < 4; ++variant)
        {
            const bool stereo = (variant & 1) != 0;
            auto morph = MorphOsc::Morph::from (c.shape, c.pulseWidth);
            morph.trackTriangle = c.trackTriangle;
            morph.highQuality = (variant & 2) != 0;

            MorphOsc bySample, byBlock;
            bySample.prepare (kRate);
            byBlock.prepare (kRate);
            bySample.phase = byBlock.phase = 0.3;

            std::vector<float> expected, left, right;

            for (size_t b = 0; b < std::size (blocks); ++b)
            {
                const int n = blocks[b];
                // The pitch changes at the fourth block, the one with the restart, so processBlock
                // must pick up a new increment between calls.
                const double hz = b < 3 ? 1234.5 : 2345.6;
                bySample.increment = byBlock.increment = hz / kRate;
                std::array<unsigned char, 300> restart {};

                // The restart falls on the third of five samples, so three samples of the fade
                // belong to this block and five to the next.
                if (b == 3)
                    restart[2] = 1; // the eight-sample fade continues into the next block

                for (int i = 0; i < n; ++i)
                {
                    // The restart is applied before its sample is computed, which is the position
                    // a mark in the restart array must have for the block version to match.
                    if (restart[(size_t) i] != 0)
                    {
                        bySample.phase = 0.0;
                        bySample.syncPending = true;
                    }

                    expected.push_back (bySample.process (morph, 0.0f, nullptr));
                }

                // The sums start at values other than zero because processBlock adds to them;
                // overwriting would fail. An oscillator sample of 0.8 must leave 0.65 on the left
                // and -1.1 on the right.
                std::vector<float> l ((size_t) n, 0.25f), r ((size_t) n, -0.5f);
                // A null right buffer asks for the mono sum.
                float* const rightSum = stereo ? r.data() : nullptr;
                byBlock.processBlock (morph, n, l.data(), rightSum, 0.5f, -0.75f, nullptr, nullptr,
                                      b == 3 ? restart.data() : nullptr, nullptr);
                left.insert (left.end(), l.begin(), l.end());
                right.insert (right.end(), r.begin(), r.end());
            }

            for (size_t i = 0; i < expected.size(); ++i)
            {
                // Compared for exact equality, so a block loop that rounds differently from
                // process(), for instance by regrouping its arithmetic, can fail here.
                ASSERT_EQ (left[i], 0.25f + expected[i] * 0.5f) << "shape " << c.shape << ", sample " << i;

                if (stereo)
                {
                    ASSERT_EQ (right[i], -0.5f + expected[i] * -0.75f) << "shape " << c.shape << ", sample " << i;
                }
            }
        }
    }
}
