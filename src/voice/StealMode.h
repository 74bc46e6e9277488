#pragma once

namespace glimmra
{
/** How a voice that is taken over hands itself to the coming note. */
enum class StealMode : int
{
    None = 0,          ///< all-notes-off, mode change or clear: stop at once, forget the output
    PolySteal = 1,     ///< restart from zero, clear the filter, fade the old sound out over 4 ms
    MonoRetrigger = 2, ///< restart from zero, keep the filter memory, fade over 6 ms
    LegatoTransfer = 3 ///< keep the envelopes and filter running, only change the pitch
};

/** A note-on that the voice-mode stage sent this block, and whether it continues a phrase. */
struct LegatoNoteOn
{
    int midiChannel = 1;
    int note = -1;
    bool legato = false;
    bool consumed = false;
};
} // namespace glimmra
