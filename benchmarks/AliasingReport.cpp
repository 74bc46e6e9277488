// Prints how much aliasing the oscillator's band-limited waveforms leave: the strongest alias
// component relative to the fundamental, for the saw and the square at three pitches, 48 kHz,
// oscillator alone. Pitches sit slightly off exact divisors of the rate, where aliases would
// land on harmonics and hide.

#include "voice/MorphOsc.h"

#include <juce_dsp/juce_dsp.h>

#include <cmath>
#include <cstdio>
#include <vector>

using namespace glimmra;

namespace
{
constexpr double kRate = 48000.0;
constexpr int kOrder = 16; // 65536-point spectra, 0.73 Hz per bin

/** Strongest alias (dB relative to the fundamental) and the harmonic-to-alias power ratio (dB). */
std::pair<double, double> measure (float shape, double hz, bool highQuality)
{
    auto morph = MorphOsc::Morph::from (shape, 0.0f);
    morph.highQuality = highQuality;
    MorphOsc osc;
    osc.prepare (kRate);
    osc.increment = hz / kRate;

    const int size = 1 << kOrder;
    const int settle = 24000;
    std::vector<float> data ((size_t) size * 2, 0.0f);

    for (int i = 0; i < settle; ++i)
        osc.process (morph, 0.0f, nullptr);

    for (int i = 0; i < size; ++i)
    {
        // 4-term Blackman-Harris window: side lobes below -92 dB.
        const double phase = juce::MathConstants<double>::twoPi * i / (size - 1);
        const double window = 0.35875 - 0.48829 * std::cos (phase) + 0.14128 * std::cos (2 * phase) - 0.01168 * std::cos (3 * phase);
        data[(size_t) i] = (float) (osc.process (morph, 0.0f, nullptr) * window);
    }

    juce::dsp::FFT fft (kOrder);
    fft.performFrequencyOnlyForwardTransform (data.data());

    const double binHz = kRate / size;
    const int guardBins = 8;
    double fundamental = 0.0, harmonicPower = 0.0, aliasPower = 0.0, strongestAlias = 0.0;

    for (int bin = (int) (20.0 / binHz); bin < (int) (20000.0 / binHz); ++bin)
    {
        const double binFrequency = bin * binHz;
        const double harmonic = std::round (binFrequency / hz);
        const bool nearHarmonic = harmonic >= 1.0 && std::abs (binFrequency - harmonic * hz) <= guardBins * binHz;
        const double power = (double) data[(size_t) bin] * data[(size_t) bin];

        if (nearHarmonic)
        {
            harmonicPower += power;

            if (harmonic == 1.0)
                fundamental = std::max (fundamental, (double) data[(size_t) bin]);
        }
        else
        {
            aliasPower += power;
            strongestAlias = std::max (strongestAlias, (double) data[(size_t) bin]);
        }
    }

    return { 20.0 * std::log10 (strongestAlias / fundamental), 10.0 * std::log10 (harmonicPower / aliasPower) };
}
} // namespace

int main()
{
    std::printf ("Oscillator aliasing at 48 kHz (strongest alias relative to the fundamental; harmonic-to-alias power)\n");

    for (bool highQuality : { false, true })
    {
        std::printf ("%s mode:\n", highQuality ? "High-quality" : "Standard");

        for (auto [name, shape] : { std::pair ("saw    (shape 2/3)  ", 2.0f / 3.0f), std::pair ("square (shape 0.875)", 0.875f),
                                    std::pair ("pulse  (shape 1)    ", 1.0f), std::pair ("triangle (1/3)      ", 0.3334f) })
            for (double hz : { 1000.7, 2500.7, 5000.7 })
            {
                const auto [alias, ratio] = measure (shape, hz, highQuality);
                std::printf ("  %s at %7.1f Hz: strongest alias %6.1f dBc, harmonic-to-alias %5.1f dB\n", name, hz, alias, ratio);
            }
    }

    return 0;
}
