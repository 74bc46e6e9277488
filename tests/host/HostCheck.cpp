// A strict host's workout of the plug-in, through the interface every plug-in format wraps: it
// makes instances through the plug-in's entry point, plays them at every common sample rate in
// blocks of 1 to 4096 samples (odd and changing sizes included) while automating parameters every
// 32 samples, saves and restores state, walks the program bank, prepares and releases again and
// again, opens and closes the window on the message thread while audio runs on another thread,
// sets parameters from a second thread while audio runs, and frees instances on a thread that is
// not the message thread. Every output sample must be finite and bounded; every restore must
// leave each parameter reporting its restored value and save the same bytes again.
//
// Usage: glimmra_host_check [--long] [--seed N]
//   --long   plays much longer at every rate, plays every program and repeats the threaded
//            sections many more times (minutes rather than seconds)
// The window needs a display (xvfb-run on headless machines). Exits with 1 on any failure.

#include "state/StateBlock.h"

#include <juce_audio_processors/juce_audio_processors.h>
#include <juce_events/juce_events.h>
#include <juce_gui_basics/juce_gui_basics.h>

#include <atomic>
#include <cmath>
#include <cstdio>
#include <functional>
#include <map>
#include <memory>
#include <thread>
#include <vector>

juce::AudioProcessor* JUCE_CALLTYPE createPluginFilter();

namespace juce
{
// Hands one message of the system queue to its receiver (juce_events, Linux): the loop the
// framework's own plug-in message thread runs.
bool dispatchNextMessageOnSystemQueue (bool returnIfNoPendingMessages);
} // namespace juce

namespace
{
constexpr double kSampleRates[] = { 22050.0, 44100.0, 48000.0, 88200.0, 96000.0, 176400.0, 192000.0 };
constexpr int kMaxBlock = 4096;
constexpr int kAutomationPeriod = 32; ///< samples between two automation writes

/** The output stage never lets a sample beyond +-1.25, whatever the automation does. */
constexpr float kOutputBound = 1.25f;

/** Block sizes every rate plays in this order: the smallest, odd ones around the powers of two,
    and the largest. */
constexpr int kBlockSizes[] = { 1, 2, 3, 5, 7, 31, 32, 33, 63, 64, 65, 100, 127, 128, 129, 255, 256, 257,
                                441, 480, 511, 512, 513, 1000, 1023, 1024, 1025, 2047, 2048, 2049, 4095, 4096 };

struct Options
{
    bool longRun = false;
    juce::int64 seed = 1;
};

/** Counts and prints failures; each kind of failure is printed a few times at most. */
class Checks
{
public:
    void expect (bool ok, const juce::String& what)
    {
        ++count;

        if (ok)
            return;

        const juce::ScopedLock lock (mutex);
        ++failures;

        if (++printed[what.upToFirstOccurrenceOf (":", false, false)] <= 5)
            std::printf ("FAIL: %s\n", what.toRawUTF8());
    }

