// The sound does not depend on the host's block size: modulation runs on a fixed control grid.

#include "support/Analysis.h"
#include "support/ProcessorHarness.h"

#include <gtest/gtest.h>

#include <cmath>
#include <array>
#include <functional>

using namespace glimmra::test;

namespace
{
// One sound to compare across block sizes: setUp runs on a fresh harness, then events play at
// absolute sample positions. With transportRunning the host plays from ppq 0 at 124 bpm, for
// patches that may follow the host's position.
struct Patch
{
    const char* name;
    std::function<void (ProcessorHarness&)> setUp;
    std::vector<TimedMidi> events;
    bool transportRunning = false;
};

/** One oscillator, a clean open filter and no colour: what is left is the modulation under test. */
void plainSine (ProcessorHarness& h)
{
    // Each value is spelled as a float because the braced list must hold pairs of a single type.
    for (auto [id, value] : { std::pair ("o1shape", 0.0f), std::pair ("o2on", 0.0f), std::pair ("sub", 0.0f),
                              std::pair ("cutoff", 19000.0f), std::pair ("fenv", 0.0f), std::pair ("reso", 0.0f),
                              std::pair ("bridge", 0.5f), std::pair ("asus", 1.0f) })
        h.set (id, value);
}

void setAll (ProcessorHarness& h, std::initializer_list<std::pair<const char*, float>> values)
{
    for (auto [id, value] : values)
        h.set (id, value);
}

/** A pluck: one saw, no sub, the filter envelope opening at once and closing over 80 ms. */
void pluck (ProcessorHarness& h)
{
    // The attack is 1 ms here; the zero-attack test calls this first and then sets "fa" to 0.
    setAll (h, { { "o2on", 0 }, { "o1shape", 0.6667f }, { "sub", 0 }, { "noise", 0 }, { "fenv", 1 }, { "fa", 0.001f },
                 { "fd", 0.08f }, { "fsus", 0 }, { "cutoff", 200 }, { "reso", 0.2f } });
}

// None of the positions after 0 is a multiple of 32, so these events fall inside blocks of 32,
// 256, 2048 and 4096 samples. A note moved to a block edge would therefore start at different
// samples at different sizes. Notes 64 and 69 are never released and sound to the end.
const std::vector<TimedMidi> chord { noteOn (0, 57), noteOn (700, 61, 0.6f), noteOn (1500, 64, 0.9f),
                                     noteOff (30000, 61), noteOn (30011, 69, 0.5f), noteOff (50000, 57) };

// Each patch exercises something that could go wrong if it were updated once per host block, such
// as an LFO, an envelope, a glide or arpeggio steps. In the glide patch the new note comes before
// the old one's release at sample 9000, and that order is kept, so the two notes overlap. The
// names only label failures.
std::vector<Patch> patches()
{
    return {
        { "vibrato", [] (auto& h) { plainSine (h); setAll (h, { { "lfopitch", 0.15f }, { "lforate", 6 } }); },
          { noteOn (0, 69) } },
        { "pluck", pluck, { noteOn (0, 57), noteOff (20000, 57), noteOn (20003, 60) } },
        { "glide", [] (auto& h) { setAll (h, { { "glide", 0.3f }, { "voicemode", 1 } }); },
          { noteOn (0, 48), noteOn (9000, 60), noteOff (9000, 48), noteOn (25017, 43), noteOff (25017, 60) } },
        { "arpeggio", [] (auto& h) { setAll (h, { { "arpon", 1 }, { "arpsaga", 0.8f }, { "arpswing", 0.3f }, { "arpmode", 4 } }); },
          { noteOn (100, 48), noteOn (100, 55), noteOn (130, 60) }, true },
        { "bloom", [] (auto& h) { setAll (h, { { "bloom", 1 }, { "settle", 0.3f }, { "breath", 0.5f } }); }, chord },
        { "LFO to cutoff", [] (auto& h) { setAll (h, { { "lfocut", 0.5f }, { "lforate", 9 }, { "reso", 0.6f }, { "cutoff", 900 } }); }, chord },
        { "sync and cross modulation", [] (auto& h) { setAll (h, { { "osync", 1 }, { "crossmod", 0.4f }, { "uvoices", 3 }, { "width", 0.5f },
                                                          { "noise", 0.1f }, { "o2oct", 3 } }); }, chord },
        { "every effect", [] (auto& h) { setAll (h, { { "mojo", 0.7f }, { "chorus", 3 }, { "echomix", 0.4f }, { "rvbmix", 0.4f }, { "bridge", 0.2f } }); },
          chord },
        { "Mimir's Root", [] (auto& h) { h.processor().loadPreset (0); }, chord },
        { "Yggdrasil Bloom", [] (auto& h) { h.processor().loadPreset (121); }, chord },
        { "The Skald's First Verse", [] (auto& h) { h.processor().loadPreset (249); }, chord, true },
        { "Runes of Marrowick", [] (auto& h) { h.processor().loadPreset (296); }, chord },
    };
}

juce::AudioBuffer<float> renderAt (const Patch& patch, int maxBlock, const std::vector<int>& blockSizes)
{
    ProcessorHarness h (48000.0, maxBlock);
    // The seed is set before the patch and the render, so random choices start from the same point
    // in each run and a difference can be put down to the block size.
    h.processor().seedRandomness (1234);
    patch.setUp (h);

    if (patch.transportRunning)
    {
        h.playHead().bpm = 124.0;
        h.playHead().ppq = 0.0;
        h.playHead().playing = true;
    }

    // 60000 samples are 1.25 s, which leaves 10000 samples after the chord's last event.
    return h.render (60000, patch.events, blockSizes);
}

float largestDifference (const juce::AudioBuffer<float>& a, const juce::AudioBuffer<float>& b)
{
    float largest = 0.0f;

    for (int ch = 0; ch < a.getNumChannels(); ++ch)
        for (int i = 0; i < a.getNumSamples(); ++i)
            largest = std::max (largest, std::abs (a.getSample (ch, i) - b.getSample (ch, i)));

    return largest;
}
} // namespace

