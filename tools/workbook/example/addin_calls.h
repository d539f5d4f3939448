// Calls of the add-in's worksheet functions as Excel makes them when it recalculates:
// each argument converted to the type the function registers (a 16-bit integer, a
// string, a double, or the values of a range), the function called through the same
// code the add-in runs, its result copied at once.
#pragma once

#include <map>
#include <string>

#include "tools/workbook/model/formula_evaluator.h"

// False, with the reason in *error, for a name that is no worksheet function or a call
// with the wrong number of arguments. An argument Excel cannot convert gives the error
// value Excel would show, as the result.
bool CallWorksheetFunction(const ExternalCall& call, CellValue* result, std::string* error);

// RANDBETWEEN's result for the calling cell: its fixed draw, which must lie between the
// bounds the formula gives.
bool FixedRandomDraw(const std::map<std::string, int>& draws, const ExternalCall& call, CellValue* result,
                     std::string* error);
