#include "tools/workbook/biff/biff_records.h"

#include "tools/workbook/biff/unicode_text.h"

namespace {

Bytes U16Record(uint16_t type, uint32_t value) {
    Bytes body;
    PutU16(body, value);
    return Record(type, body);
}

void PutFormulaResult(Bytes& body, const FormulaResult& result) {
    if (result.kind == FormulaResult::Number) {
        PutF64(body, result.number);
        return;
    }
    // Not a number: a type byte, an error code for errors, and 0xFFFF in the last two
    // bytes, which no finite double has there.
    static const uint8_t typeByte[] = {0, 0x00, 0x03, 0x02};
    PutU8(body, typeByte[result.kind]);
    PutU8(body, 0);
    PutU8(body, result.kind == FormulaResult::Error ? result.error : 0);
    PutZeros(body, 3);
    PutU16(body, 0xFFFF);
}

}  // namespace

Bytes Record(uint16_t type, const Bytes& body) {
    Bytes record;
    PutU16(record, type);
    PutU16(record, static_cast<uint32_t>(body.size()));
    PutBytes(record, body);
    return record;
}

Bytes BofRecord(SubstreamType type) {
    Bytes body;
    PutU16(body, 0x0600);  // BIFF8
    PutU16(body, type);
    PutU16(body, 0x0DBB);  // build of the writing application
    PutU16(body, 0x07CC);  // its year
    PutU32(body, 0);       // file history flags
    PutU32(body, 0x0006);  // lowest BIFF version that reads every record
    return Record(RecordBof, body);
}

Bytes EofRecord() {
    return Record(RecordEof, {});
}

Bytes CodePageRecord() {
    return U16Record(RecordCodePage, 1200);
}

Bytes Window1Record(uint16_t activeSheet) {
    Bytes body;
    PutU16(body, 0);       // left, in twips
    PutU16(body, 0);       // top
    PutU16(body, 25000);   // width
    PutU16(body, 15000);   // height
    PutU16(body, 0x0038);  // horizontal and vertical scroll bars, sheet tabs shown
    PutU16(body, activeSheet);
    PutU16(body, 0);       // first tab shown
    PutU16(body, 1);       // selected tabs
    PutU16(body, 600);     // tab bar width, per mille of the window
    return Record(RecordWindow1, body);
}

Bytes DateModeRecord() {
    return U16Record(RecordDateMode, 0);
}

Bytes FontRecord(uint16_t heightTwips, bool bold, uint16_t colour, const std::u16string& name) {
    Bytes body;
    PutU16(body, heightTwips);
    PutU16(body, 0);                 // italic, strike-out and the like: none
    PutU16(body, colour);
    PutU16(body, bold ? 700 : 400);  // weight
    PutU16(body, 0);                 // no super- or subscript
    PutU8(body, 0);                  // no underline
    PutU8(body, 0);                  // family: don't care
    PutU8(body, 0);                  // character set: ANSI
    PutU8(body, 0);
    PutShortUnicodeString(body, name);
    return Record(RecordFont, body);
}

namespace {

Bytes XfRecord(uint16_t font, uint16_t typeAndParent, uint8_t alignment, uint8_t usedAttributes) {
    Bytes body;
    PutU16(body, font);
    PutU16(body, 0);  // number format: General
    PutU16(body, typeAndParent);
    PutU8(body, alignment | 0x20);  // vertical alignment: bottom
    PutU8(body, 0);                 // no rotation
    PutU8(body, 0);                 // no indent, shrink or reading order
    PutU8(body, usedAttributes);
    PutU32(body, 0);                // no border lines
    PutU32(body, 0);                // no border colours, no fill pattern
    PutU16(body, 0x20C0);           // pattern colours: system window text and background
    return Record(RecordXf, body);
}

}  // namespace

Bytes StyleXfRecord(uint16_t font) {
    // Locked, a style, parent 0xFFF. Style XF 0 (Normal) defines every attribute; the
    // others leave all but the font to it.
    return XfRecord(font, 0xFFF5, 0, font == 0 ? 0x00 : 0xF4);
}

Bytes CellXfRecord(uint16_t font, uint8_t horizontalAlignment) {
    // Locked, a cell XF on parent style 0, every attribute its own.
    return XfRecord(font, 0x0001, horizontalAlignment & 0x07, 0xF8);
}

Bytes NormalStyleRecord() {
    Bytes body;
    PutU16(body, 0x8000);  // built-in style on XF 0
    PutU8(body, 0);        // Normal
    PutU8(body, 0xFF);     // no outline level
    return Record(RecordStyle, body);
}

