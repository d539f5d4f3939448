#include "calc_conversions.h"

#include "addin/shared/windows_1252.h"

std::string Utf16ToWindows1252(const char16_t* text, size_t length) {
    std::string bytes;
    bytes.reserve(length);
    for (size_t i = 0; i < length; ++i) {
        const char16_t unit = text[i];
        const bool pair = unit >= 0xD800 && unit <= 0xDBFF && i + 1 < length && text[i + 1] >= 0xDC00 &&
                          text[i + 1] <= 0xDFFF;
        unsigned char byte;
        if (pair) {
            ++i;
            byte = '?';
        } else if (!Windows1252Byte(unit, &byte)) {
            byte = '?';
        }
        bytes += static_cast<char>(byte);
    }
    return bytes;
}

std::u16string Windows1252ToUtf16(const char* bytes, size_t length) {
    std::u16string text;
    text.reserve(length);
    for (size_t i = 0; i < length; ++i) {
        text += static_cast<char16_t>(Windows1252Character(static_cast<unsigned char>(bytes[i])));
    }
    return text;
}

bool FitsExcelArray(int64_t rows, int64_t columns) {
    return rows >= 1 && columns >= 1 && rows <= UINT16_MAX && columns <= UINT16_MAX;
}
