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

/** One oscillator of every lane: the steady cursor's state. */
using CursorLanes = SteadyState<Doubles8, Float8>;

/** Where a steady oscillator's lanes go: a row of them. */
struct LaneRow
{
    Float8* out;

    GLIMMRA_LANE_INLINE void operator() (int j, Float8 y) const noexcept { out[j] = y; }
};

/** Lane k of m takes a voice's side s. */
void putLane (MixerSide<Float8>& m, int k, const MixerSide<float>& s) noexcept
{
    m.mix[k] = s.mix;
    m.mixStep[k] = s.mixStep;
    m.ring[k] = s.ring;
    m.ringStep[k] = s.ringStep;
    m.subGain[k] = s.subGain;
    m.subStep[k] = s.subStep;
    m.toneState[k] = s.toneState;
    m.toneDrive[k] = s.toneDrive;
    m.toneMakeUp[k] = s.toneMakeUp;
    m.tonePole[k] = s.tonePole;
    m.toneCubic[k] = s.toneCubic;

    auto& f = m.filter;
    const auto& g = s.filter;
    f.a1[k] = g.a1;
    f.a1Step[k] = g.a1Step;
    f.resonance[k] = g.resonance;
    f.resonanceStep[k] = g.resonanceStep;
    f.shape.driveIn[k] = g.shape.driveIn;
    f.shape.driveBack[k] = g.shape.driveBack;
    f.shape.gainIn[k] = g.shape.gainIn;
    f.shape.gainBack[k] = g.shape.gainBack;
    f.shape.compensation[k] = g.shape.compensation;
    f.shape.m0[k] = g.shape.m0;
    f.shape.m1[k] = g.shape.m1;
    f.shape.m2[k] = g.shape.m2;
    f.shape.m3[k] = g.shape.m3;
    f.shape.m4[k] = g.shape.m4;

    for (size_t i = 0; i < VoiceLadder::kStateSize; ++i)
        f.st[i][k] = g.st[i];

    for (size_t i = 0; i < VoiceLadder::kInputMemorySize; ++i)
        f.in[i][k] = g.in[i];
}

/** Lane k of m, for a voice to take back: where its ramps have come to, and its memory. */
MixerSide<float> takeLane (const MixerSide<Float8>& m, int k) noexcept
{
    MixerSide<float> s;
    s.mix = m.mix[k];
    s.ring = m.ring[k];
    s.subGain = m.subGain[k];
    s.toneState = m.toneState[k];
    s.filter.a1 = m.filter.a1[k];
    s.filter.resonance = m.filter.resonance[k];

    for (size_t i = 0; i < VoiceLadder::kStateSize; ++i)
        s.filter.st[i] = m.filter.st[i][k];

    for (size_t i = 0; i < VoiceLadder::kInputMemorySize; ++i)
        s.filter.in[i] = m.filter.in[i][k];

    return s;
}

/** A chunk of each row of the source in every lane. */
struct SourceChunk
{
    Float8 osc1[kChunk], osc2[kChunk], sub[kChunk], noise[kChunk];
};

/** The source loop in lanes: sets of lanes read from their chunks and write to theirs. */
template <int sets>
struct InLanes
{
    MixerSide<Float8>* sides;
    const SourceChunk* rows;
    Float8 (*out)[kChunk];
    int n;

    GLIMMRA_LANE_INLINE SourceSample<Float8> at (int s, int j) const noexcept
    {
        return { rows[s].osc1[j], rows[s].osc2[j], rows[s].sub[j], rows[s].noise[j] };
    }

    GLIMMRA_LANE_INLINE void put (int s, int j, Float8 y) const noexcept { out[s][j] = y; }

    template <ToneShaper::Mode toneMode, VoiceLadder::Taps taps, bool clean>
    GLIMMRA_LANE_INLINE void go() noexcept
    {
        mixShapeAndFilter<toneMode, taps, clean, sets> (sides, *this, *this, n);
    }
};

template <int sets>
GLIMMRA_LANE_INLINE void runMixers (const MixerKernel& kernel, MixerSide<Float8>* sides, const SourceChunk* rows,
                                    Float8 (*out)[kChunk], int n) noexcept
{
    InLanes<sets> run { sides, rows, out, n };
    withMixerKernel (kernel, run);
}
/** The amplifier's samples in lanes, a voice in each: envelope and both sides. */
struct AmplifierRows
{
    const Float8* envelope;
    const Float8* left;
    const Float8* right;

    GLIMMRA_LANE_INLINE AmplifierIn<Float8> operator() (int j) const noexcept { return { envelope[j], left[j], right[j] }; }
};

/** Where the amplifier's lanes go to be turned back into rows. */
struct AmplifierColumns
{
    Float8* left;
    Float8* right;

    GLIMMRA_LANE_INLINE void operator() (int j, Float8& l, Float8& r) const noexcept
    {
        left[j] = l;
        right[j] = r;
    }
};

/** A sample of each of count lanes added to the output, lane after lane, as voice after voice. */
struct AmplifierSums
{
    float* outL;
    float* outR;
    int count;