    int failed() const { return failures.load(); }
    int checked() const { return count.load(); }

private:
    juce::CriticalSection mutex;
    std::map<juce::String, int> printed;
    std::atomic<int> failures { 0 }, count { 0 };
};

std::unique_ptr<juce::AudioProcessor> makeInstance()
{
    return std::unique_ptr<juce::AudioProcessor> (createPluginFilter());
}

//==============================================================================
/** Runs the message loop on the main thread, which is the message thread, until done() holds. */
bool runMessageLoopUntil (const std::function<bool()>& done, int timeoutMs)
{
    const auto end = juce::Time::getMillisecondCounter() + (juce::uint32) timeoutMs;

    while (! done())
    {
        if (juce::Time::getMillisecondCounter() > end)
            return false;

        if (! juce::dispatchNextMessageOnSystemQueue (true))
            juce::Thread::sleep (1);
    }

    return true;
}

void runMessageLoopFor (int milliseconds)
{
    const auto end = juce::Time::getMillisecondCounter() + (juce::uint32) milliseconds;
    runMessageLoopUntil ([end] { return juce::Time::getMillisecondCounter() >= end; }, milliseconds + 1000);
}

/** Runs work on a thread of its own while the message loop runs here. */
bool runOnHostThread (Checks& checks, const juce::String& what, std::function<void()> work, int timeoutMs)
{
    std::atomic<bool> done { false };
    std::thread host ([&]
    {
        work();
        done = true;
    });

    const bool finished = runMessageLoopUntil ([&] { return done.load(); }, timeoutMs);
    host.join();
    checks.expect (finished, what + ": did not finish in time");
    return finished;
}

//==============================================================================
/** Plays one instance as a host's audio thread does: notes, automation of random parameters
    every 32 samples through the host parameter interface, and a check of every sample. */
class Player
{
public:
    Player (juce::AudioProcessor& p, Checks& c, juce::int64 seed, juce::String where)
        : processor (p), checks (c), random (seed), context (std::move (where)), buffer (2, kMaxBlock)
    {
        midi.ensureSize (4096);
    }

    void play (int numSamples)
    {
        jassert (numSamples <= kMaxBlock);

        midi.clear();

        if (random.nextInt (6) == 0)
            midi.addEvent (juce::MidiMessage::noteOn (1, 36 + random.nextInt (48), 0.3f + 0.7f * random.nextFloat()),
                           random.nextInt (numSamples));

        if (random.nextInt (9) == 0)
            midi.addEvent (juce::MidiMessage::allNotesOff (1), random.nextInt (numSamples));

        // One automation write for every 32-sample boundary this block reaches.
        const auto end = position + numSamples;

        for (auto next = (position / kAutomationPeriod + 1) * kAutomationPeriod; next <= end; next += kAutomationPeriod)
            automateOne();

        position = end;

        // Hosts hand over buffers that still hold the last block's samples.
        buffer.setSize (2, numSamples, false, false, true);
        processor.processBlock (buffer, midi);
        checkOutput (numSamples);
    }

    void playSizes (const std::vector<int>& sizes)
    {
        for (const int size : sizes)
            play (size);
    }

    void automation (bool on) { automating = on; }

    float peak() const { return loudest; }
    juce::int64 played() const { return position; }

private:
    void automateOne()
    {
        if (! automating)
            return;

        const auto& parameters = processor.getParameters();
        auto* parameter = parameters[random.nextInt (parameters.size())];

        // Mostly anywhere in range; now and then the very ends.
        const int pick = random.nextInt (20);
        const float value = pick == 0 ? 0.0f : pick == 1 ? 1.0f : random.nextFloat();
        parameter->setValueNotifyingHost (value);
    }

    void checkOutput (int numSamples)
    {
        for (int channel = 0; channel < buffer.getNumChannels(); ++channel)
        {
            const float* samples = buffer.getReadPointer (channel);

            for (int i = 0; i < numSamples; ++i)
            {
                const float s = samples[i];

                if (! std::isfinite (s) || std::abs (s) > kOutputBound)
                {
                    checks.expect (false, "output: " + context + " sample " + juce::String (s) + " in a block of "
                                              + juce::String (numSamples));
                    return;
                }

                loudest = juce::jmax (loudest, std::abs (s));
            }
        }

        checks.expect (true, {});
    }

