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

/** Frequency of the strongest component within searchHz of guessHz: the maximum of the
    Blackman-Harris windowed spectrum, evaluated directly (not on FFT bins), so a steady partial a
    few bins away from its neighbours is found to within hundredths of a cent. */
double peakFrequencyNear (const float* samples, int numSamples, double sampleRate, double guessHz, double searchHz);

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
