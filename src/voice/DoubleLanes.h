#pragma once

#include "dsp/Lanes.h"


namespace glimmra::lanes
{
// Eight doubles as two halves of the AVX2 register width: the compiler keeps vectors of the
// machine's own width in registers and compares and blends them whole, where a wider vector
// type would be taken apart lane by lane.
typedef double Double4 __attribute__ ((vector_size (32)));
typedef float Float4 __attribute__ ((vector_size (16)));
typedef int Int4 __attribute__ ((vector_size (16)));
using Mask4x64 = decltype (Double4 {} < Double4 {});

struct Doubles8
{
    Double4 lo {}, hi {};

    double get (int k) const noexcept { return k < 4 ? lo[k] : hi[k - 4]; }

    void set (int k, double v) noexcept
    {
        if (k < 4)
            lo[k] = v;
        else
            hi[k - 4] = v;
    }
};

struct DoubleMask8
{
    Mask4x64 lo, hi;
};

GLIMMRA_LANE_INLINE Doubles8 operator+ (Doubles8 a, Doubles8 b) noexcept { return { a.lo + b.lo, a.hi + b.hi }; }
GLIMMRA_LANE_INLINE Doubles8 operator+ (Doubles8 a, double b) noexcept { return { a.lo + b, a.hi + b }; }
GLIMMRA_LANE_INLINE Doubles8 operator- (Doubles8 a, double b) noexcept { return { a.lo - b, a.hi - b }; }
GLIMMRA_LANE_INLINE Doubles8 operator- (Doubles8 a) noexcept { return { -a.lo, -a.hi }; }
GLIMMRA_LANE_INLINE Doubles8 operator* (Doubles8 a, double b) noexcept { return { a.lo * b, a.hi * b }; }
GLIMMRA_LANE_INLINE Doubles8 operator/ (Doubles8 a, double b) noexcept { return { a.lo / b, a.hi / b }; }
GLIMMRA_LANE_INLINE DoubleMask8 operator>= (Doubles8 a, double b) noexcept { return { a.lo >= b, a.hi >= b }; }
GLIMMRA_LANE_INLINE DoubleMask8 operator<= (Doubles8 a, double b) noexcept { return { a.lo <= b, a.hi <= b }; }
GLIMMRA_LANE_INLINE DoubleMask8 operator> (Doubles8 a, double b) noexcept { return { a.lo > b, a.hi > b }; }
GLIMMRA_LANE_INLINE DoubleMask8 operator< (Doubles8 a, double b) noexcept { return { a.lo < b, a.hi < b }; }
GLIMMRA_LANE_INLINE DoubleMask8 operator== (Doubles8 a, double b) noexcept { return { a.lo == b, a.hi == b }; }
GLIMMRA_LANE_INLINE DoubleMask8 operator< (Doubles8 a, Doubles8 b) noexcept { return { a.lo < b.lo, a.hi < b.hi }; }
GLIMMRA_LANE_INLINE DoubleMask8 operator!= (Doubles8 a, Doubles8 b) noexcept { return { a.lo != b.lo, a.hi != b.hi }; }
GLIMMRA_LANE_INLINE DoubleMask8 operator& (DoubleMask8 a, DoubleMask8 b) noexcept { return { a.lo & b.lo, a.hi & b.hi }; }
GLIMMRA_LANE_INLINE Doubles8 select (DoubleMask8 m, Doubles8 a, Doubles8 b) noexcept { return { m.lo ? a.lo : b.lo, m.hi ? a.hi : b.hi }; }

GLIMMRA_LANE_INLINE Float8 toFloat (Doubles8 x) noexcept
{
    const Float4 lo = __builtin_convertvector (x.lo, Float4), hi = __builtin_convertvector (x.hi, Float4);
    return __builtin_shufflevector (lo, hi, 0, 1, 2, 3, 4, 5, 6, 7);
}

/** Per lane as glimmra::wrapPhase for a phase at most one cycle out of [0, 1), as a steady step
    of at most 0.45 cycles leaves it. */
GLIMMRA_LANE_INLINE Doubles8 wrapPhase (Doubles8 p) noexcept
{
    p = select (p >= 1.0, p - 1.0, p);
    return select (p < 0.0, p + 1.0, p);
}

GLIMMRA_LANE_INLINE Float8 narrowPhase (Doubles8 p) noexcept { return toFloat (p); }

GLIMMRA_LANE_INLINE Int8 toMask (DoubleMask8 m) noexcept
{
    const Int4 lo = __builtin_convertvector (m.lo, Int4), hi = __builtin_convertvector (m.hi, Int4);
    return __builtin_shufflevector (lo, hi, 0, 1, 2, 3, 4, 5, 6, 7);
}

GLIMMRA_LANE_INLINE DoubleMask8 toDoubleMask (Int8 m) noexcept
{
    const Int4 lo = __builtin_shufflevector (m, m, 0, 1, 2, 3), hi = __builtin_shufflevector (m, m, 4, 5, 6, 7);
    return { __builtin_convertvector (lo, Mask4x64), __builtin_convertvector (hi, Mask4x64) };
}

/** A lane mask kept in memory whole (32 bytes): narrowing it to bytes and widening it back
    would take the lanes apart one by one. */
constexpr int kMaskBytes = (int) sizeof (Int8);

GLIMMRA_LANE_INLINE void storeMask (unsigned char* p, Int8 m) noexcept { std::memcpy (p, &m, sizeof m); }

GLIMMRA_LANE_INLINE Int8 loadMask (const unsigned char* p) noexcept
{
    Int8 m;
    std::memcpy (&m, p, sizeof m);
    return m;
}
} // namespace glimmra::lanes
