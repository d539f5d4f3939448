#include <gtest/gtest.h>

#include "tools/workbook/biff/biff_records.h"
#include "tools/workbook/biff/chart_records.h"
#include "tools/workbook/tests/byte_matchers.h"

namespace {

struct Golden {
    const char* name;
    Bytes actual;
    const char* expected;
};

TEST(BiffRecords, EncodeTheirFieldsInFileOrder) {
    FormulaResult text;
    text.kind = FormulaResult::Text;
    FormulaResult error;
    error.kind = FormulaResult::Error;
    error.error = 0x07;
    const Golden cases[] = {
        {"BOF of the globals", BofRecord(SubstreamGlobals), "09 08 10 00  00 06 05 00 BB 0D CC 07 00 00 00 00 06 00 00 00"},
        {"NUMBER", NumberRecord(1, 2, 16, 1.5), "03 02 0E 00  01 00 02 00 10 00 00 00 00 00 00 00 F8 3F"},
        {"LABELSST", LabelSstRecord(0, 0, 15, 7), "FD 00 0A 00  00 00 00 00 0F 00 07 00 00 00"},
        {"FONT", FontRecord(200, true, ColourBlue, u"Arial"),
         "31 00 15 00  C8 00 00 00 0C 00 BC 02 00 00 00 00 00 00 05 00 41 72 69 61 6C"},
        {"cell XF", CellXfRecord(9, 2), "E0 00 14 00  09 00 00 00 01 00 22 00 00 F8 00 00 00 00 00 00 00 00 C0 20"},
        {"BOUNDSHEET", BoundSheetRecord(0x1234, u"Cp"), "85 00 0A 00  34 12 00 00 00 00 02 00 43 70"},
        {"add-in SUPBOOK", AddInSupBookRecord(), "AE 01 04 00  01 00 01 3A"},
        {"add-in EXTERNNAME", AddInExternNameRecord(u"Weight"),
         "23 00 12 00  00 00 00 00 00 00 06 00 57 65 69 67 68 74 02 00 1C 17"},
        {"EXTERNSHEET", ExternSheetRecord({{1, 0xFFFE, 0xFFFE}, {0, 2, 2}}),
         "17 00 0E 00  02 00 01 00 FE FF FE FF 00 00 02 00 02 00"},
        {"FORMULA with a text result", FormulaRecord(7, 1, 20, text, false, Hex("1E 05 00")),
         "06 00 19 00  07 00 01 00 14 00 00 00 00 00 00 00 FF FF 00 00 00 00 00 00 03 00 1E 05 00"},
        {"FORMULA with #DIV/0!", FormulaRecord(0, 0, 15, error, true, Hex("1E 05 00")),
         "06 00 19 00  00 00 00 00 0F 00 02 00 07 00 00 00 FF FF 01 00 00 00 00 00 03 00 1E 05 00"},
        {"ARRAY", ArrayRecord(CellRect{15, 15, 7, 9}, false, Hex("1E 05 00")),
         "21 02 11 00  0F 00 0F 00 07 09 00 00 00 00 00 00 03 00 1E 05 00"},
        {"STRING, one byte a character", StringRecord(u"Iron"), "07 02 07 00  04 00 00 49 72 6F 6E"},
        {"STRING, UTF-16", StringRecord(u"\u222B"), "07 02 05 00  01 00 01 2B 22"},
        {"MERGECELLS", MergeCellsRecord({CellRect{5, 5, 6, 9}}), "E5 00 0A 00  01 00 05 00 05 00 06 00 09 00"},
        {"OBJ of a chart", ChartObjRecord(3),
         "5D 00 1A 00  15 00 12 00 05 00 03 00 11 60 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00"},
        {"chart SERIES", SeriesRecord(59, 59), "03 10 0C 00  01 00 01 00 3B 00 3B 00 01 00 00 00"},
        {"chart AI", AiRecord(LinkValues, SourceReference, Hex("3B 01 00")), "51 10 0B 00  01 02 00 00 00 00 03 00 3B 01 00"},
        {"chart SERIESTEXT", SeriesTextRecord(u"mix"), "0D 10 07 00  00 00 03 00 6D 69 78"},
    };
    for (const Golden& g : cases) EXPECT_TRUE(SameBytes(g.actual, Hex(g.expected))) << g.name;
}

}  // namespace
