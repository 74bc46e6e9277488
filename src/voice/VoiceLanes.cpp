#include "voice/VoiceLanes.h"

#include "voice/DoubleLanes.h"
#include "voice/GlimmraVoice.h"

#include <algorithm>
#include <array>

namespace glimmra
{
namespace
{
using lanes::Doubles8;
using lanes::Float8;
using lanes::Int8;
constexpr int kWidth = lanes::kWidth;
constexpr int kChunk = 64;

/** What a lane without a voice reads: a chunk of zeros. */
const float silence[kChunk] = {};

bool sameMorph (const MorphOsc::Morph& a, const MorphOsc::Morph& b) noexcept
{
    return a.region == b.region && a.amount == b.amount && a.duty == b.duty && a.pulseMean == b.pulseMean
           && a.trackTriangle == b.trackTriangle && a.highQuality == b.highQuality;
}

using SaturationPair = VoiceLadder::SaturationPair;

/** One oscillator of every lane: the steady cursor's state. */
struct CursorLanes
{
    Doubles8 p, inc, incStep;
    Float8 dt, invDt, tri, out;
};
} // namespace

struct VoiceLanes::Kernels
{
    using Wave = MorphOsc::Wave;
    using Taps = VoiceLadder::Taps;

    static CursorLanes load (const MorphOsc::SteadyCursor* const* cursors, int count) noexcept
    {
        CursorLanes c {};
        c.dt = lanes::broadcast (1.0e-6f); // idle lanes: a silent oscillator at the narrowest step width
        c.invDt = lanes::broadcast (1.0e6f);

        for (int k = 0; k < count; ++k)
        {
            const auto& cursor = *cursors[k];
            c.p.set (k, cursor.p);
            c.inc.set (k, cursor.inc);
            c.incStep.set (k, cursor.incStep);
            c.dt[k] = cursor.dt;
            c.invDt[k] = cursor.invDt;
            c.tri[k] = cursor.tri;
            c.out[k] = cursor.out;
        }

        return c;
    }

    static void store (const CursorLanes& c, MorphOsc::SteadyCursor* const* cursors, int count) noexcept
    {
        for (int k = 0; k < count; ++k)
        {
            auto& cursor = *cursors[k];
            cursor.p = c.p.get (k);
            cursor.inc = c.inc.get (k);
            cursor.tri = c.tri[k];
            cursor.out = c.out[k];
        }
    }

    /** n samples of one oscillator in every lane, as SteadyCursor::nextAs gives them. The
        increment stays within 0..0.45 and a steady cursor has no modulation, so one step brings
        the phase back into [0, 1), as the cursor's wrapping loop does. */
    template <Wave wave, bool hq>
    static inline __attribute__ ((always_inline)) void runCursor (CursorLanes& c, const MorphOsc::Morph& morph, Float8* out,
                                                                  int n) noexcept
    {
        const MorphOsc::LaneSettings settings (morph);

        for (int j = 0; j < n; ++j)
        {
            c.inc = c.inc + c.incStep;
            Doubles8 p = c.p + c.inc;
            p = select (p >= 1.0, p - 1.0, p);
            p = select (p < 0.0, p + 1.0, p);
            c.p = p;
            c.out = MorphOsc::shapeWave<wave, hq> (settings, toFloat (p), c.dt, c.invDt, c.tri);
            out[j] = c.out;
        }
    }

    static inline __attribute__ ((always_inline)) void runCursor (CursorLanes& c, const MorphOsc::Morph& morph, Float8* out,
                                                                  int n) noexcept
    {
        const bool hq = morph.highQuality;

        switch (MorphOsc::waveOf (morph))
        {
            case Wave::sineToTriangle: hq ? runCursor<Wave::sineToTriangle, true> (c, morph, out, n) : runCursor<Wave::sineToTriangle, false> (c, morph, out, n); break;
            case Wave::triangleToSaw: hq ? runCursor<Wave::triangleToSaw, true> (c, morph, out, n) : runCursor<Wave::triangleToSaw, false> (c, morph, out, n); break;
            case Wave::sawToPulse: hq ? runCursor<Wave::sawToPulse, true> (c, morph, out, n) : runCursor<Wave::sawToPulse, false> (c, morph, out, n); break;
            case Wave::pulse: hq ? runCursor<Wave::pulse, true> (c, morph, out, n) : runCursor<Wave::pulse, false> (c, morph, out, n); break;
            case Wave::pulseWithoutTriangle:
            default: hq ? runCursor<Wave::pulseWithoutTriangle, true> (c, morph, out, n) : runCursor<Wave::pulseWithoutTriangle, false> (c, morph, out, n); break;
        }
    }

