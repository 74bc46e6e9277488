#pragma once

#include "play/MidiAppend.h"
#include "play/MidiWorkspace.h"
#include "voice/Expression.h"

#include <juce_audio_basics/juce_audio_basics.h>

#include <array>
#include <cstdint>

namespace glimmra
{
class GlimmraSynthesiser;

/** A key held while the instrument plays MONO or LEGATO. */
struct MonoHeldNote
{
    int note = -1;       ///< -1 while the key is up
    int channel = 1;     ///< MIDI channel 1..16
    std::uint8_t velocity = 100;
    std::uint64_t order = 0; ///< stamp of the key press; higher is more recent
};

/** Rewrites a block's MIDI so that MONO and LEGATO sound one note at a time with last-note
    priority: releasing the sounding key returns to the most recently pressed key still held, the
    sustain pedal holds the sounding note, and every note-on sent is entered in the synthesiser's
    legato list, marked when it continues a phrase without retriggering. In POLY the MIDI passes
    unchanged. Audio thread. */
class VoiceModeStage
{
public:
    enum Mode : int { poly = 0, mono = 1, legato = 2 };

    /** Sizes the scratch buffer for the largest expected event traffic of one block. */
    void prepare (int maxEventBytes = kBlockMidiBytes);

    /** Forgets every held key, the pedals and the sounding note. The remembered mode stays. */
    void reset() noexcept;

    /** Runs the stage on one block: empties the synthesiser's legato list, stops every voice when
        the mode changed since the last block, then rewrites midi in MONO and LEGATO. */
    void process (juce::MidiBuffer& midi, int voiceMode, GlimmraSynthesiser& synth,
                  const Expression* expression = nullptr) noexcept;

    int getSoundingNote() const noexcept { return soundingNote; }

private:
    void playNote (const MonoHeldNote& entry, int samplePosition, int mode, GlimmraSynthesiser& synth) noexcept;
    const MonoHeldNote* mostRecentHeld() const noexcept;
    void forgetHeldKeys() noexcept;

    std::array<MonoHeldNote, 128> held {};
    std::array<bool, 17> sustain {}; ///< by MIDI channel number, 1..16
    int soundingNote = -1;
    int soundingChannel = 1;
    int previousMode = poly;
    bool keyDown = false;
    std::uint64_t orderCounter = 0;

    OrderedMidiBuffer rewritten;
};
} // namespace glimmra
