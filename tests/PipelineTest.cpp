// The block pipeline measured from outside: what reaches the output, the meters and the guards.

#include "support/ProcessorHarness.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace glimmra;
using namespace glimmra::test;

namespace
{
float ceilingOf (float x) { return 1.25f * std::tanh (0.8f * x); }
// Needs a positive level: zero would give minus infinity, whereas the meters stop at -60 dB.
float dbOf (float x) { return 20.0f * std::log10 (x); }
} // namespace

TEST (Pipeline, FramesTheInstrumentForItsHost)
{
    // Built directly and neither prepared nor played, so the expectations describe a fresh
    // instance, including the -60 dB its meter shows before any block.
    KorvanGlimmraAudioProcessor p;
    EXPECT_EQ (p.getName(), "Korvan Glimmra");
    EXPECT_DOUBLE_EQ (p.getTailLengthSeconds(), 16.0);
    EXPECT_TRUE (p.acceptsMidi());
    EXPECT_FALSE (p.producesMidi());
    EXPECT_FALSE (p.isMidiEffect());
    EXPECT_FALSE (p.hasEditor()); // the engine alone: the plug-in's entry point adds the window
    EXPECT_EQ (p.createEditor(), nullptr);
    EXPECT_EQ (p.getTotalNumInputChannels(), 0);
    EXPECT_EQ (p.getTotalNumOutputChannels(), 2);
    EXPECT_EQ (p.getBus (false, 0)->getName(), "Output");
    EXPECT_EQ (p.getSynthesiser().getNumVoices(), 8);
    EXPECT_EQ (p.getSynthesiser().getNumSounds(), 1);
    EXPECT_FLOAT_EQ (p.getMeters().leftDb(), -60.0f);
}

TEST (Pipeline, AcceptsExactlyAStereoMainOutput)
{
    using Set = juce::AudioChannelSet;
    struct Case { Set input; Set output; bool accepted; };

    // Stereo output is accepted with four different inputs, while each rejected row has its input
    // disabled, so the output alone accounts for the refusal.
    const Case cases[] = {
        { Set::disabled(), Set::stereo(), true },
        { Set::mono(), Set::stereo(), true },
        { Set::stereo(), Set::stereo(), true },
        { Set::create5point1(), Set::stereo(), true },
        { Set::disabled(), Set::mono(), false },
        { Set::disabled(), Set::create5point1(), false },
        { Set::disabled(), Set::disabled(), false },
    };

    KorvanGlimmraAudioProcessor p;

    for (const auto& c : cases)
    {
        juce::AudioProcessor::BusesLayout layout;
        layout.inputBuses.add (c.input);
        layout.outputBuses.add (c.output);
        EXPECT_EQ (p.isBusesLayoutSupported (layout), c.accepted)
            << c.input.getDescription() << " -> " << c.output.getDescription();
    }
}

TEST (Pipeline, ReportsTheOversamplerLatencyAndDelaysTheSignalByIt)
{
    ProcessorHarness h (48000.0, 256);
    useSignalVoices (h.processor(), SignalVoice::Kind::constant, 0.25f, 1);

    const int latency = h.processor().getLatencySamples();
    EXPECT_GT (latency, 0);
    // The upper bound also keeps the step inside the 512 samples rendered, at index 115 at the
    // latest.
    EXPECT_LT (latency, 16);

    const auto out = h.render (512, { noteOn (100, 60) });

    // The step that the voice starts at sample 100 leaves the instrument exactly latency later.
    EXPECT_EQ (out.getSample (0, 100 + latency - 1), 0.0f);
    EXPECT_NEAR (out.getSample (0, 100 + latency), ceilingOf (0.25f), 1e-6f);
}

