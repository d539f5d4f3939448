// The value a cell holds or a formula gives: nothing, a number, a text, an error, or (as
// the result of a function that returns a row) an array.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// Excel's error values, as BIFF8 codes them.
enum ErrorCode : uint8_t {
    ErrorNull = 0x00,
    ErrorDivideByZero = 0x07,
    ErrorValue = 0x0F,
    ErrorReference = 0x17,
    ErrorName = 0x1D,
    ErrorNumber = 0x24,
    ErrorNotAvailable = 0x2A,
};

struct CellValue {
    enum Kind { Empty, Number, Text, Error, Array } kind = Empty;
    double number = 0;
    std::string text;  // UTF-8
    ErrorCode error = ErrorNull;
    int rows = 0, columns = 0;
    std::vector<CellValue> items;  // an array's values, row by row, none of them arrays

    static CellValue OfNumber(double value);
    static CellValue OfText(const std::string& value);
    static CellValue OfError(ErrorCode code);
    // The item at row r, column c of an array; #N/A outside it. A scalar is its own only item.
    CellValue At(int r, int c) const;
};

// "#DIV/0!" and the like.
const char* ErrorText(ErrorCode code);

// How a value reads in a cell: numbers with up to 15 significant digits, as Excel shows them.
std::string DisplayText(const CellValue& value);
