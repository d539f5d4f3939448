#include "addin/xll/windows_1252.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(Windows1252, EveryByteComesBackFromItsCharacter) {
    for (int b = 0; b < 256; ++b) {
        unsigned char back = 0;
        ASSERT_TRUE(Windows1252Byte(Windows1252Character(static_cast<unsigned char>(b)), &back)) << b;
        EXPECT_EQ(back, b);
    }
}

TEST(Windows1252, ConvertsAsWindowsDoes) {
    struct Case {
        unsigned char byte;
        char32_t character;
    };
    const Case cases[] = {
        {0x41, U'A'},     {0xB0, 0x00B0},   {0xE9, 0x00E9}, {0x80, 0x20AC}, {0x96, 0x2013},
        {0x9F, 0x0178},   {0x8A, 0x0160},
        // The five bytes the code page leaves undefined: the C1 controls of the same value.
        {0x81, 0x0081},   {0x8D, 0x008D},   {0x8F, 0x008F}, {0x90, 0x0090}, {0x9D, 0x009D},
    };
    for (const Case& c : cases) EXPECT_EQ(Windows1252Character(c.byte), c.character) << int(c.byte);
    unsigned char b;
    EXPECT_FALSE(Windows1252Byte(0x0080, &b));  // a C1 control with no byte of its own
    EXPECT_FALSE(Windows1252Byte(0x0100, &b));
    EXPECT_FALSE(Windows1252Byte(0x1F600, &b));
}

TEST(Windows1252, Utf8BothWays) {
    EXPECT_EQ(Windows1252ToUtf8("temperature [\xB0K] \x80"), "temperature [\u00B0K] \u20AC");
    std::string bytes;
    ASSERT_TRUE(Utf8ToWindows1252("N\u00E9on \u2013 \u20AC", &bytes));
    EXPECT_EQ(bytes, "N\xE9on \x96 \x80");
    // Characters outside the code page, and malformed or overlong UTF-8: a "?" each, as
    // Excel shows them, and false.
    const struct { const char* utf8; const char* bytes; } replaced[] = {
        {"\u0100", "?"}, {"Wasser\u540D", "Wasser?"}, {"a\U0001F600b", "a?b"}, {"\xC3", "?"},
        {"\xC0\x80", "??"}, {"\xE2\x82", "??"}, {"\xFF", "?"}, {"\xED\xA0\x80", "???"}, {"\xC3x", "?x"},
    };
    for (const auto& c : replaced) {
        EXPECT_FALSE(Utf8ToWindows1252(c.utf8, &bytes)) << c.utf8;
        EXPECT_EQ(bytes, c.bytes) << c.utf8;
    }
}

}  // namespace
