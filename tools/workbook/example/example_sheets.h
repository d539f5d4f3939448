// The sheets of the example workbook, one source file each; each adds its sheet, with
// formulas not yet evaluated.
#pragma once

#include "tools/workbook/example/sheet_builder.h"
#include "tools/workbook/model/workbook_model.h"

void AddBasicSheet(Workbook& workbook, FixedDraws& draws);
void AddFuelsSheet(Workbook& workbook, FixedDraws& draws);
void AddSpecificHeatSheet(Workbook& workbook, FixedDraws& draws);
void AddEnthalpySheet(Workbook& workbook, FixedDraws& draws);
void AddEntropySheet(Workbook& workbook, FixedDraws& draws);
