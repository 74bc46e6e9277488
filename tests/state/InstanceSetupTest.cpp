// The instance's own playing setup (MPE), MIDI learn map and RND locks: saved with the host's state, never
// in presets, restored only from values that make sense, and followed when an MPE configuration
// message changes the zones.

#include "plugin/PluginProcessor.h"
#include "params/ParameterTable.h"
#include "state/StateBlock.h"
#include "support/ProcessorHarness.h"

#include <gtest/gtest.h>

#include <cmath>

using glimmra::KorvanGlimmraAudioProcessor;
using glimmra::test::ProcessorHarness;
using glimmra::test::TimedMidi;

namespace
{
juce::MemoryBlock blockFor (const juce::String& xmlText)
{
    juce::MemoryBlock block;
    auto xml = juce::parseXML (xmlText);
    EXPECT_NE (xml, nullptr) << xmlText;

    if (xml != nullptr)
        glimmra::stateblock::write (*xml, block);

    return block;
}

int index (const char* id) { return glimmra::indexOf (id); }

TimedMidi controller (int position, int channel, int number, int value)
{
    return { position, juce::MidiMessage::controllerEvent (channel, number, value) };
}
} // namespace

TEST (InstanceSetup, TravelsWithTheStateButNotWithPresets)
{
    KorvanGlimmraAudioProcessor source;
    auto& player = source.getPlayerSettings();
    player.setMpe (true);
    player.setBendRange (24);
    player.setPressureToLevel (0.25f);
    player.setPressureToCutoff (0.0f);
    player.setTimbreToCutoff (0.75f);

    auto& learn = source.getMidiLearn();
    learn.setSoftTakeover (true);
    learn.arm (index ("cutoff"));
    learn.handle (74, 10);
    learn.arm (index ("mwvib"));
    learn.handle (7, 0);
    ASSERT_EQ (learn.controllerFor (index ("cutoff")), 74);

    source.getRandomLocks().setLocked ((int) glimmra::Section::filter, true);
    source.getRandomLocks().setLocked ((int) glimmra::Section::bridge, true);

    juce::MemoryBlock state;
    source.getStateInformation (state);

    KorvanGlimmraAudioProcessor restored;
    restored.setStateInformation (state.getData(), (int) state.getSize());

    const auto& p = restored.getPlayerSettings();
    EXPECT_TRUE (p.mpe.load());
    EXPECT_EQ (p.bendRange.load(), 24);
    EXPECT_FLOAT_EQ (p.pressureToLevel.load(), 0.25f);
    EXPECT_FLOAT_EQ (p.pressureToCutoff.load(), 0.0f);
    EXPECT_FLOAT_EQ (p.timbreToCutoff.load(), 0.75f);
    EXPECT_EQ (restored.getMidiLearn().controllerFor (index ("cutoff")), 74);
    EXPECT_EQ (restored.getMidiLearn().controllerFor (index ("mwvib")), 7);
    EXPECT_TRUE (restored.getMidiLearn().isSoftTakeover());
    EXPECT_EQ (restored.getRandomLocks().getMask(), (1u << (int) glimmra::Section::filter) | (1u << (int) glimmra::Section::bridge));

    // A sound is not a setup: loading a preset keeps both, and a saved preset carries neither.
    restored.loadPreset (12);
    EXPECT_TRUE (restored.getPlayerSettings().mpe.load());
    EXPECT_EQ (restored.getMidiLearn().controllerFor (index ("cutoff")), 74);

    const auto file = juce::File::createTempFile (".glimmrapreset");
    ASSERT_TRUE (restored.saveUserPreset (file).wasOk());
    const auto text = file.loadFileAsString();
    EXPECT_FALSE (text.contains ("PLAYER")) << text;
    EXPECT_FALSE (text.contains ("MIDILEARN")) << text;
    EXPECT_FALSE (text.contains ("RANDOMLOCKS")) << text;

    // Loading that preset elsewhere leaves that instance's setup as it was.
    KorvanGlimmraAudioProcessor other;
    ASSERT_TRUE (other.loadUserPreset (file).wasOk());
    EXPECT_FALSE (other.getPlayerSettings().mpe.load());
    EXPECT_EQ (other.getMidiLearn().controllerFor (index ("cutoff")), -1);
    EXPECT_EQ (other.getRandomLocks().getMask(), 0u);
    file.deleteFile();

    // A state from before the setup existed gives a new instance's: MPE off, nothing mapped.
    const auto old = blockFor (R"(<PARAMS stateVersion="2"><PARAM id="cutoff" value="700"/></PARAMS>)");
    restored.setStateInformation (old.getData(), (int) old.getSize());
    EXPECT_FALSE (restored.getPlayerSettings().mpe.load());
    EXPECT_EQ (restored.getPlayerSettings().bendRange.load(), 48);
    EXPECT_EQ (restored.getMidiLearn().controllerFor (index ("cutoff")), -1);
    EXPECT_FALSE (restored.getMidiLearn().isSoftTakeover());
    EXPECT_EQ (restored.getRandomLocks().getMask(), 0u);
}

