// What a host reads back after it restores a state or changes the program: every parameter must
// report, through getValue(), exactly the value the state holds, whatever the host had written
// into the parameters before, and saving again must give back the very bytes that were restored.

#include "params/ParameterIds.h"
#include "presets/FactoryBank.h"
#include "state/StateBlock.h"
#include "support/ProcessorHarness.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>

using namespace glimmra;
using namespace glimmra::test;

namespace
{
/** How the host writes a raw value: with notification (the usual call), or silently as the
    VST3 wrapper's audio thread path does before it tells the listeners on its own. */
enum class HostWrite { notifying, silent };

void hostWrite (juce::AudioProcessorParameter& parameter, HostWrite how, float normalised)
{
    if (how == HostWrite::notifying)
        parameter.setValueNotifyingHost (normalised);
    else
        parameter.setValue (normalised);
}

/** Writes one odd raw value (not a step, not a switch position) into every parameter, the way a
    strict validator does before it restores a state. */
void scribbleOverEveryParameter (KorvanGlimmraAudioProcessor& processor, HostWrite how, float raw)
{
    for (auto* parameter : processor.getParameters())
        hostWrite (*parameter, how, raw);
}

juce::MemoryBlock saveState (KorvanGlimmraAudioProcessor& processor)
{
    juce::MemoryBlock block;
    processor.getStateInformation (block);
    return block;
}

/** Every parameter's stored real value, read from the state bytes themselves. */
std::map<juce::String, float> storedValues (const juce::MemoryBlock& state)
{
    std::map<juce::String, float> values;

    if (const auto xml = stateblock::read (state.getData(), (int) state.getSize()))
        for (const auto* child : xml->getChildIterator())
            values[child->getStringAttribute ("id")] = (float) child->getDoubleAttribute ("value");

    return values;
}

/** Every parameter reports the normalised form of the value the state stores for it. */
void expectReportsStoredValues (KorvanGlimmraAudioProcessor& processor, const juce::MemoryBlock& state,
                                const std::string& context)
{
    const auto stored = storedValues (state);

    for (auto* parameter : processor.getParameters())
    {
        auto* ranged = dynamic_cast<juce::RangedAudioParameter*> (parameter);
        ASSERT_NE (ranged, nullptr);

        const auto entry = stored.find (ranged->paramID);
        ASSERT_NE (entry, stored.end()) << context << ": " << ranged->paramID << " missing from the state";

        EXPECT_EQ (ranged->getValue(), ranged->convertTo0to1 (entry->second))
            << context << ": " << ranged->paramID << " stored " << entry->second;
    }
}

/** The sound a state is saved from. */
struct Source
{
    const char* name;
    std::function<void (KorvanGlimmraAudioProcessor&)> make;
};

const Source kSources[] = {
    { "defaults", [] (KorvanGlimmraAudioProcessor&) {} },
    { "first preset", [] (KorvanGlimmraAudioProcessor& p) { p.loadPreset (0); } },
    { "preset 17", [] (KorvanGlimmraAudioProcessor& p) { p.loadPreset (17); } },
    { "last preset", [] (KorvanGlimmraAudioProcessor& p) { p.loadPreset (kNumPresets - 1); } },
    { "random patch", [] (KorvanGlimmraAudioProcessor& p) { p.randomizePatch(); } },
    { "odd host values", [] (KorvanGlimmraAudioProcessor& p) { scribbleOverEveryParameter (p, HostWrite::notifying, 0.3137f); } },
};

constexpr float kOddRawValues[] = { 0.72f, 0.28f, 0.5001f };
} // namespace

TEST (StateRestore, EveryParameterReportsTheRestoredValueAndSavesTheSameBytes)
{
    for (const auto& source : kSources)
    {
        ProcessorHarness saver;
        source.make (saver.processor());
        const auto state = saveState (saver.processor());
        ASSERT_GT (state.getSize(), 0u);

        for (const auto how : { HostWrite::notifying, HostWrite::silent })
        {
            for (const float raw : kOddRawValues)
            {
                const auto context = std::string (source.name) + (how == HostWrite::silent ? ", silent " : ", notifying ")
                                     + std::to_string (raw);

                // The restoring instance first plays the same sound, so that most stored values
                // equal what the parameter tree last saw, then the host scribbles over them.
                ProcessorHarness restorer;
                restorer.processor().setStateInformation (state.getData(), (int) state.getSize());
                scribbleOverEveryParameter (restorer.processor(), how, raw);
                restorer.render (512);

                restorer.processor().setStateInformation (state.getData(), (int) state.getSize());

                expectReportsStoredValues (restorer.processor(), state, context);
                EXPECT_EQ (saveState (restorer.processor()), state) << context << ": the state did not round trip";
            }
        }
    }
}

