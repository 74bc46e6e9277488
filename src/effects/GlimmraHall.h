#pragma once

#include <juce_audio_basics/juce_audio_basics.h>

#include <array>
#include <vector>

namespace glimmra
{
/** The stereo hall: a modulated, interpolated pre-delay, two chains of four allpass diffusers
    (one per side) and an eight-line feedback delay network mixed by a normalised Hadamard
    matrix, with per-line decay gains from the reverb time, one-pole damping in every line and
    slow sine modulation of every line length. The reverb is added to the dry signal.

    Size sets the reverb time (1.15 s at 0 to 13.65 s at 1), the damping, the line lengths, the
    pre-delay and the modulation depth; the bridge's 2026 side lengthens and brightens the tail,
    its 1976 side darkens it and deepens the modulation. Size, level and bridge are smoothed.

    Everything that follows from the smoothed size and bridge is recomputed only when one of
    them has moved since the previous sample (while they rest this gives the very same values),
    and the line modulation uses a polynomial sine, within about 1e-7 of the library's. The
    output then stays within 5e-4 of the reverb's peak level (-66 dB) of the plain evaluation,
    which setExactEvaluation selects (every sine and every derived value computed anew each
    sample): as close as the plain evaluation comes to itself when its sines are taken in
    double instead of single precision.

    The eight lines are worked out side by side in vector lanes (dsp/Lanes.h), in AVX2 where the
    processor has it: per line the same operations in the same order as one line after another,
    so either way gives the very same samples. */
class GlimmraHall
{
public:
    /** A left/right pair of the pre-delay. */
    struct StereoSample
    {
        float left = 0.0f;
        float right = 0.0f;
    };

    /** The controls for one block, each 0..1 (clamped here). */
    struct Settings
    {
        float size = 0.5f;
        float mix = 0.0f;
        float bridge = 0.5f;
    };

    /** Sizes every buffer for sampleRate (at least 8 kHz), sets the diffusers, lines and
        modulators, puts size at 0.5 and the level at 0, and clears everything. */
    void prepare (double sampleRate);

    /** Empties every buffer and filter memory and drops the smoothed level to 0; delays,
        modulator phases, size and bridge stay. */
    void reset() noexcept;

    /** Adds the reverb of channels 0 and 1 to themselves over the first numSamples samples.
        Skipped for a mono buffer or before prepare. With the level at 0 the tail fades out
        (30 ms), the hall clears itself once and then skips its work until the level returns. */
    void process (juce::AudioBuffer<float>& buffer, int numSamples, const Settings& settings) noexcept;

    /** Evaluate every sine and every derived value each sample, as the plain algorithm does
        (for reference measurements; the default evaluation is cheaper and equal within -66 dB). */
    void setExactEvaluation (bool shouldBeExact) noexcept { exactEvaluation = shouldBeExact; }

    /** True after a reset until the next block is processed. */
    bool isCleared() const noexcept { return cleared; }

    float getSmoothedMix() const noexcept { return mixSmoothed; }
    float getSmoothedSize() const noexcept { return sizeSmoothed; }

    /** The reverb time in seconds that a size and a bridge setting give (before damping). */
    static double reverbTimeSeconds (double size, double bridge) noexcept;

    static constexpr int kNumLines = 8;

private:
    struct Allpass
    {
        std::vector<float> buffer;
        size_t index = 0;
        float gain = 0.0f;
    };

    /** The eight lines share one ring: each slot holds the eight samples the lines took in at
        the same moment, side by side, so that the network reads and writes them in lanes. Each
        line reads its own delay behind the shared write position. */
    struct Lines
    {
        std::vector<float> ring; ///< a copy of the last slot, then ringLength slots of kNumLines samples
        int ringLength = 0;
        int writeIndex = 0;
        std::array<float, kNumLines> baseDelay {}; ///< samples at a length scale of 1
        std::array<float, kNumLines> maxDelay {};  ///< the farthest a line reads back, samples
        std::array<float, kNumLines> lowpass {};
        std::array<float, kNumLines> phase {};     ///< modulator phase 0..1
        std::array<float, kNumLines> increment {}; ///< modulator cycles per sample
    };

    /** Everything that follows from the smoothed size and bridge. */
    struct Derived
    {
        std::array<float, kNumLines> delay {}; ///< scaled base delay per line, samples
        std::array<float, kNumLines> gain {};  ///< decay gain per pass per line
        float damping = 0.0f;                  ///< one-pole low-pass coefficient
        float depth = 0.0f;                    ///< modulation depth, samples
        float preDelay = 0.0f;                 ///< samples
    };

    /** The sample loop, compiled once for the baseline and once for wide lanes (Kernels). */
    template <bool exact>
    void run (float* left, float* right, int numSamples, float gate) noexcept;

    struct Kernels;

    void derive (float size, float bridge) noexcept;

    double rate = 44100.0;
    std::vector<StereoSample> preDelayBuffer;
    int preDelayWrite = 0;
    std::array<Allpass, 8> allpasses; ///< left chain 0..3, right chain 4..7
    Lines lines;

    float size = 0.5f, sizeSmoothed = 0.5f;
    float mix = 0.0f, mixSmoothed = 0.0f;
    float bridge = 0.5f, bridgeSmoothed = 0.5f;
    bool cleared = true;
    bool prepared = false;
    bool exactEvaluation = false;

    Derived derived;
    float derivedSize = -1.0f, derivedBridge = -1.0f; ///< the inputs derived was computed from
};
} // namespace glimmra
