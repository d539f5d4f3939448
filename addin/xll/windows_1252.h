// Windows-1252, the code page of every text the add-in takes and gives, and Unicode.
// The table is the one Windows uses (MultiByteToWideChar with code page 1252). Its five
// undefined bytes, 0x81, 0x8D, 0x8F, 0x90 and 0x9D, become the C1 control characters of
// the same value and back, as Windows converts them; no other C1 character has a byte.
#pragma once

#include <string>

// The character of a byte.
char32_t Windows1252Character(unsigned char byte);

// The byte of a character; false when Windows-1252 has none.
bool Windows1252Byte(char32_t character, unsigned char* byte);

// UTF-8 for Windows-1252 bytes.
std::string Windows1252ToUtf8(const std::string& bytes);

// Windows-1252 bytes for UTF-8 text, as Windows converts a Unicode text for a program of
// that code page: "?" for each character the code page lacks and for each byte that is
// not well-formed UTF-8. False when anything was replaced.
bool Utf8ToWindows1252(const std::string& utf8, std::string* bytes);
