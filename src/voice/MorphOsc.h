#pragma once

#include "dsp/Lanes.h"
#include "voice/StepResidual.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <type_traits>

namespace glimmra
{
/** A steady oscillator's running state, in one lane (D = double, F = float) or in lanes of several
    oscillators side by side: phase, increment and its ramp, the band-limiting step width and
    its inverse, the triangle integrator and the last sample. */
template <typename D, typename F>
struct SteadyState
{
    D p, inc, incStep;
    F dt, invDt, tri, out;
};

/** Brings the phase back into [0, 1) after a step. (Side by side, DoubleLanes.h: one step of at
    most 0.45 cycles needs one correction, which gives the same phase.) */
inline double wrapPhase (double p) noexcept
{
    while (p >= 1.0) p -= 1.0;
    while (p < 0.0) p += 1.0;
    return p;
}

/** The phase in float, as the waveforms take it. */
inline float narrowPhase (double p) noexcept { return (float) p; }

/** One shape-morphing oscillator: sine (shape 0), triangle (1/3), saw (2/3), square (0.875) and a
    pulse narrowing to 8 % duty (1), band-limited with two-sample polynomial steps (PolyBLEP), or
    in the high-quality mode with the longer correction of StepResidualTable.
    The phase is kept in double precision; a float phase drifts audibly over long notes. */
class MorphOsc
{
public:
    /** Settings derived from shape and pulse width, constant over a block. */
    struct Morph
    {
        enum class Region { sineToTriangle, triangleToSaw, sawToPulse };

        Region region = Region::sineToTriangle;
        float amount = 0.0f; ///< crossfade position within the region, 0..1
        float duty = 0.5f;   ///< pulse duty cycle, 0.04..0.96
        float pulseMean = 0.0f; ///< the pulse's average at this duty, 2 duty - 1, taken off it

        /** Whether the triangle integrator must keep running in the pulse region. It must for an
            oscillator whose shape can move back towards the triangle; one whose shape is fixed
            in the pulse region (the sub) never hears it and can skip it. */
        bool trackTriangle = true;

        /** The longer, cleaner step correction (the high-quality mode). */
        bool highQuality = false;

        static Morph from (float shape, float pulseWidth) noexcept
        {
            Morph m;

            if (shape < 0.3333f)
            {
                m.region = Region::sineToTriangle;
                m.amount = shape / 0.3333f;
            }
            else if (shape < 0.6667f)
            {
                m.region = Region::triangleToSaw;
                m.amount = (shape - 0.3333f) / 0.3334f;
            }
            else
            {
                // From 0.875 up the wave is all pulse (the formula's rounding would leave a
                // 1e-7 trace of saw, not worth computing a saw for).
                m.region = Region::sawToPulse;
                m.amount = shape >= 0.875f ? 1.0f : (shape - 0.6667f) / 0.2083f;
            }

            const float base = shape < 0.875f ? 0.5f : 0.5f - (shape - 0.875f) * 0.42f * 8.0f;
            m.duty = std::clamp (base + pulseWidth * 0.42f, 0.04f, 0.96f);

            // A pulse away from 50 % duty sits off centre: the 8 % sub averages -0.84. That offset
            // would bias the filter's saturation and reach the output as DC, which thumps
            // wherever the envelope gates it; it is taken off the wave itself, so that every
            // shape and duty averages zero from the first sample of a note.
            m.pulseMean = 2.0f * m.duty - 1.0f;
            return m;
        }
    };

    /** Sets the rate and returns the oscillator to the start of its cycle. */
    void prepare (double newSampleRate) noexcept
    {
        sampleRate = newSampleRate;
        phase = 0.0;
        triState = 0.0f;
        lastOut = 0.0f;
        syncCountdown = 0;
        syncPending = false;
    }

    /** Next sample. fm is an extra phase increment for this sample only, in cycles; wrapped, when
        given, is set to whether the phase wrapped forward on this sample. */
    float process (float shape, float fm, float pulseWidth, bool* wrapped) noexcept
    {
        return process (Morph::from (shape, pulseWidth), fm, wrapped);
    }