TEST (ControlRate, EveryBlockSizeRendersTheSameSamples)
{
    // maxBlock is the size the processor is prepared for, and no entry in sizes exceeds it. One
    // round of the varied sizes is 5516 samples, 12 more than a multiple of 32, so from one round
    // to the next the block edges shift against those of the 32-sample run.
    struct Blocks { const char* name; int maxBlock; std::vector<int> sizes; };
    const std::vector<Blocks> blockings = {
        { "1", 1, { 1 } }, { "32", 32, { 32 } }, { "2048", 2048, { 2048 } }, { "4096", 4096, { 4096 } },
        { "varied", 4096, { 333, 17, 4096, 1, 64, 1000, 5 } },
    };

    for (const auto& patch : patches())
    {
        const auto reference = renderAt (patch, 256, { 256 });
        // Two silent renders would also be equal, so the reference must be audible before the
        // comparison means anything.
        ASSERT_GT (reference.getMagnitude (0, 0, reference.getNumSamples()), 0.01f) << patch.name;

        for (const auto& blocks : blockings)
        {
            const auto other = renderAt (patch, blocks.maxBlock, blocks.sizes);
            const float difference = largestDifference (reference, other);
            // The bound is exactly zero: even a rounding difference that depends on where a block
            // ends counts as a failure.
            EXPECT_EQ (difference, 0.0f) << patch.name << " at blocks of " << blocks.name;
        }
    }
}