Bytes BoundSheetRecord(uint32_t bofPosition, const std::u16string& name) {
    Bytes body;
    PutU32(body, bofPosition);
    PutU8(body, 0);  // visible
    PutU8(body, 0);  // worksheet
    PutShortUnicodeString(body, name);
    return Record(RecordBoundSheet, body);
}

Bytes InternalSupBookRecord(uint16_t sheetCount) {
    Bytes body;
    PutU16(body, sheetCount);
    PutU16(body, 0x0401);  // marks the workbook itself
    return Record(RecordSupBook, body);
}

Bytes AddInSupBookRecord() {
    Bytes body;
    PutU16(body, 1);
    PutU16(body, 0x3A01);  // marks the add-in functions
    return Record(RecordSupBook, body);
}

Bytes AddInExternNameRecord(const std::u16string& functionName) {
    Bytes body;
    PutU16(body, 0);  // a plain name: not built in, no DDE or OLE link
    PutU32(body, 0);
    PutShortUnicodeString(body, functionName);
    // An add-in name has no definition; Excel stores the formula =#REF! in its place.
    PutU16(body, 2);
    PutU8(body, 0x1C);  // tErr
    PutU8(body, 0x17);  // #REF!
    return Record(RecordExternName, body);
}

Bytes ExternSheetRecord(const std::vector<ExternSheetEntry>& entries) {
    Bytes body;
    PutU16(body, static_cast<uint32_t>(entries.size()));
    for (const ExternSheetEntry& e : entries) {
        PutU16(body, e.supBook);
        PutU16(body, e.firstSheet);
        PutU16(body, e.lastSheet);
    }
    return Record(RecordExternSheet, body);
}

Bytes CalcModeRecord() {
    return U16Record(RecordCalcMode, 1);
}

Bytes CalcCountRecord() {
    return U16Record(RecordCalcCount, 100);
}

Bytes RefModeRecord() {
    return U16Record(RecordRefMode, 1);
}

Bytes IterationRecord() {
    return U16Record(RecordIteration, 0);
}

Bytes DeltaRecord() {
    Bytes body;
    PutF64(body, 0.001);
    return Record(RecordDelta, body);
}

Bytes SaveRecalcRecord() {
    return U16Record(RecordSaveRecalc, 1);
}

Bytes PrintHeadersRecord() {
    return U16Record(RecordPrintHeaders, 0);
}

Bytes PrintGridlinesRecord() {
    return U16Record(RecordPrintGridlines, 0);
}

Bytes GridSetRecord() {
    return U16Record(RecordGridSet, 1);
}

Bytes GutsRecord() {
    Bytes body;
    PutZeros(body, 8);  // no outline symbols
    return Record(RecordGuts, body);
}

Bytes DefaultRowHeightRecord() {
    Bytes body;
    PutU16(body, 0);
    PutU16(body, 255);  // twips
    return Record(RecordDefaultRowHeight, body);
}

Bytes WsBoolRecord(bool fitToPage) {
    // Automatic page breaks, outline summaries below and right, outline symbols shown.
    return U16Record(RecordWsBool, 0x04C1 | (fitToPage ? 0x0100 : 0));
}

Bytes HeaderRecord() {
    return Record(RecordHeader, {});
}

Bytes FooterRecord() {
    return Record(RecordFooter, {});
}

Bytes HCenterRecord() {
    return U16Record(RecordHCenter, 0);
}

Bytes VCenterRecord() {
    return U16Record(RecordVCenter, 0);
}

Bytes SetupRecord(bool landscape, bool fitToWidth) {
    Bytes body;
    PutU16(body, 9);                   // paper: A4
    PutU16(body, 100);                 // scale, percent
    PutU16(body, 1);                   // first page number
    PutU16(body, 1);                   // fit to one page wide
    PutU16(body, fitToWidth ? 0 : 1);  // and, when fitting the width, as many pages tall as needed
    PutU16(body, landscape ? 0 : 0x0002);
    PutU16(body, 600);                 // resolution, dpi
    PutU16(body, 600);
    PutF64(body, 0.5);                 // header margin, inches
    PutF64(body, 0.5);                 // footer margin
    PutU16(body, 1);                   // copies
    return Record(RecordSetup, body);
}

Bytes MarginRecord(RecordType side, double inches) {
    Bytes body;
    PutF64(body, inches);
    return Record(side, body);
}

Bytes DefColWidthRecord() {
    return U16Record(RecordDefColWidth, 8);
}

