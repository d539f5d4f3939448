// Text helpers over fixed buffers. Nothing here writes past a buffer: a text that would not
// fit is refused and the buffer keeps its old content.
#pragma once

#include <cstddef>

// Appends tail to the NUL-terminated text in buffer; false if the result would not fit.
bool AppendText(char* buffer, std::size_t capacity, const char* tail);

template <std::size_t N>
bool AppendText(char (&buffer)[N], const char* tail) {
    return AppendText(buffer, N, tail);
}

bool EndsWithBackslash(const char* text);

// True when text begins with prefix, ASCII letters compared without regard to case.
bool StartsWithNoCase(const char* text, const char* prefix);

bool EqualNoCase(const char* a, const char* b);
