#include "support/AllocationCounter.h"

#include <cstddef>

#if defined(__SANITIZE_ADDRESS__)
 #define GLIMMRA_COUNT_ALLOCATIONS 0
#elif defined(__has_feature)
 #if __has_feature(address_sanitizer)
  #define GLIMMRA_COUNT_ALLOCATIONS 0
 #endif
#endif

#if ! defined(GLIMMRA_COUNT_ALLOCATIONS) && defined(__GLIBC__)
 #define GLIMMRA_COUNT_ALLOCATIONS 1
#endif

#ifndef GLIMMRA_COUNT_ALLOCATIONS
 #define GLIMMRA_COUNT_ALLOCATIONS 0
#endif

namespace
{
// Plain thread-locals with constant initialisers: touching them never allocates.
thread_local bool countingOnThisThread = false;
thread_local long allocationsOnThisThread = 0;

} // namespace

/** Called for every counted allocation: a place for a debugger breakpoint that shows where an
    allocation on the audio path comes from ("break glimmraAllocationSeen"). */
extern "C" __attribute__ ((noinline)) void glimmraAllocationSeen() noexcept
{
    asm volatile ("");
}

namespace
{
inline void noteAllocation() noexcept
{
    if (countingOnThisThread)
    {
        ++allocationsOnThisThread;
        glimmraAllocationSeen();
    }
}
} // namespace

#if GLIMMRA_COUNT_ALLOCATIONS
// glibc lets a program replace its allocator entry points; these count and forward to glibc's
// own implementation. operator new and the framework's heap blocks all end up here.
extern "C"
{
    void* __libc_malloc (std::size_t);
    void* __libc_calloc (std::size_t, std::size_t);
    void* __libc_realloc (void*, std::size_t);
    void* __libc_memalign (std::size_t, std::size_t);
    void __libc_free (void*);

    void* malloc (std::size_t size)
    {
        noteAllocation();
        return __libc_malloc (size);
    }

    void* calloc (std::size_t count, std::size_t size)
    {
        noteAllocation();
        return __libc_calloc (count, size);
    }

    void* realloc (void* pointer, std::size_t size)
    {
        noteAllocation();
        return __libc_realloc (pointer, size);
    }

    void* memalign (std::size_t alignment, std::size_t size)
    {
        noteAllocation();
        return __libc_memalign (alignment, size);
    }

    void* aligned_alloc (std::size_t alignment, std::size_t size)
    {
        noteAllocation();
        return __libc_memalign (alignment, size);
    }

    int posix_memalign (void** result, std::size_t alignment, std::size_t size)
    {
        noteAllocation();
        *result = __libc_memalign (alignment, size);
        return *result != nullptr || size == 0 ? 0 : 12; // ENOMEM
    }

    void free (void* pointer) { __libc_free (pointer); }
}
#endif

namespace glimmra::test
{
ScopedAllocationCount::ScopedAllocationCount() noexcept : startCount (allocationsOnThisThread)
{
    countingOnThisThread = true;
}

ScopedAllocationCount::~ScopedAllocationCount() noexcept { countingOnThisThread = false; }

long ScopedAllocationCount::count() const noexcept { return allocationsOnThisThread - startCount; }

bool ScopedAllocationCount::isAvailable() noexcept { return GLIMMRA_COUNT_ALLOCATIONS != 0; }
} // namespace glimmra::test
