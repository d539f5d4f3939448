// BIFF8 records of the workbook globals and of worksheets, one encoder a record. Each
// returns the whole record: 16-bit type, 16-bit body length, body fields in the order the
// file format lists them. Chart records are in chart_records.h, OfficeArt drawing data in
// office_art.h, the shared string table in shared_strings.h.
#pragma once

#include <string>
#include <vector>

#include "tools/workbook/biff/byte_writer.h"

// Longest record body; longer data continues in CONTINUE records.
constexpr size_t MaxRecordBody = 8224;

enum RecordType : uint16_t {
    RecordFormula = 0x0006,
    RecordEof = 0x000A,
    RecordCalcCount = 0x000C,
    RecordCalcMode = 0x000D,
    RecordRefMode = 0x000F,
    RecordDelta = 0x0010,
    RecordIteration = 0x0011,
    RecordHeader = 0x0014,
    RecordLeftMargin = 0x0026,
    RecordRightMargin = 0x0027,
    RecordTopMargin = 0x0028,
    RecordBottomMargin = 0x0029,
    RecordFooter = 0x0015,
    RecordExternSheet = 0x0017,
    RecordDateMode = 0x0022,
    RecordExternName = 0x0023,
    RecordPrintHeaders = 0x002A,
    RecordPrintGridlines = 0x002B,
    RecordFont = 0x0031,
    RecordContinue = 0x003C,
    RecordWindow1 = 0x003D,
    RecordCodePage = 0x0042,
    RecordDefColWidth = 0x0055,
    RecordSaveRecalc = 0x005F,
    RecordObj = 0x005D,
    RecordColInfo = 0x007D,
    RecordGuts = 0x0080,
    RecordWsBool = 0x0081,
    RecordGridSet = 0x0082,
    RecordHCenter = 0x0083,
    RecordVCenter = 0x0084,
    RecordBoundSheet = 0x0085,
    RecordSetup = 0x00A1,
    RecordXf = 0x00E0,
    RecordMergeCells = 0x00E5,
    RecordMsoDrawingGroup = 0x00EB,
    RecordMsoDrawing = 0x00EC,
    RecordSst = 0x00FC,
    RecordLabelSst = 0x00FD,
    RecordExtSst = 0x00FF,
    RecordSupBook = 0x01AE,
    RecordDimensions = 0x0200,
    RecordNumber = 0x0203,
    RecordString = 0x0207,
    RecordArray = 0x0221,
    RecordDefaultRowHeight = 0x0225,
    RecordWindow2 = 0x023E,
    RecordStyle = 0x0293,
    RecordBof = 0x0809,
};

enum SubstreamType : uint16_t {
    SubstreamGlobals = 0x0005,
    SubstreamWorksheet = 0x0010,
    SubstreamChart = 0x0020,
};

// Colour indexes of the default palette and the automatic colour.
enum ColourIndex : uint16_t {
    ColourBlack = 0x08,
    ColourRed = 0x0A,
    ColourBlue = 0x0C,
    ColourViolet = 0x14,
    ColourAutomatic = 0x7FFF,
};

// The cached result of a formula, as the FORMULA record keeps it.
struct FormulaResult {
    enum Kind { Number, Text, EmptyText, Error } kind = Number;
    double number = 0;
    uint8_t error = 0;
};

// A rectangle of cells, 0-based and inclusive.
struct CellRect {
    uint16_t firstRow, lastRow, firstColumn, lastColumn;
};

Bytes Record(uint16_t type, const Bytes& body);

// Globals.
Bytes BofRecord(SubstreamType type);
Bytes EofRecord();
Bytes CodePageRecord();  // 1200: strings are Unicode
Bytes Window1Record(uint16_t activeSheet);
Bytes DateModeRecord();  // dates count from 1900
Bytes FontRecord(uint16_t heightTwips, bool bold, uint16_t colour, const std::u16string& name);
Bytes StyleXfRecord(uint16_t font);
Bytes CellXfRecord(uint16_t font, uint8_t horizontalAlignment);
Bytes NormalStyleRecord();  // the built-in style "Normal" on style XF 0
Bytes BoundSheetRecord(uint32_t bofPosition, const std::u16string& name);
Bytes InternalSupBookRecord(uint16_t sheetCount);
Bytes AddInSupBookRecord();
Bytes AddInExternNameRecord(const std::u16string& functionName);
struct ExternSheetEntry {
    uint16_t supBook, firstSheet, lastSheet;
};
Bytes ExternSheetRecord(const std::vector<ExternSheetEntry>& entries);
constexpr uint16_t ExternSheetAddIn = 0xFFFE;  // sheet index of an add-in reference

// Worksheet settings.
Bytes CalcModeRecord();        // automatic
Bytes CalcCountRecord();       // 100 iterations
Bytes RefModeRecord();         // A1 references
Bytes IterationRecord();       // off
Bytes DeltaRecord();           // 0.001
Bytes SaveRecalcRecord();      // recalculate before saving
Bytes PrintHeadersRecord();    // off
Bytes PrintGridlinesRecord();  // off
Bytes GridSetRecord();
Bytes GutsRecord();
Bytes DefaultRowHeightRecord();
Bytes WsBoolRecord(bool fitToPage);
Bytes HeaderRecord();  // empty
Bytes FooterRecord();  // empty
Bytes HCenterRecord();
Bytes VCenterRecord();
Bytes SetupRecord(bool landscape, bool fitToWidth);
Bytes MarginRecord(RecordType side, double inches);  // RecordLeftMargin to RecordBottomMargin
Bytes DefColWidthRecord();
Bytes ColInfoRecord(uint16_t firstColumn, uint16_t lastColumn, uint16_t width256ths, uint16_t xf);
Bytes DimensionsRecord(uint32_t firstRow, uint32_t rowsEnd, uint16_t firstColumn, uint16_t columnsEnd);
Bytes Window2Record(bool active);
Bytes MergeCellsRecord(const std::vector<CellRect>& ranges);  // at most MaxMergesPerRecord
constexpr size_t MaxMergesPerRecord = 1026;

// Cells.
Bytes NumberRecord(uint16_t row, uint16_t column, uint16_t xf, double value);
Bytes LabelSstRecord(uint16_t row, uint16_t column, uint16_t xf, uint32_t sstIndex);
Bytes FormulaRecord(uint16_t row, uint16_t column, uint16_t xf, const FormulaResult& result, bool alwaysCalc,
                    const Bytes& tokens);
Bytes ArrayRecord(const CellRect& range, bool alwaysCalc, const Bytes& tokens);
Bytes StringRecord(const std::u16string& text);  // the text result of the formula before it

// Drawing objects on a sheet.
Bytes MsoDrawingGroupRecord(const Bytes& officeArt);
Bytes MsoDrawingRecord(const Bytes& officeArt);
Bytes ChartObjRecord(uint16_t objectId);
