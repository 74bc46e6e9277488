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
    its definition, and the caller picks by wideLanesActive(). On 64-bit ARM, whose every
    processor has NEON, both versions are the same NEON code (a lane vector in two registers), and
    the side-by-side paths always run. Elsewhere there is one version and the side-by-side paths
    are left to the one-at-a-time loops. */
#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
    #define GLIMMRA_HAS_WIDE_LANES 1
    #define GLIMMRA_WIDE_LANES __attribute__ ((target ("avx2"), flatten))
#elif defined(__aarch64__) && (defined(__GNUC__) || defined(__clang__))
    #define GLIMMRA_HAS_WIDE_LANES 1
    #define GLIMMRA_WIDE_LANES __attribute__ ((flatten))
#else
    #define GLIMMRA_HAS_WIDE_LANES 0
    #define GLIMMRA_WIDE_LANES
#endif

/** Every lane helper is inlined from the start: a helper left to be inlined later is first
    compiled for the baseline instruction set on its own, and its vector work arrives in a wide
    kernel already split into baseline pieces (a broadcast, say, as a chain of inserts). */
#define GLIMMRA_LANE_INLINE inline __attribute__ ((always_inline))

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
GLIMMRA_LANE_INLINE Float8 broadcast (float x) noexcept
{
    const Float8 first { x };
    return __builtin_shufflevector (first, first, 0, 0, 0, 0, 0, 0, 0, 0);
}

GLIMMRA_LANE_INLINE Int8 broadcast (std::int32_t x) noexcept
{
    const Int8 first { x };
    return __builtin_shufflevector (first, first, 0, 0, 0, 0, 0, 0, 0, 0);
}

/** 0, 1, ..., 7. */
GLIMMRA_LANE_INLINE Int8 laneIndex() noexcept { return Int8 { 0, 1, 2, 3, 4, 5, 6, 7 }; }

/** Eight values from p, which needs no particular alignment. */
GLIMMRA_LANE_INLINE Float8 load (const float* p) noexcept
{
    Float8 v;
    std::memcpy (&v, p, sizeof v);
    return v;
}

GLIMMRA_LANE_INLINE Int8 load (const std::int32_t* p) noexcept
{
    Int8 v;
    std::memcpy (&v, p, sizeof v);
    return v;
}

GLIMMRA_LANE_INLINE void store (float* p, Float8 v) noexcept { std::memcpy (p, &v, sizeof v); }
GLIMMRA_LANE_INLINE void store (std::int32_t* p, Int8 v) noexcept { std::memcpy (p, &v, sizeof v); }

/** Lane k gets base[index[k]]. */
GLIMMRA_LANE_INLINE Float8 gather (const float* base, Int8 index) noexcept
{
    return Float8 { base[index[0]], base[index[1]], base[index[2]], base[index[3]],
                    base[index[4]], base[index[5]], base[index[6]], base[index[7]] };
}

/** A table of (first, second) pairs read in every lane: lane k gets the pair at pairs + 2 index[k],
    one eight-byte read per lane, and the eight firsts and eight seconds come out apart. */
GLIMMRA_LANE_INLINE void gatherPairs (const float* pairs, Int8 index, Float8& first, Float8& second) noexcept
{
    typedef float Float2 __attribute__ ((vector_size (8)));
    typedef float Float4 __attribute__ ((vector_size (16)));
    Float2 p[kWidth];

    for (int k = 0; k < kWidth; ++k)
        std::memcpy (&p[k], pairs + 2 * index[k], sizeof (Float2));

    const Float4 a = __builtin_shufflevector (p[0], p[1], 0, 1, 2, 3), b = __builtin_shufflevector (p[2], p[3], 0, 1, 2, 3);
    const Float4 c = __builtin_shufflevector (p[4], p[5], 0, 1, 2, 3), d = __builtin_shufflevector (p[6], p[7], 0, 1, 2, 3);
    const Float8 low = __builtin_shufflevector (a, b, 0, 1, 2, 3, 4, 5, 6, 7);
    const Float8 high = __builtin_shufflevector (c, d, 0, 1, 2, 3, 4, 5, 6, 7);
    first = __builtin_shufflevector (low, high, 0, 2, 4, 6, 8, 10, 12, 14);
    second = __builtin_shufflevector (low, high, 1, 3, 5, 7, 9, 11, 13, 15);
}

/** Per lane: a where mask is set (all ones, as comparisons give), b where it is clear. */
GLIMMRA_LANE_INLINE Float8 select (Int8 mask, Float8 a, Float8 b) noexcept { return mask ? a : b; }
GLIMMRA_LANE_INLINE Int8 select (Int8 mask, Int8 a, Int8 b) noexcept { return mask ? a : b; }

/** Per lane as std::min, std::max and std::clamp on floats, down to which operand a NaN or
    an equal pair gives. */
