/*
 * Turns one model Sheet into its BIFF worksheet substream, appended to the caller's buffer. The
 * Encoder sorts the cells by row and column and validates everything before writing: bounds,
 * styles, overlapping cells and merged areas. It then writes settings, column widths and
 * dimensions straight to out. Cell records are gathered per position in cellRecords first, so the
 * later cells of an array formula can be sorted into row order. Charts follow, each as MSODRAWING,
 * OBJ and a chart substream, then the window, the merges and EOF. Only the first failure's message
 * is kept, and out may already hold part of the substream when encoding fails.
 */
#include "tools/workbook/biff/sheet_writer.h"

#include <algorithm>
#include <cmath>

#include "tools/workbook/biff/biff_records.h"
#include "tools/workbook/biff/chart_stream.h"
#include "tools/workbook/biff/formula_tokens.h"
#include "tools/workbook/biff/unicode_text.h"
#include "tools/workbook/model/formula_evaluator.h"

namespace {

// The limit applies to constant cell text; a formula's text result has a smaller limit set by the
// STRING record body.
constexpr size_t MaxCellTextLength = 32767;
constexpr double DigitWidthPixels = 7;   // of the default font, Arial 10
constexpr double ColumnPaddingPixels = 5;
constexpr double RowHeightPixels = 17;   // the default row height, 12.75 points

// The records of one cell position; an array formula has one per cell of its extent.
struct CellRecords {
    // The position is used only to sort the records into row order before they are written.
    int row, column;
    Bytes bytes;
};

struct Encoder {
    // sheet and context are read only. out is the caller's buffer, and bytes are appended to it
    // directly as encoding goes.
    const Sheet& sheet;
    const SheetContext& context;
    Bytes& out;
    std::string error;
    std::vector<CellRecords> cellRecords;

    // The returned reference points into cellRecords, so the next call may invalidate it. Callers
    // finish writing one cell's records before asking for another.
    Bytes& CellOutput(int row, int column) {
        cellRecords.push_back(CellRecords{row, column, {}});
        return cellRecords.back().bytes;
    }

    bool Fail(const std::string& where, const std::string& message) {
        // Later failures still return false but keep the first message. For example, sheet "Data"
        // with where "chart 2" gives "Data!chart 2: chart has no series".
        if (error.empty()) error = sheet.name + "!" + where + ": " + message;
        return false;
    }

    bool FailAt(const Cell& cell, const std::string& message) {
        return Fail(CellName(cell.row, cell.column), message);
    }

    bool Text(const std::string& where, const std::string& utf8, size_t maxLength, std::u16string* text) {
        if (!Utf8ToUtf16(utf8, text)) return Fail(where, "text is not UTF-8");
        // The length is counted in UTF-16 units, so a character outside the BMP counts as two.
        if (text->size() > maxLength) {
            return Fail(where, "text of " + std::to_string(text->size()) + " characters is longer than " +
                                   std::to_string(maxLength));
        }
        return true;
    }

    static bool InSheet(const CellRange& r) {
        // Requires ordered corners and both ends within MaxRows and MaxColumns. Every later cast
        // of rows and columns to uint16_t depends on this check.
        return r.firstRow >= 0 && r.firstColumn >= 0 && r.firstRow <= r.lastRow && r.firstColumn <= r.lastColumn &&
               r.lastRow < MaxRows && r.lastColumn < MaxColumns;
    }

    static CellRange Extent(const Cell& cell) {
        // A plain cell has a 1 by 1 extent, so its range is itself. For example, row 2, column 3
        // with 2 by 3 array gives rows 2 to 3 and columns 3 to 5.
        return CellRange{cell.row, cell.column, cell.row + cell.arrayRows - 1, cell.column + cell.arrayColumns - 1};
    }

