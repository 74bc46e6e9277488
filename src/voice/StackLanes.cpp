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
    /** accL[j] += each copy's sample times its left gain, copy 0 first, and accR (when not null)
        likewise with the right gains: eight samples at a time the rows are turned into one column
        per copy, each column is scaled by its copy's gains and the columns are added in copy
        order, which is the very order of the products and additions one sample at a time. */
    static inline __attribute__ ((always_inline)) void addCopies (const Float8* outs, Float8 gainL, Float8 gainR, int copies,
                                                                  float* accL, float* accR, int length) noexcept
    {
        int j = 0;

        for (; j + kWidth <= length; j += kWidth)
        {
            Float8 columns[kWidth];
            lanes::transpose (outs + j, columns);
            Float8 sumL = lanes::load (accL + j);

            for (int k = 0; k < copies; ++k)
                sumL += columns[k] * gainL[k];

            lanes::store (accL + j, sumL);

            if (accR != nullptr)
            {
                Float8 sumR = lanes::load (accR + j);

                for (int k = 0; k < copies; ++k)
                    sumR += columns[k] * gainR[k];

                lanes::store (accR + j, sumR);
            }
        }

        for (; j < length; ++j)
        {
            const Float8 productsL = outs[j] * gainL;
            float sumL = accL[j];

            for (int k = 0; k < copies; ++k)
                sumL += productsL[k];

            accL[j] = sumL;

            if (accR != nullptr)
            {
                const Float8 productsR = outs[j] * gainR;
                float sumR = accR[j];

                for (int k = 0; k < copies; ++k)
                    sumR += productsR[k];

                accR[j] = sumR;
            }
        }
    }

    /** kSyncFade[countdown] in every lane whose countdown runs (1 to 8); the others get any of
        the table's values. */
    static inline __attribute__ ((always_inline)) Float8 syncFade (Mask8 countdown) noexcept
    {
        const auto& f = MorphOsc::kSyncFade;
#if defined(__GNUC__) && ! defined(__clang__)
        // One permutation of a register that holds the eight values.
        const Float8 table { f[1], f[2], f[3], f[4], f[5], f[6], f[7], f[8] };
        return __builtin_shuffle (table, (countdown - 1) & 7);
#else
        Float8 fade {};

        for (int k = 0; k < kWidth; ++k)
            fade[k] = f[std::clamp (countdown[k], 0, 8)];

        return fade;
#endif
    }

    template <MorphOsc::Wave wave, bool hq>
    static inline __attribute__ ((always_inline)) void run (SuperOsc& stack, const MorphOsc::Morph& morph, int n,
                                                            float* accL, float* accR, const StackLanes::Inputs& in) noexcept
    {
        const int copies = stack.numActive;

        // Cleared member by member from a register: clearing the whole state at once costs a
        // string operation at every call.
        LaneState s;
        s.phase = s.inc = s.incStep = s.stepIncrement = Doubles8 {};
        s.stepDt = s.stepInvDt = s.tri = s.lastOut = s.syncOffset = s.gainL = s.gainR = Float8 {};
        s.syncCountdown = s.syncPending = Mask8 {};
        Doubles8 copyRatio {};
        const Mask8 isCopy = lanes::laneIndex() < copies;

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
        const MorphOsc::LaneSettings settings (morph);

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

                if (in.restartMasks != nullptr)
                {
                    const Mask8 restart = lanes::loadMask (in.restartMasks + (size_t) lanes::kMaskBytes * (size_t) i) & isCopy;
                    s.phase = select (lanes::toDoubleMask (restart), Doubles8 {}, s.phase);
                    s.syncPending |= restart;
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

                if (in.wrapMasks != nullptr)
                    lanes::storeMask (in.wrapMasks + (size_t) lanes::kMaskBytes * (size_t) i,
                                           toMask ((p < oldPhase) & ((-s.inc) <= (double) fm)));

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

                Float8 out = MorphOsc::shapeWave<wave, hq> (settings, t, s.stepDt, s.stepInvDt, s.tri);

                // Hard-sync de-click, as MorphOsc::step does it.
                if (lanes::anyOf (s.syncPending | (s.syncCountdown > 0)))
                {
                    s.syncOffset = s.syncPending ? s.lastOut - out : s.syncOffset;
                    s.syncCountdown = s.syncPending ? Mask8 {} + 8 : s.syncCountdown;
                    s.syncPending = Mask8 {};
                    const Float8 fade = syncFade (s.syncCountdown);
                    const Mask8 fading = s.syncCountdown > 0;
                    out = fading ? out + s.syncOffset * fade : out;
                    s.syncCountdown = fading ? s.syncCountdown - 1 : s.syncCountdown;
                }

                s.lastOut = out;
                outs[j] = out;
            }

            // Copy after copy, as separate passes would add them.
            addCopies (outs, s.gainL, s.gainR, copies, accL + start, accR != nullptr ? accR + start : nullptr, length);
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

bool StackLanes::available() noexcept
{
    return GLIMMRA_HAS_WIDE_LANES && lanes::wideLanesActive();
}

void StackLanes::process (SuperOsc& stack, const MorphOsc::Morph& morph, int n, float* accL, float* accR,
                          const Inputs& inputs) noexcept
{
    Dispatch::processWide (stack, morph, n, accL, accR, inputs);
}

} // namespace glimmra
