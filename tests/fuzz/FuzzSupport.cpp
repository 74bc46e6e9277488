/*
 * Support code for fuzz runs: it sets up the framework, builds and prepares a processor, writes an
 * input to disk and checks what comes out. Failed checks end in fail(), which aborts, so code
 * after a check can rely on its condition. checkShortRender() ties the pieces together: parameter
 * values first, then prepare(), then checkOutput() after each block.
 */
#include "FuzzSupport.h"

#include <juce_events/juce_events.h>
#include <juce_gui_basics/juce_gui_basics.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace glimmra::fuzz
{
namespace
{
/** This process's scratch folder, removed with its files when the process ends. */
struct ScratchFolder
{
    ScratchFolder()
        : folder (juce::File::getSpecialLocation (juce::File::tempDirectory)
                      .getNonexistentChildFile ("glimmra-fuzz", {}, false))
    {
        folder.createDirectory();
    }

    ~ScratchFolder() { folder.deleteRecursively(); }

    juce::File folder;
};
} // namespace

void initialiseFramework()
{
    // Made once and never destroyed: the framework's own statics may outlive any owner here.
    // Held in static storage rather than on the heap, so that the leak checker sees no leak.
    alignas (juce::ScopedJuceInitialiser_GUI) static unsigned char storage[sizeof (juce::ScopedJuceInitialiser_GUI)];
    // The static's initialiser runs on the first call only, so later calls change nothing.
    static const auto* framework = new (storage) juce::ScopedJuceInitialiser_GUI();
    juce::ignoreUnused (framework);
}

void fail (const char* what)
{
    std::fprintf (stderr, "\n*** glimmra fuzz check failed: %s\n", what);
    // abort() need not flush open streams, so the message is pushed out first.
    std::fflush (stderr);
    std::abort();
}

void checkOutput (const juce::AudioBuffer<float>& buffer, int numSamples, const char* where)
{
    for (int channel = 0; channel < buffer.getNumChannels(); ++channel)
    {
        const auto* samples = buffer.getReadPointer (channel);

        for (int i = 0; i < numSamples; ++i)
        {
            // NaN compares false with everything, so the bound alone would let it through. A
            // sample of exactly kOutputBound passes.
            if (! std::isfinite (samples[i]) || std::abs (samples[i]) > kOutputBound)
            {
                std::fprintf (stderr, "\n*** %s: channel %d, sample %d of %d is %g\n", where, channel, i,
                              numSamples, static_cast<double> (samples[i]));
                fail ("output sample not finite or beyond the bound");
            }
        }
    }
}

std::unique_ptr<KorvanGlimmraAudioProcessor> makeProcessor()
{
    auto processor = std::make_unique<KorvanGlimmraAudioProcessor>();
    processor->seedRandomness (20240611);
    return processor;
}

void prepare (KorvanGlimmraAudioProcessor& processor, double sampleRate, int blockSize)
{
    // Stores the rate and block size that the processor's own getters report; prepareToPlay() does
    // not set them itself.
    processor.setRateAndBufferSizeDetails (sampleRate, blockSize);
    processor.prepareToPlay (sampleRate, blockSize);
}

void checkShortRender (KorvanGlimmraAudioProcessor& processor)
{
    for (auto* parameter : processor.getParameters())
    {
        const float value = parameter->getValue();
        check (std::isfinite (value) && value >= 0.0f && value <= 1.0f, "a parameter's normalised value is outside 0..1");
    }

    constexpr double sampleRate = 48000.0;
    constexpr int blockSize = 256;
    // 6 x 256 = 1536 samples, 32 ms. The notes end in block 4 at offset 17, sample 1041, which
    // leaves 495 samples of release to check.
    constexpr int numBlocks = 6;

    prepare (processor, sampleRate, blockSize);

    juce::AudioBuffer<float> buffer (processor.getTotalNumOutputChannels(), blockSize);
    juce::MidiBuffer midi;

    for (int block = 0; block < numBlocks; ++block)
    {
        midi.clear();

        if (block == 0)
            for (const int note : { 36, 60, 64, 67, 96 })
                midi.addEvent (juce::MidiMessage::noteOn (1, note, 0.9f), 0);

        if (block == numBlocks - 2)
            for (const int note : { 36, 60, 64, 67, 96 })
                midi.addEvent (juce::MidiMessage::noteOff (1, note), 17);

        buffer.clear();
        processor.processBlock (buffer, midi);
        checkOutput (buffer, blockSize, "short render");
    }
}

juce::File writeScratchFile (const uint8_t* data, size_t size, const char* fileName)
{
    static ScratchFolder scratch;
    auto file = scratch.folder.getChildFile (fileName);

    juce::FileOutputStream stream (file);
    check (stream.openedOk(), "cannot open a scratch file");
    // FileOutputStream opens an existing file at its end. Without the rewind and truncate, a
    // 4-byte input after a 10-byte one under the same name would give 14 bytes.
    stream.setPosition (0);
    stream.truncate();
    check (size == 0 || stream.write (data, size), "cannot write a scratch file");
    stream.flush();
    return file;
}

float ByteReader::anyFloat() noexcept
{
    // The first byte is the lowest: 00 00 80 3f gives 1.0f. Copying the bits avoids an aliasing
    // cast.
    const auto bits = u32();
    float value;
    std::memcpy (&value, &bits, sizeof (value));
    return value;
}
} // namespace glimmra::fuzz
