/*
 * Decodes one UTF-8 character, rejecting overlong, surrogate and out-of-range forms by checking
 * the decoded value only after all its bytes are read.
 */
#include "utf8.h"

bool NextUtf8Character(const std::string& text, size_t* i, char32_t* character) {
    const unsigned char lead = static_cast<unsigned char>(text[*i]);
    int trailing;
    char32_t lowest;
    if (lead < 0x80) {
        *character = lead;
        ++*i;
        return true;
    } else if ((lead & 0xE0) == 0xC0) {
        trailing = 1, lowest = 0x80, *character = lead & 0x1F;
    } else if ((lead & 0xF0) == 0xE0) {
        trailing = 2, lowest = 0x800, *character = lead & 0x0F;
    } else if ((lead & 0xF8) == 0xF0) {
        trailing = 3, lowest = 0x10000, *character = lead & 0x07;
    } else {
        return false;
    }
    // The lead byte and every trailing byte must lie inside the text: a three-byte lead with only
    // two bytes left, counting the lead, gives 2 <= 2 and false.
    if (text.size() - *i <= size_t(trailing)) return false;
    for (int k = 1; k <= trailing; ++k) {
        const unsigned char next = static_cast<unsigned char>(text[*i + k]);
        if ((next & 0xC0) != 0x80) return false;
        *character = (*character << 6) | (next & 0x3F);
    }
    *i += 1 + trailing;
    const char32_t c = *character;
    // Overlong forms fail here: C0 80 decodes to 0, below the two-byte lowest of 0x80.
    return c >= lowest && c <= 0x10FFFF && !(c >= 0xD800 && c <= 0xDFFF);
}
