#include "text_format.h"

#include <glib.h>

#include <charconv>
#include <cstdio>

std::string Escaped(const std::string& text) {
    gchar* escaped = g_markup_escape_text(text.c_str(), static_cast<gssize>(text.size()));
    std::string out(escaped);
    g_free(escaped);
    return out;
}

std::string Unbroken(const std::string& markup) {
    return "<span allow_breaks=\"false\">" + markup + "</span>";
}

std::string ShortestNumber(double value) {
    char buffer[32];
    const std::to_chars_result result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

std::string CountInWords(int count) {
    static const char* const words[] = {"no",      "one",     "two",       "three",    "four",     "five",
                                        "six",     "seven",   "eight",     "nine",     "ten",      "eleven",
                                        "twelve",  "thirteen", "fourteen", "fifteen",  "sixteen",  "seventeen",
                                        "eighteen", "nineteen", "twenty"};
    return count >= 0 && count <= 20 ? words[count] : std::to_string(count);
}

std::string FixedNumber(double value, int decimals) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.*f", decimals, value);
    return buffer;
}

std::string SignificantNumber(double value, int digits) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.*g", digits, value);
    return buffer;
}