    juce::AudioProcessor& processor;
    Checks& checks;
    juce::Random random;
    juce::String context;
    juce::AudioBuffer<float> buffer;
    juce::MidiBuffer midi;
    juce::int64 position = 0;
    bool automating = true;
    float loudest = 0.0f;
};

void prepare (juce::AudioProcessor& processor, double rate, int maxBlock)
{
    processor.setRateAndBufferSizeDetails (rate, maxBlock);
    processor.prepareToPlay (rate, maxBlock);
}

std::vector<int> randomSizes (juce::Random& random, int count, int largest)
{
    std::vector<int> sizes;

    for (int i = 0; i < count; ++i)
    {
        // Small sizes as often as large ones: a uniform pick would hardly ever go below 100.
        const int bits = 1 + random.nextInt (12);
        sizes.push_back (juce::jlimit (1, largest, 1 + random.nextInt (1 << bits)));
    }

    return sizes;
}

//==============================================================================
juce::MemoryBlock saveState (juce::AudioProcessor& processor)
{
    juce::MemoryBlock block;
    processor.getStateInformation (block);
    return block;
}

/** The stored real value of every parameter in a state block. */
std::map<juce::String, float> storedValues (const juce::MemoryBlock& state)
{
    std::map<juce::String, float> values;

    if (const auto xml = glimmra::stateblock::read (state.getData(), (int) state.getSize()))
        for (const auto* child : xml->getChildIterator())
            values[child->getStringAttribute ("id")] = (float) child->getDoubleAttribute ("value");

    return values;
}

/** Every parameter reports, through getValue(), the normalised form of its stored value. */
void checkReportsState (Checks& checks, juce::AudioProcessor& processor, const juce::MemoryBlock& state,
                        const juce::String& context)
{
    const auto stored = storedValues (state);

    for (auto* parameter : processor.getParameters())
    {
        auto* ranged = dynamic_cast<juce::RangedAudioParameter*> (parameter);

        if (ranged == nullptr)
        {
            checks.expect (false, "parameters: " + context + " a parameter without a range");
            continue;
        }

        const auto entry = stored.find (ranged->paramID);

        if (entry == stored.end())
        {
            checks.expect (false, "state: " + context + " " + ranged->paramID + " is not stored");
            continue;
        }

        const float expected = ranged->convertTo0to1 (entry->second);
        checks.expect (ranged->getValue() == expected,
                       "restore: " + context + " " + ranged->paramID + " reports " + juce::String (ranged->getValue(), 7)
                           + " for the stored " + juce::String (entry->second) + " (" + juce::String (expected, 7) + ")");
    }
}

/** Writes an odd raw value into every parameter, alternately with and without notification. */
void scribble (juce::AudioProcessor& processor, juce::Random& random)
{
    int i = 0;

    for (auto* parameter : processor.getParameters())
    {
        const float value = (i % 3 == 0) ? 0.72f : random.nextFloat();

        if (i++ % 2 == 0)
            parameter->setValueNotifyingHost (value);
        else
            parameter->setValue (value);
    }
}

/** Saves, scribbles over every parameter, restores: every parameter must report its restored
    value and the state saved again must be the same bytes. A second instance restores the same
    bytes and must save them unchanged too. */
void checkStateRoundTrip (Checks& checks, juce::AudioProcessor& processor, juce::Random& random, const juce::String& context)
{
    const auto state = saveState (processor);
    checks.expect (state.getSize() > 0, "state: " + context + " saved nothing");

    scribble (processor, random);
    processor.setStateInformation (state.getData(), (int) state.getSize());
    checkReportsState (checks, processor, state, context);
    checks.expect (saveState (processor) == state, "round trip: " + context + " the state saved after a restore differs");

    auto other = makeInstance();
    scribble (*other, random);
    other->setStateInformation (state.getData(), (int) state.getSize());
    checkReportsState (checks, *other, state, context + " (second instance)");
    checks.expect (saveState (*other) == state, "round trip: " + context + " another instance saves different bytes");
}

//==============================================================================
void checkRatesAndBlockSizes (Checks& checks, const Options& options)
{
    juce::Random random (options.seed);

    for (const double rate : kSampleRates)
    {
        const auto where = juce::String (rate / 1000.0, 2) + " kHz";
        auto instance = makeInstance();
        prepare (*instance, rate, kMaxBlock);
        instance->setCurrentProgram (random.nextInt (instance->getNumPrograms()));

        Player player (*instance, checks, random.nextInt64(), where);
        player.playSizes ({ std::begin (kBlockSizes), std::end (kBlockSizes) });
        player.playSizes (randomSizes (random, options.longRun ? 4000 : 400, kMaxBlock));

        // State round trips of whatever automation left, before and after playing on.
        checkStateRoundTrip (checks, *instance, random, where);
        player.playSizes (randomSizes (random, 20, kMaxBlock));
        checkStateRoundTrip (checks, *instance, random, where + " after more play");

        instance->releaseResources();
        std::printf ("  %s: %.1f s of sound, peak %.3f\n", where.toRawUTF8(), (double) player.played() / rate,
                     (double) player.peak());
    }
}

void checkProgramBank (Checks& checks, const Options& options)
{
    juce::Random random (options.seed + 1);
    auto instance = makeInstance();
    prepare (*instance, 48000.0, 512);
    Player player (*instance, checks, random.nextInt64(), "programs");
    player.automation (false);

    const int programs = instance->getNumPrograms();
    checks.expect (programs > 1, "programs: the bank is empty");

    for (int program = 0; program < programs; ++program)
    {
        scribble (*instance, random);
        instance->setCurrentProgram (program);

        const auto where = "program " + juce::String (program);
        checks.expect (instance->getCurrentProgram() == program, "programs: " + where + " is not the current one");
        checks.expect (instance->getProgramName (program).isNotEmpty(), "programs: " + where + " has no name");
        checkReportsState (checks, *instance, saveState (*instance), where);

        player.playSizes (options.longRun ? std::vector<int> { 512, 333, 512, 1, 4096 } : std::vector<int> { 512, 333 });

        if (program % 50 == 0)
            checkStateRoundTrip (checks, *instance, random, where);
    }

    // Programs outside the bank change nothing.
    const auto before = saveState (*instance);
    instance->setCurrentProgram (-1);
    instance->setCurrentProgram (programs);
    checks.expect (saveState (*instance) == before, "programs: a program outside the bank changed the state");
}

void checkPrepareReleaseCycles (Checks& checks, const Options& options)
{
    juce::Random random (options.seed + 2);
    auto instance = makeInstance();
    Player player (*instance, checks, random.nextInt64(), "prepare cycles");
    const int cycles = options.longRun ? 300 : 60;

    for (int cycle = 0; cycle < cycles; ++cycle)
    {
        const double rate = kSampleRates[random.nextInt ((int) std::size (kSampleRates))];
        const int maxBlock = 1 + random.nextInt (kMaxBlock);
        prepare (*instance, rate, maxBlock);
        player.playSizes (randomSizes (random, 6, maxBlock));

        // Hosts also release twice, or prepare again without releasing.
        if (cycle % 3 != 0)
            instance->releaseResources();
        if (cycle % 7 == 0)
            instance->releaseResources();
    }
}

/** Audio on one thread, parameters from another, the window opening and closing on the message
    thread (this one) all the while. */
void checkWindowAndThreads (Checks& checks, const Options& options)
{
    juce::Random random (options.seed + 3);
    auto instance = makeInstance();
    prepare (*instance, 44100.0, 512);
    instance->setCurrentProgram (5);

    std::atomic<bool> running { true };
    std::atomic<int> blocks { 0 }, writes { 0 };

    std::thread audio ([&, seed = random.nextInt64()]
    {
        Player player (*instance, checks, seed, "threads");
        juce::Random sizes (seed);

        while (running.load())
        {
            player.play (1 + sizes.nextInt (512));
            ++blocks;
        }
    });

    std::thread controls ([&, seed = random.nextInt64()]
    {
        juce::Random values (seed);
        const auto& parameters = instance->getParameters();

        while (running.load())
        {
            auto* parameter = parameters[values.nextInt (parameters.size())];
            parameter->beginChangeGesture();
            parameter->setValueNotifyingHost (values.nextFloat());
            parameter->endChangeGesture();
            ++writes;
            std::this_thread::sleep_for (std::chrono::microseconds (200));
        }
    });

    const int rounds = options.longRun ? 80 : 12;
    int opened = 0;

    for (int round = 0; round < rounds; ++round)
    {
        std::unique_ptr<juce::AudioProcessorEditor> editor (instance->createEditorIfNeeded());

        if (editor == nullptr)
            continue;

        // The window is not put on the desktop: a bare virtual display lacks the window
        // manager's atoms the framework expects there. Its timers run as they would, and it is
        // painted as a host's window would have it painted.
        ++opened;
        editor->setVisible (true);

        runMessageLoopFor (round % 2 == 0 ? 240 : 80);

        {
            juce::Image canvas (juce::Image::RGB, editor->getWidth(), editor->getHeight(), true);
            juce::Graphics g (canvas);
            editor->paintEntireComponent (g, true);
        }

        runMessageLoopFor (20);

        if (round % 3 == 1)
            instance->setCurrentProgram (round * 11);

        editor.reset();
        runMessageLoopFor (20);
    }

    running = false;
    audio.join();
    controls.join();

    checks.expect (opened == rounds, "window: opened " + juce::String (opened) + " of " + juce::String (rounds) + " times");
    checks.expect (blocks.load() > 0 && writes.load() > 0, "threads: the audio or the control thread did nothing");
    std::printf ("  window opened %d times, %d blocks, %d parameter writes from another thread\n", opened,
                 blocks.load(), writes.load());

    // What the threads left behind still saves and restores exactly.
    checkStateRoundTrip (checks, *instance, random, "after the threaded run");
}

/** Instances made, played and freed on a host thread while the message thread runs. */
void checkLifetimes (Checks& checks, const Options& options)
{
    const int lives = options.longRun ? 300 : 32;

    runOnHostThread (checks, "lifetimes", [&]
    {
        juce::Random random (options.seed + 4);

        for (int life = 0; life < lives; ++life)
        {
            auto instance = makeInstance();
            prepare (*instance, 48000.0, 256);
            instance->setCurrentProgram (random.nextInt (instance->getNumPrograms()));

            Player player (*instance, checks, random.nextInt64(), "lifetimes");
            player.playSizes (randomSizes (random, life % 4 == 0 ? 40 : 4, 256));
            instance.reset();
        }
    }, 600000);
}

bool parseOptions (int argc, char** argv, Options& options)
{
    for (int i = 1; i < argc; ++i)
    {
        const juce::String arg (argv[i]);

        if (arg == "--long")
            options.longRun = true;
        else if (arg == "--seed" && i + 1 < argc && juce::String (argv[i + 1]).containsOnly ("0123456789"))
            options.seed = juce::String (argv[++i]).getLargeIntValue();
        else
        {
            std::fprintf (stderr, "usage: glimmra_host_check [--long] [--seed N]\n  unknown argument: %s\n", argv[i]);
            return false;
        }
    }

    return true;
}
} // namespace

int main (int argc, char** argv)
{
    Options options;

    if (! parseOptions (argc, argv, options))
        return 2;

    const juce::ScopedJuceInitialiser_GUI framework;
    Checks checks;

    const std::pair<const char*, void (*) (Checks&, const Options&)> sections[] = {
        { "every sample rate, block sizes 1 to 4096, automation every 32 samples", checkRatesAndBlockSizes },
        { "the program bank", checkProgramBank },
        { "prepare and release cycles", checkPrepareReleaseCycles },
        { "the window and parameters from other threads while audio runs", checkWindowAndThreads },
        { "instances freed on a host thread", checkLifetimes },
    };

    for (const auto& [name, run] : sections)
    {
        const auto start = juce::Time::getMillisecondCounterHiRes();
        std::printf ("%s\n", name);
        std::fflush (stdout);
        run (checks, options);
        std::printf ("  %.1f s\n", (juce::Time::getMillisecondCounterHiRes() - start) / 1000.0);
        std::fflush (stdout);
    }

    std::printf ("%d checks, %d failed\n", checks.checked(), checks.failed());
    return checks.failed() == 0 ? 0 : 1;
}
