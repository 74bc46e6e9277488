#pragma once

#include "voice/MorphOsc.h"

#include <array>

namespace glimmra
{
/** A unison stack of up to seven MorphOsc copies spread in pitch and across the stereo field. */
class SuperOsc
{
public:
    static constexpr int kMaxCopies = 7;

    /** Sets the number of copies, their detune (the outermost copies lie detuneCents from the
        centre), their left/right gains for the given width (0..1) and their levels, which always
        sum to 1. Called at a control tick when any of the three has changed. */
    void setSpread (int numCopies, float detuneCents, float width) noexcept;

    void prepare (double sampleRate) noexcept
    {
        for (auto& osc : oscs)
            osc.prepare (sampleRate);
    }

    std::array<MorphOsc, kMaxCopies> oscs;
    std::array<float, kMaxCopies> detuneRatio { 1, 1, 1, 1, 1, 1, 1 };
    std::array<float, kMaxCopies> gainL { 1, 1, 1, 1, 1, 1, 1 };
    std::array<float, kMaxCopies> gainR { 1, 1, 1, 1, 1, 1, 1 };
    std::array<float, kMaxCopies> level { 1, 0, 0, 0, 0, 0, 0 };
    int numActive = 1;
};
} // namespace glimmra