    static bool Overlap(const CellRange& a, const CellRange& b) {
        // Ranges are inclusive: ranges that only touch along an edge do not overlap.
        return a.firstRow <= b.lastRow && b.firstRow <= a.lastRow && a.firstColumn <= b.lastColumn &&
               b.firstColumn <= a.lastColumn;
    }

    bool CheckLayout(const std::vector<const Cell*>& cells) {
        for (size_t i = 0; i < cells.size(); ++i) {
            const Cell& cell = *cells[i];
            if (cell.arrayRows < 1 || cell.arrayColumns < 1 || !InSheet(Extent(cell))) {
                // Reports the position as 1-based row and column numbers. For example, row index
                // 70000 at column 0 reads "R70001C1".
                return Fail("R" + std::to_string(cell.row + 1) + "C" + std::to_string(cell.column + 1),
                            "cell lies outside the 65536 rows and 256 columns of a sheet");
            }
            if (cell.style < 0 || static_cast<size_t>(cell.style) >= context.styleXf.size()) {
                return FailAt(cell, "unknown style " + std::to_string(cell.style));
            }
            if (cell.IsArrayFormula() && !cell.IsFormula()) return FailAt(cell, "an array extent needs a formula");
        }
        // Sorted by position, so an overlap shows up against an earlier cell nearby; the
        // few array formulas are compared with everything.
        for (size_t i = 0; i < cells.size(); ++i) {
            for (size_t j = 0; j < i; ++j) {
                // Two plain cells can only collide at the same position, and sorting puts such
                // duplicates on the same row. So only same-row pairs and pairs involving an array
                // formula are tested.
                const bool near = cells[j]->row == cells[i]->row || cells[j]->IsArrayFormula() || cells[i]->IsArrayFormula();
                if (near && Overlap(Extent(*cells[i]), Extent(*cells[j]))) {
                    return FailAt(*cells[i], "overlaps the cell at " + CellName(cells[j]->row, cells[j]->column));
                }
            }
        }
        for (size_t i = 0; i < sheet.merges.size(); ++i) {
            const CellRange& m = sheet.merges[i];
            if (!InSheet(m)) return Fail("merge " + std::to_string(i + 1), "merged area lies outside the sheet");
            // For example, a 1 by 1 merge is rejected.
            if (m.Rows() * m.Columns() < 2) return Fail(RangeName(m), "a merged area covers at least two cells");
            for (size_t j = 0; j < i; ++j) {
                if (Overlap(m, sheet.merges[j])) return Fail(RangeName(m), "overlaps merged area " + RangeName(sheet.merges[j]));
            }
        }
        return true;
    }

    FormulaResult Result(const CellValue& value) {
        // The text itself is not copied; it goes to a STRING record. Empty text gets its own kind
        // and no STRING record. Empty and Array leave the default result, which callers reject
        // before calling this.
        FormulaResult result;
        switch (value.kind) {
            case CellValue::Number: result.number = value.number; break;
            case CellValue::Text: result.kind = value.text.empty() ? FormulaResult::EmptyText : FormulaResult::Text; break;
            case CellValue::Error:
                result.kind = FormulaResult::Error;
                result.error = value.error;
                break;
            case CellValue::Empty:
            case CellValue::Array: break;
        }
        return result;
    }

