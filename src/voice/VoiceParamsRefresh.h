#pragma once

#include "params/ParameterReader.h"
#include "voice/VoiceParams.h"

namespace glimmra
{
/** Converts the current parameter values into the voice record: switches to flags, choices to
    integers, synced envelope and LFO divisions to seconds and hertz at the given tempo (clamped
    to 30..300 bpm), and the on/off switches applied to their amounts. Leaves noteCents alone. */
void fillVoiceParams (VoiceParams& vp, const ParameterReader& params, double hostBpm) noexcept;
} // namespace glimmra
