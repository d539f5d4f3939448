/*
 * Tests NextUtf8Character, which reads one UTF-8 character at an index, moves the index past it
 * and reports whether the bytes formed a well-formed character, shortest form only, no surrogate
 * and nothing beyond U+10FFFF.
 */
#include "addin/shared/utf8.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(NextUtf8Character, DecodesTheShortestFormOfEachLength) {
    const struct {
        std::string text;
        char32_t character;
    } cases[] = {
        {"A", U'A'}, {std::string(1, '\0'), 0}, {"\u00B0", U'\u00B0'}, {"\u07FF", U'\u07FF'},
        {"\u20AC", U'\u20AC'}, {"\uFFFD", U'\uFFFD'}, {"\U0001F600", U'\U0001F600'}, {"\U0010FFFF", U'\U0010FFFF'},
    };
    for (const auto& c : cases) {
        size_t i = 0;
        char32_t character = 0;
        EXPECT_TRUE(NextUtf8Character(c.text, &i, &character)) << c.text;
        EXPECT_EQ(character, c.character) << c.text;
        // Each text is a single character of one to four bytes, so the index must end at the
        // text's size.
        EXPECT_EQ(i, c.text.size()) << c.text;
    }
}

TEST(NextUtf8Character, RefusesWhatIsNoCharacter) {
    const char* const refused[] = {
        "\x80",              // a continuation byte first
        "\xFF", "\xF8\x88\x80\x80\x80",  // no lead byte
        "\xC3", "\xE2\x82",  // cut short
        "\xC3x",             // a lead byte without its continuation
        "\xC0\x80", "\xE0\x80\xAF", "\xF0\x80\x80\xAF",  // overlong
        "\xED\xA0\x80",      // a surrogate
        "\xF4\x90\x80\x80",  // beyond U+10FFFF
    };
    // Only the false result is checked; where the index and character are left after a refusal is
    // not.
    for (const char* text : refused) {
        size_t i = 0;
        char32_t character = 0;
        EXPECT_FALSE(NextUtf8Character(text, &i, &character)) << text;
    }
}

}  // namespace
