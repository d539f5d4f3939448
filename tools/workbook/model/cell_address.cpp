/*
 * Converts between 0-based positions and A1 names. Column letters count in base 26 with no zero
 * digit (A to Z, then AA). ParseCellName builds that number 1-based and subtracts one at the end,
 * and ColumnName adds one first. ParseRangeName parses each corner with ParseCellName and orders
 * them, and RangeName turns a one-cell range back into a plain name.
 */
#include "tools/workbook/model/cell_address.h"

#include <algorithm>
#include <cctype>

std::string ColumnName(int column) {
    std::string name;
    // Column 27 gives c = 28: (28-1)%26 = 1 puts 'B' first, then c = 1 adds 'A' in front, so "AB".
    for (int c = column + 1; c > 0; c = (c - 1) / 26) name.insert(name.begin(), static_cast<char>('A' + (c - 1) % 26));
    return name;
}

std::string CellName(int row, int column) {
    return ColumnName(column) + std::to_string(row + 1);
}

std::string RangeName(const CellRange& range) {
    const std::string first = CellName(range.firstRow, range.firstColumn);
    if (range.Rows() == 1 && range.Columns() == 1) return first;
    return first + ":" + CellName(range.lastRow, range.lastColumn);
}

bool ParseCellName(const std::string& name, CellAddress* address) {
    size_t i = 0;
    if (i < name.size() && name[i] == '$') ++i;
    int column = 0, letters = 0;
    for (; i < name.size() && std::isalpha(static_cast<unsigned char>(name[i])); ++i, ++letters) {
        column = column * 26 + (std::toupper(static_cast<unsigned char>(name[i])) - 'A' + 1);
        // The limit is checked inside the loop, so a long run of letters stops before the int can
        // overflow: "IV" gives 256 and passes, "IW" gives 257 and fails.
        if (column > MaxColumns) return false;
    }
    if (letters == 0) return false;
    if (i < name.size() && name[i] == '$') ++i;
    long row = 0;
    int digits = 0;
    for (; i < name.size() && std::isdigit(static_cast<unsigned char>(name[i])); ++i, ++digits) {
        row = row * 10 + (name[i] - '0');
        if (row > MaxRows) return false;
    }
    // Row 0 is no A1 row, and leftover characters such as "B3x" or a second '$' reject the whole
    // name.
    if (digits == 0 || row == 0 || i != name.size()) return false;
    address->row = static_cast<int>(row - 1);
    address->column = column - 1;
    return true;
}

bool ParseRangeName(const std::string& name, CellRange* range) {
    const size_t colon = name.find(':');
    CellAddress first, last;
    // With no colon, substr(0, npos) is the whole name and last stays equal to first, a 1x1 range.
    if (!ParseCellName(name.substr(0, colon), &first)) return false;
    last = first;
    if (colon != std::string::npos && !ParseCellName(name.substr(colon + 1), &last)) return false;
    // "B5:A1" becomes rows 0 to 4 and columns 0 to 1.
    range->firstRow = std::min(first.row, last.row);
    range->lastRow = std::max(first.row, last.row);
    range->firstColumn = std::min(first.column, last.column);
    range->lastColumn = std::max(first.column, last.column);
    return true;
}
