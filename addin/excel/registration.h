// Registration of the worksheet functions with Excel.
#pragma once

#include "addin/shared/function_table.h"

using FunctionList = ConstantList<FunctionRecord>;

// Registers every function of the list through xlfRegister, under the add-in's path and
// the category AddinTitle. Returns 1 when all were registered; otherwise shows an alert
// and returns 0, leaving the functions registered before the failure in place. A list
// with a function that cannot be registered at all registers nothing.
int RegisterFunctions(FunctionList functions = {FunctionTable, FunctionCount});
