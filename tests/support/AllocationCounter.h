#pragma once

namespace glimmra::test
{
/** Counts heap allocations (malloc, calloc, realloc, aligned allocations and therefore every
    operator new) made on the calling thread while an instance is alive. */
class ScopedAllocationCount
{
public:
    ScopedAllocationCount() noexcept;
    ~ScopedAllocationCount() noexcept;

    long count() const noexcept;

    /** False in builds whose sanitiser owns the allocator; the count is then always 0. */
    static bool isAvailable() noexcept;

    ScopedAllocationCount (const ScopedAllocationCount&) = delete;
    ScopedAllocationCount& operator= (const ScopedAllocationCount&) = delete;

private:
    long startCount;
};
} // namespace glimmra::test
