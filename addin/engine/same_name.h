// The one name comparison of all lookups.
#pragma once

// The ASCII capitals A to Z become lower case; every other byte (digits, punctuation,
// blanks, bytes above 127) stays as it is.
inline unsigned char FoldByte(unsigned char c) {
    return static_cast<unsigned>(c - 'A') < 26u ? static_cast<unsigned char>(c + ('a' - 'A')) : c;
}

// Equal length and equal bytes after folding.
inline bool SameName(const char* a, const char* b) {
    const unsigned char* x = reinterpret_cast<const unsigned char*>(a);
    const unsigned char* y = reinterpret_cast<const unsigned char*>(b);
    for (;; ++x, ++y) {
        const unsigned char cx = FoldByte(*x);
        if (cx != FoldByte(*y)) return false;
        if (cx == 0) return true;
    }
}
