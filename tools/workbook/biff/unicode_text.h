// Texts as BIFF8 stores them: UTF-16 code units, written "compressed" (one byte a
// character) when every character fits in one byte, else as UTF-16LE.
#pragma once

#include <string>

#include "tools/workbook/biff/byte_writer.h"

// False when the text is not well-formed UTF-8.
bool Utf8ToUtf16(const std::string& utf8, std::u16string* utf16);

// ShortXLUnicodeString: 8-bit character count, flags, characters (at most 255).
void PutShortUnicodeString(Bytes& out, const std::u16string& text);

// XLUnicodeString: 16-bit character count, flags, characters (at most 32767).
void PutUnicodeString(Bytes& out, const std::u16string& text);

// Bytes the characters take after the flags byte.
size_t UnicodeCharacterBytes(const std::u16string& text);
