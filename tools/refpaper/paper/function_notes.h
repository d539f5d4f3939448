// What the paper says about each worksheet function beyond what its record in the
// function table holds: the true units, the shape of the result and a worked example.
// Names, argument names, help texts and messages come from the record itself; a note is
// found by the function's name.
#pragma once

#include <string>

#include "addin/shared/function_table.h"

struct FunctionNote {
    const char* name;            // as in FunctionTable
    const char* summary;         // one line for the overview (markup)
    const char* unit;            // of the result (markup)
    const char* result;          // what comes back (markup)
    const char* example;         // a formula as typed in a cell
    std::string (*exampleResult)();  // what that formula returns, from the engine and tables
};

extern const FunctionNote FunctionNotes[];  // ended by a null name

// The note of a function, or null.
const FunctionNote* FindFunctionNote(const char* name);

// What an argument of that name means, with its unit (markup); null when unknown.
const char* ArgumentMeaning(const char* argumentName);

// How Excel hands over an argument of the type letter.
const char* ArgumentKind(char typeLetter);

// Whether the function takes a mixture: names and fractions as ranges or arrays.
bool IsMixture(const FunctionRecord& function);

// The functions that can give a message, in words: "mixtures" when it is the mixture
// functions, "mixtures but ..." or "all but ..." when fewer are left out than give it,
// else their names; in markup with the names in the code font when codeFont is true.
std::string ReturnedBy(Message message, bool codeFont = false);
