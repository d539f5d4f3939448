#include "installer/bounded_text.h"

#include <cstring>

namespace {

char FoldCase(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

}  // namespace

bool AppendText(char* buffer, std::size_t capacity, const char* tail) {
    const std::size_t length = strnlen(buffer, capacity);
    const std::size_t tailLength = std::strlen(tail);
    if (length >= capacity || tailLength >= capacity - length) return false;
    std::memcpy(buffer + length, tail, tailLength + 1);
    return true;
}

bool EndsWithBackslash(const char* text) {
    const std::size_t length = std::strlen(text);
    return length > 0 && text[length - 1] == '\\';
}

bool StartsWithNoCase(const char* text, const char* prefix) {
    for (; *prefix != '\0'; ++text, ++prefix) {
        if (FoldCase(*text) != FoldCase(*prefix)) return false;
    }
    return true;
}

bool EqualNoCase(const char* a, const char* b) { return StartsWithNoCase(a, b) && std::strlen(a) == std::strlen(b); }
