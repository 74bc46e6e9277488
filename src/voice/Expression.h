#pragma once

#include <juce_audio_basics/juce_audio_basics.h>

#include <algorithm>
#include <array>

namespace glimmra
{
/** What the player's controllers hold on one MIDI channel. */
struct ChannelControllers
{
    float wheel = 0.0f;    ///< mod wheel (controller 1, with 33 as its fine part), 0..1
    int wheelCoarse = 0;   ///< the last coarse wheel value, 0..127, which a fine part completes
    float pressure = 0.0f; ///< channel pressure, 0..1
    float timbre = 0.5f;   ///< controller 74, 0..1; the middle is neutral
    int bend = 8192;       ///< pitch wheel, 0..16383; 8192 is the centre
};

/** How MPE input is read: whether it is on, its zones (member channels and per-note bend range,
    as the standard configuration messages set them), and where per-note pressure and timbre go. */
struct MpeSetup
{
    bool enabled = false;
    juce::MPEZone lower { juce::MPEZone::Type::lower, 15 };
    juce::MPEZone upper { juce::MPEZone::Type::upper, 0 };
    float pressureToLevel = 0.5f;  ///< share of a note's level that its pressure controls
    float pressureToCutoff = 0.5f; ///< how far full pressure opens the cutoff: 1 is four octaves
    float timbreToCutoff = 0.5f;   ///< timbre's swing of the cutoff: 1 is four octaves each way
};

/** The player's controllers for the whole instrument: every channel's wheel, pressure, timbre and
    bend, and the MPE setup that says how a note's channel relates to the others. The synthesiser
    writes it as the events arrive, each at its own sample; voices read it at their control ticks,
    so what they hear does not depend on where a block ends. Audio thread only. */
struct Expression
{
    std::array<ChannelControllers, 17> channels {}; ///< indexed by MIDI channel 1..16; 0 is unused
    MpeSetup mpe;

    static bool isChannel (int channel) noexcept { return channel >= 1 && channel <= 16; }

    const ChannelControllers& at (int channel) const noexcept
    {
        return channels[(size_t) (isChannel (channel) ? channel : 0)];
    }

    ChannelControllers* find (int channel) noexcept { return isChannel (channel) ? &channels[(size_t) channel] : nullptr; }

    /** With MPE on, the zone whose member channel this is, or null: notes on member channels
        take their own bend, pressure and timbre, and share the zone's master channel too. */
    const juce::MPEZone* zoneOfMember (int channel) const noexcept
    {
        if (! mpe.enabled)
            return nullptr;

        if (mpe.lower.isActive() && mpe.lower.isUsingChannelAsMemberChannel (channel))
            return &mpe.lower;

        if (mpe.upper.isActive() && mpe.upper.isUsingChannelAsMemberChannel (channel))
            return &mpe.upper;

        return nullptr;
    }

    /** With MPE on, the zone whose master channel this is, or null. */
    const juce::MPEZone* zoneOfMaster (int channel) const noexcept
    {
        if (! mpe.enabled)
            return nullptr;

        if (mpe.lower.isActive() && channel == mpe.lower.getMasterChannel())
            return &mpe.lower;

        if (mpe.upper.isActive() && channel == mpe.upper.getMasterChannel())
            return &mpe.upper;

        return nullptr;
    }

    /** The channel whose sustain pedal holds a note on this channel: the zone's master channel
        for an MPE member channel, otherwise the channel itself. */
    int pedalChannelOf (int channel) const noexcept
    {
        const auto* zone = zoneOfMember (channel);
        return zone != nullptr ? zone->getMasterChannel() : channel;
    }

    /** A pitch wheel value as a share of its range, -1 (0) .. +1 (16383), exactly 0 at 8192. */
    static float wheelShare (int value) noexcept
    {
        const int offset = std::clamp (value, 0, 16383) - 8192;
        return offset >= 0 ? (float) offset / 8191.0f : (float) offset / 8192.0f;
    }
};
} // namespace glimmra
