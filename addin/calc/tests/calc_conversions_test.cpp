#include "addin/calc/calc_conversions.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(Utf16ToWindows1252, GivesTheCodePageBytesAndAQuestionMarkForTheRest) {
    const struct {
        std::u16string text;
        std::string bytes;
    } cases[] = {
        {u"H2O", "H2O"},
        {u"C2H2, acetylene", "C2H2, acetylene"},
        {u"\u00C4\u00DF\u00FF", "\xC4\xDF\xFF"},              // Latin-1
        {u"\u20AC\u2122\u0178", "\x80\x99\x9F"},              // the code page's own 0x80-0x9F
        {u"\u0081\u008D", "\x81\x8D"},                        // undefined bytes, as Windows keeps them
        {u"\u6C34", "?"},                                     // no byte
        {u"N\u2082", "N?"},                                   // subscript two
        {std::u16string(u"a\U0001F525b"), "a?b"},             // a surrogate pair: one character
        {std::u16string(1, char16_t(0xD800)) + u"x", "?x"},  // a lone surrogate
        {std::u16string(u"a\0b", 3), std::string("a\0b", 3)},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Utf16ToWindows1252(c.text.data(), c.text.size()), c.bytes);
    }
}

TEST(Windows1252ToUtf16, RoundTripsEveryByte) {
    std::string all;
    for (int b = 0; b < 256; ++b) all += static_cast<char>(b);
    const std::u16string text = Windows1252ToUtf16(all.data(), all.size());
    ASSERT_EQ(text.size(), 256u);
    EXPECT_EQ(text[0xB0], u'\u00B0');  // the degree sign of the help texts
    EXPECT_EQ(text[0x80], u'\u20AC');
    EXPECT_EQ(Utf16ToWindows1252(text.data(), text.size()), all);
}

TEST(FitsExcelArray, SixteenBitCountsOfAtLeastOne) {
    EXPECT_TRUE(FitsExcelArray(1, 1));
    EXPECT_TRUE(FitsExcelArray(65535, 2));
    EXPECT_TRUE(FitsExcelArray(2, 65535));
    EXPECT_FALSE(FitsExcelArray(65536, 1));    // more rows than Excel 2003's grid as one array
    EXPECT_FALSE(FitsExcelArray(1048576, 1));  // a whole column of Calc
    EXPECT_FALSE(FitsExcelArray(1, 65536));
    EXPECT_FALSE(FitsExcelArray(0, 0));
}

}  // namespace
