/*
 * Pushes a sequence through a juce::AudioProcessor block by block and writes what comes out to a
 * WavOutput, timing only the processor's own work. Each pass of the loop sets the play head,
 * gathers the block's MIDI, processes, then writes and measures the part that lies past the
 * latency. The loop runs for the file's length plus the latency, so dropping the latency from the
 * front leaves the file's exact length. Once prepareToPlay has been called, each return is
 * preceded by releaseResources, and the report is filled only after commit has succeeded.
 */
#include "OfflineRenderer.h"

#include "BlockSizeSource.h"
#include "MidiBlockSplitter.h"
#include "RenderPlayHead.h"
#include "WavOutput.h"

#include <cmath>

namespace glimmra::render
{
namespace
{
// Detaches the play head however the render ends, as it lives only as long as the render.
struct ScopedPlayHead
{
    ScopedPlayHead (juce::AudioProcessor& p, juce::AudioPlayHead& playHead) : processor (p) { processor.setPlayHead (&playHead); }
    ~ScopedPlayHead() { processor.setPlayHead (nullptr); }

    juce::AudioProcessor& processor;
};
} // namespace

OfflineRenderer::OfflineRenderer (juce::AudioProcessor& processorToUse, const RenderSettings& settingsToUse)
    : processor (processorToUse), settings (settingsToUse)
{
}

juce::int64 OfflineRenderer::getFileLengthSamples (const RenderSequence& sequence, const RenderSettings& settings)
{
    // Rounds to the nearest sample rather than down, so a product a hair under a whole number
    // loses nothing: (10.5 + 4) s at 48000 Hz gives 696000.
    return std::llround ((sequence.lengthSeconds + settings.tailSeconds) * settings.sampleRate);
}

juce::Result OfflineRenderer::render (const RenderSequence& sequence, const juce::File& outputFile, RenderReport& report)
{
    const double sampleRate = settings.sampleRate;
    const int maxBlockSize = settings.blockSize;
    const int numOutputChannels = processor.getTotalNumOutputChannels();

    if (numOutputChannels <= 0)
        return juce::Result::fail ("the processor has no output channels");

    WavOutput output;

    if (auto result = output.open (outputFile, sampleRate, numOutputChannels, settings.bitsPerSample); result.failed())
        return result;

    RenderPlayHead playHead (sequence.tempoMap, sampleRate);
    // Declared after playHead, so it is destroyed first and the processor lets go of the pointer
    // while the play head still exists.
    const ScopedPlayHead attachedPlayHead (processor, playHead);

    processor.setNonRealtime (true);
    processor.setRateAndBufferSizeDetails (sampleRate, maxBlockSize);
    processor.prepareToPlay (sampleRate, maxBlockSize);

    // Read only after prepareToPlay, where a processor may set its latency. With a latency of 64,
    // a file of 696000 samples takes 696064 rendered ones.
    const int latencySamples = juce::jmax (0, processor.getLatencySamples());
    const auto fileLength = getFileLengthSamples (sequence, settings);
    const auto totalSamples = fileLength + latencySamples;

    // processBlock takes its input and returns its output in the same buffer, so the buffer needs
    // room for whichever side has more channels.
    const int numBufferChannels = juce::jmax (numOutputChannels, processor.getTotalNumInputChannels());
    juce::AudioBuffer<float> buffer (numBufferChannels, maxBlockSize);
    juce::MidiBuffer midi;
    MidiBlockSplitter splitter (sequence.events, sampleRate);
    BlockSizeSource blockSizes (maxBlockSize, settings.varyBlockSizes, settings.seed);
    LevelStats levels (numOutputChannels);
    juce::int64 processingTicks = 0;

    for (juce::int64 blockStart = 0; blockStart < totalSamples;)
    {
        if (stopRequested != nullptr && stopRequested->load())
        {
            processor.releaseResources();
            return juce::Result::fail ("render interrupted; nothing was written");
        }

        // The last block is cut to what is left: with 1000 samples in total and sizes of 512, the
        // blocks are 512 and 488.
        const int numSamples = static_cast<int> (juce::jmin<juce::int64> (blockSizes.next(), totalSamples - blockStart));
        // Refers to the memory of buffer, so no block allocates audio. It must be cleared because
        // the previous block's output is still there and would be heard as input.
        juce::AudioBuffer<float> block (buffer.getArrayOfWritePointers(), numBufferChannels, numSamples);
        block.clear();

        playHead.setBlockStart (blockStart);
        splitter.fillBlock (blockStart, numSamples, midi);

        const auto startTicks = juce::Time::getHighResolutionTicks();
        processor.processBlock (block, midi);
        processingTicks += juce::Time::getHighResolutionTicks() - startTicks;

        // The first latencySamples samples come before the sequence's time zero.
        const auto firstKept = juce::jmax (blockStart, static_cast<juce::int64> (latencySamples));
        const auto blockEnd = blockStart + numSamples;

        if (firstKept < blockEnd)
        {
            // With a latency of 100, block 0 to 64 is skipped whole; in block 64 to 128 the offset
            // is 36 and the count 28.
            const int offset = static_cast<int> (firstKept - blockStart);
            const int count = static_cast<int> (blockEnd - firstKept);
            // Leaves out channels beyond the outputs, which exist only to carry input.
            const juce::AudioBuffer<float> outputChannels (block.getArrayOfWritePointers(), numOutputChannels, numSamples);

            if (auto result = output.write (outputChannels, offset, count); result.failed())
            {
                processor.releaseResources();
                return result;
            }

            levels.add (outputChannels, offset, count);
        }

        blockStart = blockEnd;

        if (onProgress != nullptr)
            onProgress (static_cast<double> (blockStart) / static_cast<double> (totalSamples));
    }

    processor.releaseResources();

    if (auto result = output.commit(); result.failed())
        return result;

    report.numSamples = fileLength;
    report.sampleRate = sampleRate;
    report.numChannels = numOutputChannels;
    report.latencySamples = latencySamples;
    report.processingSeconds = juce::Time::highResolutionTicksToSeconds (processingTicks);
    report.levels = levels;
    return juce::Result::ok();
}
} // namespace glimmra::render