TEST (Pipeline, OutputLevelAndCeilingShapeWhatTheMetersShow)
{
    struct Case { float amplitude; float outDb; };
    // The rows run from the nearly linear range into saturation: 0.5 at -12 dB gives 0.1256 before
    // the ceiling and 0.1252 after it, while 4.0 at +6 dB gives about 7.98 and comes out at
    // practically 1.25, or 1.94 dB on the meters.
    const Case cases[] = { { 0.1f, 0.0f }, { 0.5f, 0.0f }, { 0.5f, -12.0f }, { 4.0f, 6.0f }, { 100.0f, 6.0f } };

    for (const auto& c : cases)
    {
        ProcessorHarness h;
        useSignalVoices (h.processor(), SignalVoice::Kind::constant, c.amplitude, 1);
        h.set ("out", c.outDb);
        // Exactly one block, so the meters are read straight after the block that holds the step.
        const auto out = h.render (h.blockSize(), { noteOn (0, 60) });

        // The step's first sample leaves the output's DC blocker as it came; the rest of the
        // constant then sinks back towards zero, so the block's peak is that first sample.
        const int step = h.processor().getLatencySamples();
        const float expected = ceilingOf (c.amplitude * std::pow (10.0f, c.outDb / 20.0f));
        EXPECT_NEAR (out.getSample (0, step), expected, 1e-5f);
        EXPECT_NEAR (out.getSample (1, step), expected, 1e-5f);
        EXPECT_LE (out.getMagnitude (0, h.blockSize()), 1.25f);
        EXPECT_NEAR (h.processor().getMeters().leftDb(), dbOf (expected), 1e-3f);
        EXPECT_NEAR (h.processor().getMeters().rightDb(), dbOf (expected), 1e-3f);
    }
}

TEST (Pipeline, ZeroLengthBlocksAndMonoBuffersAreHandled)
{
    ProcessorHarness h;
    useSignalVoices (h.processor(), SignalVoice::Kind::sine, 0.5f, 1);
    auto& p = h.processor();

    juce::AudioBuffer<float> empty (2, 0);
    juce::MidiBuffer midi;
    midi.addEvent (juce::MidiMessage::noteOn (1, 69, 1.0f), 0);
    p.processBlock (empty, midi);
    EXPECT_FLOAT_EQ (p.getMeters().leftDb(), -60.0f);
    EXPECT_FLOAT_EQ (p.getMeters().rightDb(), -60.0f);

    // JUCE leaves a new buffer's samples unspecified and nothing clears them here, so processBlock
    // has to overwrite the single channel in full.
    juce::AudioBuffer<float> mono (1, 256);
    for (int block = 0; block < 8; ++block)
    {
        juce::MidiBuffer none;
        p.processBlock (mono, block == 0 ? midi : none);
        ASSERT_TRUE (allFinite (mono));
    }

    EXPECT_GT (p.getMeters().leftDb(), -10.0f);
    // With one channel in the buffer there is no right signal to measure, yet the right meter has
    // to follow the left.
    EXPECT_FLOAT_EQ (p.getMeters().rightDb(), p.getMeters().leftDb());
}

TEST (Pipeline, NonFiniteSignalSilencesTheBlockAndStopsEveryVoice)
{
    for (float poison : { std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity() })
    {
        ProcessorHarness h;
        auto& synth = h.processor().getSynthesiser();
        synth.clearVoices();
        // The synthesiser owns the voices it is given. Their order matters: the finite voice comes
        // first and takes the first note, which leaves the poisoned one for the second.
        synth.addVoice (new SignalVoice (SignalVoice::Kind::constant, 0.3f))->setCurrentPlaybackSampleRate (48000.0);
        synth.addVoice (new SignalVoice (SignalVoice::Kind::constant, poison))->setCurrentPlaybackSampleRate (48000.0);

        h.render (256, { noteOn (0, 60) });
        // Proves that the finite voice was sounding, so the silence below can only come from the
        // second note.
        EXPECT_GT (h.processor().getMeters().leftDb(), -60.0f);

        // The second note lands on the voice that emits garbage.
        auto out = h.render (256, { noteOn (0, 64) });

        EXPECT_TRUE (isSilent (out));
        EXPECT_FLOAT_EQ (h.processor().getMeters().leftDb(), -60.0f);
        EXPECT_FLOAT_EQ (h.processor().getMeters().rightDb(), -60.0f);

        // No note-off was sent, so the finite voice holding note 60 has to be stopped along with
        // the poisoned one.
        for (int i = 0; i < synth.getNumVoices(); ++i)
            EXPECT_FALSE (synth.getVoice (i)->isVoiceActive());

        // The next block starts clean.
        out = h.render (256);
        EXPECT_TRUE (isSilent (out));
        EXPECT_TRUE (allFinite (out));
    }
}

