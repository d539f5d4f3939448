#include "tools/workbook/model/workbook_model.h"

std::string QualifiedCellName(const Sheet& sheet, int row, int column) {
    return sheet.name + "!" + CellName(row, column);
}

const Cell* FindCell(const Sheet& sheet, int row, int column) {
    for (const Cell& cell : sheet.cells) {
        if (cell.row <= row && row < cell.row + cell.arrayRows && cell.column <= column &&
            column < cell.column + cell.arrayColumns) {
            return &cell;
        }
    }
    return nullptr;
}
