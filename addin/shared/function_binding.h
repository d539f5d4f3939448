// Every worksheet function as a caller outside Excel reaches it: its record in
// RegistrationTable (name, argument names and letters, help texts), its call over
// arguments already converted to the registered types, and the texts it can give. The
// command line, the workbook generator, the fuzzer, the reference paper and the Calc
// add-in all go through this one list; Excel itself calls the exports. A new function is
// its export, its group in RegistrationTable, its list in function_messages.h and one
// entry here; every caller then knows it.
#pragma once

#include <cstdint>
#include <string>

#include "function_messages.h"
#include "registration_table.h"
#include "xlcall.h"

// One argument, converted to what its registered letter asks for.
struct ArgumentValue {
    int16_t integer = 0;         // 'I'
    const char* text = nullptr;  // 'C': zero-terminated Windows-1252 bytes
    double number = 0;           // 'B'
    LPXLOPER oper = nullptr;     // 'R': a reference, an array, or a value typed directly
};

struct FunctionBinding {
    const char* name;  // the function's name in RegistrationTable
    // Calls the export with arguments[0 .. ArgumentCount - 1] and returns its result.
    LPXLOPER (*invoke)(const ArgumentValue* arguments);
    const Message* messages;  // the texts it can give, ended by MessageCount
};

// In the order of RegistrationTable, ended by an entry with a null name.
extern const FunctionBinding FunctionBindings[];

// The function's own record in RegistrationTable.
const RegistrationEntry* RegistrationOf(const FunctionBinding* binding);

// "Name(argument, argument)", as the function is called.
std::string Signature(const RegistrationEntry* function);

// The function of that name in any letter case, or null.
const FunctionBinding* FindFunction(const char* name);

// True when a text result is one of the function's messages with its blank filled in
// (a name for %s, a whole number for %i); a text cut at 255 characters need only begin
// like one.
bool IsMessageOf(const FunctionBinding* binding, const std::string& text);
