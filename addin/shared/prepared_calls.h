// The worksheet functions over many values of their numbers (arrays of temperatures and
// pressures): the arguments that do not vary are read, checked and looked up once, then
// each element is evaluated from them. A mixture's export is its prepared form evaluated
// once (mixture_call.h); a single substance's form evaluates the records its name
// resolves to (resolved_species.h), which hold the record the export's lookup chooses,
// with the same polynomials. So every element gives the text or the bits that the export
// gives for the same arguments. A function without a prepared form is called through its
// export at every element; a new one gets its form by a row of PreparedForms.
#pragma once

#include "addin/engine/resolved_species.h"
#include "function_binding.h"
#include "mixture_call.h"
#include "xlcall.h"

struct PreparedForm;

struct PreparedCall {
    const PreparedForm* form = nullptr;
    const char* name = nullptr;  // a single substance's name, as typed
    ResolvedSpecies species;
    MixtureCall mixture;
};

// Reads the arguments that do not vary: every one but the numbers (registration letter
// 'B'), whose values are not read here. False when the function has no prepared form.
bool Prepare(const FunctionRecord& function, const ArgumentValue* arguments, PreparedCall* call);

// The result record of one element: the arguments as the export takes them, the numbers
// those of the element. Valid until the next call of any worksheet function.
LPXLOPER CallPrepared(PreparedCall& call, const ArgumentValue* arguments);
