// Cost of the whole processor at 48 kHz in 256-sample blocks, per playing scenario, printed as a
// realtime factor (seconds of audio rendered per second of CPU), the cost of each global effect
// stage on its own, what reading the factory bank from its files costs (once per process) and
// what a factory preset load costs, a dense controller stream at three block sizes, and the
// memory of one instance. The header names the
// instruction set the vector kernels run on.

#include "plugin/PluginProcessor.h"
#include "dsp/Lanes.h"
#include "effects/ChorusStage.h"
#include "effects/GlimmraHall.h"
#include "effects/MojoCircuit.h"
#include "effects/PingPongEcho.h"
#include "presets/FactoryBank.h"

#include <juce_events/juce_events.h>
#include <juce_gui_basics/juce_gui_basics.h>

#include <benchmark/benchmark.h>

#include <cstdlib>

#include <malloc.h>
#include <sys/resource.h>

#include <cmath>
#include <cstdio>
#include <functional>
#include <memory>
#include <vector>

using namespace glimmra;

namespace
{
constexpr double kSampleRate = 48000.0;
constexpr int kBlockSize = 256;

/** A named way of playing the instrument: parameter settings and a chord struck again every
    restrikeSeconds (0: held throughout), or a melody played legato (each key pressed before the
    previous one is released) with one note every melodyStepSeconds. hostBpm > 0 runs a host
    transport at that tempo. With mpe, MPE is on and each note of the chord has a member channel
    of its own (2, 3, ...), whose pitch bend moves on every block. */
struct Scenario
{
    const char* name;
    std::vector<std::pair<const char*, float>> settings;
    std::vector<int> notes;
    double restrikeSeconds = 0.0;
    double hostBpm = 0.0;
    std::vector<int> melody {};
    double melodyStepSeconds = 0.0;
    bool mpe = false;
    int instances = 1; ///< processors played the same way, rendered one after another per block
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
const std::vector<int> kEightNotes { 48, 52, 55, 59, 62, 65, 69, 72 };  // two octaves, held

using Settings = std::vector<std::pair<const char*, float>>;

const Settings kHeavy { { "uvoices", 7 }, { "width", 1 }, { "osync", 1 }, { "crossmod", 0.6f }, { "noise", 0.3f },
                        { "fmode", 0 }, { "fdrive", 10 }, { "reso", 0.9f }, { "fenvon", 1 }, { "lfoon", 1 },
                        { "lfocut", 0.4f } };

/** Every effect on: mojo 1, chorus I+II, echo and hall. */
const Settings kEffects { { "mojo", 1 }, { "chorus", 3 }, { "echomix", 0.4f }, { "echofb", 0.5f },
                          { "rvbmix", 0.5f }, { "rvbsize", 0.7f } };

Settings joined (Settings a, const Settings& b)
{
    a.insert (a.end(), b.begin(), b.end());
    return a;
}

const std::vector<Scenario>& scenarios()
{
    static const std::vector<Scenario> list = {
        { "idle pipeline", {}, {} },
        { "fx-idle", kEffects, {} },
        { "init-chord", {}, kWideChord, 2.0 },
        { "heavy", kHeavy, kWideChord, 2.0 },
        { "full", joined (kHeavy, kEffects), kWideChord, 2.0 },
        { "heavy-hq", joined (kHeavy, { { "oschq", 1 } }), kWideChord, 2.0 },
        // Eight instances of "heavy" in one thread, as a host runs eight tracks of it: the
        // realtime factor is that of the whole set.
        { "eight-instances", kHeavy, kWideChord, 2.0, 0.0, {}, 0.0, false, 8 },
        { "arp-16th",
          { { "arpon", 1 }, { "arpdiv", 2 }, { "arpswing", 0.35f }, { "arpsaga", 0.6f }, { "arpoct", 1 }, { "arpmode", 2 } },
          { 48, 55, 60, 63, 67 }, 0.0, 128.0 },
        { "legato-line", { { "voicemode", 2 }, { "glide", 0.12f } }, {}, 0.0, 0.0,
          { 48, 51, 55, 58, 60, 63, 62, 58, 55, 53, 51, 50 }, 0.25 },
        // Eight held notes, once plain on one channel and once as MPE notes each bending on its own.
        { "plain-eight", {}, kEightNotes },
        { "mpe-bends", {}, kEightNotes, 0.0, 0.0, {}, 0.0, true },
    };

    return list;
}

/** One global stage alone on a steady stereo chord-like signal, 256-sample blocks. */
template <typename Process>
void renderStage (benchmark::State& state, Process&& process)
{
    juce::AudioBuffer<float> signal (2, kBlockSize), buffer (2, kBlockSize);
    juce::Random random (7);

    for (int ch = 0; ch < 2; ++ch)
        for (int i = 0; i < kBlockSize; ++i)
            signal.setSample (ch, i, 0.3f * (random.nextFloat() - 0.5f) + 0.3f * std::sin (0.05f * (float) i));

    for (auto _ : state)
    {
        buffer.makeCopyOf (signal, true);
        process (buffer);
        benchmark::DoNotOptimize (buffer.getReadPointer (0));
    }

    state.counters["realtime_factor"] = benchmark::Counter (
        (double) state.iterations() * kBlockSize / kSampleRate, benchmark::Counter::kIsRate);
}

void registerStages()
{
    for (float amount : { 0.0f, 1.0f })
        benchmark::RegisterBenchmark (amount == 0.0f ? "stage: mojo 0" : "stage: mojo 1",
                                      [amount] (benchmark::State& s)
                                      {
                                          glimmra::MojoCircuit mojo (1);
                                          mojo.prepare (kSampleRate, kBlockSize, amount);
                                          renderStage (s, [&] (auto& b) { mojo.process (b, kBlockSize, amount); });
                                      })
            ->Unit (benchmark::kMicrosecond);

    benchmark::RegisterBenchmark ("stage: chorus I+II", [] (benchmark::State& s)
    {
        glimmra::ChorusStage chorus;
        const auto settings = glimmra::ChorusSettings::forMode (3.0f, 0.5f);
        chorus.prepare (kSampleRate, kBlockSize, settings);
        renderStage (s, [&] (auto& b) { chorus.process (b, kBlockSize, settings); });
    })->Unit (benchmark::kMicrosecond);

    benchmark::RegisterBenchmark ("stage: echo", [] (benchmark::State& s)
    {
        glimmra::PingPongEcho echo;
        echo.prepare (kSampleRate);
        glimmra::EchoSettings settings;
        settings.mix = 0.4f;
        settings.feedback = 0.5f;
        renderStage (s, [&] (auto& b) { echo.process (b, kBlockSize, settings); });
    })->Unit (benchmark::kMicrosecond);

    for (bool plain : { false, true })
        benchmark::RegisterBenchmark (plain ? "stage: hall (plain evaluation)" : "stage: hall",
                                      [plain] (benchmark::State& s)
                                      {
                                          GlimmraHall hall;
                                          hall.setExactEvaluation (plain);
                                          hall.prepare (kSampleRate);
                                          renderStage (s, [&] (auto& b) { hall.process (b, kBlockSize, { 0.7f, 0.5f, 0.5f }); });
                                      })
            ->Unit (benchmark::kMicrosecond);

    // Where the wide lanes run, the hall once more on the baseline lanes, for comparison.
    if (glimmra::lanes::wideLanesActive())
        benchmark::RegisterBenchmark ("stage: hall (baseline lanes)", [] (benchmark::State& s)
        {
            GlimmraHall hall;
            hall.prepare (kSampleRate);
            glimmra::lanes::setWideLanesAllowed (false);
            renderStage (s, [&] (auto& b) { hall.process (b, kBlockSize, { 0.7f, 0.5f, 0.5f }); });
            glimmra::lanes::setWideLanesAllowed (true);
        })->Unit (benchmark::kMicrosecond);
}

std::unique_ptr<KorvanGlimmraAudioProcessor> makePreparedProcessor()
{
    auto processor = std::make_unique<KorvanGlimmraAudioProcessor>();
    processor->setRateAndBufferSizeDetails (kSampleRate, kBlockSize);
    processor->prepareToPlay (kSampleRate, kBlockSize);
    return processor;
}

/** One processor played through a scenario, block by block. */
class ScenarioPlayer
{
public:
    explicit ScenarioPlayer (const Scenario& scenarioToPlay) : scenario (scenarioToPlay), processor (makePreparedProcessor())
    {
        for (const auto& [id, value] : scenario.settings)
            processor->setParameterValue (id, value);

        processor->getPlayerSettings().setMpe (scenario.mpe);

        if (scenario.hostBpm > 0.0)
        {
            host.bpm = scenario.hostBpm;
            processor->setPlayHead (&host);
        }

        melodyStep.ensureSize (256);

        for (size_t i = 0; i < scenario.notes.size(); ++i)
        {
            strike.addEvent (juce::MidiMessage::noteOff (channelOf (i), scenario.notes[i]), 0);
            strike.addEvent (juce::MidiMessage::noteOn (channelOf (i), scenario.notes[i], 0.8f), 1);
        }

        blocksPerStrike = scenario.restrikeSeconds > 0.0 ? (long) (scenario.restrikeSeconds * kSampleRate / kBlockSize) : -1;
        blocksPerMelodyStep = scenario.melodyStepSeconds > 0.0
                                  ? (long) (scenario.melodyStepSeconds * kSampleRate / kBlockSize)
                                  : -1;
        beatsPerBlock = kBlockSize * host.bpm / (60.0 * kSampleRate);

        silence.ensureSize (4096);
        silence.addEvents (strike, 0, -1, 0);
        processor->processBlock (buffer, silence);
    }

