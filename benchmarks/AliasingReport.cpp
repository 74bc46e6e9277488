// Prints how much aliasing the oscillator's band-limited waveforms leave: the strongest alias
// component relative to the fundamental, for the saw, square, pulse and triangle at three
// pitches, 48 kHz, oscillator alone; then a saw through the whole instrument (oscillator 1 at full
// level through the open filter at its default drive), where the filter's saturation adds its
// own. Pitches sit slightly off exact divisors of the rate, where aliases would land on harmonics
// and hide.

#include "plugin/PluginProcessor.h"
#include "voice/MorphOsc.h"

#include <juce_dsp/juce_dsp.h>
#include <juce_events/juce_events.h>

#include <cmath>
#include <cstdio>
#include <vector>

using namespace glimmra;

namespace
{
constexpr double kRate = 48000.0;
constexpr int kOrder = 16; // 65536-point spectra, 0.73 Hz per bin

/** Strongest alias (dB relative to the fundamental) and the harmonic-to-alias power ratio (dB)
    of 2^kOrder samples of a tone at hz, made one at a time by next(). */
template <typename Next>
std::pair<double, double> measure (double hz, Next&& next)
{
    const int size = 1 << kOrder;
    std::vector<float> data ((size_t) size * 2, 0.0f);

    for (int i = 0; i < size; ++i)
    {
        // 4-term Blackman-Harris window: side lobes below -92 dB.
        const double phase = juce::MathConstants<double>::twoPi * i / (size - 1);
        const double window = 0.35875 - 0.48829 * std::cos (phase) + 0.14128 * std::cos (2 * phase) - 0.01168 * std::cos (3 * phase);
        data[(size_t) i] = (float) (next() * window);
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

/** The oscillator alone. */
std::pair<double, double> measureOscillator (float shape, double hz, bool highQuality)
{
    auto morph = MorphOsc::Morph::from (shape, 0.0f);
    morph.highQuality = highQuality;
    MorphOsc osc;
    osc.prepare (kRate);
    osc.increment = hz / kRate;

    for (int i = 0; i < 24000; ++i)
        osc.process (morph, 0.0f, nullptr);

    return measure (hz, [&] { return osc.process (morph, 0.0f, nullptr); });
}

/** A held note through the whole instrument, its left channel after half a second. */
std::pair<double, double> measureInstrument (int note, bool highQuality)
{
    KorvanGlimmraAudioProcessor processor;
    processor.setRateAndBufferSizeDetails (kRate, 256);
    processor.prepareToPlay (kRate, 256);
    processor.seedRandomness (11);

    for (auto [id, value] : { std::pair ("o1shape", 2.0f / 3.0f), std::pair ("o2on", 0.0f), std::pair ("oscmix", 0.0f),
                              std::pair ("sub", 0.0f), std::pair ("cutoff", 19000.0f), std::pair ("fenv", 0.0f),
                              std::pair ("reso", 0.0f), std::pair ("age", 0.0f), std::pair ("bridge", 0.5f),
                              std::pair ("asus", 1.0f), std::pair ("oschq", highQuality ? 1.0f : 0.0f) })
        processor.setParameterValue (id, value);

    juce::AudioBuffer<float> block (2, 256);
    juce::MidiBuffer midi;
    midi.addEvent (juce::MidiMessage::noteOn (1, note, 1.0f), 0);
    int position = 256;

    const auto render = [&]
    {
        block.clear();
        processor.processBlock (block, midi);
        midi.clear();
        position = 0;
    };

    for (int i = 0; i < 94; ++i) // about half a second
        render();

    return measure (440.0 * std::pow (2.0, (note - 69) / 12.0), [&]
    {
        if (position == 256)
            render();

        return block.getSample (0, position++);
    });
}
} // namespace

int main()
{
    juce::ScopedJuceInitialiser_GUI framework;
    std::printf ("Oscillator aliasing at 48 kHz (strongest alias relative to the fundamental; harmonic-to-alias power)\n");

    for (bool highQuality : { false, true })
    {
        std::printf ("%s mode:\n", highQuality ? "High-quality" : "Standard");

        for (auto [name, shape] : { std::pair ("saw    (shape 2/3)  ", 2.0f / 3.0f), std::pair ("square (shape 0.875)", 0.875f),
                                    std::pair ("pulse  (shape 1)    ", 1.0f), std::pair ("triangle (1/3)      ", 0.3334f) })
            for (double hz : { 1000.7, 2500.7, 5000.7 })
            {
                const auto [alias, ratio] = measureOscillator (shape, hz, highQuality);
                std::printf ("  %s at %7.1f Hz: strongest alias %6.1f dBc, harmonic-to-alias %5.1f dB\n", name, hz, alias, ratio);
            }
    }

    std::printf ("\nA saw through the whole instrument at 48 kHz (oscillator 1 at full level, the filter open at its default drive)\n");

    for (bool highQuality : { false, true })
    {
        std::printf ("%s mode:\n", highQuality ? "High-quality" : "Standard");

        for (int note : { 83, 99, 111 })
        {
            const auto [alias, ratio] = measureInstrument (note, highQuality);
            std::printf ("  saw, note %3d (%6.1f Hz): strongest alias %6.1f dBc, harmonic-to-alias %5.1f dB\n", note,
                         440.0 * std::pow (2.0, (note - 69) / 12.0), alias, ratio);
        }
    }

    return 0;
}
