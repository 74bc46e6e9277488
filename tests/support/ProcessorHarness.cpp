/*
 * Drives a complete processor the way a host would and measures what comes out. The harness
 * prepares the processor with its own play head, then cuts a stretch of audio into blocks, hands
 * over the MIDI that falls inside each one and moves the play head on between them. Constant or
 * sine voices can take the place of the synthesiser's own, so that the path after them gets a
 * known input. The remaining functions reduce a buffer to levels or yes-or-no checks, or count
 * heap allocations made during processing.
 */
#include "support/ProcessorHarness.h"

#include "params/ParameterIds.h"
#include "support/AllocationCounter.h"
#include "voice/GlimmraSound.h"

#include <cmath>

namespace glimmra::test
{
juce::Optional<juce::AudioPlayHead::PositionInfo> TestPlayHead::getPosition() const
{
    // An empty result stands for a host that reports no position at all, unlike a position whose
    // tempo or ppq is left empty.
    if (! hasPosition)
        return {};

    PositionInfo info;
    info.setBpm (bpm);
    info.setPpqPosition (ppq);
    info.setIsPlaying (playing);
    return info;
}

TimedMidi noteOn (int samplePosition, int note, float velocity, int channel)
{
    return { samplePosition, juce::MidiMessage::noteOn (channel, note, velocity) };
}

TimedMidi noteOff (int samplePosition, int note, int channel)
{
    return { samplePosition, juce::MidiMessage::noteOff (channel, note) };
}

ProcessorHarness::ProcessorHarness (double sampleRate, int blockSize, int numChannels)
    : proc (std::make_unique<KorvanGlimmraAudioProcessor>()), rate (sampleRate), block (blockSize), channels (numChannels)
{
    proc->setPlayHead (&head);
    // prepareToPlay does not itself store the rate and block size that getSampleRate() and
    // getBlockSize() return, so they are set first; useSignalVoices reads the rate back.
    proc->setRateAndBufferSizeDetails (rate, block);
    proc->prepareToPlay (rate, block);
}

void ProcessorHarness::set (const char* id, float realValue) { proc->setParameterValue (id, realValue); }

float ProcessorHarness::get (const char* id) const { return rawParameterValue (*proc, id); }

std::vector<float> rawParameterValues (KorvanGlimmraAudioProcessor& processor)
{
    std::vector<float> values;

    for (auto* id : glimmra::kParameterIds)
        values.push_back (rawParameterValue (processor, id));

    return values;
}

float rawParameterValue (KorvanGlimmraAudioProcessor& processor, const char* id)
{
    // The ID must exist in the tree, because JUCE returns a null pointer for an unknown one.
    return processor.getParameterTree().getRawParameterValue (id)->load();
}

void ProcessorHarness::processBlock (juce::AudioBuffer<float>& buffer, juce::MidiBuffer& midi)
{
    proc->processBlock (buffer, midi);
}

juce::AudioBuffer<float> ProcessorHarness::render (int numSamples, const std::vector<TimedMidi>& events,
                                                   const std::vector<int>& blockSizes)
{
    juce::AudioBuffer<float> result (channels, numSamples);
    juce::AudioBuffer<float> blockBuffer (channels, block);
    juce::MidiBuffer midi;
    size_t sizeIndex = 0;
    // Counting from here keeps rounding from piling up block by block. At 124 bpm and 48 kHz,
    // 24000 samples move the position on by 1.033 quarter notes; the head keeps its new position,
    // so a second render continues from there.
    const auto ppqAtStart = head.ppq;

    for (int start = 0; start < numSamples;)
    {
        // Given sizes must be above zero, or start would not advance. The last block is cut to
        // fit: 600 samples in blocks of 256 run as 256, 256 and 88.
        const int wanted = blockSizes.empty() ? block : blockSizes[sizeIndex++ % blockSizes.size()];
        const int n = juce::jmin (wanted, numSamples - start);

        if (blockBuffer.getNumSamples() < n)
            blockBuffer.setSize (channels, n);

        midi.clear();

        // Positions become relative to the block: an event at 700 lands at 188 in the block from
        // 512 to 767. Events at one position keep their list order, and those at or past
        // numSamples are dropped.
        for (const auto& e : events)
            if (e.samplePosition >= start && e.samplePosition < start + n)
                midi.addEvent (e.message, e.samplePosition - start);

        // The view shares the block buffer's memory but reports exactly n samples, which is the
        // length the processor goes by.
        juce::AudioBuffer<float> view (blockBuffer.getArrayOfWritePointers(), channels, n);
        proc->processBlock (view, midi);

        for (int ch = 0; ch < channels; ++ch)
            result.copyFrom (ch, start, view, ch, 0, n);

        start += n;

        // A playing host moves its position on by the block just rendered, counted from the
        // render's start as a host counts it from its timeline.
        if (head.playing && ppqAtStart.hasValue())
            head.ppq = *ppqAtStart + start * (head.bpm.hasValue() ? *head.bpm : 120.0) / (60.0 * rate);
    }

    return result;
}

void SignalVoice::startNote (int note, float, juce::SynthesiserSound*, int)
{
    phase = 0.0;
    increment = juce::MathConstants<double>::twoPi * juce::MidiMessage::getMidiNoteInHertz (note) / getSampleRate();
}

void SignalVoice::renderNextBlock (juce::AudioBuffer<float>& output, int startSample, int numSamples)
{
    // Voices are also called while idle, and must then add nothing.
    if (! isVoiceActive())
        return;

    if (onRender)
        onRender();

    for (int i = 0; i < numSamples; ++i)
    {
        float value = amplitude;

        if (kind == Kind::sine)
        {
            value = amplitude * (float) std::sin (phase);
            phase += increment;
        }

        for (int ch = 0; ch < output.getNumChannels(); ++ch)
            output.addSample (ch, startSample + i, value);
    }
}

void useSignalVoices (KorvanGlimmraAudioProcessor& processor, SignalVoice::Kind kind, float amplitude, int count)
{
    auto& synth = processor.getSynthesiser();
    synth.clearVoices();

    for (int i = 0; i < count; ++i)
    {
        auto* voice = synth.addVoice (new SignalVoice (kind, amplitude));
        // startNote divides by this rate, so an unprepared processor, which reports 0, gets 48000
        // instead.
        voice->setCurrentPlaybackSampleRate (processor.getSampleRate() > 0 ? processor.getSampleRate() : 48000.0);
    }
}

namespace
{
    float toDb (double linear) { return linear > 0.0 ? (float) (20.0 * std::log10 (linear)) : -200.0f; }
    int lengthOf (const juce::AudioBuffer<float>& b, int start, int length)
    {
        // A negative length means the rest of the buffer: 48000 samples from 4800 on gives 43200.
        return length < 0 ? b.getNumSamples() - start : length;
    }
} // namespace

float peakDb (const juce::AudioBuffer<float>& buffer, int channel, int start, int length)
{
    return toDb (buffer.getMagnitude (channel, start, lengthOf (buffer, start, length)));
}

float rmsDb (const juce::AudioBuffer<float>& buffer, int channel, int start, int length)
{
    return toDb (buffer.getRMSLevel (channel, start, lengthOf (buffer, start, length)));
}

bool isSilent (const juce::AudioBuffer<float>& buffer)
{
    for (int ch = 0; ch < buffer.getNumChannels(); ++ch)
        if (buffer.getMagnitude (ch, 0, buffer.getNumSamples()) != 0.0f)
            return false;

    return true;
}

bool allFinite (const juce::AudioBuffer<float>& buffer)
{
    for (int ch = 0; ch < buffer.getNumChannels(); ++ch)
        for (int i = 0; i < buffer.getNumSamples(); ++i)
            if (! std::isfinite (buffer.getSample (ch, i)))
                return false;

    return true;
}

long allocationsWhileProcessing (ProcessorHarness& harness, const std::vector<int>& sizes, HostMidi hostMidi)
{
    int largest = 1;

    for (int s : sizes)
        largest = juce::jmax (largest, s);

    juce::AudioBuffer<float> buffer (2, largest);
    juce::MidiBuffer reserved;
    // Leaves room for events added to the buffer inside processBlock without it having to grow.
    reserved.ensureSize (4096);

    // Hold a chord (more notes than voices, so one is taken over) and keep playing.
    static constexpr int kChord[] = { 48, 55, 60, 64, 67, 71, 74, 77, 81 };
    long total = 0;
    int blockIndex = 0;

    for (int size : sizes)
    {
        juce::MidiBuffer fresh;
        auto& midi = hostMidi == HostMidi::reserved ? reserved : fresh;
        midi.clear();

        // The chord starts in blocks 0, 16, 32 and so on, and is released on the last sample of
        // blocks 8, 24, 40, so held notes and release tails are both covered.
        if (blockIndex % 16 == 0)
            for (int note : kChord)
                midi.addEvent (juce::MidiMessage::noteOn (1, note, 0.9f), 0);
        else if (blockIndex % 16 == 8)
            for (int note : kChord)
                midi.addEvent (juce::MidiMessage::noteOff (1, note), size - 1);

        juce::AudioBuffer<float> view (buffer.getArrayOfWritePointers(), 2, size);

        {
            // The scope ends right after processBlock, so that the harness's own work stays out of
            // the count.
            ScopedAllocationCount counter;
            harness.processBlock (view, midi);
            total += counter.count();
        }

        ++blockIndex;
    }

    return total;
}
} // namespace glimmra::test