    // The stored result of one cell of a formula: a FORMULA record, then the ARRAY record
    // on an array formula's first cell, then STRING for a text result.
    bool PutFormulaCell(const Cell& anchor, int row, int column, const CellValue& value, const Bytes& tokens,
                        const Bytes* arrayRecord, bool alwaysCalc) {
        const std::string where = CellName(row, column);
        // PutFormula splits an array result into its cells, so each cell must hold a scalar.
        if (value.kind == CellValue::Empty || value.kind == CellValue::Array) {
            return Fail(where, "formula " + anchor.formula + " has no stored result");
        }
        if (value.kind == CellValue::Number && !std::isfinite(value.number)) {
            return Fail(where, "stored result is not a finite number");
        }
        std::u16string text;
        // This limit keeps the worst case, two bytes per character plus a 3-byte header, inside
        // one STRING record body.
        if (value.kind == CellValue::Text && !Text(where, value.text, (MaxRecordBody - 3) / 2, &text)) return false;
        // Every cell of an array extent takes the anchor cell's style.
        const uint16_t xf = context.styleXf[static_cast<size_t>(anchor.style)];
        Bytes& records = CellOutput(row, column);
        PutBytes(records, FormulaRecord(static_cast<uint16_t>(row), static_cast<uint16_t>(column), xf, Result(value),
                                        alwaysCalc, tokens));
        if (arrayRecord != nullptr) PutBytes(records, *arrayRecord);
        if (value.kind == CellValue::Text && !text.empty()) PutBytes(records, StringRecord(text));
        return true;
    }

    bool PutFormula(const Cell& cell) {
        FormulaNode root;
        std::string problem;
        // The formula is parsed, then compiled with the array flag, which changes how it compiles.
        if (!ParseFormula(cell.formula, &root, &problem)) return FailAt(cell, problem + " in " + cell.formula);
        CompiledFormula compiled;
        if (!CompileFormula(root, cell.IsArrayFormula(), context.functions, &compiled, &problem)) {
            return FailAt(cell, problem + " in " + cell.formula);
        }
        // FORMULA has 22 fixed body bytes, so the tokens must fit in the rest of one record.
        const size_t fixedFormulaBody = 22;
        if (fixedFormulaBody + compiled.tokens.size() > MaxRecordBody) return FailAt(cell, "formula is too long");
        if (!cell.IsArrayFormula()) {
            return PutFormulaCell(cell, cell.row, cell.column, cell.value, compiled.tokens, nullptr,
                                  compiled.volatileResult);
        }
        // The stored value must be an array of exactly the extent's shape.
        if (cell.value.kind != CellValue::Array || cell.value.rows != cell.arrayRows ||
            cell.value.columns != cell.arrayColumns) {
            return FailAt(cell, "array formula " + cell.formula + " has no stored result for each of its cells");
        }
        // The CellRect fields run first row, last row, first column, last column.
        const CellRect extent{static_cast<uint16_t>(cell.row), static_cast<uint16_t>(cell.row + cell.arrayRows - 1),
                              static_cast<uint16_t>(cell.column),
                              static_cast<uint16_t>(cell.column + cell.arrayColumns - 1)};
        // The compiled tokens are stored once in the ARRAY record. Each cell's FORMULA record gets
        // only an exp token pointing at the anchor cell, and passes false for alwaysCalc, since
        // the ARRAY record carries compiled.volatileResult.
        const Bytes arrayRecord = ArrayRecord(extent, compiled.volatileResult, compiled.tokens);
        Bytes pointer;
        PutExpToken(pointer, static_cast<uint16_t>(cell.row), static_cast<uint16_t>(cell.column));
        for (int r = 0; r < cell.arrayRows; ++r) {
            for (int c = 0; c < cell.arrayColumns; ++c) {
                const bool first = r == 0 && c == 0;
                if (!PutFormulaCell(cell, cell.row + r, cell.column + c, cell.value.At(r, c), pointer,
                                    first ? &arrayRecord : nullptr, false)) {
                    return false;
                }
            }
        }
        return true;
    }

