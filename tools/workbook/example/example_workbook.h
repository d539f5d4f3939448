// The example workbook of the add-in: five sheets that demonstrate every worksheet
// function with stored results ("basic", "fuels", "Cp", "H", "S"). This is the content;
// the generator evaluates it through the add-in and the BIFF8 writer encodes it.
#pragma once

#include "tools/workbook/example/sheet_builder.h"
#include "tools/workbook/model/workbook_model.h"

// The whole example, sheets in order, and the names of its add-in link; formulas not yet
// evaluated.
void BuildExampleWorkbook(Workbook& workbook, FixedDraws& draws);
