// The texts that register each worksheet function with Excel, made from a registration
// table.
#pragma once

#include "addin/shared/registration_table.h"

// How many argument helps the build registers per function. The 32-bit Excel takes at
// most 20: the 20th help then ends in ", etc." and the rest are left out.
#if !defined(KELVARAN_HELP_LIMIT) && defined(_WIN32) && !defined(_WIN64)
#define KELVARAN_HELP_LIMIT 20
#endif

// A list of zero-terminated heap copies, for each function in table order: its name,
// type_text, argument_text, function help and argument helps, then one null entry; one
// more null entry ends the list. Null when memory is exhausted, when a function has more
// than MaxArguments arguments or when its argument names would not fit into 255
// characters.
char** BuildRegistrationStrings(const RegistrationEntry* table);

void FreeRegistrationStrings(char** strings);
