/*
 * Measures pitch, level, spectral purity and decay time from raw sample buffers. Pitch comes
 * either from interpolated rising zero crossings in the time domain or from a search for a
 * spectral peak. For the latter, blackmanHarris windows the segment once and magnitudeAt evaluates
 * it at any frequency; levelAtDb uses the same pair for a single frequency. harmonicToAliasDb
 * instead sorts the FFT bins of magnitudeSpectrum into two power sums. The functions keep no state
 * between calls, so they can be called in any order.
 */
#include "support/Analysis.h"

#include <juce_dsp/juce_dsp.h>

#include <algorithm>
#include <cmath>
#include <complex>

namespace glimmra::test
{
// The first crossing only marks the start, so the count is of whole cycles. Crossings at 10.5,
// 110.5 and 210.5 give 2 cycles over 200 samples, 480 Hz at 48 kHz. Fewer than two crossings give
// 0.
double frequencyByZeroCrossings (const float* x, int n, double sampleRate)
{
    double first = -1.0, last = -1.0;
    int crossings = 0;

    for (int i = 1; i < n; ++i)
    {
        // Strict on one side only, so a sample of exactly zero is counted once, and the divisor
        // below is above zero.
        if (x[i - 1] < 0.0f && x[i] >= 0.0f)
        {
            // Samples of -0.25 and 0.75 put the crossing a quarter of the way past i - 1.
            const double position = (i - 1) + (double) -x[i - 1] / ((double) x[i] - (double) x[i - 1]);

            if (first < 0.0)
                first = position;
            else
                ++crossings;

            last = position;
        }
    }

    return crossings > 0 ? crossings * sampleRate / (last - first) : 0.0;
}

double fractionPositive (const float* x, int n)
{
    int positive = 0;

    for (int i = 0; i < n; ++i)
        positive += x[i] > 0.0f ? 1 : 0;

    return n > 0 ? (double) positive / n : 0.0;
}

float largestStep (const float* x, int n)
{
    float largest = 0.0f;

    for (int i = 1; i < n; ++i)
        largest = std::max (largest, std::abs (x[i] - x[i - 1]));

    return largest;
}

std::vector<float> magnitudeSpectrum (const float* samples, int order)
{
    const int size = 1 << order;
    // JUCE's in-place transform needs twice as many floats as there are samples.
    std::vector<float> data ((size_t) size * 2, 0.0f);

    for (int i = 0; i < size; ++i)
    {
        // Dividing by size - 1 makes the window symmetric; order must be at least 1, or this is 0
        // / 0.
        const double phase = juce::MathConstants<double>::twoPi * i / (size - 1);
        const double window = 0.35875 - 0.48829 * std::cos (phase) + 0.14128 * std::cos (2 * phase) - 0.01168 * std::cos (3 * phase);
        data[(size_t) i] = (float) (samples[i] * window);
    }

    juce::dsp::FFT fft (order);
    fft.performFrequencyOnlyForwardTransform (data.data());
    // Keeps the bins below half the sample rate. The magnitudes aren't divided by the window's
    // sum, so they suit ratios, not absolute levels.
    data.resize ((size_t) size / 2);
    return data;
}

double harmonicToAliasDb (const float* samples, int order, double sampleRate, double hz)
{
    const auto spectrum = magnitudeSpectrum (samples, order);
    const double binHz = sampleRate / (1 << order);
    // The tiny starting value keeps the division finite when no alias power is found.
    double harmonicPower = 0.0, aliasPower = 1.0e-30;

    for (int bin = (int) (20.0 / binHz); bin < (int) (20000.0 / binHz) && bin < (int) spectrum.size(); ++bin)
    {
        // Nearest harmonic number: for a 440 Hz tone, a bin at 3530 Hz gives 8, so it is compared
        // with 3520 Hz. Bins that round to 0 lie below the fundamental and count as alias.
        const double harmonic = std::round (bin * binHz / hz);
        const double power = (double) spectrum[(size_t) bin] * spectrum[(size_t) bin];

        if (harmonic >= 1.0 && std::abs (bin * binHz - harmonic * hz) <= 8.0 * binHz)
            harmonicPower += power;
        else
            aliasPower += power;
    }

    return 10.0 * std::log10 (harmonicPower / aliasPower);
}

namespace
{
// The optional windowSum lets a caller undo the window's gain. Needs at least two samples, because
// the phase is divided by numSamples - 1.
std::vector<double> blackmanHarris (const float* samples, int numSamples, double* windowSum = nullptr)
{
    std::vector<double> windowed ((size_t) numSamples);
    double sum = 0.0;

    for (int i = 0; i < numSamples; ++i)
    {
        const double phase = juce::MathConstants<double>::twoPi * i / (numSamples - 1);
        const double window = 0.35875 - 0.48829 * std::cos (phase) + 0.14128 * std::cos (2 * phase) - 0.01168 * std::cos (3 * phase);
        windowed[(size_t) i] = samples[i] * window;
        sum += window;
    }

    if (windowSum != nullptr)
        *windowSum = sum;

    return windowed;
}

/** Magnitude of the windowed segment's transform at hz: a rotating phasor, one complex multiply
    per sample. */
double magnitudeAt (const std::vector<double>& windowed, double sampleRate, double hz)
{
    const std::complex<double> step = std::polar (1.0, -juce::MathConstants<double>::twoPi * hz / sampleRate);
    std::complex<double> phasor (1.0, 0.0), sum (0.0, 0.0);

    for (double x : windowed)
    {
        sum += x * phasor;
        phasor *= step;
    }

    return std::abs (sum);
}
} // namespace

double peakFrequencyNear (const float* samples, int numSamples, double sampleRate, double guessHz, double searchHz)
{
    const auto windowed = blackmanHarris (samples, numSamples);
    const auto magnitude = [&] (double hz) { return magnitudeAt (windowed, sampleRate, hz); };

    // Coarse scan at a quarter of the window's resolution, then golden-section refinement.
    const double resolution = sampleRate / numSamples;
    // Starting below any magnitude makes the first probe of the scan win, even on silence.
    double best = guessHz, bestMagnitude = -1.0;

    for (double f = guessHz - searchHz; f <= guessHz + searchHz; f += resolution * 0.25)
        if (const double m = magnitude (f); m > bestMagnitude)
        {
            bestMagnitude = m;
            best = f;
        }

    // The peak is bracketed by one coarse step on each side, so the result can lie up to a quarter
    // of the resolution outside the search range.
    double lo = best - resolution * 0.25, hi = best + resolution * 0.25;
    const double golden = 0.6180339887498949;

    // Each pass keeps 0.618 of the bracket, so 40 passes shrink it by a factor of about 2e8. This
    // relies on the bracket holding a single peak.
    for (int i = 0; i < 40; ++i)
    {
        const double a = hi - golden * (hi - lo), b = lo + golden * (hi - lo);
        if (magnitude (a) > magnitude (b))
            hi = b;
        else
            lo = a;
    }

    return 0.5 * (lo + hi);
}

std::vector<double> cycleFrequencies (const float* x, int n, double sampleRate, std::vector<double>* times)
{
    std::vector<double> frequencies;
    double previous = -1.0;

    // Cleared first so that its entries line up by index with the returned frequencies.
    if (times != nullptr)
        times->clear();

    for (int i = 1; i < n; ++i)
    {
        if (x[i - 1] < 0.0f && x[i] >= 0.0f)
        {
            const double position = (i - 1) + (double) -x[i - 1] / ((double) x[i] - (double) x[i - 1]);

            // The first crossing has no predecessor and yields no cycle; crossings at 100 and 200
            // yield 480 Hz at 48 kHz, timed at 150.
            if (previous >= 0.0 && position > previous)
            {
                frequencies.push_back (sampleRate / (position - previous));

                if (times != nullptr)
                    times->push_back (0.5 * (position + previous));
            }

            previous = position;
        }
    }

    return frequencies;
}

double levelAtDb (const float* samples, int numSamples, double sampleRate, double hz)
{
    double windowSum = 0.0;
    const auto windowed = blackmanHarris (samples, numSamples, &windowSum);
    // A real sine splits its amplitude between hz and -hz, hence the factor 2; dividing by the
    // window's sum makes a full-scale sine read 1.
    const double amplitude = 2.0 * magnitudeAt (windowed, sampleRate, hz) / windowSum;
    // The floor makes silence read -240 dB instead of minus infinity.
    return 20.0 * std::log10 (std::max (amplitude, 1.0e-12));
}

double centsBetween (double hz, double referenceHz) { return 1200.0 * std::log2 (hz / referenceHz); }
} // namespace glimmra::test

