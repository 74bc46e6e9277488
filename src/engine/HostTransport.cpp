#include "engine/HostTransport.h"

#include <cmath>

namespace glimmra
{
namespace
{
// No host runs faster than this; a larger or non-finite tempo is no tempo the host can mean.
constexpr double kMaxBpm = 1000.0;

// About 16,000 years at 120 bpm: no session gets there. A position beyond it is taken as unknown,
// since the arpeggiator counts its steps from the position in 64-bit whole numbers, which a
// position of 1e20 quarter notes would overflow.
constexpr double kMaxPpq = 1.0e12;
} // namespace

HostTransport readHostTransport (juce::AudioPlayHead* playHead) noexcept
{
    HostTransport t;

    if (playHead == nullptr)
        return t;

    const auto position = playHead->getPosition();

    if (! position.hasValue())
        return t;

    if (const auto bpm = position->getBpm(); bpm.hasValue() && std::isfinite (*bpm) && *bpm > 0.0 && *bpm <= kMaxBpm)
        t.bpm = *bpm;

    if (const auto ppq = position->getPpqPosition(); ppq.hasValue() && std::isfinite (*ppq) && std::abs (*ppq) <= kMaxPpq)
        t.ppq = *ppq;

    t.playing = position->getIsPlaying();
    return t;
}
} // namespace glimmra
