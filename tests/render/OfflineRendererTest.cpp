/*
 * Renders a short sequence through a probe processor whose output can be predicted sample by
 * sample, then compares the written WAV file with that prediction. The probe delays its answers by
 * the latency it reports, so the notes line up in the file only if the renderer removes exactly
 * that much from the start. It also logs the play head for each block, which is checked against a
 * tempo change in the middle of the sequence. A second test stops a render halfway and checks that
 * the file already at the output path is unchanged.
 */
#include "OfflineRenderer.h"
#include "RenderTestFiles.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace glimmra::render;

namespace
{
constexpr double kSampleRate = 48000.0;

/** Answers each note-on with a single sample of 1 on the left channel and note / 128 on the
    right, latencySamples after the note-on's position, and records what the play head said at
    the start of every block. */
class ProbeProcessor final : public juce::AudioProcessor
{
public:
    struct Block
    {
        int numSamples;
        juce::AudioPlayHead::PositionInfo position;
    };

    explicit ProbeProcessor (int latencyToReport)
        : juce::AudioProcessor (BusesProperties().withOutput ("Output", juce::AudioChannelSet::stereo(), true)),
          latency (latencyToReport)
    {
    }

    // Restarts the sample count but keeps the logged blocks and pending answers, so a probe is
    // good for one render only.
    void prepareToPlay (double, int) override
    {
        setLatencySamples (latency);
        samplesDone = 0;
    }

    using juce::AudioProcessor::processBlock;

    void processBlock (juce::AudioBuffer<float>& buffer, juce::MidiBuffer& midi) override
    {
        const int numSamples = buffer.getNumSamples();
        buffer.clear();

        // Without a play head or a position, the log gets an empty PositionInfo, which the test's
        // check of the sample time then rejects.
        const auto position = getPlayHead() != nullptr ? getPlayHead()->getPosition() : juce::Optional<juce::AudioPlayHead::PositionInfo>();
        blocks.push_back ({ numSamples, position.orFallback (juce::AudioPlayHead::PositionInfo {}) });

        // Answers are stored as absolute output positions because the latency can carry them past
        // the end of this block.
        for (const auto metadata : midi)
            if (metadata.getMessage().isNoteOn())
                pending.push_back ({ samplesDone + metadata.samplePosition + latency, metadata.getMessage().getNoteNumber() });

        // Answers are never removed; the range check places each in the one block that covers it.
        // With blocks of 256 and a latency of 600, a note at sample 0 is answered in the third
        // block, at offset 600 - 512 = 88.
        for (const auto& [outputPosition, note] : pending)
        {
            if (outputPosition >= samplesDone && outputPosition < samplesDone + numSamples)
            {
                buffer.setSample (0, static_cast<int> (outputPosition - samplesDone), 1.0f);
                buffer.setSample (1, static_cast<int> (outputPosition - samplesDone), static_cast<float> (note) / 128.0f);
            }
        }

        samplesDone += numSamples;
    }

    void releaseResources() override {}
    const juce::String getName() const override { return "probe"; }
    double getTailLengthSeconds() const override { return 0.0; }
    bool acceptsMidi() const override { return true; }
    bool producesMidi() const override { return false; }
    juce::AudioProcessorEditor* createEditor() override { return nullptr; }
    bool hasEditor() const override { return false; }
    int getNumPrograms() override { return 1; }
    int getCurrentProgram() override { return 0; }
    void setCurrentProgram (int) override {}
    const juce::String getProgramName (int) override { return {}; }
    void changeProgramName (int, const juce::String&) override {}
    void getStateInformation (juce::MemoryBlock&) override {}
    void setStateInformation (const void*, int) override {}

    std::vector<Block> blocks;

private:
    int latency;
    juce::int64 samplesDone = 0;
    std::vector<std::pair<juce::int64, int>> pending;
};

// Notes at 120 bpm, then 60 bpm from 1 s; the last event, a note-off, at 2 s.
constexpr double kNoteSeconds[] = { 0.0, 0.25, 0.5 + 1.0 / kSampleRate, 1.0, 4.0 / 3.0, 1.9999 };

// Tick 960 at 480 ticks per quarter is two quarters, which take 1 s at the initial 120 bpm. The
// events carry their own seconds, so the tempo map affects only what the play head reports.
RenderSequence makeSequence()
{
    RenderSequence sequence;
    sequence.tempoMap = TempoMap::withTicksPerQuarter (480.0);
    sequence.tempoMap.addTempoChange (960.0, 60.0);

    for (size_t i = 0; i < std::size (kNoteSeconds); ++i)
        sequence.events.push_back ({ kNoteSeconds[i], juce::MidiMessage::noteOn (1, 60 + static_cast<int> (i), 1.0f) });

    sequence.events.push_back ({ 2.0, juce::MidiMessage::noteOff (1, 60) });
    sequence.lengthSeconds = 2.0;
    return sequence;
}

// Two quarters pass in the first second and one per second after it, so 1.5 s is at 2.5 quarters.
double expectedPpq (double seconds)
{
    return seconds < 1.0 ? 2.0 * seconds : 2.0 + (seconds - 1.0);
}
} // namespace

