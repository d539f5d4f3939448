// The one name comparison of all lookups.
#pragma once

// The ASCII capitals A to Z become lower case; every other byte (digits, punctuation,
// blanks, bytes above 127) stays as it is.
constexpr unsigned char FoldByte(unsigned char c) {
    return static_cast<unsigned>(c - 'A') < 26u ? static_cast<unsigned char>(c + ('a' - 'A')) : c;
}

// Equal length and equal bytes after folding.
constexpr bool SameName(const char* a, const char* b) {
    for (;; ++a, ++b) {
        const unsigned char ca = FoldByte(static_cast<unsigned char>(*a));
        if (ca != FoldByte(static_cast<unsigned char>(*b))) return false;
        if (ca == 0) return true;
    }
}
