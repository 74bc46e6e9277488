// Opening and closing the window many times while another thread keeps rendering audio, as a
// host does when the user toggles the plug-in window during playback.

#include "EditorFixture.h"
#include "presets/FactoryBank.h"
#include "support/MessageLoop.h"

#include <atomic>
#include <thread>

// The entry point through which a plug-in wrapper obtains its processor; the caller owns the
// result. The declaration stays outside the namespaces, since inside them it would name a
// different function.
juce::AudioProcessor* JUCE_CALLTYPE createPluginFilter();

namespace glimmra::test
{
namespace
{
TEST (EditorLifetime, ThePluginsProcessorsOpenTheRealEditorAndTheEngineAloneHasNone)
{
    std::unique_ptr<juce::AudioProcessor> plugin (createPluginFilter());
    ASSERT_NE (dynamic_cast<KorvanGlimmraAudioProcessor*> (plugin.get()), nullptr);
    EXPECT_TRUE (plugin->hasEditor());
    {
        // The inner scope destroys the editor while its processor still lives, and the processor
        // then has to report no active editor.
        std::unique_ptr<juce::AudioProcessorEditor> editor (plugin->createEditorIfNeeded());
        EXPECT_NE (dynamic_cast<KorvanGlimmraAudioProcessorEditor*> (editor.get()), nullptr);
        EXPECT_EQ (plugin->getActiveEditor(), editor.get());
    }
    EXPECT_EQ (plugin->getActiveEditor(), nullptr);

    KorvanGlimmraAudioProcessor engineOnly;
    EXPECT_FALSE (engineOnly.hasEditor());
    EXPECT_EQ (engineOnly.createEditorIfNeeded(), nullptr);
}

// One processor is shared by two threads: the audio thread renders without pause while this thread
// builds, uses and destroys 40 editors in turn.
TEST (EditorLifetime, OpensAndClosesRepeatedlyWhileAudioRenders)
{
    KorvanGlimmraAudioProcessor processor;
    processor.setRateAndBufferSizeDetails (48000.0, 256);
    processor.prepareToPlay (48000.0, 256);

    std::atomic<bool> running { true };
    std::atomic<int> blocks { 0 };
    std::thread audio ([&]
    {
        juce::AudioBuffer<float> buffer (2, 256);
        juce::MidiBuffer midi;
        int n = 0;
        while (running.load())
        {
            midi.clear();
            // A note starts every 40 blocks and is released 20 blocks later. The pitch climbs a
            // semitone each time and wraps after 24 notes: block 80 plays 48 + 2 = 50, block 960
            // plays 48 again.
            if (n % 40 == 0)
                midi.addEvent (juce::MidiMessage::noteOn (1, 48 + (n / 40) % 24, 0.9f), 0);
            if (n % 40 == 20)
                midi.addEvent (juce::MidiMessage::allNotesOff (1), 0);
            processor.processBlock (buffer, midi);
            ++n;
            blocks.store (n);
        }
    });

    for (int round = 0; round < 40; ++round)
    {
        auto editor = std::make_unique<KorvanGlimmraAudioProcessorEditor> (processor);
        if (round % 3 == 0)
            editor->getPresetBar().onNext();
        if (round % 5 == 0)
            editor->getRandomiseButton().onClick();
        // The width grows from 760 to 760 + 17 * 39 = 1423, and the height follows at the window's
        // fixed ratio.
        editor->setSize (760 + 17 * round, (int) ((760 + 17 * round) / 1.5058823529411764));

        juce::Image canvas (juce::Image::RGB, editor->getWidth(), editor->getHeight(), true);
        juce::Graphics g (canvas);
        editor->paintEntireComponent (g, true);
        // No message loop runs in this test, so the timer callback and the meter's tick are called
        // by hand.
        editor->timerCallback();
        editor->getMeter().tick();
        editor.reset();
    }

    running = false;
    // The thread uses the processor and these locals by reference, so it must end before the
    // resources are released and the locals go out of scope.
    audio.join();
    EXPECT_GT (blocks.load(), 0);
    processor.releaseResources();
}
TEST (EditorLifetime, PluginsWithTheirWindowComeAndGoOnAHostThread)
{
    // The host thread makes each instance through the plug-in's entry point, loads a program and
    // plays while moving every parameter; the window opens and closes on the message thread,
    // whose loop runs all along; then the host thread frees the instance.
    constexpr int kLives = 16;
    std::atomic<bool> done { false };
    std::atomic<int> windowsOpened { 0 };

    std::thread host ([&]
    {
        // The fixed seed gives the same notes and parameter values on every run.
        juce::Random random (5);
        juce::AudioBuffer<float> buffer (2, 256);
        juce::MidiBuffer midi;

        for (int life = 0; life < kLives; ++life)
        {
            std::unique_ptr<juce::AudioProcessor> plugin (createPluginFilter());
            plugin->setRateAndBufferSizeDetails (48000.0, 256);
            plugin->prepareToPlay (48000.0, 256);
            // Steps of 53 spread the lives over the bank: the first three load programs 0, 53 and
            // 106.
            plugin->setCurrentProgram ((life * 53) % kNumPresets);

            std::unique_ptr<juce::AudioProcessorEditor> editor;
            const bool opened = callOnMessageThreadAndWait ([&]
            {
                editor.reset (plugin->createEditorIfNeeded());
                windowsOpened += editor != nullptr ? 1 : 0;
            });

            for (int block = 0; block < 30; ++block)
            {
                midi.clear();
                if (block % 10 == 0)
                    midi.addEvent (juce::MidiMessage::noteOn (1, 40 + random.nextInt (40), 0.8f), 0);
                // Every parameter moves before each block, from the host thread, while the window
                // is open on the message thread.
                for (auto* parameter : plugin->getParameters())
                    parameter->setValueNotifyingHost (random.nextFloat());
                plugin->processBlock (buffer, midi);
            }

            // The editor refers to its processor, so it has to be gone, destroyed on the message
            // thread, before the plug-in is freed below.
            const bool closed = callOnMessageThreadAndWait ([&] { editor.reset(); });
            EXPECT_TRUE (opened && closed) << "the message thread did not answer";

            // Moves the parameters once more after the window has closed, when a listener left
            // behind by the editor would be called after its end.
            for (auto* parameter : plugin->getParameters())
                parameter->setValueNotifyingHost (random.nextFloat());

            plugin->releaseResources();
            plugin.reset();
        }

        done = true;
    });

    // The loop has to run before the join: the host thread waits for this thread to open and close
    // its windows, so joining first would block both. The limit is two minutes.
    const bool finished = runMessageLoopUntil ([&] { return done.load(); }, 120000);
    host.join();
    EXPECT_TRUE (finished);
    EXPECT_EQ (windowsOpened.load(), kLives);
}
} // namespace
} // namespace glimmra::test