GLIMMRA_LANE_INLINE Float8 min (Float8 a, Float8 b) noexcept { return select (b < a, b, a); }
GLIMMRA_LANE_INLINE Float8 max (Float8 a, Float8 b) noexcept { return select (a < b, b, a); }
GLIMMRA_LANE_INLINE Float8 clamp (Float8 v, Float8 low, Float8 high) noexcept
{
    return select (v < low, low, select (high < v, high, v));
}

/** The sign bit of every lane, as a mask. */
GLIMMRA_LANE_INLINE Int8 signBits() noexcept { return (Int8) broadcast (-0.0f); }

/** Per lane as std::abs and std::copysign: the sign bit cleared, or taken from another value. */
GLIMMRA_LANE_INLINE Float8 abs (Float8 v) noexcept { return (Float8) ((Int8) v & ~signBits()); }
GLIMMRA_LANE_INLINE Float8 copySign (Float8 magnitude, Float8 sign) noexcept
{
    return (Float8) (((Int8) magnitude & ~signBits()) | ((Int8) sign & signBits()));
}

/** Per lane as (int) x (towards zero) and (float) i. */
GLIMMRA_LANE_INLINE Int8 truncateToInt (Float8 x) noexcept { return __builtin_convertvector (x, Int8); }
GLIMMRA_LANE_INLINE Float8 toFloat (Int8 i) noexcept { return __builtin_convertvector (i, Float8); }
/** Eight rows turned into eight columns: column k holds lane k of rows 0..7. */
GLIMMRA_LANE_INLINE void transpose (const Float8* r, Float8* c) noexcept
{
    const Float8 t0 = __builtin_shufflevector (r[0], r[1], 0, 8, 1, 9, 4, 12, 5, 13);
    const Float8 t1 = __builtin_shufflevector (r[0], r[1], 2, 10, 3, 11, 6, 14, 7, 15);
    const Float8 t2 = __builtin_shufflevector (r[2], r[3], 0, 8, 1, 9, 4, 12, 5, 13);
    const Float8 t3 = __builtin_shufflevector (r[2], r[3], 2, 10, 3, 11, 6, 14, 7, 15);
    const Float8 t4 = __builtin_shufflevector (r[4], r[5], 0, 8, 1, 9, 4, 12, 5, 13);
    const Float8 t5 = __builtin_shufflevector (r[4], r[5], 2, 10, 3, 11, 6, 14, 7, 15);
    const Float8 t6 = __builtin_shufflevector (r[6], r[7], 0, 8, 1, 9, 4, 12, 5, 13);
    const Float8 t7 = __builtin_shufflevector (r[6], r[7], 2, 10, 3, 11, 6, 14, 7, 15);
    const Float8 u0 = __builtin_shufflevector (t0, t2, 0, 1, 8, 9, 4, 5, 12, 13);
    const Float8 u1 = __builtin_shufflevector (t0, t2, 2, 3, 10, 11, 6, 7, 14, 15);
    const Float8 u2 = __builtin_shufflevector (t1, t3, 0, 1, 8, 9, 4, 5, 12, 13);
    const Float8 u3 = __builtin_shufflevector (t1, t3, 2, 3, 10, 11, 6, 7, 14, 15);
    const Float8 u4 = __builtin_shufflevector (t4, t6, 0, 1, 8, 9, 4, 5, 12, 13);
    const Float8 u5 = __builtin_shufflevector (t4, t6, 2, 3, 10, 11, 6, 7, 14, 15);
    const Float8 u6 = __builtin_shufflevector (t5, t7, 0, 1, 8, 9, 4, 5, 12, 13);
    const Float8 u7 = __builtin_shufflevector (t5, t7, 2, 3, 10, 11, 6, 7, 14, 15);
    c[0] = __builtin_shufflevector (u0, u4, 0, 1, 2, 3, 8, 9, 10, 11);
    c[1] = __builtin_shufflevector (u1, u5, 0, 1, 2, 3, 8, 9, 10, 11);
    c[2] = __builtin_shufflevector (u2, u6, 0, 1, 2, 3, 8, 9, 10, 11);
    c[3] = __builtin_shufflevector (u3, u7, 0, 1, 2, 3, 8, 9, 10, 11);
    c[4] = __builtin_shufflevector (u0, u4, 4, 5, 6, 7, 12, 13, 14, 15);
    c[5] = __builtin_shufflevector (u1, u5, 4, 5, 6, 7, 12, 13, 14, 15);
    c[6] = __builtin_shufflevector (u2, u6, 4, 5, 6, 7, 12, 13, 14, 15);
    c[7] = __builtin_shufflevector (u3, u7, 4, 5, 6, 7, 12, 13, 14, 15);
}
} // namespace glimmra::lanes

#if defined(__GNUC__)
    #pragma GCC diagnostic pop
#endif
