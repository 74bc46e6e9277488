#pragma once

#include <juce_core/juce_core.h>

namespace glimmra::render
{
/** How a render runs and what it writes. */
struct RenderSettings
{
    static constexpr juce::int64 kDefaultSeed = 20240611;

    double sampleRate = 48000.0;
    int blockSize = 512;             ///< the largest block, and the size of every block unless varied
    bool varyBlockSizes = false;     ///< draw each block's size between 1 and blockSize
    juce::int64 seed = kDefaultSeed; ///< seed of the block size draw
    juce::int64 instrumentSeed = -1; ///< seed of the instrument's randomness; -1: drawn afresh, as in a host
    double tailSeconds = 4.0;        ///< rendered after the last MIDI event
    int bitsPerSample = 24;          ///< 16, 24, or 32 for 32-bit float
};
} // namespace glimmra::render
