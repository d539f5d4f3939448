// The whole workbook as an Excel 97-2003 file: the globals substream (fonts, cell
// formats, sheet list, the add-in link with its function names, the reference table,
// the drawing group, the shared strings) followed by each worksheet's substream, all in
// the "Workbook" stream of a compound file.
//
// Nothing is written unless everything encodes: anything the format cannot hold is
// refused with a message naming its sheet and cell.
#pragma once

#include <string>

#include "tools/workbook/biff/byte_writer.h"
#include "tools/workbook/model/workbook_model.h"

bool BuildWorkbookStream(const Workbook& workbook, Bytes* stream, std::string* error);
bool BuildWorkbookFile(const Workbook& workbook, Bytes* file, std::string* error);
