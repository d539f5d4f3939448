// Puts content on a sheet by A1 names. A name that is not a cell is recorded in the
// workbook's problem list, with the sheet, so that the writer refuses the workbook.
#pragma once

#include <map>
#include <string>

#include "tools/workbook/model/workbook_model.h"

// Fixed results of RANDBETWEEN, by qualified cell name ("basic!G8"): the workbook is the
// same at every build, and a recalculation in Excel draws anew.
using FixedDraws = std::map<std::string, int>;

struct SheetBuilder {
    Workbook& workbook;
    size_t sheetIndex;
    FixedDraws& draws;

    Sheet& sheet() { return workbook.sheets[sheetIndex]; }

    void Text(const std::string& cell, const std::string& text, int style = 0);
    void Number(const std::string& cell, double value, int style = 0);
    void Formula(const std::string& cell, const std::string& formula, int style = 0);
    // One formula entered over a range, its result spread over the range's cells.
    void ArrayFormula(const std::string& range, const std::string& formula, int style = 0);
    // =RANDBETWEEN(low,high), divided by divisor unless that is 1, stored with the draw.
    void Random(const std::string& cell, int low, int high, int divisor, int draw, int style = 0);
    // A title over a merged range: the text goes into the range's first cell.
    void MergedTitle(const std::string& range, const std::string& text, int style);
    void Merge(const std::string& range);
    void Width(const std::string& columns, double characters);  // "A" or "D:F"

    bool Address(const std::string& name, CellAddress* address);
    bool Range(const std::string& name, CellRange* range);
};

// A column and a 1-based row put together: At("B", 5) is "B5".
std::string At(const std::string& column, int row);

// Adds an empty sheet and returns its builder.
SheetBuilder AddSheet(Workbook& workbook, FixedDraws& draws, const std::string& name);
