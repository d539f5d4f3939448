// The tables and constants of NaturalLog and Exponential (elementary_tables.cpp, written by
// tools/gen_elementary_tables from MPFR), and the layout of the reductions that read them.
#pragma once

#include <cstdint>

// NaturalLog: x = 2^k z with z in [LogRangeStart, 2 LogRangeStart), about [0.686, 1.371),
// split by the bit pattern of z into LogTableSize subintervals, the one around 1 centred
// on 1; c is the middle of z's subinterval, with few enough bits that z - c is exact.
//   LogTable, for k != 0, where |ln x| > 0.32: 1/c to the nearest double and ln c in two
//   parts, the first a multiple of 2^LogHighExponent, to which k·Ln2High adds exactly.
//   LogNearOneTable, for k = 0: 1/c with LogInverseBits significant bits, so that
//   (z - c)·(1/c) and c·(1/c) - 1 are exact; -ln(1/c) in two parts, the first a multiple
//   of 2^LogHighExponent plus c·(1/c) - 1.
constexpr int LogTableSize = 256;
constexpr int LogIndexShift = 44;  // 52 - log2(LogTableSize)
constexpr uint64_t LogRangeStartBits = 0x3FE5F80000000000;
constexpr int LogInverseBits = 10;
constexpr int LogHighExponent = -42;
constexpr int Ln2HighExponent = -42;

struct LogTableEntry {
    double centre;   // c
    double inverse;  // 1/c, rounded
    double high;     // the first part of ln c, or of -ln(1/c) + c·(1/c) - 1
    double low;      // the rest
};
extern const LogTableEntry LogTable[LogTableSize];
extern const LogTableEntry LogNearOneTable[LogTableSize];
extern const double LogNearOneExcess[LogTableSize];  // c·(1/c) - 1 of LogNearOneTable
constexpr int LogSeriesTerms = 5, LogNearOneSeriesTerms = 6;
extern const double LogSeries[LogSeriesTerms];                // (ln(1 + r) - r)/r^2 by powers of r
extern const double LogNearOneSeries[LogNearOneSeriesTerms];  // the same, closer for the wider r there
extern const double Ln2High, Ln2Low;

// Exponential: x = (128 k + j) ln2/128 + r with |r| <= ln2/256, and
// exp(x) = 2^k · 2^(j/128) · exp(r); 2^(j/128) is power·(1 + tail).
constexpr int ExpTableSize = 128;
constexpr int ExpStepHighExponent = -42;

struct ExpTableEntry {
    double power;  // 2^(j/128) rounded to nearest
    double tail;   // (2^(j/128) - power) / power
};
extern const ExpTableEntry ExpTable[ExpTableSize];
constexpr int ExpSeriesTerms = 4;
extern const double ExpSeries[ExpSeriesTerms];    // (e^r - 1 - r)/r^2 by powers of r
extern const double TableStepsPerUnit;            // 128/ln 2
extern const double TableStepHigh, TableStepLow;  // ln 2/128, the first part a multiple of 2^ExpStepHighExponent