    ~ScenarioPlayer() { processor->setPlayHead (nullptr); }

    void renderBlock()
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

            // Each member channel's bend swings a few semitones, every channel at its own phase.
            if (scenario.mpe)
                for (size_t i = 0; i < scenario.notes.size(); ++i)
                    silence.addEvent (juce::MidiMessage::pitchWheel (
                                          channelOf (i), 8192 + (int) std::lround (1500.0 * std::sin (0.05 * (double) block + (double) i))),
                                      (int) i);

            processor->processBlock (buffer, silence);
        }

        benchmark::DoNotOptimize (buffer.getReadPointer (0));
    }

private:
    int channelOf (size_t index) const { return scenario.mpe ? 2 + (int) index : 1; }

    const Scenario& scenario;
    std::unique_ptr<KorvanGlimmraAudioProcessor> processor;
    RunningPlayHead host;
    juce::AudioBuffer<float> buffer { 2, kBlockSize };
    juce::MidiBuffer strike, silence, melodyStep;
    long blocksPerStrike = -1, blocksPerMelodyStep = -1, block = 0;
    double beatsPerBlock = 0.0;
    size_t melodyIndex = 0;
};

void renderScenario (benchmark::State& state, const Scenario& scenario)
{
    std::vector<std::unique_ptr<ScenarioPlayer>> players;

    for (int i = 0; i < scenario.instances; ++i)
        players.push_back (std::make_unique<ScenarioPlayer> (scenario));

    for (auto _ : state)
        for (auto& player : players)
            player->renderBlock();

    // Audio seconds per CPU second: the realtime factor (of all instances together).
    state.counters["realtime_factor"] = benchmark::Counter (
        (double) state.iterations() * kBlockSize / kSampleRate, benchmark::Counter::kIsRate);
}

