// NaturalLog, inline: the engine calls it in its innermost loops, where a call would
// cost a fifth of the function. ln x = k ln2 + ln c + ln(1 + r), with x = 2^k z, c the
// middle of z's subinterval (elementary_tables.h) and r = (z - c)/c, |r| <= 2^-8.7. The
// part that is exact in one double, k ln2 + ln c to 2^-42, is added last, so that the one
// rounding that counts is the last; before it, near 1, where the result can be as small
// as z - 1, r is exact as well and is added to the rest in two doubles.
#pragma once

#include <cstdint>

#include "elementary_tables.h"
#include "float_bits.h"

// Zero, negative, subnormal, infinite or NaN x: sign and exponent outside 0x001 to 0x7FE.
inline bool OutsideNormalNumbers(uint64_t bits) { return (bits >> 52) - 1 >= 0x7FE; }

// ln x for x outside the normal numbers; for a subnormal, sets *bits to the pattern of
// x·2^52 with 52 taken off its exponent, which then runs below zero: the reduction reads
// the exponent as two's complement.
inline bool NaturalLogOfSpecial(double x, uint64_t* bits, double* result) {
    constexpr uint64_t InfinityBits = 0x7FF0000000000000;
    if ((*bits << 1) == 0) return *result = -FromBits(InfinityBits), true;       // ±0
    if (*bits == InfinityBits) return *result = x, true;                          // +infinity
    if ((*bits << 1) > (InfinityBits << 1)) return *result = x + x, true;         // NaN, made quiet
    if ((*bits >> 63) != 0) return *result = FromBits(0x7FF8000000000000), true;  // below zero
    *bits = BitsOf(x * 0x1p52) - (uint64_t(52) << 52);
    return false;
}

// ln z for z in [LogRangeStart, 2 LogRangeStart), where the result can be as small as
// z - 1, so every part must be exact: 1/c has 10 bits, r = e + a with e = c·(1/c) - 1
// and a = (z - c)·(1/c) both exact, and entry.high, -ln(1/c) + e, adds to a exactly.
inline double NaturalLogNearOne(double z, const LogTableEntry& entry, double e) {
    const double a = (z - entry.centre) * entry.inverse;
    const double hi = entry.high + a, lo1 = (entry.high - hi) + a;
    const double* s = LogNearOneSeries;  // within 2^-75 for |r| <= 2^-8.7
    const double r = e + a;
    const double r2 = r * r, r4 = r2 * r2;
    const double series = r2 * (s[0] + s[1] * r) + r4 * ((s[2] + s[3] * r) + r2 * (s[4] + s[5] * r));
    return hi + ((lo1 + entry.low) + series);
}

[[gnu::always_inline]] inline double NaturalLog(double x) {
    uint64_t bits = BitsOf(x);
    double special;
    if (OutsideNormalNumbers(bits) && NaturalLogOfSpecial(x, &bits, &special)) return special;

    // x = 2^k z, z in [LogRangeStart, 2 LogRangeStart), and z's subinterval.
    const uint64_t offset = bits - LogRangeStartBits;
    const uint64_t index = (offset >> LogIndexShift) % LogTableSize;
    const int32_t k = static_cast<int32_t>(static_cast<int64_t>(offset) >> 52);
    const double z = FromBits(bits - (offset & (uint64_t(0xFFF) << 52)));
    if (k == 0) return NaturalLogNearOne(z, LogNearOneTable[index], LogNearOneExcess[index]);

    // |ln x| > 0.32: r, out by less than 2^-52.4 of itself from the rounding of 1/c, and
    // r + lo, rounded to 2^-63, are both out by less than 2^-7 of the result's last
    // place; k ln2 + ln c is exact in one double and goes last.
    const LogTableEntry& entry = LogTable[index];
    const double kd = k;
    const double r = (z - entry.centre) * entry.inverse;
    const double w = kd * Ln2High + entry.high;
    const double* s = LogSeries;  // within 2^-69 for |r| <= 2^-9
    const double r2 = r * r, r4 = r2 * r2;
    const double lo = ((kd * Ln2Low + entry.low) + r2 * (s[0] + s[1] * r)) + r4 * ((s[2] + s[3] * r) + r2 * s[4]);
    return w + (r + lo);
}
