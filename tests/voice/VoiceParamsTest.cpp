// The voice record as the processor refreshes it each block from parameters and host tempo.

#include "plugin/ParameterBinding.h"
#include "params/ParameterTable.h"
#include "support/ProcessorHarness.h"
#include "voice/VoiceParamsRefresh.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>

using namespace glimmra;
using namespace glimmra::test;

namespace
{
struct TempoCase
{
    const char* name;
    std::optional<double> hostBpm; // none: the host reports no tempo
    std::vector<std::pair<const char*, float>> settings;
    std::function<float (const VoiceParams&)> field;
    float expected;
};
} // namespace

TEST (VoiceParams, SyncedTimesFollowTheClampedHostTempo)
{
    const auto fAttack = [] (const VoiceParams& v) { return v.filterEnvParams.attack; };
    const auto aAttack = [] (const VoiceParams& v) { return v.ampEnvParams.attack; };
    const auto aDecay = [] (const VoiceParams& v) { return v.ampEnvParams.decay; };
    const auto fRelease = [] (const VoiceParams& v) { return v.filterEnvParams.release; };
    const auto aRelease = [] (const VoiceParams& v) { return v.ampEnvParams.release; };
    const auto lfoRate = [] (const VoiceParams& v) { return v.lfoRateHz; };

    const std::vector<TempoCase> cases = {
        { "20 bpm reads as 30: a 1/4 attack lasts 2 s", 20.0, { { "fsync", 1 }, { "fadiv", 4 } }, fAttack, 2.0f },
        { "400 bpm reads as 300: a 1/32 attack lasts 25 ms", 400.0, { { "async", 1 }, { "aadiv", 0 } }, aAttack, 0.025f },
        { "2 BARS at 30 bpm is cut to 10 s", 30.0, { { "fsync", 1 }, { "frdiv", 7 } }, fRelease, 10.0f },
        { "dotted eighth at 100 bpm", 100.0, { { "async", 1 }, { "addiv", 3 } }, aDecay, 0.45f },
        { "no host tempo means 120 bpm", std::nullopt, { { "async", 1 }, { "ardiv", 4 } }, aRelease, 0.5f },
        { "8 BARS LFO at 120 bpm", 120.0, { { "lfosync", 1 }, { "lfodiv", 7 } }, lfoRate, 0.0625f },
        { "1/16 LFO at 90 bpm", 90.0, { { "lfosync", 1 }, { "lfodiv", 0 } }, lfoRate, 6.0f },
        { "LFO rate knob when not synced", 140.0, { { "lforate", 3.3f } }, lfoRate, 3.3f },
        { "envelope knobs when not synced", 140.0, { { "aa", 0.75f }, { "aadiv", 7 } }, aAttack, 0.75f },
    };

    for (const auto& c : cases)
    {
        ProcessorHarness h;
        h.playHead().bpm = c.hostBpm.has_value() ? juce::Optional<double> (*c.hostBpm) : juce::Optional<double>();

        for (const auto& [id, value] : c.settings)
            h.set (id, value);

        h.render (h.blockSize());
        EXPECT_NEAR (c.field (h.processor().getVoiceParams()), c.expected, 1e-5f) << c.name;
    }
}

TEST (VoiceParams, SwitchesAndChoicesBecomeFlagsIntegersAndGatedAmounts)
{
    ProcessorHarness h;
    h.set ("o1oct", 0);
    h.set ("o2oct", 4);
    h.set ("fmode", 3);
    h.set ("voicemode", 2);
    h.set ("uvoices", 5);
    h.set ("lfopitch", 0.4f);
    h.set ("lfocut", 0.6f);
    h.set ("lfoon", 0);
    h.set ("fenv", -0.5f);
    h.set ("fenvon", 0);
    h.set ("arpmode", 4);
    h.set ("arpon", 0);
    h.set ("o2on", 0);
    h.render (256);

    const auto& v = h.processor().getVoiceParams();
    EXPECT_EQ (v.osc1Octave, -2);
    EXPECT_EQ (v.osc2Octave, 2);
    EXPECT_EQ (v.filterMode, 3);
    EXPECT_EQ (v.voiceMode, 2);
    EXPECT_EQ (v.unisonVoices, 5);
    EXPECT_EQ (v.lfoToPitch, 0.0f);
    EXPECT_EQ (v.lfoToCutoff, 0.0f);
    EXPECT_EQ (v.filterEnvAmount, 0.0f);
    EXPECT_FALSE (v.overtoneArp);
    EXPECT_TRUE (v.osc1On);
    EXPECT_FALSE (v.osc2On);

    h.set ("lfoon", 1);
    h.set ("fenvon", 1);
    h.set ("arpon", 1);
    h.render (9600); // depths reach the voices through their smoother
    EXPECT_FLOAT_EQ (v.lfoToPitch, 0.4f);
    EXPECT_FLOAT_EQ (v.lfoToCutoff, 0.6f);
    EXPECT_FLOAT_EQ (v.filterEnvAmount, -0.5f);
    EXPECT_TRUE (v.overtoneArp);
}

