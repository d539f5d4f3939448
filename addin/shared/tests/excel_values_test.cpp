/*
 * Checks the conversions of excel_values.h: a text becomes a counted string whose first byte holds
 * its length, keeps embedded zero bytes and is cut at 255 characters, and a double becomes a
 * 16-bit integer.
 */
#include "addin/shared/excel_values.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

TEST(ExcelValues, TextsAreCountedAndCutAt255Characters) {
    ExcelValues values;
    EXPECT_EQ(CountedText(values.Text("N2").val.str), "N2");
    EXPECT_EQ(CountedText(values.Text(std::string("a\0b", 3)).val.str), std::string("a\0b", 3));
    const XLOPER cut = values.Text(std::string(300, 'x'));
    EXPECT_EQ(static_cast<unsigned char>(cut.val.str[0]), 255);
    EXPECT_EQ(CountedText(cut.val.str), std::string(255, 'x'));
}

TEST(ExcelInteger, TakesTheIntegerPartWithinSixteenBits) {
    // A number converts only when it lies in [-32768, 32768), and then its fraction is dropped
    // toward zero: -7.9 gives -7, while -32768.5 is refused. NaN and infinities are refused.
    const struct {
        double number;
        bool converted;
        int16_t integer;
    } cases[] = {
        {80, true, 80},         {80.9, true, 80},        {-0.5, true, 0},          {-7.9, true, -7},
        {32767.9, true, 32767}, {32768, false, 0},       {-32768, true, -32768},   {-32768.5, false, 0},
        {1e300, false, 0},      {-INFINITY, false, 0},   {NAN, false, 0},
    };
    for (const auto& c : cases) {
        int16_t integer = 0;
        EXPECT_EQ(ExcelInteger(c.number, &integer), c.converted) << c.number;
        if (c.converted) {
            EXPECT_EQ(integer, c.integer) << c.number;
        }
    }
}

}  // namespace