    bool PutCell(const Cell& cell) {
        // Empty cells write nothing. A number becomes NUMBER, and text becomes LABELSST with its
        // shared string index.
        if (cell.IsFormula()) return PutFormula(cell);
        const uint16_t row = static_cast<uint16_t>(cell.row), column = static_cast<uint16_t>(cell.column);
        const uint16_t xf = context.styleXf[static_cast<size_t>(cell.style)];
        switch (cell.value.kind) {
            case CellValue::Empty: return true;
            case CellValue::Number:
                if (!std::isfinite(cell.value.number)) return FailAt(cell, "number is not finite");
                PutBytes(CellOutput(cell.row, cell.column), NumberRecord(row, column, xf, cell.value.number));
                return true;
            case CellValue::Text: {
                std::u16string text;
                if (!Text(CellName(cell.row, cell.column), cell.value.text, MaxCellTextLength, &text)) return false;
                PutBytes(CellOutput(cell.row, cell.column),
                         LabelSstRecord(row, column, xf, AddSharedString(*context.strings, text)));
                return true;
            }
            case CellValue::Error:
            case CellValue::Array: break;
        }
        // Errors and arrays reach this line only from plain cells, since formulas returned
        // earlier.
        return FailAt(cell, "only formulas can hold an error or an array");
    }

    static double ColumnPixels(const Sheet& sheet, int column) {
        // The first entry covering the column wins. Uncovered columns count 64 pixels. For
        // example, 8.43 characters gives floor(59.01) + 5 = 64.
        for (const ColumnWidth& w : sheet.widths) {
            if (column >= w.firstColumn && column <= w.lastColumn) {
                return std::floor(w.characters * DigitWidthPixels) + ColumnPaddingPixels;
            }
        }
        return 64;
    }

    static uint32_t PixelsToFixedPoints(double pixels) {
        // Pixels become points (0.75 each) in 16.16 fixed point. For example, 64 pixels give 48
        // points, which is 3145728.
        return static_cast<uint32_t>(pixels * 0.75 * 65536);
    }

    Bytes AreaFormula(const CellRange& r) {
        Bytes formula;
        // Refers to this sheet through its own EXTERNSHEET entry, with both corners absolute.
        PutArea3dToken(formula, ClassReference, context.ownExternSheet,
                       TokenCell{static_cast<uint16_t>(r.firstRow), static_cast<uint16_t>(r.firstColumn), false, false},
                       TokenCell{static_cast<uint16_t>(r.lastRow), static_cast<uint16_t>(r.lastColumn), false, false});
        return formula;
    }

    bool ResolveChart(const Chart& chart, size_t index, ScatterChart* scatter) {
        const std::string where = "chart " + std::to_string(index + 1);
        // The shape anchor ends at lastRow + 1 and lastColumn + 1, so that cell must also lie
        // inside the sheet.
        if (!InSheet(chart.anchor) || chart.anchor.lastRow + 1 >= MaxRows || chart.anchor.lastColumn + 1 >= MaxColumns) {
            return Fail(where, "chart lies outside the sheet");
        }
        if (chart.series.empty()) return Fail(where, "chart has no series");
        if (!Text(where, chart.xAxisTitle, 255, &scatter->xAxisTitle)) return false;
        if (!Text(where, chart.yAxisTitle, 255, &scatter->yAxisTitle)) return false;
        // The height assumes every row has the default height, while the width sums each column's
        // actual width.
        double width = 0, height = RowHeightPixels * chart.anchor.Rows();
        for (int c = chart.anchor.firstColumn; c <= chart.anchor.lastColumn; ++c) width += ColumnPixels(sheet, c);
        scatter->width = PixelsToFixedPoints(width);
        scatter->height = PixelsToFixedPoints(height);
        for (const ChartSeries& s : chart.series) {
            // Both ranges must be single rows or columns of equal length. For example, A1:A5
            // against B1:B5 gives 5 points, and A1:B2 fails.
            const bool line = s.x.Rows() == 1 || s.x.Columns() == 1;
            const int count = s.x.Rows() * s.x.Columns();
            if (!InSheet(s.x) || !InSheet(s.y) || !line || (s.y.Rows() != 1 && s.y.Columns() != 1) ||
                count != s.y.Rows() * s.y.Columns()) {
                return Fail(where, "series " + RangeName(s.x) + " against " + RangeName(s.y) +
                                       " needs two single rows or columns of the same length");
            }
            ScatterSeries series;
            series.xFormula = AreaFormula(s.x);
            series.yFormula = AreaFormula(s.y);
            series.xCount = series.yCount = static_cast<uint16_t>(count);
            if (s.named) {
                if (!InSheet(CellRange{s.name.row, s.name.column, s.name.row, s.name.column})) {
                    return Fail(where, "series name lies outside the sheet");
                }
                PutRef3dToken(series.nameFormula, ClassReference, context.ownExternSheet,
                              TokenCell{static_cast<uint16_t>(s.name.row), static_cast<uint16_t>(s.name.column), false,
                                        false});
                // The name text is the cell's current display value, stored beside the reference
                // to it.
                if (!Text(where, DisplayText(ValueAt(sheet, s.name.row, s.name.column)), 255, &series.name)) return false;
            }
            scatter->series.push_back(std::move(series));
        }
        return true;
    }

