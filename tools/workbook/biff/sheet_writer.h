// One worksheet's substream: BOF, calculation and print settings, column widths,
// dimensions, the cells in row order (constants, formulas with their stored results,
// array formulas), the embedded charts with their drawing objects, the window, the
// merged areas, EOF.
#pragma once

#include <string>
#include <vector>

#include "tools/workbook/biff/byte_writer.h"
#include "tools/workbook/biff/formula_compiler.h"
#include "tools/workbook/biff/office_art.h"
#include "tools/workbook/biff/shared_strings.h"
#include "tools/workbook/model/workbook_model.h"

struct SheetContext {
    FunctionCatalog functions;
    std::vector<uint16_t> styleXf;  // the XF record of each of the workbook's styles
    bool active = false;            // the sheet shown when the file opens
    uint16_t ownExternSheet = 0;    // EXTERNSHEET entry of this sheet, for its charts
    SheetDrawing drawing;           // used when the sheet has charts
    SharedStringTable* strings = nullptr;
};

// False, with a message naming the first cell, range or chart that cannot be encoded.
bool EncodeSheet(const Sheet& sheet, const SheetContext& context, Bytes* out, std::string* error);
