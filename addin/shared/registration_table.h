// The one description of the worksheet functions: names, argument names, type letters
// and help texts. Registration with Excel, the command-line help and the reference paper
// all read it.
#pragma once

// One record of a function group: the function's own record (result letter, name, help),
// one record per argument (letter, name, help), then a record with letter 0. A further
// record with letter 0 ends the table.
struct RegistrationEntry {
    char type;  // Excel type_text letter: 'R' XLOPER, 'I' 16-bit integer, 'C' string, 'B' double
    const char* name;
    const char* help;
};

extern const RegistrationEntry RegistrationTable[];

// A counted string "Kelvaran Properties V1.00": byte 0 holds the length, a zero byte
// follows the text. Category, Add-in Manager name and the alerts' title.
extern const char AddinTitle[];

// At most this many arguments per function.
constexpr int MaxArguments = 30;

// The number of arguments of the function whose own record this is.
inline int ArgumentCount(const RegistrationEntry* function) {
    int n = 0;
    while (function[1 + n].type != 0) ++n;
    return n;
}

// The own record of the function after this one; its letter is 0 after the last function.
inline const RegistrationEntry* NextFunction(const RegistrationEntry* function) {
    return function + ArgumentCount(function) + 2;
}

// The number of functions of a table.
inline int FunctionCount(const RegistrationEntry* table = RegistrationTable) {
    int n = 0;
    for (const RegistrationEntry* function = table; function->type != 0; function = NextFunction(function)) ++n;
    return n;
}
