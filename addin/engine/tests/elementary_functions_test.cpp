#include <gtest/gtest.h>

#include <cinttypes>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <limits>

#include "addin/engine/elementary_functions.h"
#include "addin/engine/float_bits.h"

namespace {

struct GoldenCase {
    const char* function;
    uint64_t argument, result;
};

// Every argument of the golden file gives its result to the last bit: the same file
// that the Windows add-ins answer through the worksheet calls' transcript.
const GoldenCase GoldenCases[] = {
#define LOG(x, y) {"NaturalLog", x, y},
#define EXP(x, y) {"Exponential", x, y},
#include "tests/fixtures/elementary_functions_golden.inc"
#undef LOG
#undef EXP
};

TEST(ElementaryFunctions, GiveTheGoldenFilesBits) {
    int checked = 0;
    for (const GoldenCase& c : GoldenCases) {
        const bool log = std::strcmp(c.function, "NaturalLog") == 0;
        const double y = log ? NaturalLog(FromBits(c.argument)) : Exponential(FromBits(c.argument));
        EXPECT_EQ(BitsOf(y), c.result) << c.function << "(" << FromBits(c.argument) << " [" << std::hex << c.argument
                                     << "]) = " << std::dec << y << " [" << std::hex << BitsOf(y) << "], not "
                                     << FromBits(c.result) << " [" << c.result << "]";
        ++checked;
    }
    EXPECT_GT(checked, 2000);
}

const double Infinity = std::numeric_limits<double>::infinity();
const double Smallest = std::numeric_limits<double>::denorm_min();

// Where the answer is known exactly, and what the reductions have to get right at the
// ends of their ranges.
TEST(NaturalLog, EdgesAndSpecialValues) {
    EXPECT_EQ(BitsOf(NaturalLog(1)), 0u) << "+0, not -0";
    EXPECT_EQ(NaturalLog(0), -Infinity);
    EXPECT_EQ(NaturalLog(-0.0), -Infinity);
    EXPECT_EQ(NaturalLog(Infinity), Infinity);
    for (double x : {-1.0, -Smallest, -Infinity, std::nan("")}) EXPECT_TRUE(std::isnan(NaturalLog(x))) << x;
    // Subnormal arguments go through a rescaling of their own.
    EXPECT_EQ(NaturalLog(Smallest), -0x1.74385446d71c3p+9);  // -1074 ln 2
    EXPECT_EQ(NaturalLog(0x1p-1022 * 0.75), -0x1.6257909bce36ep+9);
    EXPECT_EQ(NaturalLog(std::numeric_limits<double>::max()), 0x1.62e42fefa39efp+9);
    // Powers of 2 are k ln 2 rounded once, with the reduction's two parts of ln 2.
    EXPECT_EQ(NaturalLog(2), 0x1.62e42fefa39efp-1);
    EXPECT_EQ(NaturalLog(0x1p-40), -0x1.bb9d3beb8c86bp+4);
}

TEST(Exponential, EdgesAndSpecialValues) {
    EXPECT_EQ(Exponential(0), 1);
    EXPECT_EQ(Exponential(-0.0), 1);
    EXPECT_EQ(Exponential(1), 0x1.5bf0a8b145769p+1);
    EXPECT_EQ(Exponential(0x1p-60), 1);
    EXPECT_EQ(Exponential(-Infinity), 0);
    EXPECT_EQ(Exponential(Infinity), Infinity);
    EXPECT_TRUE(std::isnan(Exponential(std::nan(""))));
    // The largest double and the first argument past it.
    EXPECT_EQ(Exponential(0x1.62e42fefa39efp+9), 0x1.fffffffffff2ap+1023);
    EXPECT_EQ(Exponential(0x1.62e42fefa39fp+9), Infinity);
    EXPECT_EQ(Exponential(1000), Infinity);
    // What an equilibrium solver hands over for species it has all but removed: the
    // smallest normal, subnormals rounded once, 0 beyond half the smallest subnormal.
    EXPECT_EQ(Exponential(-0x1.6232bdd7abcd2p+9), 0x1.000000000007cp-1022);
    EXPECT_EQ(Exponential(-740), 0x55p-1074);
    EXPECT_EQ(Exponential(-745), Smallest);
    EXPECT_EQ(Exponential(-746), 0);
    EXPECT_EQ(BitsOf(Exponential(-1e300)), 0u);
}

// Each function undoes the other within what the two roundings allow.
TEST(ElementaryFunctions, ExponentialUndoesNaturalLog) {
    for (double x : {1e-300, 1e-12, 0.001, 0.5, 1.5, 298.15, 20000.0, 1e12, 1e300}) {
        EXPECT_NEAR(Exponential(NaturalLog(x)) / x, 1, 1e-13) << x;
    }
}

}  // namespace
