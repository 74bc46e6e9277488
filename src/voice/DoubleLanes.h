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

inline Doubles8 operator+ (Doubles8 a, Doubles8 b) noexcept { return { a.lo + b.lo, a.hi + b.hi }; }
inline Doubles8 operator+ (Doubles8 a, double b) noexcept { return { a.lo + b, a.hi + b }; }
inline Doubles8 operator- (Doubles8 a, double b) noexcept { return { a.lo - b, a.hi - b }; }
inline Doubles8 operator- (Doubles8 a) noexcept { return { -a.lo, -a.hi }; }
inline Doubles8 operator* (Doubles8 a, double b) noexcept { return { a.lo * b, a.hi * b }; }
inline Doubles8 operator/ (Doubles8 a, double b) noexcept { return { a.lo / b, a.hi / b }; }
inline DoubleMask8 operator>= (Doubles8 a, double b) noexcept { return { a.lo >= b, a.hi >= b }; }
inline DoubleMask8 operator<= (Doubles8 a, double b) noexcept { return { a.lo <= b, a.hi <= b }; }
inline DoubleMask8 operator> (Doubles8 a, double b) noexcept { return { a.lo > b, a.hi > b }; }
inline DoubleMask8 operator< (Doubles8 a, double b) noexcept { return { a.lo < b, a.hi < b }; }
inline DoubleMask8 operator== (Doubles8 a, double b) noexcept { return { a.lo == b, a.hi == b }; }
inline DoubleMask8 operator< (Doubles8 a, Doubles8 b) noexcept { return { a.lo < b.lo, a.hi < b.hi }; }
inline DoubleMask8 operator!= (Doubles8 a, Doubles8 b) noexcept { return { a.lo != b.lo, a.hi != b.hi }; }
inline DoubleMask8 operator& (DoubleMask8 a, DoubleMask8 b) noexcept { return { a.lo & b.lo, a.hi & b.hi }; }
inline Doubles8 select (DoubleMask8 m, Doubles8 a, Doubles8 b) noexcept { return { m.lo ? a.lo : b.lo, m.hi ? a.hi : b.hi }; }

inline Float8 toFloat (Doubles8 x) noexcept
{
    const Float4 lo = __builtin_convertvector (x.lo, Float4), hi = __builtin_convertvector (x.hi, Float4);
    return __builtin_shufflevector (lo, hi, 0, 1, 2, 3, 4, 5, 6, 7);
}

inline Int8 toMask (DoubleMask8 m) noexcept
{
    const Int4 lo = __builtin_convertvector (m.lo, Int4), hi = __builtin_convertvector (m.hi, Int4);
    return __builtin_shufflevector (lo, hi, 0, 1, 2, 3, 4, 5, 6, 7);
}
} // namespace glimmra::lanes
