// Texts of the tables and numbers, as the paper prints them.
#pragma once

#include <string>

// The text escaped for pango markup.
std::string Escaped(const std::string& text);

// The markup kept on one line.
std::string Unbroken(const std::string& markup);

// The shortest decimal form that reads back as the same double: "28.9651159", "1e-09".
std::string ShortestNumber(double value);

// A count in words, "eleven"; in digits from 21 on.
std::string CountInWords(int count);

// printf's %.*f and %.*g.
std::string FixedNumber(double value, int decimals);
std::string SignificantNumber(double value, int digits);
