// Excel's counted strings: byte 0 holds the length (0 to 255), the characters follow
// and need no terminator.
#pragma once

#include <cstddef>

constexpr size_t MaxCountedLength = 255;

// Writes a counted copy of a zero-terminated text into a buffer of 1 + MaxCountedLength
// bytes (or more), cutting it at 255 characters. Returns the buffer.
char* CopyCounted(char* buffer, const char* text);

// A heap block holding the counted copy of a text: length byte and characters, no
// terminator. Null when memory is exhausted. Release with free().
char* NewCounted(const char* text);

// For texts stored with one leading blank as a placeholder: overwrites the blank with
// the number of characters that follow it.
void FillLengthPlaceholder(char* text, size_t totalLength);
