// The one UTF-8 decoder, for the texts that reach the add-in's code as UTF-8: the command
// line's arguments, the example workbook's texts and formulas.
#pragma once

#include <cstddef>
#include <string>

// The character that starts at text[*i], moving *i past it; false when the bytes there
// are not the shortest well-formed UTF-8 of one character (no surrogate, none beyond
// U+10FFFF), and *i is then left anywhere.
bool NextUtf8Character(const std::string& text, size_t* i, char32_t* character);
