#include "tools/workbook/biff/workbook_writer.h"

#include <cctype>
#include <map>
#include <utility>

#include "tools/workbook/biff/biff_records.h"
#include "tools/workbook/biff/chart_stream.h"
#include "tools/workbook/biff/compound_file.h"
#include "tools/workbook/biff/office_art.h"
#include "tools/workbook/biff/shared_strings.h"
#include "tools/workbook/biff/sheet_writer.h"
#include "tools/workbook/biff/unicode_text.h"

namespace {

constexpr uint16_t DefaultFontHeight = 200;  // twips: 10 points
constexpr uint16_t FirstCellXf = 16;         // after the 15 style XFs and the default cell XF
constexpr uint16_t DefaultCellXf = 15;

const std::u16string FontName = u"Arial";
const std::string ForbiddenInSheetNames("[]:*?/\\\0\3", 9);

uint16_t PaletteIndex(FontColour colour) {
    switch (colour) {
        case FontColour::Automatic: return ColourAutomatic;
        case FontColour::Black: return ColourBlack;
        case FontColour::Blue: return ColourBlue;
        case FontColour::Violet: return ColourViolet;
        case FontColour::Red: return ColourRed;
    }
    return ColourAutomatic;
}

uint8_t AlignmentCode(Alignment alignment) {
    switch (alignment) {
        case Alignment::General: return 0;
        case Alignment::Left: return 1;
        case Alignment::Centre: return 2;
        case Alignment::Right: return 3;
    }
    return 0;
}

std::string Upper(const std::string& text) {
    std::string upper = text;
    for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return upper;
}

bool CheckSheetNames(const Workbook& workbook, std::string* error) {
    if (workbook.sheets.empty()) {
        *error = "a workbook needs at least one sheet";
        return false;
    }
    for (size_t i = 0; i < workbook.sheets.size(); ++i) {
        const std::string& name = workbook.sheets[i].name;
        std::u16string text;
        // Excel takes an apostrophe at either end for the quotes of a sheet reference.
        if (name.empty() || !Utf8ToUtf16(name, &text) || text.size() > 31 ||
            name.find_first_of(ForbiddenInSheetNames) != std::string::npos || name.front() == '\'' ||
            name.back() == '\'') {
            *error = "sheet " + std::to_string(i + 1) + ": '" + name + "' is not a sheet name";
            return false;
        }
        for (size_t j = 0; j < i; ++j) {
            if (Upper(workbook.sheets[j].name) == Upper(name)) {
                *error = "sheet " + std::to_string(i + 1) + ": the name '" + name + "' is used twice";
                return false;
            }
        }
    }
    return true;
}

// FONT records: four default fonts (index 4 does not exist), the chart fonts 5 to 8,
// then one per colour and weight the styles use. Each style gets its font index.
Bytes FontRecords(const Workbook& workbook, std::vector<uint16_t>* styleFonts) {
    Bytes out;
    for (int i = 0; i < 4; ++i) PutBytes(out, FontRecord(DefaultFontHeight, false, ColourAutomatic, FontName));
    static_assert(ChartFontLabels == 5 && ChartFontAxisTitles == 8, "chart fonts follow the default fonts");
    PutBytes(out, FontRecord(DefaultFontHeight, false, ColourAutomatic, FontName));  // labels
    PutBytes(out, FontRecord(DefaultFontHeight, false, ColourAutomatic, FontName));  // legend
    PutBytes(out, FontRecord(240, true, ColourAutomatic, FontName));                 // title
    PutBytes(out, FontRecord(DefaultFontHeight, true, ColourAutomatic, FontName));   // axis titles
    std::map<std::pair<uint16_t, bool>, uint16_t> fonts;
    uint16_t next = ChartFontAxisTitles + 1;
    for (const CellStyle& style : workbook.styles) {
        const auto key = std::make_pair(PaletteIndex(style.colour), style.bold);
        if (key.first == ColourAutomatic && !key.second) {
            styleFonts->push_back(0);
            continue;
        }
        auto found = fonts.find(key);
        if (found == fonts.end()) {
            found = fonts.emplace(key, next++).first;
            PutBytes(out, FontRecord(DefaultFontHeight, key.second, key.first, FontName));
        }
        styleFonts->push_back(found->second);
    }
    return out;
}

Bytes XfRecords(const Workbook& workbook, const std::vector<uint16_t>& styleFonts) {
    Bytes out;
    for (int i = 0; i < 15; ++i) PutBytes(out, StyleXfRecord(0));
    PutBytes(out, CellXfRecord(0, 0));  // the default cell format
    for (size_t i = 0; i < workbook.styles.size(); ++i) {
        PutBytes(out, CellXfRecord(styleFonts[i], AlignmentCode(workbook.styles[i].alignment)));
    }
    return out;
}

struct LinkTable {
    std::vector<ExternSheetEntry> entries;
    uint16_t addInEntry = 0;
    std::vector<uint16_t> sheetEntries;  // per sheet, for sheets with charts
    Bytes records;                       // SUPBOOKs with their EXTERNNAMEs, EXTERNSHEET
};

// The workbook itself is supporting link 0 when charts refer to its sheets, the add-in
// the next; EXTERNSHEET lists the add-in first, then each sheet with charts.
bool BuildLinks(const Workbook& workbook, LinkTable* links, std::string* error) {
    bool charts = false;
    for (const Sheet& sheet : workbook.sheets) charts = charts || !sheet.charts.empty();
    const uint16_t addInSupBook = charts ? 1 : 0;
    if (charts) PutBytes(links->records, InternalSupBookRecord(static_cast<uint16_t>(workbook.sheets.size())));
    if (!workbook.addInFunctions.empty()) {
        PutBytes(links->records, AddInSupBookRecord());
        for (const AddInFunction& function : workbook.addInFunctions) {
            std::u16string name;
            if (function.name.empty() || !Utf8ToUtf16(function.name, &name) || name.size() > 255) {
                *error = "add-in function '" + function.name + "' cannot be named in the file";
                return false;
            }
            PutBytes(links->records, AddInExternNameRecord(name));
        }
        links->addInEntry = static_cast<uint16_t>(links->entries.size());
        links->entries.push_back(ExternSheetEntry{addInSupBook, ExternSheetAddIn, ExternSheetAddIn});
    }
    for (size_t s = 0; s < workbook.sheets.size(); ++s) {
        links->sheetEntries.push_back(static_cast<uint16_t>(links->entries.size()));
        if (workbook.sheets[s].charts.empty()) continue;
        links->entries.push_back(ExternSheetEntry{0, static_cast<uint16_t>(s), static_cast<uint16_t>(s)});
    }
    if (2 + 6 * links->entries.size() > MaxRecordBody) {
        *error = "too many sheets with charts for one EXTERNSHEET record";
        return false;
    }
    if (!links->entries.empty()) PutBytes(links->records, ExternSheetRecord(links->entries));
    return true;
}

}  // namespace