    GLIMMRA_LANE_INLINE void operator() (int j, Float8& l, Float8& r) const noexcept
    {
        float sumL = outL[j], sumR = outR[j];

        for (int k = 0; k < count; ++k)
        {
            sumL += l[k];
            sumR += r[k];
        }

        outL[j] = sumL;
        outR[j] = sumR;
    }
};
} // namespace

struct VoiceLanes::Kernels
{
    using Wave = MorphOsc::Wave;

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

    /** n samples of one oscillator in every lane, through the steady oscillator's own loop. The
        increment stays within 0..0.45 and a steady cursor has no modulation, so one step brings
        the phase back into [0, 1), as the cursor's wrapping loop does. */
    template <Wave wave, bool hq>
    static inline __attribute__ ((always_inline)) void runCursor (CursorLanes& c, const MorphOsc::Morph& morph, Float8* out,
                                                                  int n) noexcept
    {
        const MorphOsc::LaneSettings settings (morph);
        LaneRow row { out };
        MorphOsc::runSteadyLoop<wave, hq> (c, settings, row, n);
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

    static void renderFromCursors (GlimmraVoice* const* voices, int count, int n) noexcept;
    static void renderSubs (GlimmraVoice* const* voices, int count, int n) noexcept;
    static void mixAndFilterRows (GlimmraVoice* const* voices, int count, int n) noexcept;
    static void mixAmplified (GlimmraVoice* const* voices, int count, float* outL, float* outR, int n) noexcept;
    static inline __attribute__ ((always_inline)) void mixAmplifiedInLanes (GlimmraVoice* const* voices, int count, float* outL,
                                                                          float* outR, int n) noexcept;

};

// Compiled for AVX2, without fused multiply-adds. Both sides of up to four voices in each set of
// lanes; with more than four voices, two sets run in the same loop.
#if GLIMMRA_HAS_WIDE_LANES
GLIMMRA_WIDE_LANES
#endif
void VoiceLanes::Kernels::mixAndFilterRows (GlimmraVoice* const* voices, int count, int n) noexcept
{
    constexpr int perSet = kWidth / 2;
    const auto kernel = voices[0]->mixerKernel();
    const int sets = (count + perSet - 1) / perSet;
    MixerSide<Float8> mixers[2] {};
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
        const auto rows = v.sourceRows();

        // Both sides the same, and the filter's memory of them too: both lanes then give the
        // same samples, and the amplifier reads one side for both, as the voice's own loop leaves it.
        oneSided[k] = rows.oneSided;

        for (int side = 0; side < 2; ++side)
        {
            const int lane = 2 * g + side;
            putLane (mixers[set], lane, v.mixerSide (side));
            osc1[set][lane] = rows.osc1[side];
            osc2[set][lane] = rows.osc2[side];
            sub[set][lane] = rows.sub;
            noise[set][lane] = rows.noise[side];
            out[set][lane] = rows.out[side];
        }
    }

    SourceChunk rows[2];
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
            runMixers<2> (kernel, mixers, rows, filtered, length);
        else
            runMixers<1> (kernel, mixers, rows, filtered, length);

        for (int set = 0; set < sets; ++set)
            scatterRows (filtered[set], start, length, out[set]);
    }

    for (int k = 0; k < count; ++k)
    {
        auto& v = *voices[k];

        for (int side = 0; side < 2; ++side)
            v.setMixerSide (side, takeLane (mixers[k / perSet], 2 * (k % perSet) + side));

        v.sourceMade (oneSided[k]);
    }
}

// Compiled for AVX2 (eight float lanes in one register), without fused multiply-adds.
#if GLIMMRA_HAS_WIDE_LANES
GLIMMRA_WIDE_LANES
#endif
void VoiceLanes::Kernels::renderFromCursors (GlimmraVoice* const* voices, int count, int n) noexcept
{
    GlimmraVoice::Cursors cursors[kMaxVoices];
    MorphOsc::SteadyCursor* p1[kMaxVoices];
    MorphOsc::SteadyCursor* p2[kMaxVoices];
    MorphOsc::SteadyCursor* ps[kMaxVoices];
    float* out[kWidth] {};
    MixerSide<Float8> m {};
    Float8 gain1 {}, gain2 {};

    for (int k = 0; k < count; ++k)
    {
        auto& v = *voices[k];
        auto& c = cursors[k];
        c = v.beginCursors();
        p1[k] = &c.osc1;
        p2[k] = &c.osc2;
        ps[k] = &c.sub;
        gain1[k] = c.gain1;
        gain2[k] = c.gain2;
        putLane (m, k, v.mixerSide (0));
        out[k] = v.scratchRow (0);
    }

    auto o1 = load (p1, count), o2 = load (p2, count), os = load (ps, count);
    const auto& first = cursors[0];
    const auto kernel = voices[0]->mixerKernel();
    SourceChunk rows;
    Float8 filtered[1][kChunk];
    Float8 last1 {};

    for (int j = 0; j < kChunk; ++j)
        rows.noise[j] = Float8 {}; // no noise on this path

    for (int start = 0; start < n; start += kChunk)
    {
        const int length = std::min (kChunk, n - start);
        runCursor (o1, first.osc1.morph, rows.osc1, length);
        runCursor (o2, first.osc2.morph, rows.osc2, length);
        runCursor (os, first.sub.morph, rows.sub, length);

        // Each sum starts from zero, as an oscillator adds its samples to a cleared row.
        for (int j = 0; j < length; ++j)
        {
            rows.osc1[j] = 0.0f + rows.osc1[j] * gain1;
            rows.osc2[j] = 0.0f + rows.osc2[j] * gain2;
            rows.sub[j] = 0.0f + rows.sub[j] * 1.0f;
        }

        last1 = rows.osc1[length - 1];
        runMixers<1> (kernel, &m, &rows, filtered, length);
        scatterRows (filtered[0], start, length, out);
    }

    store (o1, p1, count);
    store (o2, p2, count);
    store (os, ps, count);

    for (int k = 0; k < count; ++k)
    {
        auto& v = *voices[k];
        v.finishCursors (cursors[k], last1[k]);

        // One side stood for both: the right takes the left's memory.
        const auto side = takeLane (m, k);
        v.setMixerSide (0, side);
        v.setMixerSide (1, side);
        v.sourceMade (true);
    }
}

