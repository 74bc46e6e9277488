#pragma once

#include "params/ParameterIds.h"

#include <juce_audio_processors/juce_audio_processors.h>

#include <array>
#include <atomic>
#include <memory>

namespace glimmra
{
/** MIDI learn: hardware controllers mapped to parameters.

    The editor arms a parameter ("Learn MIDI CC"); the next learnable controller that arrives is
    mapped to it, replacing whatever that controller or that parameter was mapped to before.
    A mapped controller then moves its parameter the way host automation does (the host is told
    and can record it). Controllers 0 to 31 pair with their fine partners 32 to 63: once a fine
    value follows a coarse one, the control moves in 14-bit steps. With soft takeover on, a
    controller that does not stand where its parameter does (after a preset load, or a move with
    the mouse) leaves it alone until it reaches or passes the parameter's value.

    The map itself is a row of atomics: the message thread arms, forgets and restores, the audio
    thread learns and plays, and neither waits for the other. */
class MidiLearn
{
public:
    static constexpr int kNone = -1;
    static constexpr int kFormatVersion = 1;

    MidiLearn() noexcept;

    /** Whether a controller can be mapped: not bank select, data entry, the pedals the instrument
        answers itself, the parameter-number selectors or the channel mode messages. */
    static bool isLearnable (int controller) noexcept;

    //==============================================================================
    // Message thread.

    /** Maps the next learnable controller to this parameter (host index); kNone stops waiting. */
    void arm (int parameterIndex) noexcept;
    int getArmedParameter() const noexcept { return armed.load (std::memory_order_acquire); }

    /** Removes the mapping of this parameter, if it has one. */
    void forget (int parameterIndex) noexcept;
    void forgetAll() noexcept;

    /** The controller mapped to this parameter, or kNone. */
    int controllerFor (int parameterIndex) const noexcept;

    void setSoftTakeover (bool on) noexcept { softTakeover.store (on, std::memory_order_release); }
    bool isSoftTakeover() const noexcept { return softTakeover.load (std::memory_order_acquire); }

    /** Rises whenever the map or the armed parameter changes, so a window can redraw. */
    juce::uint32 getChangeCount() const noexcept { return changes.load (std::memory_order_acquire); }

    /** The map for the instance's state: <MIDILEARN version="1" softTakeover="0"> with one
        <MAP controller="74" parameter="cutoff"/> per mapping. */
    std::unique_ptr<juce::XmlElement> toXml() const;

    /** Replaces the map with the one stored (an empty map without an element). Entries naming an
        unknown parameter, a controller outside 0..127 or one that cannot be learned are skipped;
        of two entries for one parameter or one controller, the first holds. */
    void restore (const juce::XmlElement* element) noexcept;

    //==============================================================================
    // Audio thread.

    /** The parameters in host index order, fetched once when the processor is built. */
    void setParameters (const juce::Array<juce::AudioProcessorParameter*>& hostParameters) noexcept;

    /** Whether this controller belongs to the map (mapped itself, or the fine partner of a mapped
        controller), or would be learned now. Such a controller is the map's alone. */
    bool takes (int controller) const noexcept;

    /** One controller message: learns it when a parameter is armed, moves the mapped parameter.
        Returns whether it changed a parameter. */
    bool handle (int controller, int value) noexcept;

    /** True when nothing is mapped and nothing armed: controllers can pass without a look. */
    bool isIdle() const noexcept
    {
        return numMapped.load (std::memory_order_acquire) == 0 && armed.load (std::memory_order_acquire) == kNone;
    }

private:
    void setMapping (int controller, int parameterIndex) noexcept;
    void unmap (int parameterIndex) noexcept;
    void recount() noexcept;
    bool move (int controller, float normalised) noexcept;

    std::array<std::atomic<int>, 128> parameterOf; ///< per controller: host index or kNone
    std::atomic<int> armed { kNone };
    std::atomic<int> numMapped { 0 };
    std::atomic<bool> softTakeover { false };
    std::atomic<juce::uint32> changes { 0 };

    /** What the audio thread remembers of each controller. */
    struct Motion
    {
        int coarse = -1;          ///< the last coarse value, -1 before one arrived
        bool fine = false;        ///< a fine value has completed a coarse one: 14-bit steps
        float lastControl = -1.0f; ///< the controller's last position, 0..1
        float lastSent = -1.0f;    ///< the parameter value this controller last set
        bool engaged = false;      ///< soft takeover: the controller has caught the parameter
    };
    std::array<Motion, 128> motion {};

    std::array<juce::AudioProcessorParameter*, kNumParameters> parameters {};
};
} // namespace glimmra