namespace
{
/** Pitch in cents against 440 Hz, one value per cycle, at the middle of each cycle (from
    interpolated rising zero crossings), paired with its time in seconds. */
std::vector<std::pair<double, double>> pitchTrack (const float* x, int n, double rate)
{
    std::vector<double> crossings;

    // The crossing is placed by a straight line between the two samples: -0.25 followed by 0.75
    // crosses a quarter of the way along. Asking for below zero and then zero or above keeps the
    // divisor from being zero and counts a sample of exactly 0 once.
    for (int i = 1; i < n; ++i)
        if (x[i - 1] < 0.0f && x[i] >= 0.0f)
            crossings.push_back ((i - 1) + (double) x[i - 1] / ((double) x[i - 1] - (double) x[i]));

    std::vector<std::pair<double, double>> track;

    for (size_t k = 1; k < crossings.size(); ++k)
    {
        // This holds only for a wave with one rising crossing per cycle, hence the plain sine. A
        // gap of 109.09 samples at 48 kHz gives 440 Hz, or 0 cents. Fewer than two crossings give
        // an empty track.
        const double hz = rate / (crossings[k] - crossings[k - 1]);
        track.emplace_back (0.5 * (crossings[k] + crossings[k - 1]) / rate, 1200.0 * std::log2 (hz / 440.0));
    }

    return track;
}

/** RMS distance in cents of a pitch track from the best smooth vibrato at rateHz: a sinusoid of
    free depth and phase on a slowly moving centre (least squares over sin, cos, 1 and t). */
double departureFromSmoothVibrato (const std::vector<std::pair<double, double>>& track, double rateHz)
{
    constexpr int k = 4;
    // Four rows of the normal equations, with the right-hand side kept in the extra column so that
    // elimination treats both alike.
    double normal[k][k + 1] {};

    // With the rate fixed, a sine and a cosine weight cover every depth and phase and the fit
    // stays linear: weights 18 and 24 make a vibrato 30 cents deep. The constant and t take up the
    // centre pitch and its drift.
    const auto basis = [rateHz] (double t, double* b)
    {
        b[0] = std::sin (juce::MathConstants<double>::twoPi * rateHz * t);
        b[1] = std::cos (juce::MathConstants<double>::twoPi * rateHz * t);
        b[2] = 1.0;
        b[3] = t;
    };

    for (auto [t, cents] : track)
    {
        double b[k];
        basis (t, b);

        for (int r = 0; r < k; ++r)
        {
            for (int c = 0; c < k; ++c)
                normal[r][c] += b[r] * b[c];

            normal[r][k] += b[r] * cents;
        }
    }

    // Gaussian elimination of the 4 x 4 normal equations.
    for (int p = 0; p < k; ++p)
        for (int r = p + 1; r < k; ++r)
        {
            // There is no row exchange. The matrix is symmetric and its pivots stay positive as
            // long as the track has enough values at different times; the vibrato test gives it
            // over 800.
            const double f = normal[r][p] / normal[p][p];

            for (int c = p; c <= k; ++c)
                normal[r][c] -= f * normal[p][c];
        }

    double coefficient[k] {};

    // Works from the last row up, so the coefficients each row still depends on are already known.
    for (int r = k - 1; r >= 0; --r)
    {
        double v = normal[r][k];

        for (int c = r + 1; c < k; ++c)
            v -= normal[r][c] * coefficient[c];

        coefficient[r] = v / normal[r][r];
    }

    double sum = 0.0;

    for (auto [t, cents] : track)
    {
        double b[k];
        basis (t, b);
        const double fitted = coefficient[0] * b[0] + coefficient[1] * b[1] + coefficient[2] * b[2] + coefficient[3] * b[3];
        sum += (cents - fitted) * (cents - fitted);
    }

    // The track must not be empty, since its size is the divisor.
    return std::sqrt (sum / (double) track.size());
}

/** Spectral centroid in hertz of a Hann-windowed stretch of 5.3 ms (256 samples at 48 kHz)
    starting at timeSeconds, with the stretch's mean removed. */
double centroidAt (const juce::AudioBuffer<float>& b, double timeSeconds, double rate)
{
    constexpr int length = 256, bins = 128;
    const int start = (int) std::lround (timeSeconds * rate);
    std::array<double, length> x {};
    double mean = 0.0;

    for (int i = 0; i < length; ++i)
    {
        // Samples before the buffer's start count as silence. The end is not checked, so the
        // buffer must reach 256 samples past the start; the latest stretch used here ends at
        // sample 2176 of 4800.
        x[(size_t) i] = start + i >= 0 ? b.getSample (0, start + i) : 0.0;
        mean += x[(size_t) i] / length;
    }

    double weighted = 0.0, total = 0.0;

    // A direct Fourier sum with bins 187.5 Hz apart, leaving out bin 0. The centroid is weighted
    // by magnitude, not power: equal magnitudes at bins 10 and 30 give 3750 Hz.
    for (int bin = 1; bin < bins; ++bin)
    {
        double re = 0.0, im = 0.0;

        for (int i = 0; i < length; ++i)
        {
            const double w = 0.5 - 0.5 * std::cos (juce::MathConstants<double>::twoPi * i / length);
            const double phase = juce::MathConstants<double>::twoPi * bin * i / length;
            re += w * (x[(size_t) i] - mean) * std::cos (phase);
            im -= w * (x[(size_t) i] - mean) * std::sin (phase);
        }

        const double magnitude = std::sqrt (re * re + im * im);
        weighted += magnitude * bin * rate / length;
        total += magnitude;
    }

    // A silent stretch has no centroid and gives 0 instead of a division by zero.
    return total > 0.0 ? weighted / total : 0.0;
}
} // namespace

