#pragma once

#include <juce_core/juce_core.h>

namespace glimmra::render
{
/** The sizes of successive render blocks: always the maximum, or, to behave like hosts that vary
    their block sizes, sizes drawn between 1 and the maximum from a seeded generator, so that a
    run can be repeated exactly. */
class BlockSizeSource
{
public:
    BlockSizeSource (int maxBlockSize, bool varySizes, juce::int64 seed);

    /** The size of the next block, 1 to the maximum. */
    int next() noexcept;

    int getMaxBlockSize() const noexcept { return maxBlockSize; }

private:
    int maxBlockSize;
    bool varySizes;
    juce::Random random;
};
} // namespace glimmra::render
