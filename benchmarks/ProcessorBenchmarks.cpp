// Cost of the whole processor at 48 kHz in 256-sample blocks, per playing scenario, printed as a
// realtime factor (seconds of audio rendered per second of CPU), and the memory of one instance.

#include "PluginProcessor.h"

#include <juce_events/juce_events.h>
#include <juce_gui_basics/juce_gui_basics.h>

#include <benchmark/benchmark.h>

#include <malloc.h>
#include <sys/resource.h>

#include <cstdio>
#include <functional>
#include <memory>

namespace
{
constexpr double kSampleRate = 48000.0;
constexpr int kBlockSize = 256;

/** A named way of playing the instrument: parameter settings and a chord struck again every
    restrikeSeconds (0: held throughout), or a melody played legato (each key pressed before the
    previous one is released) with one note every melodyStepSeconds. hostBpm > 0 runs a host
    transport at that tempo. */
struct Scenario
{
    const char* name;
    std::vector<std::pair<const char*, float>> settings;
    std::vector<int> notes;
    double restrikeSeconds = 0.0;
    double hostBpm = 0.0;
    std::vector<int> melody {};
    double melodyStepSeconds = 0.0;
};

/** A host whose transport runs at a fixed tempo, advanced by the benchmark after every block. */
class RunningPlayHead final : public juce::AudioPlayHead
{
public:
    juce::Optional<PositionInfo> getPosition() const override
    {
        PositionInfo info;
        info.setBpm (bpm);
        info.setPpqPosition (ppq);
        info.setIsPlaying (true);
        return info;
    }

    double bpm = 120.0;
    double ppq = 0.0;
};

const std::vector<int> kWideChord { 36, 43, 48, 55, 60, 67, 72, 79 }; // four octaves

const std::vector<Scenario>& scenarios()
{
    static const std::vector<Scenario> list = {
        { "idle pipeline", {}, {} },
        { "init-chord", {}, kWideChord, 2.0 },
        { "heavy",
          { { "uvoices", 7 }, { "width", 1 }, { "osync", 1 }, { "crossmod", 0.6f }, { "noise", 0.3f },
            { "fmode", 0 }, { "fdrive", 10 }, { "reso", 0.9f }, { "fenvon", 1 }, { "lfoon", 1 }, { "lfocut", 0.4f } },
          kWideChord, 2.0 },
        { "arp-16th",
          { { "arpon", 1 }, { "arpdiv", 2 }, { "arpswing", 0.35f }, { "arpsaga", 0.6f }, { "arpoct", 1 }, { "arpmode", 2 } },
          { 48, 55, 60, 63, 67 }, 0.0, 128.0 },
        { "legato-line", { { "voicemode", 2 }, { "glide", 0.12f } }, {}, 0.0, 0.0,
          { 48, 51, 55, 58, 60, 63, 62, 58, 55, 53, 51, 50 }, 0.25 },
    };

    return list;
}

std::unique_ptr<KorvanGlimmraAudioProcessor> makePreparedProcessor()
{
    auto processor = std::make_unique<KorvanGlimmraAudioProcessor>();
    processor->setRateAndBufferSizeDetails (kSampleRate, kBlockSize);
    processor->prepareToPlay (kSampleRate, kBlockSize);
    return processor;
}

void renderScenario (benchmark::State& state, const Scenario& scenario)
{
    auto processor = makePreparedProcessor();

    for (const auto& [id, value] : scenario.settings)
        processor->setParameterValue (id, value);

    RunningPlayHead host;

    if (scenario.hostBpm > 0.0)
    {
        host.bpm = scenario.hostBpm;
        processor->setPlayHead (&host);
    }

    juce::AudioBuffer<float> buffer (2, kBlockSize);
    juce::MidiBuffer strike, silence, melodyStep;
    melodyStep.ensureSize (256);

    for (int note : scenario.notes)
    {
        strike.addEvent (juce::MidiMessage::noteOff (1, note), 0);
        strike.addEvent (juce::MidiMessage::noteOn (1, note, 0.8f), 1);
    }

    const long blocksPerStrike = scenario.restrikeSeconds > 0.0
                                     ? (long) (scenario.restrikeSeconds * kSampleRate / kBlockSize)
                                     : -1;
    const long blocksPerMelodyStep = scenario.melodyStepSeconds > 0.0
                                         ? (long) (scenario.melodyStepSeconds * kSampleRate / kBlockSize)
                                         : -1;
    const double beatsPerBlock = kBlockSize * host.bpm / (60.0 * kSampleRate);
    long block = 0;
    size_t melodyIndex = 0;

    silence.ensureSize (4096);
    silence.addEvents (strike, 0, -1, 0);
    processor->processBlock (buffer, silence);

    for (auto _ : state)
    {
        ++block;
        host.ppq += beatsPerBlock;

        if (blocksPerMelodyStep > 0 && block % blocksPerMelodyStep == 0)
        {
            const auto& melody = scenario.melody;
            const int next = melody[melodyIndex % melody.size()];
            const int previous = melody[(melodyIndex + melody.size() - 1) % melody.size()];
            melodyStep.clear();
            melodyStep.addEvent (juce::MidiMessage::noteOn (1, next, 0.8f), 0);
            melodyStep.addEvent (juce::MidiMessage::noteOff (1, previous), 20);
            ++melodyIndex;
            processor->processBlock (buffer, melodyStep);
        }
        else
        {
            // The processor rewrites the MIDI it is given, so each block gets a fresh buffer.
            const bool restrike = blocksPerStrike > 0 && block % blocksPerStrike == 0;
            silence.clear();

            if (restrike)
                silence.addEvents (strike, 0, -1, 0);

            processor->processBlock (buffer, silence);
        }

        benchmark::DoNotOptimize (buffer.getReadPointer (0));
    }

    processor->setPlayHead (nullptr);

    // Audio seconds per CPU second: the realtime factor.
    state.counters["realtime_factor"] = benchmark::Counter (
        (double) state.iterations() * kBlockSize / kSampleRate, benchmark::Counter::kIsRate);
}

/** Heap held by one prepared instance, from the allocator's own bookkeeping. */
size_t instanceHeapBytes()
{
    const auto before = mallinfo2().uordblks;
    auto processor = makePreparedProcessor();
    const auto after = mallinfo2().uordblks;
    return after > before ? after - before : 0;
}
} // namespace

int main (int argc, char** argv)
{
    juce::ScopedJuceInitialiser_GUI framework;

    for (const auto& scenario : scenarios())
        benchmark::RegisterBenchmark (scenario.name, [&scenario] (benchmark::State& s) { renderScenario (s, scenario); })
            ->Unit (benchmark::kMicrosecond);

    benchmark::Initialize (&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();

    const auto instanceBytes = instanceHeapBytes();
    rusage usage {};
    getrusage (RUSAGE_SELF, &usage);

    std::printf ("\nMemory of one prepared instance (48 kHz, 256-sample blocks): %.1f KiB heap\n",
                 (double) instanceBytes / 1024.0);
    std::printf ("Peak resident memory of this benchmark process: %.1f MiB\n", (double) usage.ru_maxrss / 1024.0);
    return 0;
}
