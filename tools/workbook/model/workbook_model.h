// A workbook as data: sheets of cells (constants and formulas with their stored results),
// merged areas, column widths, page set-up and charts. The content is written against
// this model; the BIFF8 writer encodes it; the evaluator fills in the formulas' results.
#pragma once

#include <string>
#include <vector>

#include "tools/workbook/model/cell_address.h"
#include "tools/workbook/model/cell_value.h"

enum class FontColour { Automatic, Black, Blue, Violet, Red };
enum class Alignment { General, Left, Centre, Right };

struct CellStyle {
    FontColour colour = FontColour::Automatic;
    bool bold = false;
    Alignment alignment = Alignment::General;
};

struct Cell {
    int row = 0, column = 0;
    // A constant, or the stored result of the formula (an array over an array
    // formula's whole extent).
    CellValue value;
    std::string formula;  // "=..." for a formula, else empty
    // An array formula covers this many rows and columns from this cell, its top-left one.
    int arrayRows = 1, arrayColumns = 1;
    int style = 0;  // index into Workbook::styles

    bool IsFormula() const { return !formula.empty(); }
    bool IsArrayFormula() const { return arrayRows * arrayColumns > 1; }
};

struct ColumnWidth {
    int firstColumn = 0, lastColumn = 0;
    double characters = 8.43;  // in widths of the digit zero of the default font
};

// One line of an XY scatter chart; every range lies on the chart's own sheet.
struct ChartSeries {
    CellRange x, y;
    bool named = false;
    CellAddress name;  // the cell whose content names the series
};

struct Chart {
    CellRange anchor;  // the cells the chart covers
    std::string xAxisTitle, yAxisTitle;
    std::vector<ChartSeries> series;
};

struct Sheet {
    std::string name;
    std::vector<Cell> cells;
    std::vector<CellRange> merges;
    std::vector<ColumnWidth> widths;
    std::vector<Chart> charts;
    bool landscape = false;
    bool fitToWidth = false;  // print one page wide
};

// A function that the workbook calls through its add-in link rather than Excel's own
// function table.
struct AddInFunction {
    std::string name;
    bool volatileResult = false;  // recalculated at every recalculation, like RANDBETWEEN
};

struct Workbook {
    std::vector<CellStyle> styles{CellStyle()};  // style 0 is the default
    std::vector<AddInFunction> addInFunctions;
    std::vector<Sheet> sheets;
    // Mistakes found while the content was put together, each naming its cell.
    std::vector<std::string> problems;
};

// "basic!B31".
std::string QualifiedCellName(const Sheet& sheet, int row, int column);

// The cell at the position, or null; inside an array formula's extent, its top-left cell.
const Cell* FindCell(const Sheet& sheet, int row, int column);

// Every formula replaced by its stored result, an array formula by one constant a cell:
// the workbook as Excel shows it, for readers that cannot evaluate the add-in.
void ReplaceFormulasByResults(Workbook& workbook);
