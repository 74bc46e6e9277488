#pragma once

#include "voice/SuperOsc.h"

namespace glimmra
{
/** A unison stack's copies computed together, one copy per SIMD lane (eight AVX2 lanes, or NEON
    on 64-bit ARM, while lanes::wideLanesActive(); otherwise the voice runs the copies one at a
    time): the same
    steps as each copy's MorphOsc::processBlock with per-sample inputs, in the same order, so the
    samples are the same bit for bit; only the work is shared. The sums into the accumulators are made copy
    after copy, as the copies would add them one at a time. */
class StackLanes
{
public:
    /** The per-sample inputs of one block, each optional (null). */
    struct Inputs
    {
        const float* fm = nullptr;            ///< extra increment for every copy, per sample
        const double* glideRatios = nullptr;  ///< with glideHz: the pitch while gliding
        const double* glideHz = nullptr;
        double glideScale = 1.0;
        double sampleRate = 48000.0;
        /** Hard sync, one lane mask per sample (lanes::kMaskBytes each; lane k for copy k, 0
            or not): restartMasks says which copies restart on a sample, wrapMasks is set to which
            copies' phases wrapped. */
        const unsigned char* restartMasks = nullptr;
        unsigned char* wrapMasks = nullptr;
    };

    /** Whether process() can run here: the machine has the wide instructions the kernel is
        built for, and they are allowed. Otherwise the caller runs the copies one at a time, with
        the same result. */
    static bool available() noexcept;

    /** Runs copies 0 .. stack.numActive - 1 over n samples and adds each copy's sample times
        level x gainL (and x gainR, when accR is given) into accL and accR. Only when available(). */
    static void process (SuperOsc& stack, const MorphOsc::Morph& morph, int n, float* accL, float* accR,
                         const Inputs& inputs) noexcept;

private:
    struct Dispatch; ///< the kernels, one per waveform and quality, in each instruction set
};
} // namespace glimmra
