#pragma once

#include "params/ParameterTable.h"
#include "voice/JustIntonation.h"

#include <juce_audio_basics/juce_audio_basics.h>

#include <array>

namespace glimmra
{
/** Envelope divisions in beats: 1/32, 1/16, 1/8, 1/8., 1/4, 1/2, 1 BAR, 2 BARS. */
inline constexpr double kEnvBeats[8] = { 0.125, 0.25, 0.5, 0.75, 1.0, 2.0, 4.0, 8.0 };

/** LFO divisions in beats, one cycle each: 1/16, 1/8, 1/4, 1/2, 1 BAR, 2 BARS, 4 BARS, 8 BARS. */
inline constexpr double kBeatTable[8] = { 0.25, 0.5, 1.0, 2.0, 4.0, 8.0, 16.0, 32.0 };

/** The voices' view of the patch, read by all eight voices through a const pointer. The processor
    fills one record from the parameters every block and moves the voices' record towards it at
    every control tick (levels, mixes and depths through a short smoother). A new record starts
    from the parameter table's defaults, as fillVoiceParams would read them. */
struct VoiceParams
{
    int voiceMode = static_cast<int> (defaultOf (Param::voicemode)); ///< 0 POLY, 1 MONO, 2 LEGATO
    float osc1Shape = defaultOf (Param::o1shape);
    float osc2Shape = defaultOf (Param::o2shape);
    bool osc1On = defaultOf (Param::o1on) > 0.5f;
    bool osc2On = defaultOf (Param::o2on) > 0.5f;
    int osc1Octave = static_cast<int> (defaultOf (Param::o1oct)) - 2; ///< -2..+2 octaves (32' .. 2')
    int osc2Octave = static_cast<int> (defaultOf (Param::o2oct)) - 2;
    float osc2FineCents = defaultOf (Param::o2fine);
    float oscMix = defaultOf (Param::oscmix);
    float subLevel = defaultOf (Param::sub);
    float noiseLevel = defaultOf (Param::noise);
    bool oscSync = defaultOf (Param::osync) > 0.5f;
    bool highQualityOscillators = defaultOf (Param::oschq) > 0.5f; ///< the longer step correction on every oscillator
    float pulseWidth = defaultOf (Param::pwidth); ///< -1..1
    float ringMod = defaultOf (Param::ringmod);
    float crossMod = defaultOf (Param::crossmod);
    float glideTime = defaultOf (Param::glide); ///< seconds
    int unisonVoices = static_cast<int> (defaultOf (Param::uvoices));
    float unisonDetune = defaultOf (Param::udetune);
    float stereoWidth = defaultOf (Param::width);
    float cutoffHz = defaultOf (Param::cutoff);
    float resonance = defaultOf (Param::reso);
    float filterEnvAmount = defaultOf (Param::fenvon) > 0.5f ? defaultOf (Param::fenv) : 0.0f; ///< 0 while the filter envelope is switched off
    float filterDrive = defaultOf (Param::fdrive);
    float keyTrack = defaultOf (Param::fkey);
    float velocityToFilter = defaultOf (Param::fvel);
    int filterMode = static_cast<int> (defaultOf (Param::fmode)); ///< 0 LP 24, 1 LP 12, 2 BP 12, 3 HP 12
    juce::ADSR::Parameters filterEnvParams { defaultOf (Param::fa), defaultOf (Param::fd), defaultOf (Param::fsus), defaultOf (Param::fr) }; ///< seconds and level
    juce::ADSR::Parameters ampEnvParams { defaultOf (Param::aa), defaultOf (Param::ad), defaultOf (Param::asus), defaultOf (Param::ar) };
    float lfoRateHz = defaultOf (Param::lforate); ///< the free rate: the LFO starts unsynced
    float lfoToPitch = defaultOf (Param::lfoon) > 0.5f ? defaultOf (Param::lfopitch) : 0.0f; ///< 0 while the LFO is switched off
    float lfoToCutoff = defaultOf (Param::lfoon) > 0.5f ? defaultOf (Param::lfocut) : 0.0f; ///< 0 while the LFO is switched off
    float age = defaultOf (Param::age);
    float bridge = defaultOf (Param::bridge); ///< 0.5 is neutral
    std::array<float, 128> noteCents {}; ///< just-intonation target per MIDI note, cents
    float settleTime = defaultOf (Param::settle); ///< seconds
    float breathAmount = defaultOf (Param::breath); ///< 0..1
    bool overtoneArp = defaultOf (Param::arpon) > 0.5f && defaultOf (Param::arpmode) == 4.0f;

    // How the player's controllers reach a note.
    float bendUpSemitones = defaultOf (Param::bendup);     ///< a full upward bend of the wheel
    float bendDownSemitones = defaultOf (Param::benddown); ///< a full downward bend
    float wheelToVibrato = defaultOf (Param::mwvib);       ///< added to the LFO's pitch depth at full wheel (1 = two semitones)
    float wheelToCutoff = defaultOf (Param::mwcut);        ///< -1..1: four octaves at full wheel
    float pressureToCutoff = defaultOf (Param::atcut);     ///< -1..1: four octaves at full pressure
    float pressureToVibrato = defaultOf (Param::atvib);    ///< added to the LFO's pitch depth at full pressure
    float velocityToLevel = defaultOf (Param::vellevel);  ///< how much of a note's level its velocity controls

    /** The arpeggiator's tuning of its notes as it stands now (its note-ons come after their
        tuning), read by a voice at the start of an OVERTONE note; null when there is none. */
    const glimmra::ArpNoteCents* arpNoteCents = nullptr;
};
} // namespace glimmra
