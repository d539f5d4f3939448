/*
 * Writes Excel's counted strings from zero-terminated texts, into a caller's buffer or a new heap
 * block, each cut at 255 characters, and fills the length byte of a text built behind one leading
 * blank.
 */
#include "counted_string.h"

#include <cstdlib>
#include <cstring>

char* CopyCounted(char* buffer, const char* text) {
    size_t length = std::strlen(text);
    if (length > MaxCountedLength) length = MaxCountedLength;
    buffer[0] = static_cast<char>(length);
    std::memcpy(buffer + 1, text, length);
    return buffer;
}

char* NewCounted(const char* text) {
    size_t length = std::strlen(text);
    if (length > MaxCountedLength) length = MaxCountedLength;
    char* block = static_cast<char*>(std::malloc(1 + length));
    if (block == nullptr) return nullptr;
    block[0] = static_cast<char>(length);
    std::memcpy(block + 1, text, length);
    return block;
}

void FillLengthPlaceholder(char* text, size_t totalLength) {
    // totalLength counts the placeholder byte itself, so a total of 10 writes 9.
    if (totalLength > 1 + MaxCountedLength) totalLength = 1 + MaxCountedLength;
    text[0] = static_cast<char>(totalLength - 1);
}