bool BuildWorkbookStream(const Workbook& workbook, Bytes* stream, std::string* error) {
    if (!workbook.problems.empty()) {
        *error = workbook.problems.front();
        return false;
    }
    if (!CheckSheetNames(workbook, error)) return false;

    std::vector<uint16_t> styleFonts;
    const Bytes fonts = FontRecords(workbook, &styleFonts);
    std::vector<uint16_t> styleXf;
    for (size_t i = 0; i < workbook.styles.size(); ++i) styleXf.push_back(static_cast<uint16_t>(FirstCellXf + i));
    if (styleXf.empty()) styleXf.push_back(DefaultCellXf);

    LinkTable links;
    if (!BuildLinks(workbook, &links, error)) return false;

    // Sheets first: they fill the shared string table that the globals carry.
    SharedStringTable strings;
    std::vector<SheetDrawing> drawings;
    std::vector<Bytes> sheetStreams;
    for (size_t s = 0; s < workbook.sheets.size(); ++s) {
        const Sheet& sheet = workbook.sheets[s];
        SheetContext context;
        context.functions.addIns = &workbook.addInFunctions;
        context.functions.addInExternSheet = links.addInEntry;
        context.styleXf = styleXf;
        context.active = s == 0;
        context.ownExternSheet = links.sheetEntries[s];
        context.strings = &strings;
        if (sheet.charts.size() + 1 > ShapeIdsPerDrawing) {
            // One drawing's shape ids, the group's and one per chart, come from one cluster.
            *error = sheet.name + ": " + std::to_string(sheet.charts.size()) + " charts, more than the " +
                     std::to_string(ShapeIdsPerDrawing - 1) + " one sheet can hold";
            return false;
        }
        if (!sheet.charts.empty()) {
            context.drawing.drawingId = static_cast<uint32_t>(drawings.size() + 1);
            context.drawing.shapes = static_cast<uint32_t>(sheet.charts.size() + 1);
            drawings.push_back(context.drawing);
        }
        Bytes sheetStream;
        if (!EncodeSheet(sheet, context, &sheetStream, error)) return false;
        sheetStreams.push_back(std::move(sheetStream));
    }

    Bytes& out = *stream;
    out.clear();
    PutBytes(out, BofRecord(SubstreamGlobals));
    PutBytes(out, CodePageRecord());
    PutBytes(out, Window1Record(0));
    PutBytes(out, DateModeRecord());
    PutBytes(out, fonts);
    PutBytes(out, XfRecords(workbook, styleFonts));
    PutBytes(out, NormalStyleRecord());
    std::vector<size_t> boundSheetPositions;
    for (const Sheet& sheet : workbook.sheets) {
        std::u16string name;
        Utf8ToUtf16(sheet.name, &name);
        boundSheetPositions.push_back(out.size() + 4);  // the BOF position, the body's first field
        PutBytes(out, BoundSheetRecord(0, name));
    }
    PutBytes(out, links.records);
    if (!drawings.empty()) {
        const Bytes group = DrawingGroupData(drawings);
        if (group.size() > MaxRecordBody) {
            *error = "the drawing group is too large for one record";
            return false;
        }
        PutBytes(out, MsoDrawingGroupRecord(group));
    }
    PutBytes(out, SharedStringRecords(strings, out.size()));
    PutBytes(out, EofRecord());
    for (size_t s = 0; s < sheetStreams.size(); ++s) {
        PatchU32(out, boundSheetPositions[s], static_cast<uint32_t>(out.size()));
        PutBytes(out, sheetStreams[s]);
    }
    return true;
}

bool BuildWorkbookFile(const Workbook& workbook, Bytes* file, std::string* error) {
    Bytes stream;
    if (!BuildWorkbookStream(workbook, &stream, error)) return false;
    return BuildCompoundFile("Workbook", stream, file, error);
}