TEST (StateRestore, ProgramChangesLeaveEveryParameterReportingItsTreeValue)
{
    for (const int program : { 0, 17, 100, kNumPresets - 1 })
    {
        for (const auto how : { HostWrite::notifying, HostWrite::silent })
        {
            const auto context = "program " + std::to_string (program);

            // From another program, so that the change loads (choosing the program in force
            // changes nothing).
            const int previous = (program + 1) % kNumPresets;
            ProcessorHarness h;
            h.processor().setCurrentProgram (previous);
            scribbleOverEveryParameter (h.processor(), how, 0.72f);
            h.processor().setCurrentProgram (program);

            const auto state = saveState (h.processor());
            expectReportsStoredValues (h.processor(), state, context);
            EXPECT_EQ (h.processor().getCurrentProgram(), program);

            // The program's state restores into a fresh instance byte for byte.
            ProcessorHarness other;
            other.processor().setStateInformation (state.getData(), (int) state.getSize());
            EXPECT_EQ (saveState (other.processor()), state) << context;
        }
    }
}

TEST (StateRestore, AReopenedSessionKeepsTheEditsMadeOverAProgramWhateverOrderTheHostUses)
{
    // The user picks a program in the host, then turns cutoff and resonance; the session keeps
    // the state. Reopening, hosts restore the state and select the saved program, in either
    // order, sometimes more than once: every order must give back the edited sound.
    constexpr int program = 149;
    ProcessorHarness source;
    source.processor().setCurrentProgram (program);
    source.processor().setParameterValue ("cutoff", 800.0f);
    source.processor().setParameterValue ("reso", 0.6f);
    const auto saved = saveState (source.processor());

    const auto restore = [&saved] (KorvanGlimmraAudioProcessor& p) { p.setStateInformation (saved.getData(), (int) saved.getSize()); };
    const auto select = [] (KorvanGlimmraAudioProcessor& p) { p.setCurrentProgram (program); };

    const std::vector<std::pair<const char*, std::vector<std::function<void (KorvanGlimmraAudioProcessor&)>>>> orders {
        { "state, then program", { restore, select } },
        { "program, then state", { select, restore } },
        { "state, program, state, program", { restore, select, restore, select } },
    };

    for (const auto& [name, calls] : orders)
    {
        ProcessorHarness reopened;

        for (const auto& call : calls)
            call (reopened.processor());

        EXPECT_EQ (saveState (reopened.processor()), saved) << name;
        EXPECT_EQ (reopened.processor().getCurrentProgram(), program) << name;
        EXPECT_FLOAT_EQ (reopened.processor().getParameterTree().getRawParameterValue ("cutoff")->load(), 800.0f) << name;
        EXPECT_FLOAT_EQ (reopened.processor().getParameterTree().getRawParameterValue ("reso")->load(), 0.6f) << name;
    }

    // Choosing another program still loads it, edits and all replaced.
    ProcessorHarness reopened;
    restore (reopened.processor());
    reopened.processor().setCurrentProgram (program + 1);
    ProcessorHarness fresh;
    fresh.processor().loadPreset (program + 1);
    EXPECT_EQ (rawParameterValues (reopened.processor()), rawParameterValues (fresh.processor()));
    EXPECT_EQ (reopened.processor().getCurrentProgram(), program + 1);
}

TEST (StateRestore, AfterARestoreEveryParameterIsAnnouncedAgainFromTheNextBlock)
{
    // Emulates a plug-in wrapper that drops the parameter changes it hears while the host sets
    // the state and reports to the host the last values it did hear. A host reopening a session
    // selects the saved program ahead of the restore: without a second announcement the wrapper
    // would go on reporting the program's values, and the host would send them back.
    struct Wrapper final : juce::AudioProcessorListener
    {
        bool settingState = false;
        std::map<int, float> reported;

        void audioProcessorParameterChanged (juce::AudioProcessor*, int index, float value) override
        {
            if (! settingState)
                reported[index] = value;
        }

        void audioProcessorChanged (juce::AudioProcessor*, const ChangeDetails&) override {}
    };

    ProcessorHarness source;
    source.processor().setCurrentProgram (149);
    source.processor().setParameterValue ("cutoff", 800.0f);
    source.processor().setParameterValue ("reso", 0.6f);
    const auto saved = saveState (source.processor());

    ProcessorHarness reopened;
    Wrapper wrapper;
    reopened.processor().addListener (&wrapper);
    reopened.processor().setCurrentProgram (149);

    wrapper.settingState = true;
    reopened.processor().setStateInformation (saved.getData(), (int) saved.getSize());
    wrapper.settingState = false;

    reopened.render (256);
    reopened.processor().removeListener (&wrapper);

    for (auto* parameter : reopened.processor().getParameters())
    {
        const auto index = parameter->getParameterIndex();
        ASSERT_EQ (wrapper.reported.count (index), 1u) << parameter->getName (32);
        EXPECT_EQ (wrapper.reported[index], parameter->getValue()) << parameter->getName (32);
    }

    EXPECT_FLOAT_EQ (reopened.get ("cutoff"), 800.0f);
    EXPECT_FLOAT_EQ (reopened.get ("reso"), 0.6f);
}
