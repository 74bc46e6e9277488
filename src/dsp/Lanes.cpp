#include "dsp/Lanes.h"

#include <atomic>

namespace glimmra::lanes
{
namespace
{
    std::atomic<bool> wideAllowed { true };

    bool detectWideLanes() noexcept
    {
#if GLIMMRA_HAS_WIDE_LANES && defined(__x86_64__)
        // Run at static initialisation, possibly before the runtime's own detection: so it is
        // started here first. The answer covers the system saving the wide registers as well.
        __builtin_cpu_init();
        return __builtin_cpu_supports ("avx2") != 0;
#elif GLIMMRA_HAS_WIDE_LANES
        return true; // NEON: part of every 64-bit ARM processor
#else
        return false;
#endif
    }

    /** Asked once, before any audio runs, so that the audio thread only reads a flag. */
    const bool processorHasWideLanes = detectWideLanes();
} // namespace

void setWideLanesAllowed (bool allowed) noexcept { wideAllowed.store (allowed, std::memory_order_relaxed); }

bool wideLanesActive() noexcept { return wideAllowed.load (std::memory_order_relaxed) && processorHasWideLanes; }

const char* instructionSetName() noexcept
{
#if defined(__x86_64__)
    return wideLanesActive() ? "AVX2" : "SSE2";
#elif defined(__aarch64__)
    return wideLanesActive() ? "NEON" : "NEON (one voice and copy at a time)";
#else
    return "generic";
#endif
}
} // namespace glimmra::lanes
