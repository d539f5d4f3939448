// Registration of the worksheet functions with Excel.
#pragma once

#include "addin/shared/registration_table.h"

// Registers every function of the table through xlfRegister, under the add-in's path and
// the category AddinTitle. Returns 1 when all were registered; otherwise shows an alert
// and returns 0, leaving the functions registered before the failure in place.
int RegisterFunctions(const RegistrationEntry* table);
