#pragma once

#include <juce_audio_basics/juce_audio_basics.h>

#include <vector>

namespace glimmra::test
{
/** Frequency of a periodic signal from its rising zero crossings (linearly interpolated) over
    the given range; precise to far below a cent for clean tones lasting a few hundred cycles. */
double frequencyByZeroCrossings (const float* samples, int numSamples, double sampleRate);

/** Fraction of samples above zero (the duty cycle of a pulse wave). */
double fractionPositive (const float* samples, int numSamples);

/** Largest absolute difference between neighbouring samples. */
float largestStep (const float* samples, int numSamples);

/** Magnitude spectrum (linear) of a Blackman-Harris windowed segment of 2^order samples. */
std::vector<float> magnitudeSpectrum (const float* samples, int order);

/** Harmonic-to-alias power ratio in dB of a periodic tone of fundamental hz in the 2^order
    samples that start at samples: power within 8 bins of a harmonic against the power of every
    other bin, both counted from 20 Hz to 20 kHz (Blackman-Harris window). */
double harmonicToAliasDb (const float* samples, int order, double sampleRate, double hz);

/** Frequency of the strongest component within searchHz of guessHz: the maximum of the
    Blackman-Harris windowed spectrum, evaluated directly (not on FFT bins), so a steady partial a
    few bins away from its neighbours is found to within hundredths of a cent. */
double peakFrequencyNear (const float* samples, int numSamples, double sampleRate, double guessHz, double searchHz);

/** A pitch tracker for a clean tone: the frequency of each cycle, from one rising zero crossing
    (linearly interpolated) to the next. The i-th value belongs to the time of its cycle's middle,
    given by times (in samples) when that is not null. */
std::vector<double> cycleFrequencies (const float* samples, int numSamples, double sampleRate,
                                      std::vector<double>* times = nullptr);

/** Level in dB (0 dB: a full-scale sine) of the component at exactly hz in a Blackman-Harris
    windowed segment, evaluated directly; the window's main lobe is 4 bins (4 sampleRate /
    numSamples) wide on each side, so components further off than that hardly leak into it. */
double levelAtDb (const float* samples, int numSamples, double sampleRate, double hz);

/** Cents between two frequencies. */
double centsBetween (double hz, double referenceHz);
} // namespace glimmra::test

namespace glimmra::test
{
/** Reverberation time (seconds to decay 60 dB) of an impulse response in the octave band around
    bandCentreHz: the response is band-passed (two cascaded one-octave band-pass sections),
    squared and integrated backwards (Schroeder), and a straight line is fitted to the energy
    decay curve between -5 and -35 dB. Returns 0 when the curve never reaches -35 dB. */
double octaveBandRt60 (const float* impulseResponse, int numSamples, double sampleRate, double bandCentreHz);
} // namespace glimmra::test
