/*
 * Checks the workbook writer against one small valid workbook. The writer must accept it
 * unchanged, and it must produce the same bytes when the workbook is built twice. The writer must
 * also refuse each variant that spoils exactly one thing, with the exact message. Each message
 * names the sheet and the cell, range or chart at fault. Every case rebuilds the workbook from
 * Valid(), so no spoil leaks into the next case.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "tools/workbook/biff/workbook_writer.h"
#include "tools/workbook/tests/byte_matchers.h"

namespace {

// A small workbook that encodes: a text, a number, a formula with its result, an array
// formula, a merged area and a chart on sheet "s".
Workbook Valid() {
    Workbook book;
    // Both formulas below call these add-in functions; renaming a cell's formula to anything else
    // gives the unknown-function refusal.
    book.addInFunctions = {{"Weight", false}, {"Element", false}};
    book.sheets.emplace_back();
    Sheet& s = book.sheets[0];
    s.name = "s";
    // Row and column stay at their defaults here, which the messages show as A1.
    Cell text;
    text.value = CellValue::OfText("N");
    Cell number;
    number.column = 2;
    number.value = CellValue::OfNumber(200);
    Cell formula;
    formula.row = 1;
    formula.column = 1;
    formula.formula = "=Weight(A1)";
    formula.value = CellValue::OfNumber(14.00643);
    // The array formula sits at A3 and spans A3:C3, so its stored result must have 1 row and 3
    // columns; shrinking columns to 2 triggers the shape refusal.
    Cell array;
    array.row = 2;
    array.formula = "=Element(C1)";
    array.arrayColumns = 3;
    array.value.kind = CellValue::Array;
    array.value.rows = 1;
    array.value.columns = 3;
    array.value.items = {CellValue::OfText("Radium"), CellValue::OfText("Ra"), CellValue::OfNumber(226)};
    s.cells = {text, number, formula, array};
    // Fields run first row, first column, last row, last column, so this merge is A6:D6, as the
    // overlap message prints it.
    s.merges.push_back(CellRange{5, 0, 5, 3});
    Chart chart;
    chart.anchor = CellRange{0, 5, 10, 10};
    // The first range is C1 and the second is B2; each is a single cell, so the pair has equal
    // lengths until a case stretches the first to C1:C4.
    chart.series.push_back(ChartSeries{CellRange{0, 2, 0, 2}, CellRange{1, 1, 1, 1}, true, CellAddress{0, 0}});
    s.charts.push_back(chart);
    return book;
}

// Index 0 is the text, 1 the number, 2 the formula and 3 the array, in the order Valid() stores
// them.
Cell& At(Workbook& book, size_t index) {
    return book.sheets[0].cells[index];
}

// One refusal case: a label for failure output, a change applied to a fresh valid workbook, and
// the exact error expected.
struct Refusal {
    const char* what;
    std::function<void(Workbook&)> spoil;
    std::string message;
};

// 300 characters inside the quotes exceed the 255 allowed for a text in a formula.
const std::string LongText = "=Weight(\"" + std::string(300, 'x') + "\")";

TEST(WorkbookWriter, EncodesAValidWorkbook) {
    Bytes file;
    std::string error;
    EXPECT_TRUE(BuildWorkbookFile(Valid(), &file, &error)) << error;
}

// Two of these cases show that sheet names differ only in case count as the same name, since 'S'
// clashes with 's'. Cells past column 256 are named in R1C1 form because A1 letters cannot name
// them.
TEST(WorkbookWriter, RefusesAnythingItCannotEncodeNamingTheCell) {
    const Refusal cases[] = {
        {"unknown function", [](Workbook& b) { At(b, 2).formula = "=Foo(A1)"; }, "s!B2: unknown function Foo in =Foo(A1)"},
        {"formula syntax", [](Workbook& b) { At(b, 2).formula = "=1+"; }, "s!B2: formula ends early at position 4 in =1+"},
        {"long text in a formula", [](Workbook& b) { At(b, 2).formula = LongText; },
         "s!B2: a text in a formula has at most 255 characters in " + LongText},
        {"formula without result", [](Workbook& b) { At(b, 2).value = CellValue(); },
         "s!B2: formula =Weight(A1) has no stored result"},
        {"result not finite", [](Workbook& b) { At(b, 2).value = CellValue::OfNumber(NAN); },
         "s!B2: stored result is not a finite number"},
        {"array result of the wrong shape", [](Workbook& b) { At(b, 3).value.columns = 2; },
         "s!A3: array formula =Element(C1) has no stored result for each of its cells"},
        {"number not finite", [](Workbook& b) { At(b, 1).value = CellValue::OfNumber(INFINITY); },
         "s!C1: number is not finite"},
        {"error constant", [](Workbook& b) { At(b, 1).value = CellValue::OfError(ErrorValue); },
         "s!C1: only formulas can hold an error or an array"},
        {"text not UTF-8", [](Workbook& b) { At(b, 0).value = CellValue::OfText("\xC3("); }, "s!A1: text is not UTF-8"},
        {"text too long", [](Workbook& b) { At(b, 0).value = CellValue::OfText(std::string(40000, 'a')); },
         "s!A1: text of 40000 characters is longer than 32767"},
        {"two cells in one place", [](Workbook& b) { At(b, 1).column = 0; }, "s!A1: overlaps the cell at A1"},
        {"a cell inside an array formula", [](Workbook& b) { At(b, 1).row = 2; }, "s!C3: overlaps the cell at A3"},
        {"cell outside the sheet", [](Workbook& b) { At(b, 1).column = 256; },
         "s!R1C257: cell lies outside the 65536 rows and 256 columns of a sheet"},
        {"unknown style", [](Workbook& b) { At(b, 1).style = 7; }, "s!C1: unknown style 7"},
        {"overlapping merges", [](Workbook& b) { b.sheets[0].merges.push_back(CellRange{4, 3, 6, 4}); },
         "s!D5:E7: overlaps merged area A6:D6"},
        {"merge of one cell", [](Workbook& b) { b.sheets[0].merges[0] = CellRange{5, 0, 5, 0}; },
         "s!A6: a merged area covers at least two cells"},
        {"series of different lengths", [](Workbook& b) { b.sheets[0].charts[0].series[0].x.lastRow = 3; },
         "s!chart 1: series C1:C4 against B2 needs two single rows or columns of the same length"},
        {"chart without series", [](Workbook& b) { b.sheets[0].charts[0].series.clear(); }, "s!chart 1: chart has no series"},
        {"bad sheet name", [](Workbook& b) { b.sheets[0].name = "a/b"; }, "sheet 1: 'a/b' is not a sheet name"},
        {"sheet name in apostrophes", [](Workbook& b) { b.sheets[0].name = "'s'"; }, "sheet 1: ''s'' is not a sheet name"},
        {"control character in a sheet name", [](Workbook& b) { b.sheets[0].name = "s\3"; },
         "sheet 1: 's\3' is not a sheet name"},
        {"more charts than a drawing has shape ids",
         [](Workbook& b) { b.sheets[0].charts.resize(1024, b.sheets[0].charts[0]); },
         "s: 1024 charts, more than the 1023 one sheet can hold"},
        {"sheet name twice", [](Workbook& b) { b.sheets.push_back(b.sheets[0]); b.sheets[1].name = "S"; },
         "sheet 2: the name 'S' is used twice"},
        {"content mistake", [](Workbook& b) { b.problems.push_back("s!Q0: not a cell name"); }, "s!Q0: not a cell name"},
    };
    // Each case checks both the refusal and the whole message string, so a changed wording fails
    // here.
    for (const Refusal& c : cases) {
        Workbook book = Valid();
        c.spoil(book);
        Bytes file;
        std::string error;
        EXPECT_FALSE(BuildWorkbookFile(book, &file, &error)) << c.what;
        EXPECT_EQ(error, c.message) << c.what;
    }
}

// Two separate builds of equal input must match byte for byte, so the output cannot depend on
// anything outside the workbook.
TEST(WorkbookWriter, WritesTheSameBytesEveryTime) {
    Bytes first, second;
    std::string error;
    ASSERT_TRUE(BuildWorkbookFile(Valid(), &first, &error)) << error;
    ASSERT_TRUE(BuildWorkbookFile(Valid(), &second, &error)) << error;
    EXPECT_TRUE(SameBytes(first, second));
}

}  // namespace
