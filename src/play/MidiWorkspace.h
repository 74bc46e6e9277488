#pragma once

#include "play/MidiAppend.h"

#include <juce_audio_basics/juce_audio_basics.h>

namespace glimmra
{
/** Bytes of MIDI reserved for one block, wherever a block's events are written: room for well
    over a thousand three-byte events. */
inline constexpr int kBlockMidiBytes = 16384;

/** Storage for one block's MIDI that the instrument owns and reserves before playing.

    The on-screen keyboard, the arpeggiator and the voice modes all write into the block's
    MidiBuffer, and what they write can be more than the host's buffer has room for: a host may
    hand over a buffer sized to exactly its own events, or an empty one with nothing reserved
    while the arpeggiator plays. Growing it would allocate on the audio thread. For the length of
    a block the host's buffer therefore works in this storage instead, and gets its own storage
    back, holding the events the host put in, at the end of the block. Audio thread, apart from
    prepare. */
class MidiWorkspace
{
public:
    void prepare (int bytes = kBlockMidiBytes)
    {
        reserved = juce::jmax (bytes, 1024, reserved);
        storage.ensureSize ((size_t) reserved);
    }

    /** While alive, hostMidi holds its events in the workspace's storage; the host's own storage,
        events unchanged, is swapped back when it ends. When the host's events do not fit in the
        workspace, hostMidi is left as it is. */
    class Lease
    {
    public:
        Lease (MidiWorkspace& workspace, juce::MidiBuffer& hostMidi) noexcept
            : room (workspace.storage), host (hostMidi)
        {
            if (host.data.size() > workspace.reserved)
                return;

            // The host's events move out with its storage and are copied into the reserved room.
            room.clear();
            room.swapWith (host);
            copyMidiEvents (room, host);
            active = true;
        }

        ~Lease()
        {
            if (! active)
                return;

            host.swapWith (room);
            room.clear();
        }

        Lease (const Lease&) = delete;
        Lease& operator= (const Lease&) = delete;

    private:
        juce::MidiBuffer& room; ///< the workspace's storage
        juce::MidiBuffer& host;
        bool active = false;
    };

private:
    juce::MidiBuffer storage;
    int reserved = 0; ///< bytes the storage has room for at least
};
} // namespace glimmra
