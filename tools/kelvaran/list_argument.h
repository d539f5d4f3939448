// Lists typed on the command line, written like Excel array constants without braces:
// "N2,O2" is one row, "N2;O2" one column, "a,b;c,d" a 2x2 block. A cell is a number when
// the whole of it reads as one, text otherwise; "..." quotes a text (with "" for a quote
// inside), and an empty cell stays empty. Text without a separator or quote is a single
// value, as when a user types a name where Excel expects a range.
#pragma once

#include <deque>
#include <string>
#include <vector>

#include "addin/xll/xlcall.h"

class ListArgument {
public:
    // False, with a reason, when the text is not a well-formed list.
    bool Parse(const std::string& text, std::string& reason);
    LPXLOPER Value() { return &value_; }

private:
    XLOPER Cell(const std::string& token, bool quoted);

    XLOPER value_{};
    std::vector<XLOPER> cells_;
    std::deque<std::string> texts_;  // counted strings the cells point at
};

// Reads a whole token as a finite number.
bool ReadNumber(const std::string& text, double& number);
