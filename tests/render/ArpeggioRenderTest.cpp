// An arpeggiated MIDI file renders to the same samples at every block size. A host block carries
// one tempo, so a tempo change counts from the first block that starts at or after it: this file
// changes tempo on a boundary that every block size here shares.

#include "OfflineRenderer.h"
#include "plugin/PluginProcessor.h"
#include "RenderTestFiles.h"
#include "support/ProcessorHarness.h"

#include <gtest/gtest.h>

using namespace glimmra;
using namespace glimmra::render;

TEST (RenderArpeggio, TheSamePassageAtEveryBlockSize)
{
    // A held chord that changes, at 120 bpm and then 100 bpm, the arpeggiator swinging sixteenths
    // with Saga. Plain sine voices make the audio depend on the note events alone.
    RenderSequence sequence;
    sequence.tempoMap = TempoMap::withTicksPerQuarter (1000.0);
    sequence.tempoMap.addTempoChange (4096.0, 100.0); // at 98304 samples, a multiple of 4096

    for (int note : { 48, 55, 63 })
        sequence.events.push_back ({ 0.1, juce::MidiMessage::noteOn (1, note, 0.9f) });

    sequence.events.push_back ({ 1.37, juce::MidiMessage::noteOn (1, 67, 0.7f) });
    sequence.events.push_back ({ 2.61, juce::MidiMessage::noteOff (1, 55) });

    for (int note : { 48, 63, 67 })
        sequence.events.push_back ({ 3.5, juce::MidiMessage::noteOff (1, note) });

    sequence.lengthSeconds = 3.5;

    const auto renderWith = [&] (int blockSize, bool vary)
    {
        KorvanGlimmraAudioProcessor processor;
        glimmra::test::useSignalVoices (processor, glimmra::test::SignalVoice::Kind::sine, 0.2f);

        for (auto [id, value] : { std::pair ("arpon", 1.0f), std::pair ("arpswing", 0.45f), std::pair ("arpsaga", 0.7f),
                                  std::pair ("arpoct", 2.0f), std::pair ("arpmode", 3.0f), std::pair ("arpgate", 0.8f),
                                  std::pair ("echofb", 0.0f) })
            processor.setParameterValue (id, value);

        RenderSettings settings;
        settings.blockSize = blockSize;
        settings.varyBlockSizes = vary;
        settings.tailSeconds = 0.5;
        settings.bitsPerSample = 32;

        glimmra::test::ScopedTempDirectory directory;
        const auto output = directory / "arp.wav";
        OfflineRenderer renderer (processor, settings);
        RenderReport report;
        EXPECT_TRUE (renderer.render (sequence, output, report).wasOk());
        return glimmra::test::readWav (output).samples;
    };

    const auto reference = renderWith (512, false);
    ASSERT_GT (reference.getMagnitude (0, reference.getNumSamples()), 0.1f);

    for (auto [blockSize, vary] : { std::pair (64, false), std::pair (4096, false), std::pair (1024, false) })
    {
        const auto other = renderWith (blockSize, vary);
        ASSERT_EQ (other.getNumSamples(), reference.getNumSamples());

        int differing = 0;
        for (int ch = 0; ch < 2; ++ch)
            for (int i = 0; i < reference.getNumSamples(); ++i)
                differing += reference.getSample (ch, i) != other.getSample (ch, i) ? 1 : 0;

        EXPECT_EQ (differing, 0) << "block size " << blockSize << (vary ? " varied" : "");
    }
}