    bool PutCharts() {
        // Chart i gets OBJ id i + 1. The first chart opens the drawing container, whose lengths
        // come from context.drawing.shapes, so that count must equal the number of charts plus
        // one.
        for (size_t i = 0; i < sheet.charts.size(); ++i) {
            const Chart& chart = sheet.charts[i];
            ScatterChart scatter;
            if (!ResolveChart(chart, i, &scatter)) return false;
            // The end cell is one past the anchor. For example, B2:E10 (columns 1 to 4, rows 1 to
            // 9) gives end column 5 and end row 10.
            const ShapeAnchor anchor{static_cast<uint16_t>(chart.anchor.firstColumn),
                                     static_cast<uint16_t>(chart.anchor.firstRow),
                                     static_cast<uint16_t>(chart.anchor.lastColumn + 1),
                                     static_cast<uint16_t>(chart.anchor.lastRow + 1)};
            const Bytes drawing = i == 0 ? FirstChartShapeData(context.drawing, anchor)
                                         : NextChartShapeData(context.drawing, static_cast<uint32_t>(i), anchor);
            PutBytes(out, MsoDrawingRecord(drawing));
            PutBytes(out, ChartObjRecord(static_cast<uint16_t>(i + 1)));
            PutBytes(out, ScatterChartSubstream(scatter));
        }
        return true;
    }

    void PutSettings() {
        PutBytes(out, CalcModeRecord());
        PutBytes(out, CalcCountRecord());
        PutBytes(out, RefModeRecord());
        PutBytes(out, IterationRecord());
        PutBytes(out, DeltaRecord());
        PutBytes(out, SaveRecalcRecord());
        PutBytes(out, PrintHeadersRecord());
        PutBytes(out, PrintGridlinesRecord());
        PutBytes(out, GridSetRecord());
        PutBytes(out, GutsRecord());
        PutBytes(out, DefaultRowHeightRecord());
        // Only WSBOOL and SETUP depend on the sheet, through fitToWidth and landscape; every other
        // record here is fixed.
        PutBytes(out, WsBoolRecord(sheet.fitToWidth));
        PutBytes(out, HeaderRecord());
        PutBytes(out, FooterRecord());
        PutBytes(out, HCenterRecord());
        PutBytes(out, VCenterRecord());
        PutBytes(out, SetupRecord(sheet.landscape, sheet.fitToWidth));
        PutBytes(out, DefColWidthRecord());
    }

    bool PutColumnWidths() {
        for (const ColumnWidth& w : sheet.widths) {
            if (w.firstColumn < 0 || w.firstColumn > w.lastColumn || w.lastColumn >= MaxColumns || w.characters < 0 ||
                w.characters > 255) {
                return Fail("columns " + ColumnName(std::max(0, w.firstColumn)), "column width cannot be stored");
            }
            // Width is stored in 1/256ths of a digit width. For example, 10 characters gives (70 +
            // 5) / 7 = 10.714, times 256 is 2742 after truncation.
            const double units = (std::floor(w.characters * DigitWidthPixels) + ColumnPaddingPixels) / DigitWidthPixels;
            PutBytes(out, ColInfoRecord(static_cast<uint16_t>(w.firstColumn), static_cast<uint16_t>(w.lastColumn),
                                        static_cast<uint16_t>(units * 256), context.styleXf[0]));
        }
        return true;
    }

