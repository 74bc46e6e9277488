#pragma once

#include <cstdint>
#include <cstring>

// Eight lanes of float and int32, written with the compiler's vector extensions so that one
// kernel serves every target: on the x86-64 baseline each operation becomes a pair of SSE2
// instructions, in a function compiled for AVX2 (GLIMMRA_WIDE_LANES below) a single one, and
// elsewhere whatever the target offers. Every operation acts on each lane exactly as the scalar
// operation would on that lane's value, so a kernel that does per lane what a scalar loop did
// gives the same bits on every path, as long as no fused multiply-add is allowed (it is not:
// the wide target is "avx2" alone).
//
// The helpers take and return vectors by value and are meant to be inlined into the kernel
// (which is compiled with `flatten` for the wide path). The compilers' note that 32-byte vector
// arguments pass differently with and without AVX concerns calls between separately compiled
// objects, which these never are, so it is silenced here; a source file that works in lanes
// silences it for itself as well (-Wpsabi).

#if defined(__GNUC__)
    #pragma GCC diagnostic push
    #pragma GCC diagnostic ignored "-Wpsabi"
#endif

/** On x86-64 a hot kernel is compiled twice: once plain (SSE2) and once with this in front of
    its definition, and the caller picks by wideLanesActive(). Elsewhere there is one version. */
#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
    #define GLIMMRA_HAS_WIDE_LANES 1
    #define GLIMMRA_WIDE_LANES __attribute__ ((target ("avx2"), flatten))
#else
    #define GLIMMRA_HAS_WIDE_LANES 0
    #define GLIMMRA_WIDE_LANES
#endif

namespace glimmra::lanes
{
constexpr int kWidth = 8;

typedef float Float8 __attribute__ ((vector_size (32)));
typedef std::int32_t Int8 __attribute__ ((vector_size (32)));

/** Which instruction set the wide kernels run on: "AVX2" or "SSE2" on x86-64 (the latter when
    the processor lacks AVX2 or the wide lanes are not allowed), "NEON" on 64-bit ARM,
    "generic" elsewhere. */
const char* instructionSetName() noexcept;

/** Allows or forbids the AVX2 versions of the kernels (allowed by default). Forbidding them
    makes every kernel run its baseline version, which gives the very same samples; this is for
    comparing the two and for measuring. Takes effect at the next block. */
void setWideLanesAllowed (bool allowed) noexcept;

/** True when the kernels run their AVX2 versions: allowed, and the processor has AVX2. */
bool wideLanesActive() noexcept;

/** x in every lane (written as a shuffle of lane 0, which compilers turn into one broadcast). */
inline Float8 broadcast (float x) noexcept
{
    const Float8 first { x };
    return __builtin_shufflevector (first, first, 0, 0, 0, 0, 0, 0, 0, 0);
}

inline Int8 broadcast (std::int32_t x) noexcept
{
    const Int8 first { x };
    return __builtin_shufflevector (first, first, 0, 0, 0, 0, 0, 0, 0, 0);
}

/** 0, 1, ..., 7. */
inline Int8 laneIndex() noexcept { return Int8 { 0, 1, 2, 3, 4, 5, 6, 7 }; }

/** Eight values from p, which needs no particular alignment. */
inline Float8 load (const float* p) noexcept
{
    Float8 v;
    std::memcpy (&v, p, sizeof v);
    return v;
}

inline Int8 load (const std::int32_t* p) noexcept
{
    Int8 v;
    std::memcpy (&v, p, sizeof v);
    return v;
}

inline void store (float* p, Float8 v) noexcept { std::memcpy (p, &v, sizeof v); }
inline void store (std::int32_t* p, Int8 v) noexcept { std::memcpy (p, &v, sizeof v); }

/** Lane k gets base[index[k]]. */
inline Float8 gather (const float* base, Int8 index) noexcept
{
    return Float8 { base[index[0]], base[index[1]], base[index[2]], base[index[3]],
                    base[index[4]], base[index[5]], base[index[6]], base[index[7]] };
}

/** Per lane: a where mask is set (all ones, as comparisons give), b where it is clear. */
inline Float8 select (Int8 mask, Float8 a, Float8 b) noexcept { return mask ? a : b; }
inline Int8 select (Int8 mask, Int8 a, Int8 b) noexcept { return mask ? a : b; }

/** Per lane as std::min, std::max and std::clamp on floats, down to which operand a NaN or
    an equal pair gives. */
inline Float8 min (Float8 a, Float8 b) noexcept { return select (b < a, b, a); }
inline Float8 max (Float8 a, Float8 b) noexcept { return select (a < b, b, a); }
inline Float8 clamp (Float8 v, Float8 low, Float8 high) noexcept
{
    return select (v < low, low, select (high < v, high, v));
}

/** The sign bit of every lane, as a mask. */
inline Int8 signBits() noexcept { return (Int8) broadcast (-0.0f); }

/** Per lane as std::abs and std::copysign: the sign bit cleared, or taken from another value. */
inline Float8 abs (Float8 v) noexcept { return (Float8) ((Int8) v & ~signBits()); }
inline Float8 copySign (Float8 magnitude, Float8 sign) noexcept
{
    return (Float8) (((Int8) magnitude & ~signBits()) | ((Int8) sign & signBits()));
}

/** Per lane as (int) x (towards zero) and (float) i. */
inline Int8 truncateToInt (Float8 x) noexcept { return __builtin_convertvector (x, Int8); }
inline Float8 toFloat (Int8 i) noexcept { return __builtin_convertvector (i, Float8); }
} // namespace glimmra::lanes

#if defined(__GNUC__)
    #pragma GCC diagnostic pop
#endif
