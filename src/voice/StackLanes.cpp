#include "voice/StackLanes.h"

#include "voice/DoubleLanes.h"

#include <algorithm>

namespace glimmra
{
namespace
{
using lanes::Float8;
using lanes::Mask8;
using lanes::Doubles8;
constexpr int kWidth = lanes::kWidth;
static_assert (SuperOsc::kMaxCopies <= kWidth, "every copy of a stack needs a lane");

/** The stack's running state, one lane per copy. */
struct LaneState
{
    Doubles8 phase, inc, incStep, stepIncrement;
    Float8 stepDt, stepInvDt, tri, lastOut, syncOffset, gainL, gainR;
    Mask8 syncCountdown, syncPending;
};

} // namespace

struct StackLanes::Dispatch
{
    /** The rows of eight samples turned into columns: column k holds lane k of rows 0..7. */
    static inline __attribute__ ((always_inline)) void transpose (const Float8* r, Float8* c) noexcept
    {
        const Float8 t0 = __builtin_shufflevector (r[0], r[1], 0, 8, 1, 9, 4, 12, 5, 13);
        const Float8 t1 = __builtin_shufflevector (r[0], r[1], 2, 10, 3, 11, 6, 14, 7, 15);
        const Float8 t2 = __builtin_shufflevector (r[2], r[3], 0, 8, 1, 9, 4, 12, 5, 13);
        const Float8 t3 = __builtin_shufflevector (r[2], r[3], 2, 10, 3, 11, 6, 14, 7, 15);
        const Float8 t4 = __builtin_shufflevector (r[4], r[5], 0, 8, 1, 9, 4, 12, 5, 13);
        const Float8 t5 = __builtin_shufflevector (r[4], r[5], 2, 10, 3, 11, 6, 14, 7, 15);
        const Float8 t6 = __builtin_shufflevector (r[6], r[7], 0, 8, 1, 9, 4, 12, 5, 13);
        const Float8 t7 = __builtin_shufflevector (r[6], r[7], 2, 10, 3, 11, 6, 14, 7, 15);
        const Float8 u0 = __builtin_shufflevector (t0, t2, 0, 1, 8, 9, 4, 5, 12, 13);
        const Float8 u1 = __builtin_shufflevector (t0, t2, 2, 3, 10, 11, 6, 7, 14, 15);
        const Float8 u2 = __builtin_shufflevector (t1, t3, 0, 1, 8, 9, 4, 5, 12, 13);
        const Float8 u3 = __builtin_shufflevector (t1, t3, 2, 3, 10, 11, 6, 7, 14, 15);
        const Float8 u4 = __builtin_shufflevector (t4, t6, 0, 1, 8, 9, 4, 5, 12, 13);
        const Float8 u5 = __builtin_shufflevector (t4, t6, 2, 3, 10, 11, 6, 7, 14, 15);
        const Float8 u6 = __builtin_shufflevector (t5, t7, 0, 1, 8, 9, 4, 5, 12, 13);
        const Float8 u7 = __builtin_shufflevector (t5, t7, 2, 3, 10, 11, 6, 7, 14, 15);
        c[0] = __builtin_shufflevector (u0, u4, 0, 1, 2, 3, 8, 9, 10, 11);
        c[1] = __builtin_shufflevector (u1, u5, 0, 1, 2, 3, 8, 9, 10, 11);
        c[2] = __builtin_shufflevector (u2, u6, 0, 1, 2, 3, 8, 9, 10, 11);
        c[3] = __builtin_shufflevector (u3, u7, 0, 1, 2, 3, 8, 9, 10, 11);
        c[4] = __builtin_shufflevector (u0, u4, 4, 5, 6, 7, 12, 13, 14, 15);
        c[5] = __builtin_shufflevector (u1, u5, 4, 5, 6, 7, 12, 13, 14, 15);
        c[6] = __builtin_shufflevector (u2, u6, 4, 5, 6, 7, 12, 13, 14, 15);
        c[7] = __builtin_shufflevector (u3, u7, 4, 5, 6, 7, 12, 13, 14, 15);
    }