TEST (VoiceParams, HeldChordsGetJustTargetsAroundTheirLowestNote)
{
    ProcessorHarness h;
    h.set ("bloom", 1.0f);
    const auto& cents = h.processor().getVoiceParams().noteCents;

    // C E G: the targets appear from the block after the notes start.
    h.render (512, { noteOn (0, 60), noteOn (0, 64), noteOn (0, 67) });
    EXPECT_FLOAT_EQ (cents[60], 0.0f);
    EXPECT_FLOAT_EQ (cents[64], -13.69f);
    EXPECT_FLOAT_EQ (cents[67], 1.96f);
    EXPECT_FLOAT_EQ (cents[62], 0.0f);

    // A below becomes the root; G is now its minor seventh. A tenth above reads as a third.
    h.render (512, { noteOn (0, 57), noteOn (0, 73) });
    EXPECT_FLOAT_EQ (cents[57], 0.0f);
    EXPECT_FLOAT_EQ (cents[60], 15.64f);
    EXPECT_FLOAT_EQ (cents[64], 1.96f);
    EXPECT_FLOAT_EQ (cents[67], -31.17f);
    EXPECT_FLOAT_EQ (cents[73], -13.69f);

    // Half bloom halves every target; no bloom sends all of them home.
    h.set ("bloom", 0.5f);
    h.render (256);
    EXPECT_FLOAT_EQ (cents[67], -31.17f * 0.5f);
    h.set ("bloom", 0.0f);
    h.render (256);
    EXPECT_FLOAT_EQ (cents[67], 0.0f);

    // Released notes keep their tuning while their release sounds; once every voice has
    // finished, nothing sounds and every target is 0.
    h.set ("bloom", 1.0f);
    h.render (512, { noteOff (0, 57), noteOff (0, 60), noteOff (0, 64), noteOff (0, 67), noteOff (0, 73) });
    EXPECT_FLOAT_EQ (cents[67], -31.17f);
    h.render (48000);
    for (float c : cents)
        ASSERT_EQ (c, 0.0f);
}

TEST (VoiceParams, ANewRecordIsWhatTheParametersGiveAtTheirDefaults)
{
    // The record's starting values come from the parameter table; reading the table's defaults
    // through the processor's own conversion must change nothing in it. The parameters hold the
    // defaults exactly as the table writes them (the host's normalised round trip may move the
    // last bit of a skewed one).
    KorvanGlimmraAudioProcessor processor;

    for (const auto& info : kParameterTable)
        processor.getParameterTree().getRawParameterValue (info.id)->store (info.defaultValue);

    const ParameterReader reader = readerOf (processor.getParameterTree());

    const VoiceParams fresh;
    VoiceParams filled;
    std::memcpy (&filled, &fresh, sizeof (VoiceParams)); // the same bytes, padding included
    fillVoiceParams (filled, reader, 120.0);

    const auto* a = reinterpret_cast<const unsigned char*> (&fresh);
    const auto* b = reinterpret_cast<const unsigned char*> (&filled);

    for (size_t i = 0; i < sizeof (VoiceParams); ++i)
        EXPECT_EQ (a[i], b[i]) << "byte " << i << " of the record";

    EXPECT_EQ (fresh.osc1Octave, 0);
    EXPECT_EQ (fresh.cutoffHz, 9000.0f);
    EXPECT_EQ (fresh.ampEnvParams.release, 0.35f);
}
