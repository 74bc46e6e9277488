#pragma once

#include <juce_audio_basics/juce_audio_basics.h>

#include <cmath>

namespace glimmra::render
{
/** What the audition report measures of one rendered sound. */
struct AudioMeasures
{
    double integratedLufs = -200.0;  ///< ITU-R BS.1770 integrated loudness, gated; -200 when nothing passes the gate
    double samplePeakDb = -200.0;    ///< largest |sample| over all channels, dBFS
    double centroidHz = 0.0;         ///< power-weighted spectral centroid of the mono sum
    double kneeShare = 0.0;          ///< share (0..1) of samples inside the output ceiling's knee
    double rms = 0.0;                ///< root mean square over all channels
    double dcOffset = 0.0;           ///< the channel mean furthest from zero (signed)
    bool silent = true;              ///< no sample reaches -90 dBFS
    bool nonFinite = false;          ///< a sample is NaN or infinite

    /** The output ceiling y = 1.25 tanh (0.8 x) takes more than about half a decibel off from
        here up: a sample this loud was shaped by the ceiling. */
    static constexpr float kKneeStart = 0.5f;

    /** A render whose mean sits further than this share of its RMS from zero carries DC. */
    static constexpr double kMaxDcShare = 0.005;

    bool offCentre() const noexcept { return ! silent && std::abs (dcOffset) > kMaxDcShare * rms; }
};

/** Measures a stereo (or mono) render at the given sample rate. */
AudioMeasures measureAudio (const juce::AudioBuffer<float>& audio, double sampleRate);

/** ITU-R BS.1770-4 integrated loudness in LUFS: K-weighting, 400 ms blocks overlapping by 75 %,
    absolute gate at -70 LUFS, relative gate 10 LU below the absolute-gated mean. Every channel is
    weighted 1 (left and right). Returns -200 when no block passes the gates. */
double integratedLoudness (const juce::AudioBuffer<float>& audio, double sampleRate);

/** The loudest momentary loudness in LUFS: of the same K-weighted 400 ms blocks, one every 100 ms,
    the one with the most energy, ungated. Returns -200 for silence or a render shorter than one
    block. */
double loudestMomentaryLoudness (const juce::AudioBuffer<float>& audio, double sampleRate);
} // namespace glimmra::render
