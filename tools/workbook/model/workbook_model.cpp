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

void ReplaceFormulasByResults(Workbook& workbook) {
    for (Sheet& sheet : workbook.sheets) {
        std::vector<Cell> cells;
        for (const Cell& cell : sheet.cells) {
            for (int r = 0; r < cell.arrayRows; ++r) {
                for (int c = 0; c < cell.arrayColumns; ++c) {
                    Cell constant = cell;
                    constant.row = cell.row + r;
                    constant.column = cell.column + c;
                    constant.formula.clear();
                    constant.arrayRows = constant.arrayColumns = 1;
                    constant.value = cell.IsArrayFormula() ? cell.value.At(r, c) : cell.value;
                    cells.push_back(constant);
                }
            }
        }
        sheet.cells = std::move(cells);
    }
}