TEST (Pipeline, BulkChangeOverlappingABlockSilencesItAndClearsTheNextOne)
{
    ProcessorHarness h;
    useSignalVoices (h.processor(), SignalVoice::Kind::constant, 0.3f, 1);
    auto& p = h.processor();
    auto* voice = dynamic_cast<SignalVoice*> (p.getSynthesiser().getVoice (0));

    auto out = h.render (256, { noteOn (0, 60) });
    EXPECT_FALSE (isSilent (out));

    // The message thread runs a whole bulk change while this block is being rendered.
    voice->onRender = [&p]
    {
        // Called from inside the voice's rendering, which makes the overlap certain instead of a
        // matter of timing. The change has begun and ended before the block is done, so a look at
        // the end for a change still under way would miss it.
        p.performBulkChange ([&p] { p.setParameterValue ("cutoff", 500.0f); });
    };
    out = h.render (256);
    // Left in place, the callback would start another bulk change in each later block where the
    // voice renders.
    voice->onRender = nullptr;

    EXPECT_TRUE (isSilent (out));
    EXPECT_FLOAT_EQ (p.getMeters().leftDb(), -60.0f);
    // Silencing the block must not lose the parameter value that the change wrote.
    EXPECT_FLOAT_EQ (h.get ("cutoff"), 500.0f);

    // The next block began with every note off: the held note is gone.
    out = h.render (256);
    EXPECT_TRUE (isSilent (out));
    EXPECT_FALSE (voice->isVoiceActive());

    // A bulk change still under way (odd generation) silences whole blocks too.
    h.render (256, { noteOn (0, 62) });
    p.getBulkChange().begin();
    out = h.render (256);
    EXPECT_TRUE (isSilent (out));
    p.getBulkChange().finish();
    // Taken after finish() and before the next render; a request left pending would end note 62,
    // and the check that it sounds again would fail.
    p.getBulkChange().takeClearRequest(); // only the silenced block is measured here
    out = h.render (256);
    EXPECT_FALSE (isSilent (out));
}

TEST (Pipeline, HostResetStopsNotesAtOnce)
{
    ProcessorHarness h;
    // Four voices give each of the two notes its own, so the reset has more than one to stop.
    useSignalVoices (h.processor(), SignalVoice::Kind::constant, 0.3f, 4);

    h.render (256, { noteOn (0, 60), noteOn (0, 64) });
    h.processor().reset();
    // The very first block after the reset must be silent throughout, with no release or delayed
    // samples left over.
    EXPECT_TRUE (isSilent (h.render (256)));
}

TEST (Pipeline, BlocksLongerThanPreparedAreRenderedInFull)
{
    ProcessorHarness h (48000.0, 64);
    useSignalVoices (h.processor(), SignalVoice::Kind::constant, 0.25f, 1);

    // One host block of 5000 samples against 64 prepared: 78 full pieces and a remainder of 8.
    const auto out = h.render (5000, { noteOn (0, 60) }, { 5000 });

    ProcessorHarness inPreparedBlocks (48000.0, 64);
    useSignalVoices (inPreparedBlocks.processor(), SignalVoice::Kind::constant, 0.25f, 1);
    const auto expected = inPreparedBlocks.render (5000, { noteOn (0, 60) });

    // Catches a render that stops early. The limit is far below the starting 0.2467 because the DC
    // blocker lets the constant sink.
    EXPECT_GT (out.getMagnitude (0, 4000, 1000), 0.01f);

    // Compared for exact equality, so cutting up the long block may not change even the rounding.
    for (int i = 0; i < 5000; ++i)
        ASSERT_EQ (out.getSample (0, i), expected.getSample (0, i)) << i;
}
