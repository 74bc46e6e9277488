#pragma once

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
    every control tick (levels, mixes and depths through a short smoother). */
struct VoiceParams
{
    int voiceMode = 0; ///< 0 POLY, 1 MONO, 2 LEGATO
    float osc1Shape = 0.65f;
    float osc2Shape = 0.65f;
    bool osc1On = true;
    bool osc2On = true;
    int osc1Octave = 0; ///< -2..+2 octaves (32' .. 2')
    int osc2Octave = 0;
    float osc2FineCents = 6.0f;
    float oscMix = 0.35f;
    float subLevel = 0.25f;
    float noiseLevel = 0.0f;
    bool oscSync = false;
    bool highQualityOscillators = false; ///< the longer step correction on every oscillator
    float pulseWidth = 0.0f; ///< -1..1
    float ringMod = 0.0f;
    float crossMod = 0.0f;
    float glideTime = 0.0f; ///< seconds
    int unisonVoices = 1;
    float unisonDetune = 0.3f;
    float stereoWidth = 0.0f;
    float cutoffHz = 9000.0f;
    float resonance = 0.15f;
    float filterEnvAmount = 0.35f; ///< 0 while the filter envelope is switched off
    float filterDrive = 1.2f;
    float keyTrack = 0.0f;
    float velocityToFilter = 0.0f;
    int filterMode = 0; ///< 0 LP 24, 1 LP 12, 2 BP 12, 3 HP 12
    juce::ADSR::Parameters filterEnvParams { 0.005f, 0.4f, 0.3f, 0.3f }; ///< seconds and level
    juce::ADSR::Parameters ampEnvParams { 0.003f, 0.2f, 0.8f, 0.35f };
    float lfoRateHz = 5.0f;
    float lfoToPitch = 0.0f;  ///< 0 while the LFO is switched off
    float lfoToCutoff = 0.0f; ///< 0 while the LFO is switched off
    float age = 0.35f;
    float bridge = 0.5f; ///< 0.5 is neutral
    std::array<float, 128> noteCents {}; ///< just-intonation target per MIDI note, cents
    float settleTime = 2.0f;   ///< seconds
    float breathAmount = 0.0f; ///< 0..1
    bool overtoneArp = false;

    // How the player's controllers reach a note.
    float bendUpSemitones = 2.0f;   ///< a full upward bend of the wheel
    float bendDownSemitones = 2.0f; ///< a full downward bend
    float wheelToVibrato = 0.2f;    ///< added to the LFO's pitch depth at full wheel (1 = two semitones)
    float wheelToCutoff = 0.0f;     ///< -1..1: four octaves at full wheel
    float pressureToCutoff = 0.0f;  ///< -1..1: four octaves at full pressure
    float pressureToVibrato = 0.0f; ///< added to the LFO's pitch depth at full pressure
    float velocityToLevel = 0.75f;  ///< how much of a note's level its velocity controls

    /** The arpeggiator's tuning of its notes as it stands now (its note-ons come after their
        tuning), read by a voice at the start of an OVERTONE note; null when there is none. */
    const glimmra::ArpNoteCents* arpNoteCents = nullptr;
};
} // namespace glimmra