TEST (RenderOfflineRenderer, FileLinesUpWithTheMidiAndThePlayHeadFollowsTheTempoMap)
{
    struct Case
    {
        int blockSize;
        bool vary;
        int latency;
    };

    // The block sizes include 7, which does not divide the sample rate, and the last case has a
    // latency longer than two of its blocks.
    const Case cases[] = { { 512, false, 37 }, { 1000, true, 37 }, { 7, false, 0 }, { 256, false, 600 } };

    for (const auto& c : cases)
    {
        SCOPED_TRACE ("block " + std::to_string (c.blockSize) + (c.vary ? " varied" : "") + ", latency "
                      + std::to_string (c.latency));
        glimmra::test::ScopedTempDirectory directory;
        const auto output = directory / "probe.wav";

        RenderSettings settings;
        settings.blockSize = c.blockSize;
        settings.varyBlockSizes = c.vary;
        // No sample rate is set, and the expected lengths and positions below hold only at 48 kHz.
        settings.tailSeconds = 0.1;
        settings.bitsPerSample = 32;

        ProbeProcessor probe (c.latency);
        OfflineRenderer renderer (probe, settings);
        RenderReport report;
        const auto result = renderer.render (makeSequence(), output, report);
        ASSERT_TRUE (result.wasOk()) << result.getErrorMessage();

        // The file: MIDI length plus tail, each note's answer at the note's own sample.
        constexpr int expectedLength = 100800; // 2.1 s
        const auto wav = glimmra::test::readWav (output);
        ASSERT_TRUE (wav.readable);
        EXPECT_TRUE (wav.isFloat);
        ASSERT_EQ (wav.samples.getNumSamples(), expectedLength);
        // The reported length is that of the file, without the extra samples rendered to make up
        // for the latency.
        EXPECT_EQ (report.numSamples, expectedLength);
        EXPECT_EQ (report.latencySamples, c.latency);
        // The output must be the only file left, so any temporary file has to be gone by now.
        EXPECT_EQ (directory.listFileNames(), juce::StringArray ("probe.wav"));

        juce::AudioBuffer<float> expected (2, expectedLength);
        expected.clear();

        for (size_t i = 0; i < std::size (kNoteSeconds); ++i)
        {
            // Times between samples go to the nearest one: 1.9999 s is 95995.2 samples, so that
            // note is expected at 95995.
            const auto position = static_cast<int> (std::llround (kNoteSeconds[i] * kSampleRate));
            expected.setSample (0, position, 1.0f);
            expected.setSample (1, position, static_cast<float> (60 + i) / 128.0f);
        }

        // Exact comparison works because 1 and note / 128 are exact in 32-bit float. The samples
        // between the notes must be exactly zero.
        for (int channel = 0; channel < 2; ++channel)
            for (int i = 0; i < expectedLength; ++i)
                ASSERT_EQ (wav.samples.getSample (channel, i), expected.getSample (channel, i))
                    << "channel " << channel << ", sample " << i;

        // The play head: contiguous blocks covering the latency too, always playing, with the
        // tempo and position of each block's start.
        juce::int64 blockStart = 0;

        for (const auto& block : probe.blocks)
        {
            const double seconds = static_cast<double> (blockStart) / kSampleRate;
            ASSERT_LE (block.numSamples, c.blockSize);
            // The fallback of -1 can never equal a block start, so a missing sample time fails
            // here.
            ASSERT_EQ (block.position.getTimeInSamples().orFallback (-1), blockStart);
            ASSERT_TRUE (block.position.getIsPlaying());
            // A block takes the tempo at its first sample: one that starts before 1 s and runs
            // past it still reports 120.
            ASSERT_DOUBLE_EQ (*block.position.getBpm(), seconds < 1.0 ? 120.0 : 60.0);
            ASSERT_NEAR (*block.position.getPpqPosition(), expectedPpq (seconds), 1.0e-9);
            ASSERT_NEAR (*block.position.getTimeInSeconds(), seconds, 1.0e-12);
            // Bars are four quarters long. The small addition keeps a position that rounding left
            // just under a bar line from falling into the bar before.
            ASSERT_NEAR (*block.position.getPpqPositionOfLastBarStart(), 4.0 * std::floor (expectedPpq (seconds) / 4.0 + 1.0e-9), 1.0e-9);
            ASSERT_EQ (block.position.getTimeSignature()->numerator, 4);
            blockStart += block.numSamples;
        }

        // The processor runs for the latency on top of the file's length: with a latency of 600,
        // 100800 + 600 = 101400 samples.
        EXPECT_EQ (blockStart, expectedLength + c.latency);

        if (c.vary)
        {
            // Three full blocks would add up to exactly 3000 samples, so a smaller sum proves that
            // at least one was shortened.
            EXPECT_LT (probe.blocks[0].numSamples + probe.blocks[1].numSamples + probe.blocks[2].numSamples, 3 * c.blockSize);
        }
    }
}

TEST (RenderOfflineRenderer, InterruptedRenderLeavesTheExistingFileAlone)
{
    glimmra::test::ScopedTempDirectory directory;
    const auto output = directory / "take.wav";
    ASSERT_TRUE (output.replaceWithText ("an earlier take"));

    ProbeProcessor probe (0);
    OfflineRenderer renderer (probe, RenderSettings {});
    std::atomic<bool> stop { false };
    renderer.stopRequested = &stop;
    // Setting the flag from the progress callback ties the stop to the render's own progress, so
    // the test does not depend on timing.
    renderer.onProgress = [&stop] (double fractionDone) { stop = fractionDone > 0.5; };

    RenderReport report;
    const auto result = renderer.render (makeSequence(), output, report);

    EXPECT_TRUE (result.failed());
    EXPECT_TRUE (result.getErrorMessage().contains ("interrupted"));
    EXPECT_GT (probe.blocks.size(), 10u); // stopped midway, after writing
    EXPECT_EQ (output.loadFileAsString(), "an earlier take");
    // The partly written render must be gone too, not just kept away from the existing file.
    EXPECT_EQ (directory.listFileNames(), juce::StringArray ("take.wav"));
}