TEST (InstanceSetup, StoredValuesThatMakeNoSenseAreRefusedOneByOne)
{
    struct Case
    {
        const char* elements;
        bool mpe;
        int lower, upper, bendRange;
        float pressureToLevel;
        int cutoffController, resoController;
        juce::uint32 locks = 0;
    };

    // clang-format off
    const Case cases[] = {
        // Every value in range is taken.
        { R"(<PLAYER mpe="1" lowerZone="7" upperZone="7" bendRange="96" pressureToLevel="1"/>)", true, 7, 7, 96, 1.0f, -1, -1 },
        // Out of range, not a number, or not a whole number: that value keeps its default.
        { R"(<PLAYER mpe="2" lowerZone="16" upperZone="-1" bendRange="97" pressureToLevel="nan"/>)", false, 15, 0, 48, 0.5f, -1, -1 },
        { R"(<PLAYER mpe="yes" lowerZone="3.5" bendRange="1e9" pressureToLevel="inf"/>)", false, 15, 0, 48, 0.5f, -1, -1 },
        // Two zones that claim more than the 14 channels between their masters: the lower keeps its own.
        { R"(<PLAYER mpe="1" lowerZone="12" upperZone="9"/>)", true, 12, 2, 48, 0.5f, -1, -1 },
        { R"(<PLAYER mpe="1" lowerZone="15" upperZone="1"/>)", true, 15, 0, 48, 0.5f, -1, -1 },
        // Controllers that do not exist, cannot be learned, or name no parameter are skipped;
        // of two entries for one parameter or one controller the first holds.
        { R"(<MIDILEARN version="1"><MAP controller="128" parameter="cutoff"/><MAP controller="64" parameter="cutoff"/>)"
          R"(<MAP controller="-3" parameter="cutoff"/><MAP controller="21" parameter="nosuch"/>)"
          R"(<MAP controller="0x15" parameter="reso"/></MIDILEARN>)", false, 15, 0, 48, 0.5f, -1, -1 },
        { R"(<MIDILEARN version="1"><MAP controller="21" parameter="cutoff"/><MAP controller="22" parameter="cutoff"/>)"
          R"(<MAP controller="21" parameter="reso"/><MAP controller="23" parameter="reso"/></MIDILEARN>)", false, 15, 0, 48, 0.5f, 21, 23 },
        // A later format keeps what this one understands.
        { R"(<MIDILEARN version="9" curve="log"><MAP controller="74" parameter="cutoff" channel="3"/></MIDILEARN>)",
          false, 15, 0, 48, 0.5f, 74, -1 },
        // RND locks: unknown section keys are skipped, the known ones hold.
        { R"(<RANDOMLOCKS locked="lfo  nosuch FILTER effects effects"/>)", false, 15, 0, 48, 0.5f, -1, -1, 0x50u },
    };
    // clang-format on

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.elements);
        KorvanGlimmraAudioProcessor processor;
        const auto block = blockFor (juce::String (R"(<PARAMS stateVersion="3">)") + c.elements + "</PARAMS>");
        processor.setStateInformation (block.getData(), (int) block.getSize());

        const auto& p = processor.getPlayerSettings();
        EXPECT_EQ (p.mpe.load(), c.mpe);
        EXPECT_EQ (p.lowerZoneMembers.load(), c.lower);
        EXPECT_EQ (p.upperZoneMembers.load(), c.upper);
        EXPECT_EQ (p.bendRange.load(), c.bendRange);
        EXPECT_FLOAT_EQ (p.pressureToLevel.load(), c.pressureToLevel);
        EXPECT_EQ (processor.getMidiLearn().controllerFor (index ("cutoff")), c.cutoffController);
        EXPECT_EQ (processor.getMidiLearn().controllerFor (index ("reso")), c.resoController);
        EXPECT_EQ (processor.getRandomLocks().getMask(), c.locks);

        // Nothing of the setup lands among the parameters, so it never reaches a preset.
        EXPECT_FALSE (processor.getParameterTree().state.getChildWithName ("PLAYER").isValid());
        EXPECT_FALSE (processor.getParameterTree().state.getChildWithName ("MIDILEARN").isValid());
        EXPECT_FALSE (processor.getParameterTree().state.getChildWithName ("RANDOMLOCKS").isValid());
    }
}

TEST (InstanceSetup, MpeConfigurationMessagesSetTheZonesAndTheInstanceKeepsThem)
{
    ProcessorHarness h;
    auto& player = h.processor().getPlayerSettings();

    const auto rpn = [] (int position, int channel, int number, int coarse, int fine = -1)
    {
        std::vector<TimedMidi> events { controller (position, channel, 101, 0), controller (position, channel, 100, number),
                                        controller (position, channel, 6, coarse) };
        if (fine >= 0)
            events.push_back (controller (position, channel, 38, fine));
        return events;
    };

    // With MPE off the messages change nothing.
    h.render (512, rpn (0, 1, 6, 5));
    EXPECT_EQ (player.lowerZoneMembers.load(), 15);

    player.setMpe (true);
    h.render (512, rpn (0, 1, 6, 5));
    EXPECT_EQ (player.lowerZoneMembers.load(), 5);

    // An upper zone of 4 channels beside it.
    h.render (512, rpn (0, 16, 6, 4));
    EXPECT_EQ (player.upperZoneMembers.load(), 4);
    EXPECT_EQ (player.lowerZoneMembers.load(), 5);

    // Per-note bend range on a member channel, with and without its fine byte; beyond 96 it is 96.
    h.render (512, rpn (0, 3, 0, 24, 0));
    EXPECT_EQ (player.bendRange.load(), 24);
    h.render (512, rpn (0, 3, 0, 127));
    EXPECT_EQ (player.bendRange.load(), 96);

    // On a channel that is no member (here channel 10 of neither zone) it changes nothing.
    h.render (512, rpn (0, 10, 0, 12));
    EXPECT_EQ (player.bendRange.load(), 96);

    // A zone count out of range changes nothing.
    h.render (512, rpn (0, 1, 6, 16));
    EXPECT_EQ (player.lowerZoneMembers.load(), 5);

    // Both zones together have the 14 channels between their masters: a lower zone of 12
    // leaves the upper one 2.
    h.render (512, rpn (0, 1, 6, 12));
    EXPECT_EQ (player.lowerZoneMembers.load(), 12);
    EXPECT_EQ (player.upperZoneMembers.load(), 2);
}
