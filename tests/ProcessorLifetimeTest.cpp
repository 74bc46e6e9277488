// Freeing processors from a thread that is not the message thread while the message thread runs
// its loop, as LV2 and VST3 hosts do: the parameter tree's timer must never run over a processor
// being destroyed.

#include "presets/FactoryBank.h"
#include "support/MessageLoop.h"
#include "support/ProcessorHarness.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

using namespace glimmra;
using namespace glimmra::test;

namespace
{
/** Moves every parameter to a new value through the host interface, so that the parameter
    tree's timer has values to write into the tree. */
void moveEveryParameter (juce::AudioProcessor& processor, juce::Random& random)
{
    for (auto* parameter : processor.getParameters())
        parameter->setValueNotifyingHost (random.nextFloat());
}

void playBlocks (juce::AudioProcessor& processor, juce::Random& random, int blocks)
{
    juce::AudioBuffer<float> buffer (2, 256);
    juce::MidiBuffer midi;

    for (int i = 0; i < blocks; ++i)
    {
        midi.clear();
        if (i % 8 == 0)
            midi.addEvent (juce::MidiMessage::noteOn (1, 40 + random.nextInt (40), 0.8f), 0);
        moveEveryParameter (processor, random);
        processor.processBlock (buffer, midi);
    }
}

/** A listener on the parameter tree that, the first time the message thread writes into the
    tree, signals and then takes its time, as a busy window's listener may: the host thread
    frees the processor right then. */
class SlowTreeListener final : public juce::ValueTree::Listener
{
public:
    void valueTreePropertyChanged (juce::ValueTree&, const juce::Identifier&) override
    {
        if (! juce::MessageManager::getInstance()->isThisTheMessageThread() || entered.exchange (true))
            return;

        writing.signal();
        juce::Thread::sleep (100);
        finished = true;
    }

    std::atomic<bool> entered { false }, finished { false };
    juce::WaitableEvent writing;
};
} // namespace

TEST (ProcessorLifetime, FreeingWhileTheTreeTimerWritesWaitsForTheTimer)
{
    SlowTreeListener listener;
    std::atomic<bool> done { false };
    bool sawTimer = false, timerFinishedFirst = false;

    std::thread host ([&]
    {
        juce::Random random (7);
        auto processor = std::make_unique<KorvanGlimmraAudioProcessor>();
        processor->getParameterTree().state.addListener (&listener);
        processor->setCurrentProgram (3);
        moveEveryParameter (*processor, random);

        sawTimer = listener.writing.wait (5000);
        processor.reset();
        timerFinishedFirst = listener.finished.load();
        done = true;
    });

    const bool finished = runMessageLoopUntil ([&] { return done.load(); }, 20000);
    host.join();

    ASSERT_TRUE (finished);
    ASSERT_TRUE (sawTimer) << "the parameter tree's timer never wrote into the tree";
    EXPECT_TRUE (timerFinishedFirst) << "the processor was destroyed while the timer was writing into its tree";
}

TEST (ProcessorLifetime, ShortLivedProcessorsComeAndGoOnAHostThread)
{
    constexpr int kLives = 60;
    std::atomic<bool> done { false };

    std::thread host ([&]
    {
        juce::Random random (11);

        for (int life = 0; life < kLives; ++life)
        {
            auto processor = std::make_unique<KorvanGlimmraAudioProcessor>();
            processor->setRateAndBufferSizeDetails (48000.0, 256);
            processor->prepareToPlay (48000.0, 256);
            processor->setCurrentProgram ((life * 37) % kNumPresets);

            // Long enough now and then for the tree's timer to come round several times.
            playBlocks (*processor, random, life % 4 == 0 ? 40 : 4);
            moveEveryParameter (*processor, random);

            processor->releaseResources();
            processor.reset();
        }

        done = true;
    });

    const bool finished = runMessageLoopUntil ([&] { return done.load(); }, 120000);
    host.join();
    EXPECT_TRUE (finished);
}
