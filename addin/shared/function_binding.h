// Every worksheet function as a caller outside Excel reaches it: its record in
// FunctionTable and its call over arguments already converted to the registered types.
// The command line, the workbook generator, the fuzzer, the reference paper, the Calc
// add-in and Python all go through this one list; Excel itself calls the exports by name,
// and so does the list: each record is paired with the export of its name, and the build
// checks that the export takes the arguments the record registers.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "function_table.h"
#include "xlcall.h"

// One argument, converted to what its registered letter asks for.
struct ArgumentValue {
    int16_t integer = 0;         // 'I'
    const char* text = nullptr;  // 'C': zero-terminated Windows-1252 bytes
    double number = 0;           // 'B'
    LPXLOPER oper = nullptr;     // 'R': a reference, an array, or a value typed directly
};

struct FunctionBinding {
    const FunctionRecord* record;
    // Calls the export with arguments[0 .. its argument count - 1] and returns its result.
    LPXLOPER (*invoke)(const ArgumentValue* arguments);
};

// One per record of FunctionTable, in its order.
extern const std::array<FunctionBinding, FunctionCount> FunctionBindings;

inline const FunctionBinding& BindingOf(const FunctionRecord& function) {
    return FunctionBindings[&function - FunctionTable];
}

// The function of that name in any letter case, or null.
const FunctionBinding* FindFunction(const char* name);

// "Name(argument, argument)", as the function is called.
std::string Signature(const FunctionRecord& function);

// The message of the function's list that a text result is, its blank filled in (a name
// for %s, a whole number for %i; a text cut at 255 characters need only begin like one);
// MessageCount when it is none of them.
Message MessageOf(const FunctionRecord& function, const std::string& text);

inline bool IsMessageOf(const FunctionRecord& function, const std::string& text) {
    return MessageOf(function, text) != MessageCount;
}
