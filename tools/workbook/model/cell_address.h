// Cell positions: 0-based rows and columns inside, A1 names ("B31", "A3:A61") outside.
#pragma once

#include <string>

// The size of a BIFF8 worksheet.
constexpr int MaxRows = 65536;
constexpr int MaxColumns = 256;

struct CellAddress {
    int row = 0, column = 0;
};

struct CellRange {
    int firstRow = 0, firstColumn = 0, lastRow = 0, lastColumn = 0;
    int Rows() const { return lastRow - firstRow + 1; }
    int Columns() const { return lastColumn - firstColumn + 1; }
};

std::string ColumnName(int column);                // 0 -> "A", 255 -> "IV"
std::string CellName(int row, int column);         // (30, 1) -> "B31"
std::string RangeName(const CellRange& range);     // "A3:A61", or "B31" for one cell

// "B31" or "$B$31"; false for anything else or a cell outside the sheet.
bool ParseCellName(const std::string& name, CellAddress* address);
// "A3:A61" or a single cell; the corners may come in any order.
bool ParseRangeName(const std::string& name, CellRange* range);