    float process (const Morph& morph, float fm, bool* wrapped) noexcept
    {
        auto core = loadCore();
        float out = 0.0f;

        withWave (waveOf (morph), morph.highQuality, [&] (auto wave, auto hq) noexcept
                  { out = step<decltype (wave)::value, decltype (hq)::value> (morph, core, increment, fm, wrapped, true); });

        storeCore (core);
        return out;
    }

    /** Runs the oscillator over a block of n samples and adds each sample times gainL and gainR
        to accL and accR (accR may be null: then only the left sum is made). The optional per-sample inputs replace their single-sample arguments:
        fm (extra increment), increments (while the pitch glides), restart (hard sync: reset the
        phase before the sample) and wrapped (set to whether the phase wrapped forward). The
        state stays in registers for the whole block, which is what makes this the fast path. */
    void processBlock (const Morph& settings, int n, float* __restrict accL, float* __restrict accR, float gainL,
                       float gainR, const float* fm, const double* increments, const unsigned char* restart,
                       unsigned char* wrapped) noexcept
    {
        const Morph morph = settings; // a local copy stays in registers across the stores below

        // The common case: a steady pitch with no modulation, no sync and no fade in progress.
        // Its loop is specialised per waveform, with the step width computed once.
        if (fm == nullptr && increments == nullptr && restart == nullptr && wrapped == nullptr && syncCountdown == 0
            && ! syncPending)
        {
            if (accR != nullptr)
                runSteady<true> (morph, n, accL, accR, gainL, gainR);
            else
                runSteady<false> (morph, n, accL, nullptr, gainL, 0.0f);

            return;
        }

        // Glide, cross modulation or sync: the per-sample inputs are read as they come.
        if (accR != nullptr)
            dispatch<true> (morph, n, accL, accR, gainL, gainR, fm, increments, restart, wrapped);
        else
            dispatch<false> (morph, n, accL, nullptr, gainL, 0.0f, fm, increments, restart, wrapped);
    }

    /** Which waveforms a block needs, fixed for the block. */
    enum class Wave { sineToTriangle, triangleToSaw, sawToPulse, pulse, pulseWithoutTriangle };

    /** A steady block (no glide, modulation or sync) taken one sample at a time, for a caller
        that computes other stages in the same loop: next() gives the same samples as
        processBlock() would. The cursor works on its own copy of the oscillator's state;
        finish() hands the state back. */
    class SteadyCursor : public SteadyState<double, float>
    {
    public:
        /** The next sample, the waveform chosen at run time. */
        float next() noexcept
        {
            // A plain switch, called once a sample: every case inlines.
            if (morph.highQuality)
            {
                switch (wave)
                {
                    case Wave::sineToTriangle: return nextAs<Wave::sineToTriangle, true>();
                    case Wave::triangleToSaw: return nextAs<Wave::triangleToSaw, true>();
                    case Wave::sawToPulse: return nextAs<Wave::sawToPulse, true>();
                    case Wave::pulse: return nextAs<Wave::pulse, true>();
                    case Wave::pulseWithoutTriangle:
                    default: return nextAs<Wave::pulseWithoutTriangle, true>();
                }
            }

            switch (wave)
            {
                case Wave::sineToTriangle: return nextAs<Wave::sineToTriangle, false>();
                case Wave::triangleToSaw: return nextAs<Wave::triangleToSaw, false>();
                case Wave::sawToPulse: return nextAs<Wave::sawToPulse, false>();
                case Wave::pulse: return nextAs<Wave::pulse, false>();
                case Wave::pulseWithoutTriangle:
                default: return nextAs<Wave::pulseWithoutTriangle, false>();
            }
        }

        /** The next sample, for a caller that already knows the block's waveform. */
        template <Wave shape, bool hq = false>
        float nextAs() noexcept
        {
            return steadyStep<shape, hq> (*this, morph);
        }

        SteadyCursor() noexcept : SteadyState<double, float> { 0.0, 0.0, 0.0, 1.0e-6f, 1.0e6f, 0.0f, 0.0f } {}

        // The oscillator's state as the cursor runs it is the SteadyState (a loop that runs
        // several cursors side by side takes it in and hands it back); these are its settings.
        Morph morph;
        Wave wave = Wave::sineToTriangle;
    };

