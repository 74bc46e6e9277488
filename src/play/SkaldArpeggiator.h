#pragma once

#include "play/MidiAppend.h"
#include "engine/HostTransport.h"
#include "play/MidiWorkspace.h"
#include "voice/JustIntonation.h"

#include <juce_audio_basics/juce_audio_basics.h>

#include <array>
#include <cstdint>

namespace glimmra
{
/** The arpeggiator's controls for one block, as the parameters hold them (choices as indices). */
struct SkaldSettings
{
    bool on = false;
    float mode = 0.0f;    ///< 0 UP, 1 DOWN, 2 UP-DOWN, 3 RANDOM, 4 OVERTONE
    float rate = 2.0f;    ///< index into kDivBeats
    float octaves = 0.0f; ///< 0..2: one to three octaves
    float gate = 0.6f;    ///< note length as a share of the step
    float swing = 0.0f;   ///< 0..0.6: odd steps come later by half this share of a step
    float saga = 0.25f;   ///< how often a step is embellished (breath, leap, ghost)
};

/** THE SKALD: takes the played keys out of the MIDI stream and plays them as a stepped pattern,
    locked to the host's beat grid while the transport runs, otherwise on its own swinging clock.
    Embellishments and the RANDOM order come from hashes of the step number, so a passage is told
    the same way every time. The OVERTONE pattern plays the harmonic series of the lowest key and
    publishes each partial's exact offset in cents for the voices. Each step, and its end, goes out
    on the MIDI channel of the key it comes from (the lowest key for OVERTONE), so a key played on a
    channel of its own keeps the bend and pressure sent on that channel.

    Everything happens at its own sample: key presses and releases, steps and the ends of notes are
    taken in time order within a block, so the result does not depend on how a host cuts its
    blocks. Audio thread, no allocation after prepare. */
class SkaldArpeggiator
{
public:
    /** Step length in quarter notes: 1/32, 1/16T, 1/16, 1/8T, 1/8, 1/4. */
    static constexpr double kDivBeats[6] = { 0.125, 1.0 / 6.0, 0.25, 1.0 / 3.0, 0.5, 1.0 };

    void prepare (int maxEventBytes = kBlockMidiBytes);

    /** Forgets held keys, pending note ends, tuning offsets, the clock and the pattern position. */
    void reset() noexcept;

    /** Rewrites one block's MIDI. bpm is the host's tempo (or 120), ppq its position in quarter
        notes (-1 when unknown). */
    void process (juce::MidiBuffer& midi, const SkaldSettings& settings, const HostTransport& transport,
                  int numSamples, double sampleRate) noexcept;

    /** Plays one step at a sample position of the block being built. */
    void fireArpStep (int samplePosition, std::uint32_t step, double stepLength, bool allowBreath) noexcept;

    /** Offsets in cents of the OVERTONE notes that are sounding. */
    const ArpNoteCents& getNoteCents() const noexcept { return noteCents; }

    bool isKeyHeld (int note) const noexcept { return note >= 0 && note < 128 && held[(size_t) note] != 0; }

    static constexpr int kMaxPendingNoteOffs = 256;

private:
    struct PendingNoteOff
    {
        int note = 0;
        int channel = 0;   ///< channel nibble of the note-on, so the note-off goes out on it
        double time = 0.0; ///< samples from the start of the current block
    };

    /** Updates the key tables from one event; true when it is a note event (which the
        arpeggiator consumes while it is on). */
    bool trackKeys (const juce::MidiMessageMetadata& event) noexcept;
    void flushNoteOffsBefore (int samplePosition) noexcept;
    void sendNoteOff (int index, int samplePosition) noexcept;

    // Clock: fires every step that falls before limit (a sample position in this block).
    void fireStepsBefore (int limit) noexcept;
    void startPhrase (int samplePosition) noexcept;
    void advanceFreeClock() noexcept;

    std::array<std::uint8_t, 128> held {};
    std::array<std::uint8_t, 128> velocity {};
    std::array<std::uint8_t, 128> channel {}; ///< channel nibble of the note-on that pressed each key
    ArpNoteCents noteCents;
    std::array<PendingNoteOff, kMaxPendingNoteOffs> pending {};
    int numPending = 0;
    int heldCount = 0;

    std::int64_t lastStep = -1000000000;
    double nextStepTime = 0.0; ///< free-running: samples from the start of the current block
    std::uint32_t stepCounter = 0;
    int patternIndex = -1;
    int direction = 1;
    bool wasActive = false;
    bool synced = false;
    int previousRate = -1;
    double lastPosition = -1.0;
    double lastBlockLength = 0.0;

    // The block being processed.
    SkaldSettings current;
    OrderedMidiBuffer rewritten;
    int blockLength = 0;
    double rate = 44100.0;
    double bpm = 120.0;
    double ppq = -1.0;
    double stepLength = 1.0;
    double beats = 0.25;
    bool hostSynced = false;
    std::int64_t gridStep = 0; ///< next grid step to look at while host-synced
};
} // namespace glimmra
