#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace glimmra
{
/** Deviation of the just interval from the equal-tempered one, in cents, by semitones above
    the chord's root: 1/1, 16/15, 9/8, 6/5, 5/4, 4/3, 45/32, 3/2, 8/5, 5/3, 7/4 (the seventh
    harmonic), 15/8. */
inline constexpr float kJiDeviationCents[12] = { 0.0f,    11.73f, 3.91f,  15.64f, -13.69f, -1.96f,
                                                 -9.78f,  1.96f,  13.69f, -15.64f, -31.17f, -11.73f };

/** Exact per-note pitch offsets that the arpeggiator's OVERTONE mode asks for. */
struct ArpNoteCents
{
    std::array<float, 128> cents {};
    std::array<std::uint8_t, 128> inUse {};

    void clear() noexcept
    {
        cents.fill (0.0f);
        inUse.fill (0);
    }
};

/** Builds the per-note tuning targets for one block. The lowest sounding note is the root;
    every other sounding note gets its just interval above it (in any octave), scaled by bloom.
    Notes the arpeggiator tunes take its offsets unscaled. Silent notes target 0. */
void buildNoteCents (std::array<float, 128>& noteCents, float bloom,
                     const std::array<bool, 128>& sounding, const ArpNoteCents& arp) noexcept;
} // namespace glimmra
