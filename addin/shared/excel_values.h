// Values in the form Excel hands them to the worksheet functions, made by a caller that is
// not Excel: the command line, the workbook generator, the tests, the fuzzer, the Calc
// add-in. Texts become counted strings and arrays keep their cells; both live as long as
// the ExcelValues that made them.
#pragma once

#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "xlcall.h"

class ExcelValues {
public:
    static XLOPER Number(double number);
    static XLOPER Boolean(bool value);
    static XLOPER Error(uint16_t code);
    static XLOPER Typed(uint16_t type);  // xltypeNil, xltypeMissing: no value

    // Windows-1252 bytes as a counted string, cut at 255 characters as Excel cuts a text
    // that it hands to an add-in.
    XLOPER Text(const std::string& bytes);

    // rows x columns cells, row by row; the cells are copied. More rows or columns than an
    // array counts (65535, in 16 bits) make the reference of RangeBeyondArrays instead.
    XLOPER Array(int64_t rows, int64_t columns, std::vector<XLOPER> cells);

    // A block too large for an array, as Excel hands such a range to an argument
    // registered as a reference: a reference, here of the most rows and columns one can
    // address (65536 and 256). No cell is kept: a list refuses it for its size without
    // reading one (argument_lists.h).
    static XLOPER RangeBeyondArrays(int64_t rows, int64_t columns);

    // A zero-terminated copy, for an argument registered as a string.
    const char* Name(const std::string& bytes);

    // A pointer to a copy of the value that stays put, for an argument registered as an
    // XLOPER.
    LPXLOPER Keep(const XLOPER& value);

private:
    std::deque<std::string> texts_;
    std::deque<std::vector<XLOPER>> arrays_;
    std::deque<XLOPER> kept_;
};

// Excel's conversion of a number for an argument registered as a 16-bit integer: the
// integer part. False outside -32768 to 32767, where Excel shows #VALUE! without calling.
bool ExcelInteger(double number, int16_t* integer);

// The characters of a counted string.
std::string CountedText(const char* counted);