    /** A ladder filter in every lane: its ramps, drive and response, and its memory. */
    struct Ladder
    {
        Float8 a1, a1Step, resonance, resonanceStep;
        VoiceLadder::Shape<Float8> shape;
        Float8 st[6], in[VoiceLadder::kInputMemorySize];

        /** Lane k takes the settings of f and the memory of its channel (0 or 1). */
        void load (int k, const VoiceLadder& f, int channel) noexcept
        {
            a1[k] = f.coefficient;
            a1Step[k] = f.coefficientStep;
            resonance[k] = f.feedbackAmount;
            resonanceStep[k] = f.feedbackStep;
            const auto s = f.shape();
            shape.driveIn[k] = s.driveIn;
            shape.driveBack[k] = s.driveBack;
            shape.gainIn[k] = s.gainIn;
            shape.gainBack[k] = s.gainBack;
            shape.compensation[k] = s.compensation;
            shape.m0[k] = s.m0;
            shape.m1[k] = s.m1;
            shape.m2[k] = s.m2;
            shape.m3[k] = s.m3;
            shape.m4[k] = s.m4;

            for (size_t i = 0; i < 6; ++i)
                st[i][k] = f.state[(size_t) channel][i];

            for (size_t i = 0; i < VoiceLadder::kInputMemorySize; ++i)
                in[i][k] = f.inputMemory[(size_t) channel][i];
        }

        /** Hands lane k's ramps and memory back to f's channel. */
        void storeTo (int k, VoiceLadder& f, int channel) const noexcept
        {
            f.coefficient = a1[k];
            f.feedbackAmount = resonance[k];

            for (size_t i = 0; i < 6; ++i)
                f.state[(size_t) channel][i] = st[i][k];

            for (size_t i = 0; i < VoiceLadder::kInputMemorySize; ++i)
                f.inputMemory[(size_t) channel][i] = in[i][k];
        }

        /** One sample in, one out: the filter's own arithmetic in every lane. */
        template <Taps taps, bool clean>
        inline __attribute__ ((always_inline)) Float8 tick (const SaturationPair* lookup, Float8 x) noexcept
        {
            const auto k = VoiceLadder::stepCoefficients (a1, a1Step, resonance, resonanceStep);
            return VoiceLadder::tick<taps, clean> (lookup, shape, k, x, st, in);
        }
    };

    /** The mix, tone stage and filter of every lane: the levels on their ramps, the tone
        stage's settings and memory, and the filter. */
    struct Mixer
    {
        Float8 mix, mixStep, ring, ringStep, subGain, subStep, toneState;
        Float8 toneDrive, toneMakeUp, tonePole, toneCubic;
        Ladder filter;

        /** Lane k takes voice v's levels and tone stage, and the memory of its side (0 or 1). */
        void load (int k, const GlimmraVoice& v, int side) noexcept
        {
            mix[k] = v.mixRamp.value;
            mixStep[k] = v.mixRamp.step;
            ring[k] = v.ringRamp.value;
            ringStep[k] = v.ringRamp.step;
            subGain[k] = v.subRamp.value;
            subStep[k] = v.subRamp.step;
            toneState[k] = side == 0 ? v.toneStateL : v.toneStateR;
            toneDrive[k] = v.tone.drive;
            toneMakeUp[k] = v.tone.makeUp;
            tonePole[k] = v.tone.pole;
            toneCubic[k] = v.tone.cubic;
            filter.load (k, v.filter, side);
        }

