/*
 * Turns a maximum, clamped to at least 1, into successive block sizes; nextInt (512) gives 0 to
 * 511, hence the added 1.
 */
#include "BlockSizeSource.h"

namespace glimmra::render
{
BlockSizeSource::BlockSizeSource (int maxBlockSizeToUse, bool shouldVarySizes, juce::int64 seed)
    : maxBlockSize (juce::jmax (1, maxBlockSizeToUse)), varySizes (shouldVarySizes), random (seed)
{
}

int BlockSizeSource::next() noexcept
{
    return varySizes ? 1 + random.nextInt (maxBlockSize) : maxBlockSize;
}
} // namespace glimmra::render