TEST (ControlRate, VibratoIsSmoothAtLargeBlocks)
{
    // A held A4, sine, LFO to pitch 0.15 (30 cents) at 6 Hz, effects off. The instrument is
    // seeded, so its slow drift is the same on every run.
    for (int block : { 32, 2048 })
    {
        ProcessorHarness h (48000.0, block);
        h.processor().seedRandomness (77);
        plainSine (h);
        h.set ("lfopitch", 0.15f);
        h.set ("lforate", 6.0f);
        const auto out = h.render (96000, { noteOn (0, 69) });

        // The first 0.1 s is skipped to keep the note's onset out of the fit. Times then count
        // from the skipped point, which the free phase absorbs.
        const auto track = pitchTrack (out.getReadPointer (0, 4800), 96000 - 4800, 48000.0);
        const double departure = departureFromSmoothVibrato (track, 6.0);
        // A pitch held for a whole block of 2048 would last 42.7 ms, about a quarter of the 166.7
        // ms vibrato cycle. Such steps would miss the sinusoid by many cents, far over this limit.
        EXPECT_LT (departure, 0.25) << "blocks of " << block;
        std::printf ("  vibrato at blocks of %4d: %.4f cents RMS from a smooth 6 Hz sinusoid\n", block, departure);
    }
}

TEST (ControlRate, AZeroAttackFilterEnvelopeOpensAtOnce)
{
    // One saw, no sub or noise, filter envelope 1 with attack 0 and an 80 ms decay to 0, cutoff
    // 200 Hz, resonance 0.2.
    for (int block : { 32, 2048 })
    {
        ProcessorHarness h (48000.0, block);
        h.processor().seedRandomness (77);
        pluck (h);
        h.set ("fa", 0.0f);
        const auto out = h.render (4800, { noteOn (0, 57) });

        const double at2 = centroidAt (out, 0.002, 48000.0), at10 = centroidAt (out, 0.010, 48000.0),
                     at20 = centroidAt (out, 0.020, 48000.0), at40 = centroidAt (out, 0.040, 48000.0);
        double largest = 0.0;

        // The peak is searched in 1 ms steps, so an envelope that opened late would put it well
        // after the 2 ms stretch.
        for (double t = 0.002; t <= 0.040; t += 0.001)
            largest = std::max (largest, centroidAt (out, t, 48000.0));

        // If the brightest stretch had its centroid at 4000 Hz, the one at 2 ms would need at
        // least 3200 Hz. The next two checks make sure the sound then darkens, so a filter that
        // simply stayed open would fail.
        EXPECT_GE (at2, 0.8 * largest) << "blocks of " << block;
        EXPECT_GT (at2, at10);
        EXPECT_GT (at10, at40);
        std::printf ("  pluck at blocks of %4d: centroid %.0f / %.0f / %.0f / %.0f Hz at 2 / 10 / 20 / 40 ms\n", block, at2, at10,
                     at20, at40);
    }
}
