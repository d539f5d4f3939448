#include "tools/workbook/biff/unicode_text.h"

#include <cstdint>

namespace {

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
    size_t i = 0;
    while (i < utf8.size()) {
        const uint8_t lead = static_cast<uint8_t>(utf8[i]);
        uint32_t code;
        size_t length;
        if (lead < 0x80) {
            code = lead;
            length = 1;
        } else if ((lead & 0xE0) == 0xC0) {
            code = lead & 0x1F;
            length = 2;
        } else if ((lead & 0xF0) == 0xE0) {
            code = lead & 0x0F;
            length = 3;
        } else if ((lead & 0xF8) == 0xF0) {
            code = lead & 0x07;
            length = 4;
        } else {
            return false;
        }
        if (i + length > utf8.size()) return false;
        for (size_t k = 1; k < length; ++k) {
            const uint8_t next = static_cast<uint8_t>(utf8[i + k]);
            if ((next & 0xC0) != 0x80) return false;
            code = (code << 6) | (next & 0x3F);
        }
        // Overlong forms and surrogate code points are not characters.
        static const uint32_t smallest[] = {0, 0, 0x80, 0x800, 0x10000};
        if (code < smallest[length] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return false;
        if (code >= 0x10000) {
            code -= 0x10000;
            utf16->push_back(static_cast<char16_t>(0xD800 + (code >> 10)));
            utf16->push_back(static_cast<char16_t>(0xDC00 + (code & 0x3FF)));
        } else {
            utf16->push_back(static_cast<char16_t>(code));
        }
        i += length;
    }
    return true;
}

void PutShortUnicodeString(Bytes& out, const std::u16string& text) {
    PutU8(out, static_cast<uint32_t>(text.size()));
    PutFlagsAndCharacters(out, text);
}

void PutUnicodeString(Bytes& out, const std::u16string& text) {
    PutU16(out, static_cast<uint32_t>(text.size()));
    PutFlagsAndCharacters(out, text);
}

size_t UnicodeCharacterBytes(const std::u16string& text) {
    return FitsInOneByte(text) ? text.size() : 2 * text.size();
}
