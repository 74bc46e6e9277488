#include "voice/GlimmraVoice.h"

// The source stage of one voice: the hand-over of its state to the source loop
// (mixShapeAndFilter, the same loop the voices side by side run in lanes) and the loop for this
// voice alone, its oscillators drawn from their cursors or read from their rows.

namespace glimmra
{
namespace
{
/** Oscillators drawn from their steady cursors as the loop goes: a single copy of each at a
    steady pitch, the same on both sides, and no noise. */
struct CursorOscillators
{
    static constexpr bool twoSides = false;

    GlimmraVoice::Cursors cursors;
    float last1 = 0.0f;

    forcedinline SourceSample<float> at (int, int) noexcept
    {
        // Each sum starts from zero, as an oscillator adds its samples to a cleared row.
        const float s1 = 0.0f + cursors.osc1.next() * cursors.gain1;
        const float s2 = 0.0f + cursors.osc2.next() * cursors.gain2;
        const float subSample = 0.0f + cursors.sub.next() * 1.0f;
        last1 = s1;
        return { s1, s2, subSample, 0.0f };
    }
};

/** Oscillators read from the rows that the oscillator section made beforehand. */
struct RowOscillators
{
    static constexpr bool twoSides = true;

    const GlimmraVoice::SourceRows rows;

    forcedinline SourceSample<float> at (int side, int i) const noexcept
    {
        return { rows.osc1[side][i], rows.osc2[side][i], rows.sub[i], rows.noise[side][i] };
    }
};

/** The source loop for one voice: one side, or both in the same loop. */
template <typename Oscillators>
struct OneVoice
{
    Oscillators& source;
    MixerSide<float>* sides;
    float* const* out;
    bool oneSide;
    int n;

    forcedinline void put (int side, int i, float y) const noexcept { out[side][i] = y; }

    template <ToneShaper::Mode toneMode, VoiceLadder::Taps taps, bool clean>
    forcedinline void go() noexcept
    {
        if (oneSide)
            mixShapeAndFilter<toneMode, taps, clean, 1> (sides, source, *this, n);
        else if constexpr (Oscillators::twoSides)
            mixShapeAndFilter<toneMode, taps, clean, 2> (sides, source, *this, n);
    }
};
} // namespace

template <typename Oscillators>
Oscillators GlimmraVoice::mixAndFilter (Oscillators oscillators, bool oneSide, int n) noexcept
{
    // The oscillators' work and the mix fill the wait of the filter's feedback, which waits on
    // its own previous sample. Where both sides and the filter's memory of them are the same,
    // one side is filtered and the amplifier reads it for both; oscillators with one side come
    // only to a filter whose memory is in step (see drawsFromCursors()).
    const bool mono = ! Oscillators::twoSides || (oneSide && filter.channelsInStep());
    MixerSide<float> sides[2] { mixerSide (0), mixerSide (1) };
    float* const out[2] { scratch.getWritePointer (0), scratch.getWritePointer (1) };
    OneVoice<Oscillators> run { oscillators, sides, out, mono, n };
    withMixerKernel (mixerKernel(), run);

    setMixerSide (0, sides[0]);
    setMixerSide (1, sides[mono ? 0 : 1]);
    sourceMade (mono);
    return oscillators;
}

void GlimmraVoice::mixAndFilterRows (int n) noexcept
{
    const auto rows = sourceRows();
    mixAndFilter (RowOscillators { rows }, rowsOneSided, n);
}

void GlimmraVoice::renderFromCursors (int n) noexcept
{
    const auto drawn = mixAndFilter (CursorOscillators { beginCursors() }, true, n);
    finishCursors (drawn.cursors, drawn.last1);
}
} // namespace glimmra
