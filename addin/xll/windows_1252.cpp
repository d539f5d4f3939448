#include "windows_1252.h"

namespace {

// Bytes 0x80 to 0x9F; the rest of the code page is Latin-1.
constexpr char16_t HighControls[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,  //
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,  //
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  //
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

void AppendUtf8(char32_t c, std::string* out) {
    if (c < 0x80) {
        *out += static_cast<char>(c);
    } else if (c < 0x800) {
        *out += static_cast<char>(0xC0 | (c >> 6));
        *out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        *out += static_cast<char>(0xE0 | (c >> 12));
        *out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        *out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

// The character that starts at utf8[*i], moving *i past it; false when the bytes there
// are not the shortest well-formed UTF-8 of one character.
bool NextCharacter(const std::string& utf8, size_t* i, char32_t* c) {
    const unsigned char lead = static_cast<unsigned char>(utf8[*i]);
    int trailing;
    char32_t lowest;
    if (lead < 0x80) {
        *c = lead;
        ++*i;
        return true;
    } else if ((lead & 0xE0) == 0xC0) {
        trailing = 1, lowest = 0x80, *c = lead & 0x1F;
    } else if ((lead & 0xF0) == 0xE0) {
        trailing = 2, lowest = 0x800, *c = lead & 0x0F;
    } else if ((lead & 0xF8) == 0xF0) {
        trailing = 3, lowest = 0x10000, *c = lead & 0x07;
    } else {
        return false;
    }
    if (utf8.size() - *i <= size_t(trailing)) return false;
    for (int k = 1; k <= trailing; ++k) {
        const unsigned char next = static_cast<unsigned char>(utf8[*i + k]);
        if ((next & 0xC0) != 0x80) return false;
        *c = (*c << 6) | (next & 0x3F);
    }
    *i += 1 + trailing;
    return *c >= lowest && *c <= 0x10FFFF && !(*c >= 0xD800 && *c <= 0xDFFF);
}

}  // namespace

char32_t Windows1252Character(unsigned char byte) {
    return byte >= 0x80 && byte < 0xA0 ? HighControls[byte - 0x80] : byte;
}

bool Windows1252Byte(char32_t character, unsigned char* byte) {
    if (character < 0x80 || (character >= 0xA0 && character <= 0xFF)) {
        *byte = static_cast<unsigned char>(character);
        return true;
    }
    for (int k = 0; k < 32; ++k) {
        if (HighControls[k] == character) {
            *byte = static_cast<unsigned char>(0x80 + k);
            return true;
        }
    }
    return false;
}

std::string Windows1252ToUtf8(const std::string& bytes) {
    std::string out;
    for (unsigned char b : bytes) AppendUtf8(Windows1252Character(b), &out);
    return out;
}

bool Utf8ToWindows1252(const std::string& utf8, std::string* bytes) {
    bytes->clear();
    bool whole = true;
    for (size_t i = 0; i < utf8.size();) {
        const size_t start = i;
        char32_t c;
        unsigned char b;
        if (!NextCharacter(utf8, &i, &c)) {
            i = start + 1;  // one "?" for the first byte that does not fit, then go on
            b = '?';
            whole = false;
        } else if (!Windows1252Byte(c, &b)) {
            b = '?';
            whole = false;
        }
        *bytes += static_cast<char>(b);
    }
    return whole;
}