    /** One steady step, in one lane or in lanes side by side: the same arithmetic as step()
        without sync, modulation or glide, with the step width fixed. */
    template <Wave wave, bool hq, typename D, typename F, typename Settings>
    static GLIMMRA_LANE_INLINE F steadyStep (SteadyState<D, F>& c, const Settings& settings) noexcept
    {
        c.inc = c.inc + c.incStep;
        c.p = wrapPhase (c.p + c.inc);
        c.out = shapeWave<wave, hq> (settings, narrowPhase (c.p), c.dt, c.invDt, c.tri);
        return c.out;
    }

    /** The steady oscillator's loop, written once for one oscillator (processBlock()'s steady
        path) and for several side by side (VoiceLanes): n steps, sink (j, sample) taking each. */
    template <Wave wave, bool hq, typename D, typename F, typename Settings, typename Sink>
    static GLIMMRA_LANE_INLINE void runSteadyLoop (SteadyState<D, F>& c, const Settings& settings, Sink& sink, int n) noexcept
    {
        for (int j = 0; j < n; ++j)
            sink (j, steadyStep<wave, hq> (c, settings));
    }

    /** Fixes the band-limiting step width from the current increment, for the pitch ramp that
        starts here. */
    void latchStepWidth() noexcept
    {
        stepIncrement = increment;
        stepDt = std::max ((float) increment, 1.0e-6f);
        stepInvDt = 1.0f / stepDt;
    }

    /** The increment the step width was last worked out for. */
    double stepIncrementLatched() const noexcept { return stepIncrement; }

    /** Whether the next block can run as a steady cursor: no hard-sync fade in progress. */
    bool isSteady() const noexcept { return syncCountdown == 0 && ! syncPending; }

    /** Starts a steady cursor on this oscillator; finish() stores its state back. */
    inline SteadyCursor beginSteady (const Morph& settings) noexcept;
    inline void finish (const SteadyCursor& cursor) noexcept;

    double phase = 0.0;     ///< position in the cycle, [0, 1)
    double increment = 0.0; ///< cycles per sample, set by the voice
    double incrementStep = 0.0; ///< added to the increment before every sample of a block: a pitch ramp
    double sampleRate = 44100.0;
    float triState = 0.0f;  ///< triangle integrator, stored unclamped
    float lastOut = 0.0f;
    float syncOffset = 0.0f;
    int syncCountdown = 0;
    bool syncPending = false;

private:
    /** Calls f with the wave and the quality as compile-time constants (f receives a
        std::integral_constant and a std::bool_constant). */
    template <typename F>
    static void withWave (Wave wave, bool highQuality, F&& f) noexcept
    {
        if (highQuality)
            withWave (wave, [&f] (auto w) noexcept { f (w, std::true_type {}); });
        else
            withWave (wave, [&f] (auto w) noexcept { f (w, std::false_type {}); });
    }

    template <typename F>
    static void withWave (Wave wave, F&& f) noexcept
    {
        switch (wave)
        {
            case Wave::sineToTriangle: f (std::integral_constant<Wave, Wave::sineToTriangle> {}); break;
            case Wave::triangleToSaw: f (std::integral_constant<Wave, Wave::triangleToSaw> {}); break;
            case Wave::sawToPulse: f (std::integral_constant<Wave, Wave::sawToPulse> {}); break;
            case Wave::pulse: f (std::integral_constant<Wave, Wave::pulse> {}); break;
            case Wave::pulseWithoutTriangle:
            default: f (std::integral_constant<Wave, Wave::pulseWithoutTriangle> {}); break;
        }
    }

public:
    /** The waveforms a block with these settings needs. */
    static Wave waveOf (const Morph& m) noexcept
    {
        switch (m.region)
        {
            case Morph::Region::sineToTriangle: return Wave::sineToTriangle;
            case Morph::Region::triangleToSaw: return Wave::triangleToSaw;
            case Morph::Region::sawToPulse:
            default:
                if (m.amount < 1.0f)
                    return Wave::sawToPulse;

                return m.trackTriangle ? Wave::pulse : Wave::pulseWithoutTriangle;
        }
    }

private:
    template <bool stereo>
    void dispatch (const Morph& morph, int n, float* __restrict accL, float* __restrict accR, float gainL, float gainR,
                   const float* fm, const double* increments, const unsigned char* restart, unsigned char* wrapped) noexcept
    {
        withWave (waveOf (morph), morph.highQuality, [&] (auto wave, auto hq) noexcept
                  {
                      runModulated<stereo, decltype (wave)::value, decltype (hq)::value> (morph, n, accL, accR, gainL, gainR, fm,
                                                                                         increments, restart, wrapped);
                  });
    }

