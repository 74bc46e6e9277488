#pragma once

#include "dsp/ControlRate.h"
#include "Expression.h"

#include <juce_core/juce_core.h>

namespace glimmra
{
/** What the voices of one instrument share besides the patch.

    The control clock: the processor renders the voices in pieces that end on a fixed grid of
    control ticks, counted from the last preparation or reset, and tells the voices where the
    next tick falls. Voices compute their modulation at those ticks and ramp across the slice in
    between, so the sound depends neither on the host's block size nor on where MIDI events split
    a block. A voice that is used without a processor (clocked is false) ticks every
    controlPeriod samples of its own.

    The glide memory: the pitch of the most recently started note of this instrument, from which
    a polyphonic glide starts.

    The player's controllers: what each MIDI channel's wheel, pressure, timbre and bend hold,
    which the voices read at their ticks. Audio thread only. */
struct VoiceContext
{
    int controlPeriod = 32;       ///< samples between ticks
    bool clocked = false;         ///< the processor places the ticks
    juce::uint32 tickSerial = 0;  ///< counts the processor's ticks
    int nextTickSample = 0;       ///< position of the next tick in the output buffer being rendered
    double lastStartedHz = 0.0;   ///< pitch of the most recently started note, 0 before the first
    Expression expression;        ///< every channel's wheel, pressure, timbre and bend, and MPE
};
} // namespace glimmra
