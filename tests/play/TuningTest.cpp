// Bloom, settle, breath and the OVERTONE arpeggio, heard through the processor: the pitches of
// the sounding partials measured in rendered audio.

#include "support/Analysis.h"
#include "support/ProcessorHarness.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace glimmra::test;

namespace
{
double noteHz (int note) { return 440.0 * std::pow (2.0, (note - 69) / 12.0); }

/** One sine per voice, the filter open, no colour; age 0 leaves each voice a drift of at most
    half a cent, which the tolerances below allow for. */
void setPureSine (ProcessorHarness& h)
{
    for (auto [id, value] : { std::pair ("o1shape", 0.0f), std::pair ("o2on", 0.0f), std::pair ("sub", 0.0f),
                              std::pair ("cutoff", 19000.0f), std::pair ("fenv", 0.0f), std::pair ("reso", 0.0f),
                              std::pair ("age", 0.0f), std::pair ("bridge", 0.5f), std::pair ("asus", 1.0f),
                              std::pair ("ar", 0.05f) })
        h.set (id, value);
}

double centsFromEqualTemperament (const juce::AudioBuffer<float>& out, int start, int length, int note)
{
    const double hz = peakFrequencyNear (out.getReadPointer (0, start), length, 48000.0, noteHz (note), 6.0);
    return centsBetween (hz, noteHz (note));
}

constexpr double kDriftAllowance = 0.5; // cents each voice may wander at age 0
} // namespace

TEST (Tuning, ABloomedTriadSettlesIntoJustRatios)
{
    ProcessorHarness h;
    setPureSine (h);
    h.set ("bloom", 1.0f);
    h.set ("settle", 0.05f);
    const auto out = h.render (3 * 48000, { noteOn (0, 60, 0.5f), noteOn (0, 64, 0.5f), noteOn (0, 67, 0.5f) });

    const int start = 48000, length = 2 * 48000;
    const double root = centsFromEqualTemperament (out, start, length, 60);
    const double third = centsFromEqualTemperament (out, start, length, 64);
    const double fifth = centsFromEqualTemperament (out, start, length, 67);

    // 5/4 lies 13.69 cents below the tempered third, 3/2 1.96 cents above the tempered fifth.
    EXPECT_NEAR (third - root, -13.686, 0.5 + 2 * kDriftAllowance);
    EXPECT_NEAR (fifth - root, 1.955, 0.5 + 2 * kDriftAllowance);
    EXPECT_NEAR (root, 0.0, kDriftAllowance + 0.05);
    RecordProperty ("thirdMinusRootCents", std::to_string (third - root));
    RecordProperty ("fifthMinusRootCents", std::to_string (fifth - root));
}

TEST (Tuning, NotesStartTemperedAndSettleWithTheSettleTime)
{
    // With a one-second settle the third has come 63 % of the way after one second.
    ProcessorHarness h;
    setPureSine (h);
    h.set ("bloom", 1.0f);
    h.set ("settle", 1.0f);
    const auto out = h.render (6 * 48000, { noteOn (0, 60, 0.5f), noteOn (0, 64, 0.5f) });

    const int window = 4800;
    const double atStart = centsFromEqualTemperament (out, window / 2, window, 64);
    const double afterOne = centsFromEqualTemperament (out, 48000 - window / 2, window, 64);
    const double settled = centsFromEqualTemperament (out, 5 * 48000, 48000, 64);

    EXPECT_NEAR (atStart, -13.686 * (1.0 - std::exp (-0.1)), 0.6 + kDriftAllowance);
    RecordProperty ("startCents", std::to_string (atStart));
    RecordProperty ("afterOneSettleCents", std::to_string (afterOne));
    EXPECT_NEAR (afterOne, -13.686 * (1.0 - std::exp (-1.0)), 0.6 + kDriftAllowance);
    EXPECT_NEAR (settled, -13.686, 0.1 + 2 * kDriftAllowance);
}

TEST (Tuning, TheOvertoneArpeggioPlaysTheSeventhPartialInTune)
{
    ProcessorHarness h;
    setPureSine (h);
    h.set ("arpon", 1.0f);
    h.set ("arpmode", 4.0f);  // OVERTONE
    h.set ("arpoct", 1.0f);   // eight partials
    h.set ("arpdiv", 5.0f);   // quarter notes: half a second at 120 bpm
    h.set ("arpgate", 1.0f);
    h.set ("arpsaga", 0.0f);

    // The seventh step (3.0 to 3.5 s) sounds partial 7 of C2: MIDI 70, 31.17 cents low.
    const auto out = h.render (3 * 48000 + 24000, { noteOn (0, 36) });
    const double cents = centsBetween (frequencyByZeroCrossings (out.getReadPointer (0, 3 * 48000 + 4800), 14400, 48000.0),
                                       noteHz (70));
    EXPECT_NEAR (cents, -31.17, kDriftAllowance + 0.05);
    RecordProperty ("seventhPartialCents", std::to_string (cents));
}

TEST (Tuning, BreathWandersWithinFourCents)
{
    ProcessorHarness h;
    setPureSine (h);
    h.set ("breath", 1.0f);
    const auto out = h.render (16 * 48000, { noteOn (0, 69) });

    double lowest = 0.0, highest = 0.0;
    for (int second = 1; second < 16; ++second)
    {
        const double c = centsBetween (frequencyByZeroCrossings (out.getReadPointer (0, second * 48000), 24000, 48000.0), 440.0);
        lowest = std::min (lowest, c);
        highest = std::max (highest, c);
    }

    EXPECT_GT (highest - lowest, 0.3); // it does move
    EXPECT_LT (highest, 4.0 + kDriftAllowance);
    EXPECT_GT (lowest, -4.0 - kDriftAllowance);
}