    /** A block with per-sample inputs: the same steps as process(), one sample at a time. */
    template <bool stereo, Wave wave, bool hq>
    void runModulated (const Morph morph, int n, float* __restrict accL, float* __restrict accR, float gainL,
                       float gainR, const float* fm, const double* increments, const unsigned char* restart,
                       unsigned char* wrapped) noexcept
    {
        auto core = loadCore();
        double inc = increment;
        const double incStep = incrementStep;

        // Per-sample increments (a glide) move the step width with them; a ramp keeps the width
        // latched when the ramp began, and a steady pitch takes it from its increment.
        const bool trackStepWidth = increments != nullptr;

        if (! trackStepWidth && incStep == 0.0 && inc != core.stepIncrement)
        {
            core.stepIncrement = inc;
            core.stepDt = std::max ((float) inc, 1.0e-6f);
            core.stepInvDt = 1.0f / core.stepDt;
        }

        for (int i = 0; i < n; ++i)
        {
            if (increments != nullptr)
                inc = increments[i];
            else
                inc += incStep;

            if (restart != nullptr && restart[i] != 0)
            {
                core.phase = 0.0;
                core.syncPending = true;
            }

            bool wrappedNow = false;
            const float out = step<wave, hq> (morph, core, inc, fm != nullptr ? fm[i] : 0.0f, wrapped != nullptr ? &wrappedNow : nullptr,
                                          trackStepWidth);

            if (wrapped != nullptr)
                wrapped[i] = wrappedNow ? 1 : 0;

            accL[i] += out * gainL;

            if constexpr (stereo)
                accR[i] += out * gainR;
        }

        increment = inc;
        storeCore (core);
    }

    template <bool stereo>
    void runSteady (const Morph& morph, int n, float* __restrict accL, float* __restrict accR, float gainL,
                    float gainR) noexcept
    {
        withWave (waveOf (morph), morph.highQuality, [&] (auto wave, auto hq) noexcept
                  { runSteady<stereo, decltype (wave)::value, decltype (hq)::value> (morph, n, accL, accR, gainL, gainR); });
    }

    /** The steady block: the cursor's samples, summed into the accumulators. */
    template <bool stereo, Wave wave, bool hq>
    void runSteady (const Morph& morph, int n, float* __restrict accL, float* __restrict accR, float gainL,
                    float gainR) noexcept
    {
        auto cursor = beginSteady (morph);
        auto sum = [&] (int i, float out) noexcept
        {
            accL[i] += out * gainL;

            if constexpr (stereo)
                accR[i] += out * gainR;
        };

        runSteadyLoop<wave, hq> (cursor, morph, sum, n);
        finish (cursor);
    }

public:
    /** The running state, copied into locals while a block or a sample is computed (or into
        lanes, by a loop that runs several oscillators side by side). */
    struct Core
    {
        double phase;
        float triState, lastOut, syncOffset;
        int syncCountdown;
        bool syncPending;
        double stepIncrement;
        float stepDt, stepInvDt;
    };

    Core loadCore() const noexcept
    {
        return { phase, triState, lastOut, syncOffset, syncCountdown, syncPending, stepIncrement, stepDt, stepInvDt };
    }

