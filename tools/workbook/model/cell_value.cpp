/*
 * Builds tagged cell values and turns them into display text. Each factory sets the kind and its
 * one matching field. At reads an array in row-major order, treats any other value as a 1x1 array,
 * and returns #N/A outside it. DisplayText prints numbers with up to 15 significant digits, errors
 * by their codes, and an array by its top-left item.
 */
#include "tools/workbook/model/cell_value.h"

#include <cstdio>

CellValue CellValue::OfNumber(double value) {
    CellValue v;
    v.kind = Number;
    v.number = value;
    return v;
}

CellValue CellValue::OfText(const std::string& value) {
    CellValue v;
    v.kind = Text;
    v.text = value;
    return v;
}

CellValue CellValue::OfError(ErrorCode code) {
    CellValue v;
    v.kind = Error;
    v.error = code;
    return v;
}

CellValue CellValue::At(int r, int c) const {
    // A plain number read at (0,0) is itself; read at (0,1) it is #N/A.
    if (kind != Array) return (r == 0 && c == 0) ? *this : OfError(ErrorNotAvailable);
    if (r < 0 || c < 0 || r >= rows || c >= columns) return OfError(ErrorNotAvailable);
    // Row-major: in a 2x3 array, (1,2) is items[5].
    return items[static_cast<size_t>(r * columns + c)];
}

const char* ErrorText(ErrorCode code) {
    switch (code) {
        case ErrorNull: return "#NULL!";
        case ErrorDivideByZero: return "#DIV/0!";
        case ErrorValue: return "#VALUE!";
        case ErrorReference: return "#REF!";
        case ErrorName: return "#NAME?";
        case ErrorNumber: return "#NUM!";
        case ErrorNotAvailable: return "#N/A";
    }
    // Reached only for a code value outside the listed cases.
    return "#N/A";
}

std::string DisplayText(const CellValue& value) {
    switch (value.kind) {
        case CellValue::Empty: return "";
        case CellValue::Number: {
            char buffer[32];
            // %.15g drops trailing zeros and switches to exponent form for very large or small
            // values: 0.5 prints as "0.5" and 1e20 as "1e+20".
            std::snprintf(buffer, sizeof buffer, "%.15g", value.number);
            return buffer;
        }
        case CellValue::Text: return value.text;
        case CellValue::Error: return ErrorText(value.error);
        case CellValue::Array: return DisplayText(value.At(0, 0));
    }
    return "";
}
