// Writes addin/engine/elementary_tables.cpp, the tables and constants of NaturalLog and
// Exponential, every value worked out with MPFR at 256 bits and rounded once:
//   gen_elementary_tables FILE
// The layout of the reductions that read these tables is described in
// addin/engine/elementary_tables.h; the numbers here must follow it.
#include <mpfr.h>

#include <algorithm>
#include <cinttypes>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <initializer_list>
#include <string>

#include "addin/engine/elementary_tables.h"
#include "addin/engine/float_bits.h"

namespace {

constexpr mpfr_prec_t Precision = 256;

// A high-precision number that frees itself.
struct Big {
    mpfr_t v;
    Big() { mpfr_init2(v, Precision); }
    ~Big() { mpfr_clear(v); }
    Big(const Big&) = delete;
    Big& operator=(const Big&) = delete;
};

// The value rounded to nearest, even on a tie, to a multiple of 2^exponent.
double RoundToMultiple(const mpfr_t value, int exponent) {
    Big scaled;
    mpfr_mul_2si(scaled.v, value, -exponent, MPFR_RNDN);
    mpfr_rint(scaled.v, scaled.v, MPFR_RNDN);
    mpfr_mul_2si(scaled.v, scaled.v, exponent, MPFR_RNDN);
    return mpfr_get_d(scaled.v, MPFR_RNDN);
}

// The value rounded to nearest to `bits` significant bits, as a double.
double RoundToBits(const mpfr_t value, mpfr_prec_t bits) {
    mpfr_t shorter;
    mpfr_init2(shorter, bits);
    mpfr_set(shorter, value, MPFR_RNDN);
    const double rounded = mpfr_get_d(shorter, MPFR_RNDN);
    mpfr_clear(shorter);
    return rounded;
}

// value - hi, rounded to nearest double.
double Remainder(const mpfr_t value, double hi) {
    Big rest;
    mpfr_sub_d(rest.v, value, hi, MPFR_RNDN);
    return mpfr_get_d(rest.v, MPFR_RNDN);
}

// The middle of the logarithm's subinterval i, in the order of the bit patterns; the
// subinterval around 1 has its middle at 1.
double LogCentre(uint64_t i) {
    return FromBits(LogRangeStartBits + (i << LogIndexShift) + (uint64_t(1) << (LogIndexShift - 1)));
}

// 1/c rounded to `bits` significant bits.
double LogInverse(uint64_t i, int bits) {
    Big inverse;
    mpfr_set_d(inverse.v, LogCentre(i), MPFR_RNDN);
    mpfr_ui_div(inverse.v, 1, inverse.v, MPFR_RNDN);
    return RoundToBits(inverse.v, bits);
}

// The number of significant bits of a double.
int SignificantBits(double x) {
    if (x == 0) return 0;
    uint64_t m = (BitsOf(x) & ((uint64_t(1) << 52) - 1)) | (uint64_t(1) << 52);
    int bits = 53;
    while ((m & 1) == 0) m >>= 1, --bits;
    return bits;
}

bool failed = false;

void Require(bool holds, const char* what, uint64_t i) {
    if (!holds) std::fprintf(stderr, "subinterval %" PRIu64 ": %s\n", i, what), failed = true;
}

// The table of x outside [LogRangeStart, 2 LogRangeStart): 1/c to the nearest double,
// log c in two parts.
void WriteLogTable(std::FILE* out) {
    std::fprintf(out, "// c; 1/c; log c to a multiple of 2^%d; the rest of log c\n", LogHighExponent);
    std::fprintf(out, "const LogTableEntry LogTable[LogTableSize] = {\n");
    for (uint64_t i = 0; i < LogTableSize; ++i) {
        const double centre = LogCentre(i);
        Big logOfC;
        mpfr_set_d(logOfC.v, centre, MPFR_RNDN);
        mpfr_log(logOfC.v, logOfC.v, MPFR_RNDN);
        const double high = RoundToMultiple(logOfC.v, LogHighExponent);
        std::fprintf(out, "    {%a, %a, %a, %a},\n", centre, LogInverse(i, 53), high + 0.0,
                     Remainder(logOfC.v, high) + 0.0);  // + 0.0: 0, not -0, for c = 1
    }
    std::fprintf(out, "};\n\n");
}

// The table of x in [LogRangeStart, 2 LogRangeStart), where (z - c)/c must be exact.
void WriteLogNearOneTable(std::FILE* out) {
    std::fprintf(out,
                 "// c; 1/c to %d significant bits; -log(1/c) to a multiple of 2^%d plus c/c - 1; the rest\n"
                 "// of -log(1/c)\n",
                 LogInverseBits, LogHighExponent);
    std::fprintf(out, "const LogTableEntry LogNearOneTable[LogTableSize] = {\n");
    std::string excesses;
    for (uint64_t i = 0; i < LogTableSize; ++i) {
        const double centre = LogCentre(i), inverse = LogInverse(i, LogInverseBits);
        Big logOfC, product;
        mpfr_set_d(logOfC.v, inverse, MPFR_RNDN);
        mpfr_log(logOfC.v, logOfC.v, MPFR_RNDN);
        mpfr_neg(logOfC.v, logOfC.v, MPFR_RNDN);
        const double high = RoundToMultiple(logOfC.v, LogHighExponent);
        // What the reduction takes as exact, checked here: c/c - 1 and high + that.
        mpfr_set_d(product.v, centre, MPFR_RNDN);
        mpfr_mul_d(product.v, product.v, inverse, MPFR_RNDN);
        mpfr_sub_ui(product.v, product.v, 1, MPFR_RNDN);
        const double excess = mpfr_get_d(product.v, MPFR_RNDN);
        Require(mpfr_cmp_d(product.v, excess) == 0, "c/c - 1 is not a double", i);
        Require(high + excess - high == excess, "high + c/c - 1 is not exact", i);
        // (z - c)/c is exact for every z of the subinterval: z - c is a multiple of the
        // last place of its start, and at most 2^(53 - LogInverseBits) of them.
        const double start = FromBits(LogRangeStartBits + (i << LogIndexShift));
        const double end = FromBits(LogRangeStartBits + ((i + 1) << LogIndexShift));
        const double lastPlace = FromBits(BitsOf(start) + 1) - start;
        const double farthest = std::max(centre - start, end - centre);
        Require(inverse == 1 || farthest <= std::ldexp(lastPlace, 53 - LogInverseBits), "(z - c)/c is not exact", i);
        Require(SignificantBits(inverse) <= LogInverseBits && SignificantBits(centre) <= 53 - LogInverseBits,
                "c or 1/c has too many bits", i);
        std::fprintf(out, "    {%a, %a, %a, %a},\n", centre, inverse, high + excess + 0.0,
                     Remainder(logOfC.v, high) + 0.0);  // + 0.0: 0, not -0, for c = 1
        char text[40];
        std::snprintf(text, sizeof text, "    %a,\n", excess + 0.0);
        excesses += text;
    }
    std::fprintf(out, "};\n\n");
    std::fprintf(out, "// c·(1/c) - 1 of LogNearOneTable, apart: a row of five doubles costs more to index\n");
    std::fprintf(out, "const double LogNearOneExcess[LogTableSize] = {\n%s};\n\n", excesses.c_str());
}

void WriteExpTable(std::FILE* out) {
    std::fprintf(out, "// 2^(j/%d) rounded to nearest, and (2^(j/%d) - that) / that\n", ExpTableSize, ExpTableSize);
    std::fprintf(out, "const ExpTableEntry ExpTable[ExpTableSize] = {\n");
    for (int j = 0; j < ExpTableSize; ++j) {
        Big power, tail;
        mpfr_set_si(power.v, j, MPFR_RNDN);
        mpfr_div_si(power.v, power.v, ExpTableSize, MPFR_RNDN);
        mpfr_exp2(power.v, power.v, MPFR_RNDN);
        const double hi = mpfr_get_d(power.v, MPFR_RNDN);
        mpfr_sub_d(tail.v, power.v, hi, MPFR_RNDN);
        mpfr_div_d(tail.v, tail.v, hi, MPFR_RNDN);
        std::fprintf(out, "    {%a, %a},\n", hi, mpfr_get_d(tail.v, MPFR_RNDN));
    }
    std::fprintf(out, "};\n\n");
}

// The largest |z·(1/c) - 1| over every subinterval, with 1/c to `bits` bits.
void LargestLogReduction(mpfr_t largest, int bits) {
    mpfr_set_zero(largest, 1);
    Big r;
    for (uint64_t i = 0; i < LogTableSize; ++i) {
        const uint64_t start = LogRangeStartBits + (i << LogIndexShift);
        const double invc = LogInverse(i, bits);
        for (const uint64_t end : {start, start + (uint64_t(1) << LogIndexShift)}) {
            mpfr_set_d(r.v, FromBits(end), MPFR_RNDN);
            mpfr_mul_d(r.v, r.v, invc, MPFR_RNDN);
            mpfr_sub_ui(r.v, r.v, 1, MPFR_RNDN);
            mpfr_abs(r.v, r.v, MPFR_RNDN);
            if (mpfr_cmp(r.v, largest) > 0) mpfr_set(largest, r.v, MPFR_RNDN);
        }
    }
}

// (ln(1 + r) - r)/r^2 and (e^r - 1 - r)/r^2 at r != 0, and their limits at 0.
void LogRemainder(mpfr_t f, const mpfr_t r) {
    if (mpfr_zero_p(r)) return (void)mpfr_set_d(f, -0.5, MPFR_RNDN);
    mpfr_log1p(f, r, MPFR_RNDN);
    mpfr_sub(f, f, r, MPFR_RNDN);
    mpfr_div(f, f, r, MPFR_RNDN);
    mpfr_div(f, f, r, MPFR_RNDN);
}

void ExpRemainder(mpfr_t f, const mpfr_t r) {
    if (mpfr_zero_p(r)) return (void)mpfr_set_d(f, 0.5, MPFR_RNDN);
    mpfr_expm1(f, r, MPFR_RNDN);
    mpfr_sub(f, f, r, MPFR_RNDN);
    mpfr_div(f, f, r, MPFR_RNDN);
    mpfr_div(f, f, r, MPFR_RNDN);
}

// The polynomial with `terms` coefficients through f at the Chebyshev points of [-R, R],
// within a small factor of the best one, its coefficients rounded to double and written
// as the array `name`.
void WriteSeries(std::FILE* out, const char* name, const char* what, int terms, const mpfr_t range,
                 void (*f)(mpfr_t, const mpfr_t)) {
    constexpr int MaxTerms = 8;
    Big pi, t, factor;
    mpfr_const_pi(pi.v, MPFR_RNDN);
    Big matrix[MaxTerms][MaxTerms + 1];  // the equations' coefficients, then their right-hand side
    const int n = terms;
    for (int m = 0; m < n; ++m) {
        if (2 * m + 1 == n) {
            mpfr_set_zero(t.v, 1);
        } else {
            mpfr_mul_si(t.v, pi.v, 2 * m + 1, MPFR_RNDN);
            mpfr_div_si(t.v, t.v, 2 * n, MPFR_RNDN);
            mpfr_cos(t.v, t.v, MPFR_RNDN);
            mpfr_mul(t.v, t.v, range, MPFR_RNDN);
        }
        f(matrix[m][n].v, t.v);
        mpfr_set_ui(matrix[m][0].v, 1, MPFR_RNDN);
        for (int j = 1; j < n; ++j) mpfr_mul(matrix[m][j].v, matrix[m][j - 1].v, t.v, MPFR_RNDN);
    }
    // Gauss-Jordan elimination with the largest pivot of each column.
    for (int col = 0; col < n; ++col) {
        int pivot = col;
        for (int m = col + 1; m < n; ++m) {
            if (mpfr_cmpabs(matrix[m][col].v, matrix[pivot][col].v) > 0) pivot = m;
        }
        for (int j = 0; j <= n; ++j) mpfr_swap(matrix[col][j].v, matrix[pivot][j].v);
        for (int m = 0; m < n; ++m) {
            if (m == col) continue;
            mpfr_div(factor.v, matrix[m][col].v, matrix[col][col].v, MPFR_RNDN);
            for (int j = col; j <= n; ++j) {
                mpfr_mul(t.v, factor.v, matrix[col][j].v, MPFR_RNDN);
                mpfr_sub(matrix[m][j].v, matrix[m][j].v, t.v, MPFR_RNDN);
            }
        }
    }
    std::fprintf(out, "// %s for |r| <= %a, by powers of r\n", what, mpfr_get_d(range, MPFR_RNDU));
    std::fprintf(out, "const double %s[%d] = {\n", name, n);
    for (int j = 0; j < n; ++j) {
        mpfr_div(t.v, matrix[j][n].v, matrix[j][j].v, MPFR_RNDN);
        std::fprintf(out, "    %a,\n", mpfr_get_d(t.v, MPFR_RNDN));
    }
    std::fprintf(out, "};\n\n");
}

void WriteLogSeries(std::FILE* out) {
    Big range;
    LargestLogReduction(range.v, 53);
    WriteSeries(out, "LogSeries", "(ln(1 + r) - r)/r^2", LogSeriesTerms, range.v, LogRemainder);
    LargestLogReduction(range.v, LogInverseBits);
    WriteSeries(out, "LogNearOneSeries", "(ln(1 + r) - r)/r^2", LogNearOneSeriesTerms, range.v, LogRemainder);
}

// |r| <= ln2/256, widened a little for the rounding of x·128/ln2.
void WriteExpSeries(std::FILE* out) {
    Big range;
    mpfr_const_log2(range.v, MPFR_RNDN);
    mpfr_div_ui(range.v, range.v, 2 * ExpTableSize, MPFR_RNDN);
    mpfr_mul_d(range.v, range.v, 1 + 0x1p-20, MPFR_RNDN);
    WriteSeries(out, "ExpSeries", "(e^r - 1 - r)/r^2", ExpSeriesTerms, range.v, ExpRemainder);
}

void WriteConstants(std::FILE* out) {
    Big ln2, scaled;
    mpfr_const_log2(ln2.v, MPFR_RNDN);
    const double ln2High = RoundToMultiple(ln2.v, Ln2HighExponent);
    std::fprintf(out, "const double Ln2High = %a;  // ln 2 as a multiple of 2^%d\n", ln2High, Ln2HighExponent);
    std::fprintf(out, "const double Ln2Low = %a;\n", Remainder(ln2.v, ln2High));

    mpfr_ui_div(scaled.v, ExpTableSize, ln2.v, MPFR_RNDN);
    std::fprintf(out, "const double TableStepsPerUnit = %a;  // %d/ln 2\n", mpfr_get_d(scaled.v, MPFR_RNDN),
                 ExpTableSize);
    mpfr_div_si(scaled.v, ln2.v, ExpTableSize, MPFR_RNDN);
    const double stepHigh = RoundToMultiple(scaled.v, ExpStepHighExponent);
    std::fprintf(out, "const double TableStepHigh = %a;  // ln 2/%d as a multiple of 2^%d\n", stepHigh,
                 ExpTableSize, ExpStepHighExponent);
    std::fprintf(out, "const double TableStepLow = %a;\n", Remainder(scaled.v, stepHigh));
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: gen_elementary_tables FILE\n");
        return 2;
    }
    std::FILE* out = std::fopen(argv[1], "w");
    if (out == nullptr) {
        std::perror(argv[1]);
        return 1;
    }
    std::fprintf(out,
                 "// Generated by tools/gen_elementary_tables with MPFR: every number is its exact value\n"
                 "// rounded once. Do not edit; regenerate instead.\n"
                 "#include \"elementary_tables.h\"\n\n");
    WriteLogTable(out);
    WriteLogNearOneTable(out);
    WriteLogSeries(out);
    WriteExpTable(out);
    WriteExpSeries(out);
    WriteConstants(out);
    mpfr_free_cache();  // MPFR's constants, so that a leak check finds nothing left
    return std::fclose(out) == 0 && !failed ? 0 : 1;
}
