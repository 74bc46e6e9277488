#pragma once

// Shared by the fuzz targets: the framework set up once, reading an input's bytes, scratch files
// for loaders that take a file, and the checks that stop the run when an invariant breaks.

#include "plugin/PluginProcessor.h"

#include <juce_audio_basics/juce_audio_basics.h>
#include <juce_core/juce_core.h>

#include <cstddef>
#include <cstdint>
#include <memory>

namespace glimmra::fuzz
{
/** Every sample the instrument hands a host stays within the output stage's bound of +-1.25. */
inline constexpr float kOutputBound = 1.25f;

/** Sets up the framework's message manager once for the process: parameter trees need it. */
void initialiseFramework();

/** Prints what broke and aborts, so that the fuzzer keeps the input as a reproducer. */
[[noreturn]] void fail (const char* what);

inline void check (bool condition, const char* what)
{
    if (! condition)
        fail (what);
}

/** Aborts unless every sample of the first numSamples is finite and within kOutputBound. */
void checkOutput (const juce::AudioBuffer<float>& buffer, int numSamples, const char* where);

/** A processor as a host makes one, with repeatable randomness; not yet prepared. */
std::unique_ptr<KorvanGlimmraAudioProcessor> makeProcessor();

/** Prepares the processor as a host does before it plays. */
void prepare (KorvanGlimmraAudioProcessor& processor, double sampleRate, int blockSize);

/** Checks that every parameter holds a normalised value in 0..1, then prepares the processor as
    a host would after restoring a sound, plays a short chord through it (a few blocks of 256
    samples at 48 kHz) and checks every sample. */
void checkShortRender (KorvanGlimmraAudioProcessor& processor);

/** The bytes as a file of this process's scratch folder, for loaders that read files. The
    folder goes when the process ends. */
juce::File writeScratchFile (const uint8_t* data, size_t size, const char* fileName);

/** Reads an input front to back. Past its end every read gives zero, so that any input,
    however short, decodes to something. */
class ByteReader
{
public:
    ByteReader (const uint8_t* data, size_t size) noexcept : next (data), end (data + size) {}

    bool empty() const noexcept { return next == end; }
    size_t remaining() const noexcept { return static_cast<size_t> (end - next); }

    uint8_t byte() noexcept { return next < end ? *next++ : 0; }

    uint16_t u16() noexcept
    {
        const auto low = byte();
        return static_cast<uint16_t> (low | (byte() << 8));
    }

    uint32_t u32() noexcept
    {
        const uint32_t low = u16();
        return low | (static_cast<uint32_t> (u16()) << 16);
    }

    /** Four bytes taken as a float's bits: any value, NaN and the infinities included. */
    float anyFloat() noexcept;

    /** Up to count bytes, fewer at the end of the input; count receives how many. */
    const uint8_t* take (size_t& count) noexcept
    {
        count = juce::jmin (count, remaining());
        const auto* start = next;
        next += count;
        return start;
    }

private:
    const uint8_t* next;
    const uint8_t* end;
};
} // namespace glimmra::fuzz