    void PutDimensions(const std::vector<const Cell*>& cells) {
        // An empty sheet writes all zeros. Otherwise the last row and column are stored one past
        // the end. For example, A1 plus a 2 by 2 array at C3 gives rows 0 and 4, columns 0 and 4.
        if (cells.empty()) {
            PutBytes(out, DimensionsRecord(0, 0, 0, 0));
            return;
        }
        int firstRow = MaxRows, lastRow = 0, firstColumn = MaxColumns, lastColumn = 0;
        for (const Cell* cell : cells) {
            const CellRange extent = Extent(*cell);
            firstRow = std::min(firstRow, extent.firstRow);
            lastRow = std::max(lastRow, extent.lastRow);
            firstColumn = std::min(firstColumn, extent.firstColumn);
            lastColumn = std::max(lastColumn, extent.lastColumn);
        }
        PutBytes(out, DimensionsRecord(static_cast<uint32_t>(firstRow), static_cast<uint32_t>(lastRow + 1),
                                       static_cast<uint16_t>(firstColumn), static_cast<uint16_t>(lastColumn + 1)));
    }

    void PutMerges() {
        std::vector<CellRect> rects;
        for (const CellRange& m : sheet.merges) {
            rects.push_back(CellRect{static_cast<uint16_t>(m.firstRow), static_cast<uint16_t>(m.lastRow),
                                     static_cast<uint16_t>(m.firstColumn), static_cast<uint16_t>(m.lastColumn)});
        }
        // Merges are split into records of MaxMergesPerRecord rectangles, with the remainder in
        // the last record.
        for (size_t i = 0; i < rects.size(); i += MaxMergesPerRecord) {
            const size_t end = std::min(rects.size(), i + MaxMergesPerRecord);
            PutBytes(out, MergeCellsRecord(std::vector<CellRect>(rects.begin() + i, rects.begin() + end)));
        }
    }

    bool Encode() {
        std::vector<const Cell*> cells;
        for (const Cell& cell : sheet.cells) cells.push_back(&cell);
        // The sort is stable, so cells at the same position keep their input order and the later
        // one is reported as the overlap.
        std::stable_sort(cells.begin(), cells.end(), [](const Cell* a, const Cell* b) {
            return a->row != b->row ? a->row < b->row : a->column < b->column;
        });
        // Nothing reaches out until the whole layout has passed its checks.
        if (!CheckLayout(cells)) return false;

        PutBytes(out, BofRecord(SubstreamWorksheet));
        PutSettings();
        if (!PutColumnWidths()) return false;
        PutDimensions(cells);
        for (const Cell* cell : cells) {
            if (!PutCell(*cell)) return false;
        }
        // Row by row, as Excel reads them; an array formula's later cells fall into place.
        std::stable_sort(cellRecords.begin(), cellRecords.end(), [](const CellRecords& a, const CellRecords& b) {
            return a.row != b.row ? a.row < b.row : a.column < b.column;
        });
        for (const CellRecords& records : cellRecords) PutBytes(out, records.bytes);
        // Charts come after all cell records and before the window record.
        if (!PutCharts()) return false;
        PutBytes(out, Window2Record(context.active));
        PutMerges();
        PutBytes(out, EofRecord());
        return true;
    }
};

}  // namespace

bool EncodeSheet(const Sheet& sheet, const SheetContext& context, Bytes* out, std::string* error) {
    // The encoder appends to *out without clearing it; *error is set only on failure.
    Encoder encoder{sheet, context, *out, {}, {}};
    if (!encoder.Encode()) {
        *error = encoder.error;
        return false;
    }
    return true;
}