    void storeCore (const Core& c) noexcept
    {
        phase = c.phase;
        triState = c.triState;
        lastOut = c.lastOut;
        syncOffset = c.syncOffset;
        syncCountdown = c.syncCountdown;
        syncPending = c.syncPending;
        stepIncrement = c.stepIncrement;
        stepDt = c.stepDt;
        stepInvDt = c.stepInvDt;
    }

private:
    /** One sample: advance the phase, shape the wave, fade a sync restart. */
    template <Wave wave, bool hq>
    static inline __attribute__ ((always_inline)) float step (const Morph& morph, Core& c, double inc, float fm, bool* wrapped, bool trackStepWidth) noexcept
    {
        const double oldPhase = c.phase;
        double p = c.phase + inc + (double) fm;

        while (p >= 1.0) p -= 1.0;
        while (p < 0.0) p += 1.0;

        c.phase = p;

        if (wrapped != nullptr)
            *wrapped = p < oldPhase && (double) fm >= -inc;

        const float t = (float) p;

        if (trackStepWidth && inc != c.stepIncrement)
        {
            // The step width of the band-limiting changes only with the increment.
            c.stepIncrement = inc;
            c.stepDt = std::max ((float) inc, 1.0e-6f);
            c.stepInvDt = 1.0f / c.stepDt;
        }

        float out = shapeWave<wave, hq> (morph, t, c.stepDt, c.stepInvDt, c.triState);

        if (c.syncPending)
        {
            // Hard sync de-click: the first sample after the reset repeats the previous output
            // and the jump fades out over 8 samples along a raised cosine.
            c.syncOffset = c.lastOut - out;
            c.syncPending = false;
            c.syncCountdown = 8;
        }

        if (c.syncCountdown > 0)
        {
            out += c.syncOffset * kSyncFade[c.syncCountdown];
            --c.syncCountdown;
        }

        c.lastOut = out;
        return out;
    }

public:
    /** A waveform's settings, each spread across the lanes once before a loop (a scalar met in
        a lane expression is spread anew at each use). */
    struct LaneSettings
    {
        lanes::Float8 amount, duty, pulseMean;

        explicit LaneSettings (const Morph& m) noexcept
            : amount (lanes::broadcast (m.amount)), duty (lanes::broadcast (m.duty)), pulseMean (lanes::broadcast (m.pulseMean))
        {
        }
    };

    /** The morphed waveform at position t, advancing the triangle integrator tri, for one
        float (with a Morph) or a lane vector (with a Morph or its LaneSettings). Only the
        waveforms the block's region needs are computed; the integrator runs wherever the shape
        may still move back to the triangle. */
    template <Wave wave, bool hq, typename T, typename Settings>
    static inline __attribute__ ((always_inline)) T shapeWave (const Settings& morph, T t, T dt, T invDt, T& tri) noexcept
    {
        const auto blep = [] (T x, T width, T inverseWidth) noexcept
        {
            if constexpr (hq)
                return residualLong (x, inverseWidth);
            else
                return residual (x, width, inverseWidth);
        };

        const T one = lanes::splat (t, 1.0f), minusOne = lanes::splat (t, -1.0f);

        const T duty = lanes::splat (t, morph.duty), mean = lanes::splat (t, morph.pulseMean);
        const T amount = lanes::splat (t, morph.amount);
        const T stepAtWrap = blep (t, dt, invDt); // every waveform steps where the phase wraps

        if constexpr (wave == Wave::pulseWithoutTriangle)
        {
            return lanes::pick (t < duty, one, minusOne) - mean + stepAtWrap - blep (wrap (t - duty + 1.0f), dt, invDt);
        }
        else
        {
            const T square = lanes::pick (t < 0.5f, one, minusOne) + stepAtWrap - blep (wrap (t + 0.5f), dt, invDt);
            tri = (1.0f - dt * 0.25f) * tri + 4.0f * dt * square;

            if constexpr (wave == Wave::sineToTriangle)
            {
                const T triangle = lanes::clamp (tri, -1.2f, 1.2f);
                const T sine = lanes::sine (6.28318530717958647692f * t);
                return sine + (triangle - sine) * amount;
            }
            else if constexpr (wave == Wave::triangleToSaw)
            {
                const T triangle = lanes::clamp (tri, -1.2f, 1.2f);
                const T saw = 2.0f * t - 1.0f - stepAtWrap;
                return triangle + (saw - triangle) * amount;
            }
            else
            {
                const T pulse = lanes::pick (t < duty, one, minusOne) - mean + stepAtWrap - blep (wrap (t - duty + 1.0f), dt, invDt);

                if constexpr (wave == Wave::pulse)
                {
                    return pulse; // the whole way to the pulse: no saw to blend
                }
                else
                {
                    const T saw = 2.0f * t - 1.0f - stepAtWrap;
                    return saw + (pulse - saw) * amount;
                }
            }
        }
    }

