/*
 * Turns the current parameter values into the record the voices read. Switches, stepped choices
 * and tempo-synced times are resolved here, so the record holds plain seconds, hertz and depths.
 * The host tempo is limited once and then serves both envelopes and the LFO. The fill overwrites
 * the record in place but leaves noteCents and arpNoteCents as they were, so their values must
 * come from elsewhere.
 */
#include "voice/VoiceParamsRefresh.h"

#include <algorithm>
#include <cmath>

namespace glimmra
{
namespace
{
    /** A division choice as a table index: nearest item, clamped to the eight entries. */
    int divisionIndex (float value) noexcept
    {
        // The clamp keeps the index inside both eight-entry beat tables, whatever the value: 7.6
        // rounds to 8 and becomes 7.
        return std::clamp (static_cast<int> (std::lround (value)), 0, 7);
    }

    juce::ADSR::Parameters envelopeTimes (const ParameterReader& p, Param syncSwitch,
                                          Param attack, Param decay, Param sustain, Param release,
                                          Param attackBeat, Param decayBeat, Param releaseBeat,
                                          double secondsPerBeat) noexcept
    {
        if (! p.isOn (syncSwitch))
            return { p[attack], p[decay], p[sustain], p[release] };

        // Synced times follow the host tempo but stay playable at extreme tempi.
        auto beats = [&] (Param division)
        {
            // At 120 BPM a beat lasts 0.5 s, so index 4 (1.0 beat) gives 0.5 s. At 30 BPM index 7
            // (8 beats) would give 16 s and is held to 10.
            return static_cast<float> (std::clamp (kEnvBeats[divisionIndex (p[division])] * secondsPerBeat, 0.001, 10.0));
        };

        // Sustain is a level, not a time, so it is read the same way with sync on or off.
        return { beats (attackBeat), beats (decayBeat), p[sustain], beats (releaseBeat) };
    }
} // namespace

void fillVoiceParams (VoiceParams& vp, const ParameterReader& p, double hostBpm) noexcept
{
    const auto choice = [&] (Param q) { return static_cast<int> (std::lround (p[q])); };
    // Drops the fraction where choice rounds: 2.7 gives 2 here and 3 there.
    const auto truncated = [&] (Param q) { return static_cast<int> (p[q]); };

    vp.voiceMode = choice (Param::voicemode);
    vp.osc1Shape = p[Param::o1shape];
    vp.osc2Shape = p[Param::o2shape];
    vp.osc1On = p.isOn (Param::o1on);
    vp.osc2On = p.isOn (Param::o2on);
    // The stored choice counts from 0, so 2 means no octave shift.
    vp.osc1Octave = truncated (Param::o1oct) - 2;
    vp.osc2Octave = truncated (Param::o2oct) - 2;
    vp.osc2FineCents = p[Param::o2fine];
    vp.oscMix = p[Param::oscmix];
    vp.subLevel = p[Param::sub];
    vp.noiseLevel = p[Param::noise];
    vp.oscSync = p.isOn (Param::osync);
    vp.highQualityOscillators = p.isOn (Param::oschq);
    vp.pulseWidth = p[Param::pwidth];
    vp.ringMod = p[Param::ringmod];
    vp.crossMod = p[Param::crossmod];
    vp.glideTime = p[Param::glide];
    vp.unisonVoices = choice (Param::uvoices);
    vp.unisonDetune = p[Param::udetune];
    vp.stereoWidth = p[Param::width];
    vp.cutoffHz = p[Param::cutoff];
    vp.resonance = p[Param::reso];
    vp.filterEnvAmount = p.isOn (Param::fenvon) ? p[Param::fenv] : 0.0f;
    vp.filterDrive = p[Param::fdrive];
    vp.keyTrack = p[Param::fkey];
    vp.velocityToFilter = p[Param::fvel];
    vp.filterMode = truncated (Param::fmode);

    // Also keeps the division below away from zero when the host reports a tempo of 0.
    const double bpm = std::clamp (hostBpm, 30.0, 300.0);
    const double secondsPerBeat = 60.0 / bpm;

    vp.filterEnvParams = envelopeTimes (p, Param::fsync, Param::fa, Param::fd, Param::fsus, Param::fr,
                                        Param::fadiv, Param::fddiv, Param::frdiv, secondsPerBeat);
    vp.ampEnvParams = envelopeTimes (p, Param::async, Param::aa, Param::ad, Param::asus, Param::ar,
                                     Param::aadiv, Param::addiv, Param::ardiv, secondsPerBeat);

    // Beats per second divided by beats per cycle: at 120 BPM, index 2 (1.0 beat) gives 2 Hz.
    vp.lfoRateHz = p.isOn (Param::lfosync)
                       ? static_cast<float> (bpm / (kBeatTable[divisionIndex (p[Param::lfodiv])] * 60.0))
                       : p[Param::lforate];

    // Only the depths are gated; the rate above is still filled in while the LFO is off.
    const float lfoGate = p.isOn (Param::lfoon) ? 1.0f : 0.0f;
    vp.lfoToPitch = p[Param::lfopitch] * lfoGate;
    vp.lfoToCutoff = p[Param::lfocut] * lfoGate;
    vp.age = p[Param::age];
    vp.bridge = p[Param::bridge];
    vp.settleTime = p[Param::settle];
    vp.breathAmount = p[Param::breath];
    vp.overtoneArp = p.isOn (Param::arpon) && choice (Param::arpmode) == 4;

    // Bend ranges are rounded to whole semitones.
    vp.bendUpSemitones = static_cast<float> (choice (Param::bendup));
    vp.bendDownSemitones = static_cast<float> (choice (Param::benddown));
    vp.wheelToVibrato = p[Param::mwvib];
    vp.wheelToCutoff = p[Param::mwcut];
    vp.pressureToCutoff = p[Param::atcut];
    vp.pressureToVibrato = p[Param::atvib];
    vp.velocityToLevel = p[Param::vellevel];
}
} // namespace glimmra
