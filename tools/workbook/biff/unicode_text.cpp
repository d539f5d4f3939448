/*
 * Converts UTF-8 to UTF-16 and writes BIFF unicode strings. Each is a character count (one or two
 * bytes), a flags byte, then every character in one byte when all fit, otherwise in two.
 * UnicodeCharacterBytes predicts the size of the character part by the same rule, so callers can
 * plan record space before writing.
 */
#include "tools/workbook/biff/unicode_text.h"

#include <cstdint>

#include "addin/shared/utf8.h"

namespace {

// Empty text fits, so it is written compressed.
bool FitsInOneByte(const std::u16string& text) {
    for (char16_t c : text) {
        if (c > 0xFF) return false;
    }
    return true;
}

void PutFlagsAndCharacters(Bytes& out, const std::u16string& text) {
    const bool compressed = FitsInOneByte(text);
    PutU8(out, compressed ? 0x00 : 0x01);  // fHighByte
    for (char16_t c : text) {
        if (compressed) {
            PutU8(out, c);
        } else {
            PutU16(out, c);
        }
    }
}

}  // namespace

bool Utf8ToUtf16(const std::string& utf8, std::u16string* utf16) {
    utf16->clear();
    for (size_t i = 0; i < utf8.size();) {
        char32_t code;
        if (!NextUtf8Character(utf8, &i, &code)) return false;
        // A code point above the BMP becomes a surrogate pair. For example, U+1F600 minus 0x10000
        // is 0xF600, giving 0xD83D then 0xDE00.
        if (code >= 0x10000) {
            code -= 0x10000;
            utf16->push_back(static_cast<char16_t>(0xD800 + (code >> 10)));
            utf16->push_back(static_cast<char16_t>(0xDC00 + (code & 0x3FF)));
        } else {
            utf16->push_back(static_cast<char16_t>(code));
        }
    }
    return true;
}

void PutShortUnicodeString(Bytes& out, const std::u16string& text) {
    // The count is a single byte, so callers keep such texts to 255 characters.
    PutU8(out, static_cast<uint32_t>(text.size()));
    PutFlagsAndCharacters(out, text);
}

void PutUnicodeString(Bytes& out, const std::u16string& text) {
    PutU16(out, static_cast<uint32_t>(text.size()));
    PutFlagsAndCharacters(out, text);
}

size_t UnicodeCharacterBytes(const std::u16string& text) {
    // For example, "abc" takes 3 bytes, and "a€" takes 4 because € is above 0xFF.
    return FitsInOneByte(text) ? text.size() : 2 * text.size();
}
