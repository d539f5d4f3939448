// Every worksheet function as a caller outside Excel reaches it: its group in
// RegistrationTable (name, argument names and letters, help texts), its call over
// arguments already converted to the registered types, and the texts it can give. The
// command line, the workbook generator, the fuzzer, the reference paper and the Calc
// add-in all go through this one list; Excel itself calls the exports. The list is made
// from the rows of function_messages.h, so a new function is known here, and to every
// caller, once it has its export, its group in RegistrationTable and its row there.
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
    // Calls the export with arguments[0 .. ArgumentCount - 1] and returns its result.
    LPXLOPER (*invoke)(const ArgumentValue* arguments);
    const Message* messages;  // the texts it can give, ended by MessageCount
    // The registration letters of the export's result and arguments, read off its
    // declaration ("RCB" for Enthalpy); they equal the letters of its group.
    const char* letters;
};

// One per group of RegistrationTable, in its order, ended by an entry with a null call.
extern const FunctionBinding FunctionBindings[];

// The function's own record in RegistrationTable.
const RegistrationEntry* RegistrationOf(const FunctionBinding* binding);

// "Name(argument, argument)", as the function is called.
std::string Signature(const RegistrationEntry* function);

// The function of that name in any letter case, or null.
const FunctionBinding* FindFunction(const char* name);

// The message of the function's list that a text result is, its blank filled in (a name
// for %s, a whole number for %i; a text cut at 255 characters need only begin like one);
// MessageCount when it is none of them.
Message MessageOf(const FunctionBinding* binding, const std::string& text);

inline bool IsMessageOf(const FunctionBinding* binding, const std::string& text) {
    return MessageOf(binding, text) != MessageCount;
}
