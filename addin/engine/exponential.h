// Exponential, inline like NaturalLog. e^x = 2^k · 2^(j/128) · e^r, with
// x = (128 k + j) ln2/128 + r and |r| <= ln2/256: the power from the table in two parts,
// e^r - 1 as a short series, and one multiply-add at the end that gives the rounding.
// Results beyond the normal exponents are worked out at a scale where they are normal,
// then moved back by a power of 2 in one last rounding.
#pragma once

#include <cstdint>

#include "elementary_tables.h"
#include "float_bits.h"

// e^x for |x| >= 1024, infinity and NaN.
inline double ExponentialOfHuge(double x) {
    if (x != x) return x + x;  // NaN, made quiet
    return x < 0 ? 0.0 : FromBits(0x7FF0000000000000);
}

// scale·(1 + fraction) for 512 <= |x| < 1024, where 2^k itself may be no double: worked out
// at 2^-1009 or 2^1022 times the scale and moved back in one multiplication.
inline double ExponentialScaledBack(uint64_t scaleBits, int32_t k, double fraction) {
    if (k > 0) {
        const double scale = FromBits(scaleBits - (uint64_t(1009) << 52));
        return 0x1p1009 * (scale + scale * fraction);
    }
    const double scale = FromBits(scaleBits + (uint64_t(1022) << 52));
    double y = scale + scale * fraction;
    if (y < 1.0) {
        // A subnormal result: moved back by 2^-1022, only the bits of y that a number in
        // [1, 2) holds remain. Rounding 1 + y, with y's own rounding error carried along,
        // rounds once at that place; subtracting 1 and scaling are exact.
        const double error = (scale - y) + scale * fraction;
        const double sum = 1.0 + y;
        const double sumError = ((1.0 - sum) + y) + error;
        y = (sum + sumError) - 1.0;
    }
    return y * 0x1p-1022;
}

[[gnu::always_inline]] inline double Exponential(double x) {
    // Adding it rounds to an integer: the units of 1.5·2^52 are 1.
    constexpr double RoundingShift = 0x1.8p52;
    // The exponent field of |x|: below 0x3C9 (2^-54) e^x rounds to 1 + x; from 0x408 on
    // (512) the result may leave the normal numbers; from 0x409 on (1024, infinity, NaN)
    // it has left them.
    const uint32_t top = static_cast<uint32_t>(BitsOf(x) >> 52) & 0x7FF;
    if (top < 0x3C9) return 1.0 + x;
    if (top >= 0x409) return ExponentialOfHuge(x);

    // n = 128 k + j, the integer nearest x·128/ln2; r = x - n ln2/128, its first
    // subtraction exact.
    const double shifted = x * TableStepsPerUnit + RoundingShift;
    const int32_t n = static_cast<int32_t>(BitsOf(shifted) - BitsOf(RoundingShift));
    const double nd = shifted - RoundingShift;
    const double r = (x - nd * TableStepHigh) - nd * TableStepLow;

    const ExpTableEntry& entry = ExpTable[n & (ExpTableSize - 1)];
    const int32_t k = n >> 7;  // floor(n/128)
    const uint64_t scaleBits = BitsOf(entry.power) + (static_cast<uint64_t>(static_cast<int64_t>(k)) << 52);

    // 2^(j/128)·e^r / power - 1, the series within 2^-63 for |r| <= ln2/256.
    const double* s = ExpSeries;
    const double r2 = r * r;
    const double fraction = entry.tail + r + r2 * ((s[0] + s[1] * r) + r2 * (s[2] + s[3] * r));
    if (top >= 0x408) return ExponentialScaledBack(scaleBits, k, fraction);
    const double scale = FromBits(scaleBits);
    return scale + scale * fraction;
}