        /** Hands lane k's levels and memory back to voice v's side. */
        void storeTo (int k, GlimmraVoice& v, int side) const noexcept
        {
            v.mixRamp.value = mix[k];
            v.ringRamp.value = ring[k];
            v.subRamp.value = subGain[k];
            (side == 0 ? v.toneStateL : v.toneStateR) = toneState[k];
            filter.storeTo (k, v.filter, side);
        }
    };

    /** A chunk of each row of the source in every lane. */
    struct SourceRows
    {
        Float8 osc1[kChunk], osc2[kChunk], sub[kChunk], noise[kChunk];
    };

    /** The voice's own loop in every lane of sets sets of lanes, sample by sample: the mix, the
        tone stage and the filter. Several sets run in the same loop, so that each set's filters
        wait on their previous sample while the other's work fills the wait. */
    template <ToneShaper::Mode toneMode, Taps taps, bool clean, int sets>
    static GLIMMRA_LANE_INLINE void runMixers (Mixer* m, const SaturationPair* lookup, const SourceRows* rows,
                                               Float8 (*out)[kChunk], int n) noexcept
    {
        for (int j = 0; j < n; ++j)
        {
            for (int s = 0; s < sets; ++s)
            {
                auto& x = m[s];
                const auto& in = rows[s];
                x.mix += x.mixStep;
                x.ring += x.ringStep;
                x.subGain += x.subStep;

                const Float8 mixed = mixSources (x.mix, x.ring, in.osc1[j], in.osc2[j], in.sub[j] * x.subGain, in.noise[j]);
                const Float8 shaped = ToneShaper::shape<toneMode> (mixed, x.toneState, x.toneDrive, x.toneMakeUp, x.tonePole,
                                                                   x.toneCubic);
                out[s][j] = x.filter.template tick<taps, clean> (lookup, shaped);
            }
        }
    }

    template <ToneShaper::Mode toneMode, bool clean, int sets>
    static GLIMMRA_LANE_INLINE void runMixers (Taps taps, Mixer* m, const SaturationPair* lookup, const SourceRows* rows,
                                               Float8 (*out)[kChunk], int n) noexcept
    {
        switch (taps)
        {
            case Taps::tapE: runMixers<toneMode, Taps::tapE, clean, sets> (m, lookup, rows, out, n); break;
            case Taps::tapC: runMixers<toneMode, Taps::tapC, clean, sets> (m, lookup, rows, out, n); break;
            case Taps::tapsCD: runMixers<toneMode, Taps::tapsCD, clean, sets> (m, lookup, rows, out, n); break;
            case Taps::tapsABC: runMixers<toneMode, Taps::tapsABC, clean, sets> (m, lookup, rows, out, n); break;
            case Taps::allTaps:
            default: runMixers<toneMode, Taps::allTaps, clean, sets> (m, lookup, rows, out, n); break;
        }
    }

    template <ToneShaper::Mode toneMode, int sets>
    static GLIMMRA_LANE_INLINE void runMixers (bool clean, Taps taps, Mixer* m, const SaturationPair* lookup,
                                               const SourceRows* rows, Float8 (*out)[kChunk], int n) noexcept
    {
        if (clean)
            runMixers<toneMode, true, sets> (taps, m, lookup, rows, out, n);
        else
            runMixers<toneMode, false, sets> (taps, m, lookup, rows, out, n);
    }

    /** The kernel for the lanes' shared settings: the tone stage, whether the filter's input is
        saturated at twice the rate, and the filter's response. */
    template <int sets>
    static GLIMMRA_LANE_INLINE void runMixers (ToneShaper::Mode toneMode, bool clean, Taps taps, Mixer* m,
                                               const SaturationPair* lookup, const SourceRows* rows, Float8 (*out)[kChunk],
                                               int n) noexcept
    {
        if (toneMode == ToneShaper::vintageMode)
            runMixers<ToneShaper::vintageMode, sets> (clean, taps, m, lookup, rows, out, n);
        else if (toneMode == ToneShaper::modernMode)
            runMixers<ToneShaper::modernMode, sets> (clean, taps, m, lookup, rows, out, n);
        else
            runMixers<ToneShaper::centreMode, sets> (clean, taps, m, lookup, rows, out, n);
    }