    /** acc[j] += each copy's sample times its gain, copy 0 first: eight samples at a time the
        rows are turned into one column per copy and the columns added in copy order, which is
        the very order of the additions one sample at a time. */
    static inline __attribute__ ((always_inline)) void addCopies (const Float8* outs, Float8 gain, int copies, float* acc,
                                                                  int length) noexcept
    {
        int j = 0;

        for (; j + kWidth <= length; j += kWidth)
        {
            Float8 rows[kWidth], columns[kWidth];

            for (int r = 0; r < kWidth; ++r)
                rows[r] = outs[j + r] * gain;

            transpose (rows, columns);
            Float8 sum = lanes::load (acc + j);

            for (int k = 0; k < copies; ++k)
                sum += columns[k];

            lanes::store (acc + j, sum);
        }

        for (; j < length; ++j)
        {
            const Float8 products = outs[j] * gain;
            float sum = acc[j];

            for (int k = 0; k < copies; ++k)
                sum += products[k];

            acc[j] = sum;
        }
    }

template <MorphOsc::Wave wave, bool hq>
    static inline __attribute__ ((always_inline)) void run (SuperOsc& stack, const MorphOsc::Morph& morph, int n,
                                                            float* accL, float* accR, const StackLanes::Inputs& in) noexcept
    {
        const int copies = stack.numActive;
        LaneState s {};
        Doubles8 copyRatio {};

        // Lanes without a copy run a silent oscillator at the narrowest step width, so that no
        // loop over a lane's distances waits on them.
        s.stepDt += 1.0e-6f;
        s.stepInvDt += 1.0e6f;

        for (int k = 0; k < copies; ++k)
        {
            auto& osc = stack.oscs[(size_t) k];
            s.phase.set (k, osc.phase);
            s.inc.set (k, osc.increment);
            s.incStep.set (k, osc.incrementStep);
            s.stepIncrement.set (k, osc.stepIncrement);
            s.stepDt[k] = osc.stepDt;
            s.stepInvDt[k] = osc.stepInvDt;
            s.tri[k] = osc.triState;
            s.lastOut[k] = osc.lastOut;
            s.syncOffset[k] = osc.syncOffset;
            s.syncCountdown[k] = osc.syncCountdown;
            s.syncPending[k] = osc.syncPending ? -1 : 0;
            const float level = stack.level[(size_t) k];
            s.gainL[k] = level * stack.gainL[(size_t) k];
            s.gainR[k] = level * stack.gainR[(size_t) k];
            copyRatio.set (k, (double) stack.detuneRatio[(size_t) k]);
        }

        // A ramp keeps the step width latched when it began; a steady pitch takes it from its
        // increment; a glide moves it with every sample.
        const bool track = in.glideRatios != nullptr;

        if (! track)
        {
            const auto latch = (s.incStep == 0.0) & (s.inc != s.stepIncrement);
            const Float8 dt = toFloat (s.inc);
            const Float8 width = dt < 1.0e-6f ? Float8 {} + 1.0e-6f : dt;
            s.stepIncrement = select (latch, s.inc, s.stepIncrement);
            s.stepDt = toMask (latch) ? width : s.stepDt;
            s.stepInvDt = toMask (latch) ? 1.0f / width : s.stepInvDt;
        }

        // The samples of a chunk are kept lane by lane and summed afterwards, in a loop whose
        // samples do not wait on each other.
        constexpr int chunk = 64;
        Float8 outs[chunk];

        for (int start = 0; start < n; start += chunk)
        {
            const int length = std::min (chunk, n - start);

            for (int j = 0; j < length; ++j)
            {
                const int i = start + j;

                if (track)
                {
                    const Doubles8 hz = copyRatio * (in.glideRatios[i] * in.glideHz[i]) * in.glideScale / in.sampleRate;
                    s.inc = select (hz < 0.0, Doubles8 {}, select (hz > 0.45, Doubles8 {} + 0.45, hz));
                }
                else
                {
                    s.inc = s.inc + s.incStep;
                }

                if (in.restartRows != nullptr)
                {
                    for (int k = 0; k < copies; ++k)
                    {
                        if (in.restartRows[(size_t) k * in.rowLength + (size_t) i] != 0)
                        {
                            s.phase.set (k, 0.0);
                            s.syncPending[k] = -1;
                        }
                    }
                }

                // The increment stays within 0..0.45 and the modulation well under a cycle, so
                // one step each way brings the phase back into [0, 1), as the oscillator's own
                // wrapping loops do.
                const float fm = in.fm != nullptr ? in.fm[i] : 0.0f;
                const Doubles8 oldPhase = s.phase;
                Doubles8 p = s.phase + s.inc + (double) fm;
                p = select (p >= 1.0, p - 1.0, p);
                p = select (p < 0.0, p + 1.0, p);
                s.phase = p;

                if (in.wrapRows != nullptr)
                {
                    const auto wrapped = toMask ((p < oldPhase) & ((-s.inc) <= (double) fm));

                    for (int k = 0; k < copies; ++k)
                        in.wrapRows[(size_t) k * in.rowLength + (size_t) i] = wrapped[k] != 0 ? 1 : 0;
                }

                const Float8 t = toFloat (p);

                if (track)
                {
                    const auto moved = s.inc != s.stepIncrement;
                    const Float8 dt = toFloat (s.inc);
                    const Float8 width = dt < 1.0e-6f ? Float8 {} + 1.0e-6f : dt;
                    s.stepIncrement = select (moved, s.inc, s.stepIncrement);
                    s.stepDt = toMask (moved) ? width : s.stepDt;
                    s.stepInvDt = toMask (moved) ? 1.0f / width : s.stepInvDt;
                }

                Float8 out = MorphOsc::shapeWave<wave, hq> (morph, t, s.stepDt, s.stepInvDt, s.tri);

                // Hard-sync de-click, as MorphOsc::step does it.
                if (lanes::anyOf (s.syncPending | (s.syncCountdown > 0)))
                {
                    s.syncOffset = s.syncPending ? s.lastOut - out : s.syncOffset;
                    s.syncCountdown = s.syncPending ? Mask8 {} + 8 : s.syncCountdown;
                    s.syncPending = Mask8 {};
                    Float8 fade {};

                    for (int k = 0; k < kWidth; ++k)
                        fade[k] = MorphOsc::kSyncFade[s.syncCountdown[k] & 15];

                    const Mask8 fading = s.syncCountdown > 0;
                    out = fading ? out + s.syncOffset * fade : out;
                    s.syncCountdown = fading ? s.syncCountdown - 1 : s.syncCountdown;
                }

                s.lastOut = out;
                outs[j] = out;
            }

            // Copy after copy, as separate passes would add them.
            addCopies (outs, s.gainL, copies, accL + start, length);

            if (accR != nullptr)
                addCopies (outs, s.gainR, copies, accR + start, length);
        }

        for (int k = 0; k < copies; ++k)
        {
            auto& osc = stack.oscs[(size_t) k];
            osc.phase = s.phase.get (k);
            osc.increment = s.inc.get (k);
            osc.stepIncrement = s.stepIncrement.get (k);
            osc.stepDt = s.stepDt[k];
            osc.stepInvDt = s.stepInvDt[k];
            osc.triState = s.tri[k];
            osc.lastOut = s.lastOut[k];
            osc.syncOffset = s.syncOffset[k];
            osc.syncCountdown = s.syncCountdown[k];
            osc.syncPending = s.syncPending[k] != 0;
        }
    }

static inline __attribute__ ((always_inline)) void processAny (SuperOsc& stack, const MorphOsc::Morph& morph, int n, float* accL,
                                                        float* accR, const StackLanes::Inputs& in) noexcept
{
    // A plain switch rather than the oscillator's own dispatch through lambdas: every kernel then
    // inlines into the entry point of its instruction set.
    using W = MorphOsc::Wave;
    const bool hq = morph.highQuality;

    switch (MorphOsc::waveOf (morph))
    {
        case W::sineToTriangle: hq ? run<W::sineToTriangle, true> (stack, morph, n, accL, accR, in) : run<W::sineToTriangle, false> (stack, morph, n, accL, accR, in); break;
        case W::triangleToSaw: hq ? run<W::triangleToSaw, true> (stack, morph, n, accL, accR, in) : run<W::triangleToSaw, false> (stack, morph, n, accL, accR, in); break;
        case W::sawToPulse: hq ? run<W::sawToPulse, true> (stack, morph, n, accL, accR, in) : run<W::sawToPulse, false> (stack, morph, n, accL, accR, in); break;
        case W::pulse: hq ? run<W::pulse, true> (stack, morph, n, accL, accR, in) : run<W::pulse, false> (stack, morph, n, accL, accR, in); break;
        case W::pulseWithoutTriangle:
        default: hq ? run<W::pulseWithoutTriangle, true> (stack, morph, n, accL, accR, in) : run<W::pulseWithoutTriangle, false> (stack, morph, n, accL, accR, in); break;
    }
}

#if GLIMMRA_HAS_WIDE_LANES
// The kernel for AVX2: eight float lanes in one register. FMA stays off, so every product and
// sum is rounded as the oscillator's own code rounds it.
GLIMMRA_WIDE_LANES static void processWide (SuperOsc& stack, const MorphOsc::Morph& morph, int n, float* accL,
                                                             float* accR, const StackLanes::Inputs& in) noexcept
{
    processAny (stack, morph, n, accL, accR, in);
}

#else
static void processWide (SuperOsc&, const MorphOsc::Morph&, int, float*, float*, const StackLanes::Inputs&) noexcept {}
#endif
};

bool StackLanes::process (SuperOsc& stack, const MorphOsc::Morph& morph, int n, float* accL, float* accR,
                          const Inputs& inputs) noexcept
{
    if (! GLIMMRA_HAS_WIDE_LANES || ! lanes::wideLanesActive())
        return false;

    Dispatch::processWide (stack, morph, n, accL, accR, inputs);
    return true;
}

} // namespace glimmra
