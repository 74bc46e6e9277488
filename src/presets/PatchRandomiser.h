#pragma once

#include "params/ParameterTable.h"

#include <juce_core/juce_core.h>

#include <array>

namespace glimmra
{
/** Draws a random but coherent patch. One of six archetypes biases the ranges, probabilities and
    envelope shapes, and parameters that only make sense together are linked: no oscillator mix,
    sync or modulation without oscillator 2, no unison detune or width without unison, pulse width
    mostly where a shape sits in its pulse range, resonance held back under much noise. The
    player's set-up is kept: the output level, the expression controls (bend ranges, wheel,
    pressure and velocity to level, which belong to how a player plays rather than to a sound's
    character) and the oscillator quality (a choice of cost, not of sound) are never written, and the voice mode, the arpeggiator switch and the three sync
    switches are written back as they were. Locked sections are left exactly as they are; every
    draw is still taken, so the rest of the patch is the one the same draws give unlocked. */
class PatchRandomiser
{
public:
    /** The settings a randomisation keeps, read before anything is written. */
    struct Preserved
    {
        int voiceMode = 0; ///< 0 POLY, 1 MONO, 2 LEGATO
        bool arpOn = false;
        bool lfoSync = false;
        bool filterEnvSync = false;
        bool ampEnvSync = false;
        /** Sections of the panel (RandomLocks::Section bits) whose parameters are not written. */
        juce::uint32 lockedSections = 0;
        /** The noise level in force: with the oscillators locked it stays, and the resonance is
            held back under it as under a drawn one. */
        float noise = 0.0f;
    };

    struct Write
    {
        const char* id = nullptr;
        float value = 0.0f; ///< real units
    };

    static constexpr int kMaxWrites = numRandomisedParameters(); ///< every parameter RND draws

    /** The writes of one patch, in the order they are to be made. */
    struct Patch
    {
        std::array<Write, kMaxWrites> writes {};
        int count = 0;
        int archetype = 0;
    };

    /** Unison group (archetypes 2 and 4), modulation group (1 and 5), echo group (3 and 5). */
    static bool isUnisonGroup (int archetype) noexcept { return archetype == 2 || archetype == 4; }
    static bool isModulationGroup (int archetype) noexcept { return archetype == 1 || archetype == 5; }
    static bool isEchoGroup (int archetype) noexcept { return archetype == 3 || archetype == 5; }

    /** Makes every draw of one patch from random, in a fixed order. */
    static void draw (juce::Random& random, const Preserved& preserved, Patch& patch);
};
} // namespace glimmra