    /** Lane k of dest[j] gets rows[k][start + j], for j below length; a null row gives silence. */
    static GLIMMRA_LANE_INLINE void gatherRows (const float* const* rows, int start, int length, Float8* dest) noexcept
    {
        const float* from[kWidth];

        for (int k = 0; k < kWidth; ++k)
            from[k] = rows[k] != nullptr ? rows[k] + start : silence;

        int j = 0;

        for (; j + kWidth <= length; j += kWidth)
        {
            Float8 block[kWidth];

            for (int k = 0; k < kWidth; ++k)
                block[k] = lanes::load (from[k] + j);

            lanes::transpose (block, dest + j);
        }

        for (; j < length; ++j)
            for (int k = 0; k < kWidth; ++k)
                dest[j][k] = from[k][j];
    }

    /** rows[k][start + j] gets lane k of src[j], for j below length, in the lanes whose row is
        not null. */
    static GLIMMRA_LANE_INLINE void scatterRows (const Float8* src, int start, int length, float* const* rows) noexcept
    {
        int j = 0;

        for (; j + kWidth <= length; j += kWidth)
        {
            Float8 columns[kWidth];
            lanes::transpose (src + j, columns);

            for (int k = 0; k < kWidth; ++k)
                if (rows[k] != nullptr)
                    lanes::store (rows[k] + start + j, columns[k]);
        }

        for (; j < length; ++j)
            for (int k = 0; k < kWidth; ++k)
                if (rows[k] != nullptr)
                    rows[k][start + j] = src[j][k];
    }

    /** Which taps a response mixes, as the ladder's own dispatch decides. */
    static Taps tapsOf (const VoiceLadder& f) noexcept
    {
        const auto& A = f.A;
        const bool zeroA = A[0] == 0.0f, zeroB = A[1] == 0.0f, zeroC = A[2] == 0.0f, zeroD = A[3] == 0.0f, zeroE = A[4] == 0.0f;

        if (zeroA && zeroB && zeroC && zeroD)
            return Taps::tapE;
        if (zeroA && zeroB && zeroD && zeroE)
            return Taps::tapC;
        if (zeroA && zeroB && zeroE)
            return Taps::tapsCD;
        if (zeroD && zeroE)
            return Taps::tapsABC;
        return Taps::allTaps;
    }

    static ToneShaper::Mode toneModeOf (const ToneShaper& t) noexcept { return t.mode(); }

    static void renderFromCursors (GlimmraVoice* const* voices, int count, int n) noexcept;
    static void renderSubs (GlimmraVoice* const* voices, int count, int n) noexcept;
    static void mixAndFilterRows (GlimmraVoice* const* voices, int count, int n) noexcept;
    static void mixAmplified (GlimmraVoice* const* voices, int count, float* outL, float* outR, int n) noexcept;
    static inline __attribute__ ((always_inline)) void mixAmplifiedInLanes (GlimmraVoice* const* voices, int count, float* outL,
                                                                          float* outR, int n) noexcept;

    /** The amplifier of every lane: level ramp, DC blockers and the last samples it gave. */
    struct Amplifier
    {
        Float8 gain, gainStep, pole, inL, lastL, inR, lastR, l, r;
        Int8 mono; ///< lanes whose voice carries the same samples on both sides (in its left channel)

