// The texts that register one worksheet function with Excel: the arguments of its
// xlfRegister call after the add-in's path, made from its record in FunctionTable.
#pragma once

#include "addin/shared/counted_string.h"
#include "addin/shared/function_table.h"

// How many argument helps the build registers per function. The 32-bit Excel takes at
// most 20: the 20th help then ends in ", etc." and the rest are left out.
#if !defined(KELVARAN_HELP_LIMIT) && defined(_WIN32) && !defined(_WIN64)
#define KELVARAN_HELP_LIMIT 20
#endif

// The texts, in the order xlfRegister takes them.
enum RegistrationText {
    ProcedureText,     // the export's name
    TypeText,          // the letters of the result and of each argument
    FunctionText,      // the name Excel shows: the export's name again
    ArgumentText,      // the argument names, separated by commas
    MacroTypeText,     // "1": a worksheet function
    CategoryText,      // AddinTitle
    ShortcutText,      // ""
    HelpTopicText,     // ""
    FunctionHelpText,  // the function's help
    FirstArgumentHelp, // then one help per argument registered
};

constexpr int MostRegistrationTexts = FirstArgumentHelp + MaxArguments;

struct RegistrationTexts {
    int count;  // FirstArgumentHelp and the argument helps registered
    char counted[MostRegistrationTexts][1 + MaxCountedLength];  // each a counted string
};

// Fills texts with what registers the function. False when it cannot be registered: more
// than MaxArguments arguments, or argument names that do not fit into 255 characters.
// Longer texts are cut at 255 characters.
bool ComposeRegistration(const FunctionRecord& function, RegistrationTexts& texts);
