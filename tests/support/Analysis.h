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