/** The factory bank: reading its 345 embedded preset files into the table of values (what the
    first processor of a process pays), and loading one preset from the table, every parameter
    set and its listeners told (what a host's program change pays). */
void registerFactoryBank()
{
    benchmark::RegisterBenchmark ("factory bank: read the preset files", [] (benchmark::State& s)
    {
        for (auto _ : s)
        {
            auto table = glimmra::readFactoryBank();
            benchmark::DoNotOptimize (table.get());

            if (! table->problems.empty())
                s.SkipWithError (table->problems.front().c_str());
        }
    })->Unit (benchmark::kMillisecond);

    benchmark::RegisterBenchmark ("factory bank: load a preset", [] (benchmark::State& s)
    {
        KorvanGlimmraAudioProcessor processor;
        int index = 0;

        for (auto _ : s)
        {
            processor.loadPreset (index);
            index = (index + 1) % glimmra::kNumPresets;
        }
    })->Unit (benchmark::kMicrosecond);
}

/** A dense MPE controller stream at several host block sizes: ten held notes on member channels
    2 to 11, each sending pitch bend, pressure and timbre every millisecond (30,000 messages a
    second), as an expressive controller does. Each event must cost the same whatever the block
    size, so the realtime factor should hardly change from 64 to 4096 samples. */
