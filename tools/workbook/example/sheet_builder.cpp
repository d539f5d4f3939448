/*
 * Turns A1 names into cells appended to the builder's sheet, always by the same steps: parse the
 * name; on failure, push "sheet!name: not a cell name" (or "range name") to workbook.problems and
 * write nothing. A cell carries either a value or formula text. An array formula is one cell at
 * its range's top-left corner with the range's size. Random also stores its fixed draw in the
 * shared map, and Width and MergedTitle reuse range parsing. Builders look their sheet up by index
 * each time.
 */
#include "tools/workbook/example/sheet_builder.h"

namespace {

// Only position and style are set here; each caller adds the value, the formula or the array size.
Cell NewCell(const CellAddress& address, int style) {
    Cell cell;
    cell.row = address.row;
    cell.column = address.column;
    cell.style = style;
    return cell;
}

}  // namespace

bool SheetBuilder::Address(const std::string& name, CellAddress* address) {
    if (ParseCellName(name, address)) return true;
    workbook.problems.push_back(sheet().name + "!" + name + ": not a cell name");
    return false;
}

bool SheetBuilder::Range(const std::string& name, CellRange* range) {
    if (ParseRangeName(name, range)) return true;
    workbook.problems.push_back(sheet().name + "!" + name + ": not a range name");
    return false;
}

void SheetBuilder::Text(const std::string& name, const std::string& text, int style) {
    CellAddress address;
    if (!Address(name, &address)) return;
    Cell cell = NewCell(address, style);
    cell.value = CellValue::OfText(text);
    sheet().cells.push_back(cell);
}

void SheetBuilder::Number(const std::string& name, double value, int style) {
    CellAddress address;
    if (!Address(name, &address)) return;
    Cell cell = NewCell(address, style);
    cell.value = CellValue::OfNumber(value);
    sheet().cells.push_back(cell);
}

void SheetBuilder::Formula(const std::string& name, const std::string& formula, int style) {
    CellAddress address;
    if (!Address(name, &address)) return;
    Cell cell = NewCell(address, style);
    cell.formula = formula;
    sheet().cells.push_back(cell);
}

void SheetBuilder::ArrayFormula(const std::string& name, const std::string& formula, int style) {
    CellRange range;
    if (!Range(name, &range)) return;
    // For "H16:J16" the cell goes at row 15, column 7, with 1 array row and 3 array columns.
    Cell cell = NewCell(CellAddress{range.firstRow, range.firstColumn}, style);
    cell.formula = formula;
    cell.arrayRows = range.Rows();
    cell.arrayColumns = range.Columns();
    sheet().cells.push_back(cell);
}

void SheetBuilder::Random(const std::string& name, int low, int high, int divisor, int draw, int style) {
    // With low 50, high 250 and divisor 1000 this builds "=RANDBETWEEN(50,250)/1000".
    std::string formula = "=RANDBETWEEN(" + std::to_string(low) + "," + std::to_string(high) + ")";
    if (divisor != 1) formula += "/" + std::to_string(divisor);
    Formula(name, formula, style);
    // The key is the sheet name plus the cell name exactly as passed, so "B3" and "$B$3" would be
    // different keys.
    draws[sheet().name + "!" + name] = draw;
}

void SheetBuilder::MergedTitle(const std::string& name, const std::string& text, int style) {
    CellRange range;
    if (!Range(name, &range)) return;
    // The range is already parsed with its corners ordered, so the text lands in the top-left cell
    // even for a name given as "J6:G6".
    Text(CellName(range.firstRow, range.firstColumn), text, style);
    sheet().merges.push_back(range);
}

void SheetBuilder::Merge(const std::string& name) {
    CellRange range;
    if (Range(name, &range)) sheet().merges.push_back(range);
}

void SheetBuilder::Width(const std::string& columns, double characters) {
    const size_t colon = columns.find(':');
    // Without a colon, npos makes first the whole string and last the same.
    const std::string first = columns.substr(0, colon), last = colon == std::string::npos ? first : columns.substr(colon + 1);
    CellRange range;
    // Columns become a one-row range on row 1, so ParseRangeName does the letter work: "D:F"
    // parses as D1:F1, columns 3 to 5.
    if (!Range(first + "1:" + last + "1", &range)) return;
    sheet().widths.push_back(ColumnWidth{range.firstColumn, range.lastColumn, characters});
}

std::string At(const std::string& column, int row) {
    return column + std::to_string(row);
}

SheetBuilder AddSheet(Workbook& workbook, FixedDraws& draws, const std::string& name) {
    workbook.sheets.emplace_back();
    workbook.sheets.back().name = name;
    // An index rather than a Sheet reference, because a later emplace_back may move the vector's
    // elements; sheet() looks the sheet up again on every call.
    return SheetBuilder{workbook, workbook.sheets.size() - 1, draws};
}