        /** One sample of every lane, as applyAmplifierAndMix() makes it. */
        inline __attribute__ ((always_inline)) void tick (Float8 envelope, Float8 xL, Float8 xR) noexcept
        {
            gain += gainStep;
            const Float8 e = envelope * gain;
            const Float8 centredL = xL - inL + pole * lastL;
            inL = xL;
            lastL = centredL;

            // A one-sided voice leaves its right blocker alone and uses the left one for both.
            const Float8 centredR = xR - inR + pole * lastR;
            inR = mono ? inR : xR;
            lastR = mono ? lastR : centredR;
            l = centredL * e;
            r = (mono ? centredL : centredR) * e;
        }
    };

};

// Compiled for AVX2, without fused multiply-adds. Both sides of up to four voices in each set of
// lanes; with more than four voices, two sets run in the same loop.
#if GLIMMRA_HAS_WIDE_LANES
GLIMMRA_WIDE_LANES
#endif
void VoiceLanes::Kernels::mixAndFilterRows (GlimmraVoice* const* voices, int count, int n) noexcept
{
    constexpr int perSet = kWidth / 2;
    const SaturationPair* lookup = VoiceLadder::saturationPairs.data();
    const auto taps = tapsOf (voices[0]->filter);
    const auto toneMode = toneModeOf (voices[0]->tone);
    const bool clean = voices[0]->filter.hasCleanInput();
    const int sets = (count + perSet - 1) / perSet;
    Mixer mixers[2] {};
    const float* osc1[2][kWidth] {};
    const float* osc2[2][kWidth] {};
    const float* sub[2][kWidth] {};
    const float* noise[2][kWidth] {};
    float* out[2][kWidth] {};
    bool oneSided[kMaxVoices] {};

    for (int k = 0; k < count; ++k)
    {
        auto& v = *voices[k];
        const int set = k / perSet, g = k % perSet;

        // Both sides the same, and the filter's memory of them too: both lanes then give the
        // same samples, and the amplifier reads one side for both, as the voice's own loop leaves it.
        oneSided[k] = v.rowsOneSided && v.filter.channelsInStep();

        for (int side = 0; side < 2; ++side)
        {
            const int lane = 2 * g + side;
            mixers[set].load (lane, v, side);
            osc1[set][lane] = v.sourceRow (GlimmraVoice::osc1Left, side);
            osc2[set][lane] = v.sourceRow (GlimmraVoice::osc2Left, side);
            sub[set][lane] = v.work.getReadPointer (GlimmraVoice::subWave);
            noise[set][lane] = v.sourceRow (GlimmraVoice::noiseLeft, side);
            out[set][lane] = v.scratch.getWritePointer (side);
        }
    }

    SourceRows rows[2];
    Float8 filtered[2][kChunk];

    for (int start = 0; start < n; start += kChunk)
    {
        const int length = std::min (kChunk, n - start);

        for (int set = 0; set < sets; ++set)
        {
            gatherRows (osc1[set], start, length, rows[set].osc1);
            gatherRows (osc2[set], start, length, rows[set].osc2);
            gatherRows (sub[set], start, length, rows[set].sub);
            gatherRows (noise[set], start, length, rows[set].noise);
        }

        if (sets == 2)
            runMixers<2> (toneMode, clean, taps, mixers, lookup, rows, filtered, length);
        else
            runMixers<1> (toneMode, clean, taps, mixers, lookup, rows, filtered, length);

        for (int set = 0; set < sets; ++set)
            scatterRows (filtered[set], start, length, out[set]);
    }

    for (int k = 0; k < count; ++k)
    {
        auto& v = *voices[k];

        for (int side = 0; side < 2; ++side)
            mixers[k / perSet].storeTo (2 * (k % perSet) + side, v, side);

        v.scratchIsMono = oneSided[k];
    }
}

// Compiled for AVX2 (eight float lanes in one register), without fused multiply-adds.
#if GLIMMRA_HAS_WIDE_LANES
GLIMMRA_WIDE_LANES
#endif
void VoiceLanes::Kernels::renderFromCursors (GlimmraVoice* const* voices, int count, int n) noexcept
{
    const auto& first = *voices[0];
    MorphOsc::SteadyCursor c1[kMaxVoices], c2[kMaxVoices], cs[kMaxVoices];
    MorphOsc::SteadyCursor* p1[kMaxVoices];
    MorphOsc::SteadyCursor* p2[kMaxVoices];
    MorphOsc::SteadyCursor* ps[kMaxVoices];
    float* out[kWidth] {};
    Mixer m {};
    Float8 gain1 {}, gain2 {};

    for (int k = 0; k < count; ++k)
    {
        auto& v = *voices[k];
        c1[k] = v.osc1.oscs[0].beginSteady (v.morph1);
        c2[k] = v.osc2.oscs[0].beginSteady (v.morph2);
        cs[k] = v.subOsc.beginSteady (v.subMorph);
        p1[k] = &c1[k];
        p2[k] = &c2[k];
        ps[k] = &cs[k];
        gain1[k] = v.osc1.level[0] * v.osc1.gainL[0];
        gain2[k] = v.osc2.level[0] * v.osc2.gainL[0];
        m.load (k, v, 0);
        out[k] = v.scratch.getWritePointer (0);
    }

    auto o1 = load (p1, count), o2 = load (p2, count), os = load (ps, count);
    const SaturationPair* lookup = VoiceLadder::saturationPairs.data();
    const auto taps = tapsOf (first.filter);
    const auto toneMode = toneModeOf (first.tone);
    const bool clean = first.filter.hasCleanInput();
    SourceRows rows;
    Float8 filtered[1][kChunk];
    Float8 last1 {};

    for (int j = 0; j < kChunk; ++j)
        rows.noise[j] = Float8 {}; // no noise on this path

    for (int start = 0; start < n; start += kChunk)
    {
        const int length = std::min (kChunk, n - start);
        runCursor (o1, first.morph1, rows.osc1, length);
        runCursor (o2, first.morph2, rows.osc2, length);
        runCursor (os, first.subMorph, rows.sub, length);

        // Each sum starts from zero, as an oscillator adds its samples to a cleared row.
        for (int j = 0; j < length; ++j)
        {
            rows.osc1[j] = 0.0f + rows.osc1[j] * gain1;
            rows.osc2[j] = 0.0f + rows.osc2[j] * gain2;
            rows.sub[j] = 0.0f + rows.sub[j] * 1.0f;
        }

        last1 = rows.osc1[length - 1];
        runMixers<1> (toneMode, clean, taps, &m, lookup, &rows, filtered, length);
        scatterRows (filtered[0], start, length, out);
    }

    store (o1, p1, count);
    store (o2, p2, count);
    store (os, ps, count);

    for (int k = 0; k < count; ++k)
    {
        auto& v = *voices[k];
        v.osc1.oscs[0].finish (c1[k]);
        v.osc2.oscs[0].finish (c2[k]);
        v.subOsc.finish (cs[k]);
        m.storeTo (k, v, 0);
        v.toneStateR = v.toneStateL;
        v.filter.giveRightTheLeftMemory();
        v.crossModSample = (last1[k] + last1[k]) * 0.5f;
        v.scratchIsMono = true;
    }
}

// One voice per lane; the output's sums are made eight samples at a time, voice after voice, in
// the order one voice at a time would make them.
void VoiceLanes::Kernels::mixAmplifiedInLanes (GlimmraVoice* const* voices, int count, float* outL, float* outR, int n) noexcept
{
    const float* left[kWidth];
    const float* right[kWidth];
    float envelope[kWidth][kChunk];
    Amplifier a {};

    for (int k = count; k < kWidth; ++k) // lanes without a voice run on silence
    {
        left[k] = right[k] = silence;
        std::fill (envelope[k], envelope[k] + kChunk, 0.0f);
    }

    for (int k = 0; k < count; ++k)
    {
        const auto& v = *voices[k];
        a.gain[k] = v.gainRamp.value;
        a.gainStep[k] = v.gainRamp.step;
        a.pole[k] = v.dcPole;
        a.inL[k] = v.dcLeft.lastIn;
        a.lastL[k] = v.dcLeft.lastOut;
        a.inR[k] = v.dcRight.lastIn;
        a.lastR[k] = v.dcRight.lastOut;
        a.l[k] = v.lastOutL;
        a.r[k] = v.lastOutR;
        a.mono[k] = v.scratchIsMono ? -1 : 0;
        left[k] = v.scratch.getReadPointer (0);
        right[k] = v.scratchIsMono ? left[k] : v.scratch.getReadPointer (1);
    }

    for (int start = 0; start < n; start += kChunk)
    {
        const int length = std::min (kChunk, n - start);
        const float* chunkLeft[kWidth];
        const float* chunkRight[kWidth];

        for (int k = 0; k < kWidth; ++k)
        {
            // Lanes without a voice read the same chunk of silence every time.
            const int offset = k < count ? start : 0;
            chunkLeft[k] = left[k] + offset;
            chunkRight[k] = right[k] + offset;
        }

        for (int k = 0; k < count; ++k)
            voices[k]->ampEnv.fill (envelope[k], length);

        int j = 0;

        for (; j + kWidth <= length; j += kWidth)
        {
            Float8 rows[kWidth], e[kWidth], xL[kWidth], xR[kWidth], yL[kWidth], yR[kWidth];

            for (int k = 0; k < kWidth; ++k)
                rows[k] = lanes::load (envelope[k] + j);
            lanes::transpose (rows, e);

            for (int k = 0; k < kWidth; ++k)
                rows[k] = lanes::load (chunkLeft[k] + j);
            lanes::transpose (rows, xL);

            for (int k = 0; k < kWidth; ++k)
                rows[k] = lanes::load (chunkRight[k] + j);
            lanes::transpose (rows, xR);

            for (int i = 0; i < kWidth; ++i)
            {
                a.tick (e[i], xL[i], xR[i]);
                yL[i] = a.l;
                yR[i] = a.r;
            }

            // Back to one row per voice, added in voice order.
            Float8 columns[kWidth];
            lanes::transpose (yL, columns);
            Float8 sum = lanes::load (outL + start + j);
            for (int k = 0; k < count; ++k)
                sum += columns[k];
            lanes::store (outL + start + j, sum);

            lanes::transpose (yR, columns);
            sum = lanes::load (outR + start + j);
            for (int k = 0; k < count; ++k)
                sum += columns[k];
            lanes::store (outR + start + j, sum);
        }

        for (; j < length; ++j)
        {
            Float8 e {}, xL {}, xR {};

            for (int k = 0; k < kWidth; ++k)
            {
                e[k] = envelope[k][j];
                xL[k] = chunkLeft[k][j];
                xR[k] = chunkRight[k][j];
            }

            a.tick (e, xL, xR);
            float sumL = outL[start + j], sumR = outR[start + j];

            for (int k = 0; k < count; ++k)
            {
                sumL += a.l[k];
                sumR += a.r[k];
            }

            outL[start + j] = sumL;
            outR[start + j] = sumR;
        }
    }

    for (int k = 0; k < count; ++k)
    {
        auto& v = *voices[k];
        v.gainRamp.value = a.gain[k];
        v.dcLeft = { a.inL[k], a.lastL[k] };
        v.dcRight = v.scratchIsMono ? v.dcLeft : DcBlocker { a.inR[k], a.lastR[k] };
        v.lastOutL = a.l[k];
        v.lastOutR = a.r[k];
    }
}

// Compiled for AVX2, without fused multiply-adds. The work is in a function inlined into it, as
// with the other kernels, so that no call crosses from the wide instruction set to the baseline
// with a vector in its arguments.
#if GLIMMRA_HAS_WIDE_LANES
GLIMMRA_WIDE_LANES
#endif
void VoiceLanes::Kernels::mixAmplified (GlimmraVoice* const* voices, int count, float* outL, float* outR, int n) noexcept
{
    mixAmplifiedInLanes (voices, count, outL, outR, n);
}

bool VoiceLanes::mixAndFilterRows (GlimmraVoice* const* voices, int count, int n) noexcept
{
    // One voice alone is left to its own loop, which runs one side where both are the same.
    if (! GLIMMRA_HAS_WIDE_LANES || ! lanes::wideLanesActive() || count < 2 || count > kMaxVoices || n <= 0)
        return false;

    // One tone stage and filter response for all: they are the dispatch of the kernel.
    for (int k = 1; k < count; ++k)
        if (Kernels::tapsOf (voices[k]->filter) != Kernels::tapsOf (voices[0]->filter)
            || voices[k]->filter.hasCleanInput() != voices[0]->filter.hasCleanInput()
            || Kernels::toneModeOf (voices[k]->tone) != Kernels::toneModeOf (voices[0]->tone))
            return false;

    Kernels::mixAndFilterRows (voices, count, n);
    return true;
}

// Compiled for AVX2, without fused multiply-adds.
#if GLIMMRA_HAS_WIDE_LANES
GLIMMRA_WIDE_LANES
#endif
void VoiceLanes::Kernels::renderSubs (GlimmraVoice* const* voices, int count, int n) noexcept
{
    MorphOsc::SteadyCursor cursors[kMaxVoices];
    MorphOsc::SteadyCursor* pointers[kMaxVoices];

    for (int k = 0; k < count; ++k)
    {
        cursors[k] = voices[k]->subOsc.beginSteady (voices[k]->subMorph);
        pointers[k] = &cursors[k];
    }

    auto lanesOfSubs = load (pointers, count);
    Float8 wave[kChunk];

    for (int start = 0; start < n; start += kChunk)
    {
        const int length = std::min (kChunk, n - start);
        runCursor (lanesOfSubs, voices[0]->subMorph, wave, length);

        for (int k = 0; k < count; ++k)
        {
            float* dest = voices[k]->work.getWritePointer (GlimmraVoice::subWave, start);

            // As the oscillator adds its samples at unit gain to the cleared row.
            for (int j = 0; j < length; ++j)
                dest[j] = 0.0f + wave[j][k] * 1.0f;
        }
    }

    store (lanesOfSubs, pointers, count);

    for (int k = 0; k < count; ++k)
    {
        voices[k]->subOsc.finish (cursors[k]);
        voices[k]->subMadeInLanes = true;
    }
}

bool VoiceLanes::renderSubs (GlimmraVoice* const* voices, int count, int n) noexcept
{
    if (! GLIMMRA_HAS_WIDE_LANES || ! lanes::wideLanesActive() || count < 2 || count > kMaxVoices || n <= 0)
        return false;

    for (int k = 1; k < count; ++k)
        if (! sameMorph (voices[k]->subMorph, voices[0]->subMorph))
            return false;

    Kernels::renderSubs (voices, count, n);
    return true;
}

bool VoiceLanes::renderFromCursors (GlimmraVoice* const* voices, int count, int n) noexcept
{
    if (! GLIMMRA_HAS_WIDE_LANES || ! lanes::wideLanesActive() || count < 2 || count > kMaxVoices || n <= 0)
        return false;

    // One waveform, tone stage and filter response for all: they are the dispatch of the kernel.
    const auto& first = *voices[0];

    for (int k = 1; k < count; ++k)
    {
        const auto& v = *voices[k];

        if (! sameMorph (v.morph1, first.morph1) || ! sameMorph (v.morph2, first.morph2) || ! sameMorph (v.subMorph, first.subMorph)
            || Kernels::toneModeOf (v.tone) != Kernels::toneModeOf (first.tone)
            || Kernels::tapsOf (v.filter) != Kernels::tapsOf (first.filter)
            || v.filter.hasCleanInput() != first.filter.hasCleanInput())
            return false;
    }

    Kernels::renderFromCursors (voices, count, n);
    return true;
}
bool VoiceLanes::mixAmplified (GlimmraVoice* const* voices, int count, juce::AudioBuffer<float>& output, int startSample,
                               int n) noexcept
{
    if (! GLIMMRA_HAS_WIDE_LANES || ! lanes::wideLanesActive() || count < 2 || count > kMaxVoices || n <= 0
        || output.getNumChannels() < 2)
        return false;

    for (int k = 0; k < count; ++k)
        if (voices[k]->stealFadeRemaining > 0)
            return false;

    Kernels::mixAmplified (voices, count, output.getWritePointer (0, startSample), output.getWritePointer (1, startSample), n);
    return true;
}
} // namespace glimmra
