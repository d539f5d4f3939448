// Lists typed on the command line, written like Excel array constants without braces:
// "N2,O2" is one row, "N2;O2" one column, "a,b;c,d" a 2x2 block. A cell is a number when
// the whole of it reads as one, text otherwise; "..." quotes a text (with "" for a quote
// inside), and an empty cell stays empty. Text without a separator or quote is a single
// value, as when a user types a name where Excel expects a range.
#pragma once

#include <string>

#include "addin/shared/excel_values.h"

// The list as Excel hands it over, its texts and cells kept in values; false, with a
// reason, when the text is not a well-formed list.
bool ParseList(const std::string& text, ExcelValues& values, XLOPER* list, std::string& reason);

// Reads a whole token as a finite number.
bool ReadNumber(const std::string& text, double& number);