    /** 0.5 - 0.5 cos (pi k / 8) for k = 0..8: the hard sync's fade. */
    static constexpr float kSyncFade[9] = { 0.0f,        0.03806023f, 0.14644661f, 0.30865828f, 0.5f,
                                            0.69134172f, 0.85355339f, 0.96193977f, 1.0f };

    /** The band-limiting step width: the increment it was worked out for, the width and its
        inverse (a loop that runs several oscillators side by side takes them in and hands
        them back). */
    double stepIncrement = -1.0;
    float stepDt = 1.0e-6f, stepInvDt = 1.0e6f;

private:

    /** PolyBLEP residual around a discontinuity at x = 0 (and 1). */
    static float residual (float x, float dt, float invDt) noexcept
    {
        if (x < dt)
        {
            const float u = x * invDt;
            return 2.0f * u - u * u - 1.0f;
        }

        if (x > 1.0f - dt)
        {
            const float u = (x - 1.0f) * invDt;
            return u * u + 2.0f * u + 1.0f;
        }

        return 0.0f;
    }

    /** The high-quality residual around a discontinuity at x = 0 (and 1): every step of the
        periodic wave within reach, those behind (x, x + 1, ... periods ago) and those ahead
        (1 - x, 2 - x, ... periods on), counted in samples at the current step width. */
    static float residualLong (float x, float invDt) noexcept
    {
        constexpr float reach = (float) StepResidualTable::kHalfWidth;
        float sum = 0.0f;

        for (float after = x * invDt; after < reach; after += invDt)
            sum += kStepResidual.at (after);

        for (float before = (1.0f - x) * invDt; before < reach; before += invDt)
            sum -= kStepResidual.at (before);

        return sum;
    }

    static float wrap (float x) noexcept { return x >= 1.0f ? x - 1.0f : x; }
    static GLIMMRA_LANE_INLINE lanes::Float8 wrap (lanes::Float8 x) noexcept { return x >= 1.0f ? x - 1.0f : x; }

    /** The polynomial residual in every lane: both sides computed, the lane's own one kept. */
    static GLIMMRA_LANE_INLINE lanes::Float8 residual (lanes::Float8 x, lanes::Float8 dt, lanes::Float8 invDt) noexcept
    {
        const lanes::Float8 u = x * invDt, v = (x - 1.0f) * invDt;
        const lanes::Float8 after = 2.0f * u - u * u - 1.0f, before = v * v + 2.0f * v + 1.0f;
        return x < dt ? after : (x > 1.0f - dt ? before : lanes::Float8 {});
    }

    /** The long residual in every lane; a lane out of reach adds the table's end, zero. */
    static GLIMMRA_LANE_INLINE lanes::Float8 residualLong (lanes::Float8 x, lanes::Float8 invDt) noexcept
    {
        constexpr float reach = (float) StepResidualTable::kHalfWidth;
        lanes::Float8 sum {};

        for (lanes::Float8 after = x * invDt; lanes::anyOf (after < reach); after += invDt)
            sum += lanes::residualAt (after);

        for (lanes::Float8 before = (1.0f - x) * invDt; lanes::anyOf (before < reach); before += invDt)
            sum -= lanes::residualAt (before);

        return sum;
    }
};

MorphOsc::SteadyCursor MorphOsc::beginSteady (const Morph& settings) noexcept
{
    // While the pitch ramps the step width stays as latched for the ramp, so that it does not
    // depend on where a render call happens to start.
    if (incrementStep == 0.0 && increment != stepIncrement)
    {
        stepIncrement = increment;
        stepDt = std::max ((float) increment, 1.0e-6f);
        stepInvDt = 1.0f / stepDt;
    }

    SteadyCursor c;
    c.morph = settings;
    c.wave = waveOf (settings);
    c.p = phase;
    c.inc = increment;
    c.incStep = incrementStep;
    c.dt = stepDt;
    c.invDt = stepInvDt;
    c.tri = triState;
    c.out = lastOut;
    return c;
}

void MorphOsc::finish (const SteadyCursor& c) noexcept
{
    phase = c.p;
    increment = c.inc;
    triState = c.tri;
    lastOut = c.out;
}
} // namespace glimmra
