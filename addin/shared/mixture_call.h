// One call of a mixture function: its two lists read and checked in the order its record
// gives, its members looked up once; then its value at a temperature (and a pressure) as
// the result record. The export evaluates its call once; an array of temperatures from
// Python evaluates one call at every element (prepared_calls.h), so that both give the
// same texts and the same bits.
#pragma once

#include "addin/engine/engine_status.h"
#include "addin/engine/resolved_mixture.h"
#include "argument_lists.h"
#include "function_table.h"
#include "xlcall.h"

// Mixtures of up to this many members are looked up without an allocation.
constexpr int MembersInRecord = 16;

struct MixtureCall {
    const FunctionRecord* function = nullptr;
    NameList names;
    NumberList fractions;
    int nameCells = 0;                    // ReadNameList's count
    int fractionCells = 0;                // ReadNumberList's count
    Message listRefusal = MessageCount;   // the first check of the lists that fails, if any
    // Where the function's checks of its own arguments test the pressure (-1 for none) and
    // the lists' refusal (past the checks for none), in the record's order.
    int pressureCheckAt = -1;
    int listRefusalAt = 0;
    ResolvedMixture mixture = {0, nullptr, StatusOk, 0, 0};
    MixtureMember* block = nullptr;       // the members of a long list, else null
    MixtureMember inRecord[MembersInRecord];

    MixtureCall() = default;
    MixtureCall(const MixtureCall&) = delete;
    MixtureCall& operator=(const MixtureCall&) = delete;
    ~MixtureCall();
};

// Reads the lists of a call of the function and makes the checks of its record; when they
// pass and lookUp is set, looks every member up.
void PrepareMixture(const FunctionRecord& function, LPXLOPER names, LPXLOPER mfrac, bool lookUp, MixtureCall& call);

// The text of the first check of the function's own arguments that fails, in its
// record's order (the pressure's, for a function that checks it, then the lists'), or null.
LPXLOPER RefuseArguments(const MixtureCall& call, double pressure = 0);

// The value of a looked-up call, or its text.
LPXLOPER MixtureSpecificHeatAt(MixtureCall& call, double temperature);
LPXLOPER MixtureEnthalpyAt(MixtureCall& call, double temperature);
LPXLOPER MixtureEntropyAt(MixtureCall& call, double temperature, double pressure);