// One voice per lane, through the amplifier's loop eight samples at a time; the output's sums are
// made eight samples at a time, voice after voice, in the order one voice at a time would make them.
void VoiceLanes::Kernels::mixAmplifiedInLanes (GlimmraVoice* const* voices, int count, float* outL, float* outR, int n) noexcept
{
    const float* left[kWidth];
    const float* right[kWidth];
    float envelope[kWidth][kChunk];
    AmplifierLane<Float8> a {};
    Int8 oneSided {};

    for (int k = count; k < kWidth; ++k) // lanes without a voice run on silence
    {
        left[k] = right[k] = silence;
        std::fill (envelope[k], envelope[k] + kChunk, 0.0f);
    }

    for (int k = 0; k < count; ++k)
    {
        const auto amp = voices[k]->amplifier();
        const auto& v = amp.state;
        a.gain[k] = v.gain;
        a.gainStep[k] = v.gainStep;
        a.pole[k] = v.pole;
        a.inL[k] = v.inL;
        a.lastL[k] = v.lastL;
        a.inR[k] = v.inR;
        a.lastR[k] = v.lastR;
        a.l[k] = v.l;
        a.r[k] = v.r;
        oneSided[k] = amp.mono ? -1 : 0;
        left[k] = amp.sourceL;
        right[k] = amp.sourceR;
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
            voices[k]->fillEnvelope (envelope[k], length);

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

            const AmplifierRows source { e, xL, xR };
            AmplifierColumns sink { yL, yR };
            amplify (a, oneSided, source, sink, kWidth);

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

            const AmplifierRows source { &e, &xL, &xR };
            AmplifierSums sink { outL + start + j, outR + start + j, count };
            amplify (a, oneSided, source, sink, 1);
        }
    }

    for (int k = 0; k < count; ++k)
    {
        auto amp = voices[k]->amplifier();
        amp.state = { a.gain[k], a.gainStep[k], a.pole[k], a.inL[k], a.lastL[k], a.inR[k], a.lastR[k], a.l[k], a.r[k] };
        voices[k]->setAmplifier (amp);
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
        if (voices[k]->mixerKernel() != voices[0]->mixerKernel())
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
        cursors[k] = voices[k]->beginSub();
        pointers[k] = &cursors[k];
    }

    auto lanesOfSubs = load (pointers, count);
    Float8 wave[kChunk];

    for (int start = 0; start < n; start += kChunk)
    {
        const int length = std::min (kChunk, n - start);
        runCursor (lanesOfSubs, cursors[0].morph, wave, length);

        for (int k = 0; k < count; ++k)
        {
            float* dest = voices[k]->subRow() + start;

            // As the oscillator adds its samples at unit gain to the cleared row.
            for (int j = 0; j < length; ++j)
                dest[j] = 0.0f + wave[j][k] * 1.0f;
        }
    }

    store (lanesOfSubs, pointers, count);

    for (int k = 0; k < count; ++k)
    {
        voices[k]->finishSub (cursors[k]);
    }
}

bool VoiceLanes::renderSubs (GlimmraVoice* const* voices, int count, int n) noexcept
{
    if (! GLIMMRA_HAS_WIDE_LANES || ! lanes::wideLanesActive() || count < 2 || count > kMaxVoices || n <= 0)
        return false;

    for (int k = 1; k < count; ++k)
        if (! sameMorph (voices[k]->shapeOf (2), voices[0]->shapeOf (2)))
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

        if (! sameMorph (v.shapeOf (0), first.shapeOf (0)) || ! sameMorph (v.shapeOf (1), first.shapeOf (1))
            || ! sameMorph (v.shapeOf (2), first.shapeOf (2)) || v.mixerKernel() != first.mixerKernel())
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
        if (voices[k]->amplifier().fading)
            return false;

    Kernels::mixAmplified (voices, count, output.getWritePointer (0, startSample), output.getWritePointer (1, startSample), n);
    return true;
}
} // namespace glimmra
