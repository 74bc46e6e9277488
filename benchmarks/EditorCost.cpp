// What the open window costs: opens the editor in a desktop window (a virtual display serves,
// e.g. under xvfb-run) and measures the CPU time of the message thread over a stretch of wall
// time, first with the instrument idle, then with a chord playing on an audio thread that runs at
// the pace of a 48 kHz device, so the meter and the mojo medallion move. Two first stretches,
// without any window and with an empty window of the same size, give the framework's own cost.
//   xvfb-run -a build/benchmarks/glimmra_editor_cost [seconds per scenario, default 20]

#include "editor/PluginEditor.h"
#include "plugin/PluginProcessor.h"

#include <juce_events/juce_events.h>
#include <juce_gui_basics/juce_gui_basics.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <thread>

using namespace glimmra;

namespace
{
double threadCpuSeconds()
{
    timespec ts {};
    clock_gettime (CLOCK_THREAD_CPUTIME_ID, &ts);
    return (double) ts.tv_sec + 1.0e-9 * (double) ts.tv_nsec;
}

double processCpuSeconds()
{
    timespec ts {};
    clock_gettime (CLOCK_PROCESS_CPUTIME_ID, &ts);
    return (double) ts.tv_sec + 1.0e-9 * (double) ts.tv_nsec;
}

/** Renders 256-sample blocks at real-time pace; holds a chord with mojo up while playing is set. */
class PacedAudio
{
public:
    explicit PacedAudio (KorvanGlimmraAudioProcessor& p) : processor (p) { thread = std::thread ([this] { run(); }); }
    ~PacedAudio() { running = false; thread.join(); }

    std::atomic<bool> playing { false };
    std::atomic<double> cpuSeconds { 0.0 };

private:
    void run()
    {
        juce::AudioBuffer<float> buffer (2, 256);
        juce::MidiBuffer midi;
        bool chordOn = false;
        auto next = std::chrono::steady_clock::now();
        const auto period = std::chrono::microseconds (5333); // 256 samples at 48 kHz

        while (running)
        {
            midi.clear();
            if (playing && ! chordOn)
                for (int note : { 48, 55, 60, 64, 67 })
                    midi.addEvent (juce::MidiMessage::noteOn (1, note, 0.9f), 0);
            if (! playing && chordOn)
                midi.addEvent (juce::MidiMessage::allNotesOff (1), 0);
            chordOn = playing;

            processor.processBlock (buffer, midi);
            cpuSeconds = threadCpuSeconds();
            next += period;
            std::this_thread::sleep_until (next);
        }
    }

    KorvanGlimmraAudioProcessor& processor;
    std::atomic<bool> running { true };
    std::thread thread;
};

/** CPU time of the message thread, the audio thread and the whole process since start(). */
struct Stretch
{
    double message = 0.0, audio = 0.0, process = 0.0;

    void start (const PacedAudio& paced)
    {
        message = threadCpuSeconds();
        audio = paced.cpuSeconds;
        process = processCpuSeconds();
    }

    void report (const char* scenario, double seconds, const PacedAudio& paced) const
    {
        std::printf ("%-30s message thread %6.2f %% of one core, audio thread %6.2f %%, whole process %6.2f %%\n",
                     scenario, 100.0 * (threadCpuSeconds() - message) / seconds,
                     100.0 * (paced.cpuSeconds - audio) / seconds, 100.0 * (processCpuSeconds() - process) / seconds);
        std::fflush (stdout);
    }
};
} // namespace

int main (int argc, char** argv)
{
    const double seconds = argc > 1 ? juce::jmax (1.0, std::atof (argv[1])) : 20.0;

    // Run the window system as the standalone app does: with the framework's X error handlers,
    // which ignore the harmless errors a display without a window manager reports.
    juce::JUCEApplicationBase::createInstance = [] () -> juce::JUCEApplicationBase* { return nullptr; };
    juce::ScopedJuceInitialiser_GUI framework;

    KorvanGlimmraAudioProcessor processor { &createGlimmraEditor }; // with its window, as the plug-in makes it
    processor.setRateAndBufferSizeDetails (48000.0, 256);
    processor.prepareToPlay (48000.0, 256);

    {
        PacedAudio audio (processor);
        std::unique_ptr<juce::AudioProcessorEditor> editor;
        juce::Component plain; // an empty window: what any window costs in the framework

        // The framework allows one dispatch loop per process here, so the stretches are scheduled
        // on the message thread: no window (the framework's own cost), the window with the
        // instrument idle, the window with a chord playing; the loop stops after the last.
        Stretch stretch;
        const int ms = (int) (seconds * 1000.0);
        juce::Timer::callAfterDelay (500, [&] { stretch.start (audio); });
        juce::Timer::callAfterDelay (500 + ms, [&]
        {
            stretch.report ("no window (framework baseline)", seconds, audio);
            plain.setSize (980, 651);
            plain.addToDesktop (juce::ComponentPeer::windowHasTitleBar);
            plain.setVisible (true);
        });
        juce::Timer::callAfterDelay (2000 + ms, [&] { stretch.start (audio); });
        juce::Timer::callAfterDelay (2000 + 2 * ms, [&]
        {
            stretch.report ("empty window of the same size", seconds, audio);
            plain.removeFromDesktop();
            editor.reset (processor.createEditor());
            editor->setTopLeftPosition (20, 20);
            editor->addToDesktop (juce::ComponentPeer::windowHasTitleBar);
            editor->setVisible (true);
        });
        juce::Timer::callAfterDelay (3500 + 2 * ms, [&] { stretch.start (audio); });
        juce::Timer::callAfterDelay (3500 + 3 * ms, [&]
        {
            stretch.report ("window open, instrument idle", seconds, audio);
            processor.setParameterValue ("mojo", 0.7f);
            audio.playing = true;
            stretch.start (audio);
        });
        juce::Timer::callAfterDelay (3500 + 4 * ms, [&]
        {
            stretch.report ("window open, chord playing", seconds, audio);
            audio.playing = false;
            editor.reset();
            juce::MessageManager::getInstance()->stopDispatchLoop();
        });
        juce::MessageManager::getInstance()->runDispatchLoop();
    }

    processor.releaseResources();
    return 0;
}