void registerDenseController()
{
    for (const int blockSize : { 64, 512, 4096 })
    {
        const auto name = "dense-mpe (block " + std::to_string (blockSize) + ")";

        benchmark::RegisterBenchmark (name.c_str(), [blockSize] (benchmark::State& s)
        {
            auto processor = std::make_unique<KorvanGlimmraAudioProcessor>();
            processor->setRateAndBufferSizeDetails (kSampleRate, blockSize);
            processor->prepareToPlay (kSampleRate, blockSize);
            processor->getPlayerSettings().setMpe (true);

            juce::AudioBuffer<float> buffer (2, blockSize);
            juce::MidiBuffer notes, midi;

            for (int c = 0; c < 10; ++c)
                notes.addEvent (juce::MidiMessage::noteOn (2 + c, 48 + 3 * c, 0.8f), 0);

            processor->processBlock (buffer, notes);

            // Every block of a 48-block cycle made beforehand, so that the loop times the
            // instrument and not the making of its MIDI.
            constexpr int samplesPerMessage = 48; // one millisecond at 48 kHz
            std::vector<juce::MidiBuffer> blocks (48);
            juce::int64 sample = 0;

            for (auto& block : blocks)
            {
                for (int i = 0; i < blockSize; ++i, ++sample)
                {
                    if (sample % samplesPerMessage != 0)
                        continue;

                    const auto ms = (double) (sample / samplesPerMessage);

                    for (int c = 0; c < 10; ++c)
                    {
                        const int bend = 8192 + (int) std::lround (3000.0 * std::sin (0.006 * ms * (1.0 + 0.1 * c)));
                        block.addEvent (juce::MidiMessage::pitchWheel (2 + c, bend), i);
                        block.addEvent (juce::MidiMessage::channelPressureChange (2 + c, (int) (ms / 10 + c) % 128), i);
                        block.addEvent (juce::MidiMessage::controllerEvent (2 + c, 74, (int) (ms / 7 + 5 * c) % 128), i);
                    }
                }
            }

            midi.ensureSize ((size_t) blocks.front().data.size() * 2 + 1024);
            size_t next = 0;

            for (auto _ : s)
            {
                midi.data.clearQuick();
                midi.data.addArray (blocks[next].data.begin(), blocks[next].data.size());
                next = (next + 1) % blocks.size();
                processor->processBlock (buffer, midi);
                benchmark::DoNotOptimize (buffer.getReadPointer (0));
            }

            s.counters["realtime_factor"] = benchmark::Counter (
                (double) s.iterations() * blockSize / kSampleRate, benchmark::Counter::kIsRate);
        })->Unit (benchmark::kMicrosecond);
    }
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

/** Plays one scenario for exactly numBlocks blocks per instance, outside the timing harness: a
    fixed amount of work, so that an instruction counter run over it (valgrind's callgrind)
    gives the same figure every time and two builds compare exactly. */
int playFixedBlocks (const char* name, long numBlocks)
{
    for (const auto& scenario : scenarios())
    {
        if (std::string (scenario.name) != name)
            continue;

        std::vector<std::unique_ptr<ScenarioPlayer>> players;

        for (int i = 0; i < scenario.instances; ++i)
            players.push_back (std::make_unique<ScenarioPlayer> (scenario));

        for (long b = 0; b < numBlocks; ++b)
            for (auto& player : players)
                player->renderBlock();

        std::printf ("%s: %ld blocks of %d samples, %d instance(s)\n", name, numBlocks, kBlockSize, scenario.instances);
        return 0;
    }

    std::fprintf (stderr, "no scenario named %s\n", name);
    return 2;
}

int main (int argc, char** argv)
{
    juce::ScopedJuceInitialiser_GUI framework;

    // --play SCENARIO BLOCKS: the fixed-work mode (see playFixedBlocks).
    if (argc == 4 && std::string (argv[1]) == "--play")
    {
        const long blocks = std::strtol (argv[3], nullptr, 10);
        return blocks > 0 && blocks <= 1000000 ? playFixedBlocks (argv[2], blocks) : 2;
    }

    for (const auto& scenario : scenarios())
        benchmark::RegisterBenchmark (scenario.name, [&scenario] (benchmark::State& s) { renderScenario (s, scenario); })
            ->Unit (benchmark::kMicrosecond);

    // Where the wide lanes run, the default chord and "heavy" once more on the baseline lanes,
    // as a processor without AVX2 runs them.
    if (glimmra::lanes::wideLanesActive())
        for (const auto& scenario : scenarios())
            if (std::string (scenario.name) == "init-chord" || std::string (scenario.name) == "heavy")
                benchmark::RegisterBenchmark ((std::string (scenario.name) + " (baseline lanes)").c_str(),
                                              [&scenario] (benchmark::State& s)
                                              {
                                                  glimmra::lanes::setWideLanesAllowed (false);
                                                  renderScenario (s, scenario);
                                                  glimmra::lanes::setWideLanesAllowed (true);
                                              })
                    ->Unit (benchmark::kMicrosecond);

    registerStages();
    registerFactoryBank();
    registerDenseController();

    benchmark::AddCustomContext ("vector lanes", glimmra::lanes::instructionSetName());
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