Bytes ColInfoRecord(uint16_t firstColumn, uint16_t lastColumn, uint16_t width256ths, uint16_t xf) {
    Bytes body;
    PutU16(body, firstColumn);
    PutU16(body, lastColumn);
    PutU16(body, width256ths);
    PutU16(body, xf);
    PutU16(body, 0);  // shown, no outline
    PutU16(body, 0);
    return Record(RecordColInfo, body);
}

Bytes DimensionsRecord(uint32_t firstRow, uint32_t rowsEnd, uint16_t firstColumn, uint16_t columnsEnd) {
    Bytes body;
    PutU32(body, firstRow);
    PutU32(body, rowsEnd);
    PutU16(body, firstColumn);
    PutU16(body, columnsEnd);
    PutU16(body, 0);
    return Record(RecordDimensions, body);
}

Bytes Window2Record(bool active) {
    // Grid, headers, zeros, automatic grid colour, outline symbols; the active sheet is
    // also selected and shown.
    Bytes body;
    PutU16(body, active ? 0x06B6 : 0x00B6);
    PutU16(body, 0);     // top row shown
    PutU16(body, 0);     // left column shown
    PutU16(body, 0x40);  // grid colour: automatic
    PutU16(body, 0);
    PutU16(body, 0);     // page-break preview zoom: default
    PutU16(body, 0);     // normal zoom: default
    PutU32(body, 0);
    return Record(RecordWindow2, body);
}

Bytes MergeCellsRecord(const std::vector<CellRect>& ranges) {
    Bytes body;
    PutU16(body, static_cast<uint32_t>(ranges.size()));
    for (const CellRect& r : ranges) {
        PutU16(body, r.firstRow);
        PutU16(body, r.lastRow);
        PutU16(body, r.firstColumn);
        PutU16(body, r.lastColumn);
    }
    return Record(RecordMergeCells, body);
}

Bytes NumberRecord(uint16_t row, uint16_t column, uint16_t xf, double value) {
    Bytes body;
    PutU16(body, row);
    PutU16(body, column);
    PutU16(body, xf);
    PutF64(body, value);
    return Record(RecordNumber, body);
}

Bytes LabelSstRecord(uint16_t row, uint16_t column, uint16_t xf, uint32_t sstIndex) {
    Bytes body;
    PutU16(body, row);
    PutU16(body, column);
    PutU16(body, xf);
    PutU32(body, sstIndex);
    return Record(RecordLabelSst, body);
}

Bytes FormulaRecord(uint16_t row, uint16_t column, uint16_t xf, const FormulaResult& result, bool alwaysCalc,
                    const Bytes& tokens) {
    Bytes body;
    PutU16(body, row);
    PutU16(body, column);
    PutU16(body, xf);
    PutFormulaResult(body, result);
    PutU16(body, alwaysCalc ? 0x0001 : 0);
    PutU32(body, 0);  // calculation chain: rebuilt by Excel
    PutU16(body, static_cast<uint32_t>(tokens.size()));
    PutBytes(body, tokens);
    return Record(RecordFormula, body);
}

Bytes ArrayRecord(const CellRect& range, bool alwaysCalc, const Bytes& tokens) {
    Bytes body;
    PutU16(body, range.firstRow);
    PutU16(body, range.lastRow);
    PutU8(body, range.firstColumn);
    PutU8(body, range.lastColumn);
    PutU16(body, alwaysCalc ? 0x0001 : 0);
    PutU32(body, 0);
    PutU16(body, static_cast<uint32_t>(tokens.size()));
    PutBytes(body, tokens);
    return Record(RecordArray, body);
}

Bytes StringRecord(const std::u16string& text) {
    Bytes body;
    PutUnicodeString(body, text);
    return Record(RecordString, body);
}

Bytes MsoDrawingGroupRecord(const Bytes& officeArt) {
    return Record(RecordMsoDrawingGroup, officeArt);
}

Bytes MsoDrawingRecord(const Bytes& officeArt) {
    return Record(RecordMsoDrawing, officeArt);
}

Bytes ChartObjRecord(uint16_t objectId) {
    Bytes body;
    PutU16(body, 0x0015);  // ftCmo: common object data
    PutU16(body, 0x0012);
    PutU16(body, 0x0005);  // a chart
    PutU16(body, objectId);
    PutU16(body, 0x6011);  // locked, printed, automatic fill and line
    PutZeros(body, 12);
    PutU16(body, 0x0000);  // ftEnd
    PutU16(body, 0x0000);
    return Record(RecordObj, body);
}
