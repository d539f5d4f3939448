/*
 * Checks the element table: one row per atomic number from 1 to ElementCount, each with a name, a
 * symbol of one to three characters and a positive weight, then a terminating row after them, and
 * a sample of rows against the published values.
 */
#include <gtest/gtest.h>

#include <string>

#include "addin/data/element_table.h"

namespace {

TEST(ElementTable, HasOneRowPerAtomicNumberAndATerminator) {
    for (int n = 1; n <= ElementCount; ++n) {
        EXPECT_EQ(ElementTable[n - 1].number, n);
        ASSERT_NE(ElementTable[n - 1].name, nullptr);
        size_t symbolLength = std::string(ElementTable[n - 1].symbol).size();
        EXPECT_TRUE(symbolLength >= 1 && symbolLength <= 3) << n;
        EXPECT_GT(ElementTable[n - 1].weight, 0);
    }
    // Index ElementCount, one past the last element, holds the terminator: number -1, null strings
    // and weight -999.
    const ElementRecord& end = ElementTable[ElementCount];
    EXPECT_EQ(end.number, -1);
    EXPECT_EQ(end.symbol, nullptr);
    EXPECT_EQ(end.name, nullptr);
    EXPECT_EQ(end.weight, -999);
}

TEST(ElementTable, HoldsThePublishedRows) {
    const ElementRecord rows[] = {
        {1, "H", "Hydrogen", 1.00784},        {6, "C", "Carbon", 12.0096},
        {13, "Al", "Aluminium", 26.98153868},  {16, "S", "Sulfur", 32.059},
        {27, "Co", "Cobalt", 58.9331955},      {55, "Cs", "Cesium", 132.9054519},
        {80, "Hg", "Mercury", 200.592},        {88, "Ra", "Radium", 226},
        {91, "Pa", "Protactinium", 231.035882}, {95, "Am", "Americium", 243},
        {113, "Uut", "Ununtrium", 284},        {114, "Uuq", "Ununquadium", 289},
        {116, "Uuh", "Ununhexium", 293},       {118, "Uuo", "Ununoctium", 294},
    };
    for (const ElementRecord& want : rows) {
        // The row index is the atomic number minus one; weights compare exactly, so each must
        // equal the stored double.
        const ElementRecord& have = ElementTable[want.number - 1];
        EXPECT_STREQ(have.symbol, want.symbol) << want.number;
        EXPECT_STREQ(have.name, want.name) << want.number;
        EXPECT_EQ(have.weight, want.weight) << want.number;
    }
}

}  // namespace
