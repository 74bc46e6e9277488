#pragma once

#include "dsp/ControlRate.h"

#include <juce_dsp/juce_dsp.h>

#include <array>
#include <cstdint>
#include <memory>

namespace glimmra
{
/** The harmonic circuit after the voices: a 2x oversampled asymmetric waveshaper whose drive
    follows the playing intensity and three slow random drifts, a DC blocker at the oversampled
    rate, a loudness match against the dry signal and a smoothed dry/wet crossfade.

    The dry path is delayed by the oversampler's whole-sample latency, which the processor
    reports to the host; at an amount of zero the output is exactly that delayed dry signal.
    While the amount and its smoothed mix both rest at zero the shaping path is not computed at
    all (only the loudness follower and the drifts keep running); when the amount rises again
    the shaping path starts from rest under a mix that itself starts from zero. */
class MojoCircuit
{
public:
    /** The drifts draw from a generator seeded with the current time unless a seed is given. */
    MojoCircuit();
    explicit MojoCircuit (std::int64_t driftSeed);

    /** Restarts the drifts' random sequence from a seed, for repeatable renders. */
    void seedDrifts (std::int64_t seed) noexcept { driftRandom.setSeed (seed); }

    /** Rebuilds the oversampler and sizes every buffer for blocks of up to maxBlockSize.
        The mix smoother starts at amount (0..1); everything else starts from rest. */
    void prepare (double sampleRate, int maxBlockSize, float amount);

    /** Clears the oversampler, the dry delay, the follower, the drifts and the DC blockers.
        The mix smoother keeps its value so that the mix does not jump. */
    void reset() noexcept;

    /** Processes channels 0 and 1 (or the single channel of a mono buffer) of the first
        numSamples samples in place with the given amount (the mojo control, 0..1). Longer
        blocks than prepared are processed in prepared-size pieces. Does nothing before prepare. */
    void process (juce::AudioBuffer<float>& buffer, int numSamples, float amount) noexcept;

    /** The oversampler's latency, rounded to whole samples: what the host is told. */
    int getLatencySamples() const noexcept;

    /** Glow of the circuit, 0..1: the smoothed mix scaled by the playing intensity (0.58 when
        quiet, 1 when loud and dense). Updated by every processed piece. */
    float getHeat() const noexcept { return heat; }

    /** The loudness follower (it moves once per control slice), 0 (-36 dBFS RMS and below) .. 1 (-6 dBFS and above). */
    float getIntensity() const noexcept { return intensity; }

private:
    /** A slow random modulator in -1..1 that picks a new target every 0.5 to 2.5 seconds. */
    struct Drift
    {
        float value = 0.0f;
        float target = 0.0f;
        int countdown = 0;
    };

    void beginSlice (int numChannels, float amount) noexcept;
    void processSpan (float* const* channels, int numChannels, int numSamples) noexcept;
    void advanceDrift (Drift& drift, int numSamples) noexcept;
    float nextUnitDraw() noexcept;

    /** Writes the input delayed by dryDelaySamples to out (which must not be the input), using
        and then updating the channel's history of the last dryDelaySamples inputs. */
    void delayDry (int channel, const float* in, float* out, int numSamples) noexcept;

    /** Clears the oversampler, the DC blockers and the loudness-match gain. */
    void clearShapingPath() noexcept;

    /** The longest dry delay kept: the oversampler's latency is a few samples. */
    static constexpr int kMaxDryDelay = 64;

    std::unique_ptr<juce::dsp::Oversampling<float>> oversampler;
    juce::AudioBuffer<float> dryBuffer;
    std::array<std::array<float, kMaxDryDelay>, 2> dryHistory {};
    int dryDelaySamples = 0;
    bool shapingIdle = false; ///< the shaping path was skipped in the last piece
    juce::Random driftRandom;
    std::array<Drift, 3> drifts {};

    double sampleRate = 44100.0;
    int preparedBlockSize = 0;

    // The slice grid: the drifts and the shaper's settings move once per slice; the follower and
    // the loudness match once per measurement window of a few slices, from the window before.
    struct ShaperSettings
    {
        float drive = 1.0f, bias = 0.0f, even = 0.0f, invTanhDrive = 1.0f, norm = 1.0f, offset = 0.0f;
    };

    /** Slices in one loudness measurement: eight, about 5 ms. */
    static constexpr int kSlicesPerMeasure = 8;

    ShaperSettings shaper;
    int slicePeriod = 32, sliceRemaining = 0, sliceSamples = 0, slicesMeasured = 0;
    std::array<double, 2> inSquares {}, wetSquares {};
    bool wetMeasured = false, sliceIdle = true;
    float sliceAmount = 0.0f, gainTarget = 1.0f, followerStep = 0.0f;
    double mixSliceStep = 0.0;

    float driftStep = 0.0f, driftStepIntensity = -1.0f; ///< the drifts' step, for the intensity it was worked out at
    int driftStepLength = 0;

    float mixSmoothed = 0.0f;  ///< per-sample smoothed amount
    float intensity = 0.0f;    ///< slice-rate follower of the input loudness
    float gainSmoothed = 1.0f; ///< per-sample smoothed loudness-match gain
    float heat = 0.0f;

    float mixCoefficient = 0.0f;  ///< per-sample step of the 25 ms mix smoother
    float gainCoefficient = 0.0f; ///< per-sample step of the 40 ms gain smoother
    float dcPole = 0.0f;          ///< 10 Hz pole at the oversampled rate

    std::array<float, 2> dcLastInput {};  ///< DC blocker x1 per channel
    std::array<float, 2> dcLastOutput {}; ///< DC blocker y1 per channel
};
} // namespace glimmra