namespace glimmra::test
{
double octaveBandRt60 (const float* ir, int n, double sampleRate, double centreHz)
{
    // Band-pass with 0 dB at the centre and a one-octave bandwidth (Q = 1.414), applied twice.
    const double w0 = juce::MathConstants<double>::twoPi * centreHz / sampleRate;
    const double alpha = std::sin (w0) / (2.0 * std::sqrt (2.0));
    const double a0 = 1.0 + alpha;
    // The middle feed-forward coefficient of this band-pass is zero, so b1 is left out here and in
    // the loop.
    const double b0 = alpha / a0, b2 = -alpha / a0, a1 = -2.0 * std::cos (w0) / a0, a2 = (1.0 - alpha) / a0;

    std::vector<double> band ((size_t) n);

    for (int i = 0; i < n; ++i)
        band[(size_t) i] = ir[i];

    for (int pass = 0; pass < 2; ++pass)
    {
        // The filter memory starts from zero for each pass, since the second one filters the first
        // one's output from its beginning.
        double x1 = 0, x2 = 0, y1 = 0, y2 = 0;

        for (auto& v : band)
        {
            const double y = b0 * v + b2 * x2 - a1 * y1 - a2 * y2;
            x2 = x1;
            x1 = v;
            y2 = y1;
            y1 = y;
            v = y;
        }
    }

    // Schroeder backward integration of the energy.
    std::vector<double> decay ((size_t) n);
    double sum = 0.0;

    // decay[i] becomes the energy from i to the end, so the curve never rises, and sum ends as the
    // total, which puts its start at 0 dB.
    for (int i = n - 1; i >= 0; --i)
    {
        sum += band[(size_t) i] * band[(size_t) i];
        decay[(size_t) i] = sum;
    }

    if (sum <= 0.0)
        return 0.0;

    // Least-squares line through the curve (dB against seconds) from -5 to -35 dB.
    double st = 0, sd = 0, stt = 0, sumTd = 0;
    int count = 0;
    bool reached = false;

    for (int i = 0; i < n; ++i)
    {
        const double db = 10.0 * std::log10 (decay[(size_t) i] / sum);

        if (db > -5.0)
            continue;

        if (db < -35.0)
        {
            reached = true;
            break;
        }

        const double t = i / sampleRate;
        st += t;
        sd += db;
        stt += t * t;
        sumTd += t * db;
        ++count;
    }

    // Without the -35 dB point the fit would cover only part of the range, and a line needs two
    // points.
    if (! reached || count < 2)
        return 0.0;

    // A slope of -30 dB per second gives 2 seconds.
    const double slope = (count * sumTd - st * sd) / (count * stt - st * st);
    return slope < 0.0 ? -60.0 / slope : 0.0;
}
} // namespace glimmra::test
