/*
 * Finds the lowest sounding note, tunes the rest from it, then overwrites with the arpeggiator's
 * offsets.
 */
#include "voice/JustIntonation.h"

namespace glimmra
{
void buildNoteCents (std::array<float, 128>& noteCents, float bloom,
                     const std::array<bool, 128>& sounding, const ArpNoteCents& arp) noexcept
{
    int lowest = 128;

    for (int n = 0; n < 128 && lowest == 128; ++n)
        if (sounding[(std::size_t) n])
            lowest = n;

    // With lowest 60, note 76 gives 16 % 12 = 4, so -13.69 * bloom; no sounding note lies below
    // lowest, so the index can't be negative.
    for (int n = 0; n < 128; ++n)
        noteCents[(std::size_t) n] = (lowest < 128 && sounding[(std::size_t) n])
                                    ? kJiDeviationCents[(n - lowest) % 12] * bloom
                                    : 0.0f;

    // Runs last, so an offset in use replaces even a silent note's 0.
    for (std::size_t n = 0; n < 128; ++n)
        if (arp.inUse[n] != 0)
            noteCents[n] = arp.cents[n];
}
} // namespace glimmra
