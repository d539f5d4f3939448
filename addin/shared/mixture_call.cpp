/*
 * Prepares one call of a mixture function and evaluates it. PrepareMixture reads the name and
 * fraction lists, walks the record's argument checks in order to note where the pressure is tested
 * and which list check fails first, and, when the lists pass and lookUp is set, resolves the
 * members into inline storage or a malloc'd block that the destructor frees. RefuseArguments picks
 * the refusal by that order, and each value function returns it or the resolved value through
 * MixtureResult.
 */
#include "mixture_call.h"

#include <cstdlib>

#include "addin/engine/thermo_constants.h"
#include "worksheet_results.h"

MixtureCall::~MixtureCall() {
    std::free(block);
}

namespace {

// Whether the lists fail the check that gives this message.
bool ListsFail(Message check, const MixtureCall& call) {
    // A negative count from a reader marks a list it could not read; fewer than 2 cells, or lists
    // of different shapes, fail the other checks.
    switch (check) {
        case NamesNotString: return call.nameCells < 0;
        case TooManySubstances: return call.nameCells > MostListCells;
        case TooFewSubstances: return call.names.rows * call.names.columns < 2;
        case FractionsNotValue: return call.fractionCells < 0;
        case TooManyFractions: return call.fractionCells > MostListCells;
        case TooFewFractions: return call.fractions.rows * call.fractions.columns < 2;
        case RowsDiffer: return call.fractions.rows != call.names.rows;
        case ColumnsDiffer: return call.fractions.columns != call.names.columns;
        default: return false;
    }
}

// Finds the first check of the lists that fails and where the pressure is checked, so
// that each element tests its pressure alone.
void MakeListChecks(MixtureCall& call) {
    const MessageList messages = call.function->messages;
    const int checks = ArgumentCheckCount(messages);
    call.pressureCheckAt = -1;
    // With no list refusal its place is past every check, so any pressure check comes before it.
    call.listRefusalAt = checks;
    call.listRefusal = MessageCount;
    for (int k = 0; k < checks; ++k) {
        if (messages[k] == PressureOutOfRange) {
            call.pressureCheckAt = k;
        } else if (call.listRefusal == MessageCount && ListsFail(messages[k], call)) {
            call.listRefusal = messages[k];
            call.listRefusalAt = k;
        }
    }
}

// Storage for every member; false when memory is exhausted.
bool MemberStorage(MixtureCall& call, int count, MixtureMember** members) {
    *members = call.inRecord;
    // Up to MembersInRecord members use inRecord; a longer list takes a block, so 20 names
    // allocate 20 members.
    if (count <= MembersInRecord) return true;
    call.block = static_cast<MixtureMember*>(std::malloc(size_t(count) * sizeof(MixtureMember)));
    *members = call.block;
    return call.block != nullptr;
}

}  // namespace

void PrepareMixture(const FunctionRecord& function, LPXLOPER names, LPXLOPER mfrac, bool lookUp, MixtureCall& call) {
    call.function = &function;
    call.nameCells = ReadNameList(names, call.names);
    call.fractionCells = ReadNumberList(mfrac, call.fractions);
    MakeListChecks(call);
    if (!lookUp || call.listRefusal != MessageCount) return;
    const int count = call.names.rows * call.names.columns;
    MixtureMember* members;
    // Out of memory, the names count as not read, as when their list could not be held.
    if (!MemberStorage(call, count, &members)) {
        // Empty lists with the checks rerun let the record's own list checks give the refusal.
        call.names.rows = call.names.columns = 0;
        MakeListChecks(call);
        return;
    }
    ResolveMixture(call.names.pointers, call.fractions.values, members, &call.mixture);
}

LPXLOPER RefuseArguments(const MixtureCall& call, double pressure) {
    // With PressureOutOfRange checked before NamesNotString and both failing, 0 < 1 gives the
    // pressure text; in the other order the list text wins.
    const bool pressureFails = call.pressureCheckAt >= 0 && !PressureInRange(pressure);
    if (pressureFails && call.pressureCheckAt < call.listRefusalAt) return TextResult("%s", MessageText(PressureOutOfRange));
    if (call.listRefusal != MessageCount) return TextResult("%s", MessageText(call.listRefusal));
    if (pressureFails) return TextResult("%s", MessageText(PressureOutOfRange));
    return nullptr;
}

LPXLOPER MixtureSpecificHeatAt(MixtureCall& call, double temperature) {
    if (LPXLOPER refusal = RefuseArguments(call)) return refusal;
    return MixtureResult(ResolvedMixtureSpecificHeat(&call.mixture, temperature), call.names.pointers);
}

LPXLOPER MixtureEnthalpyAt(MixtureCall& call, double temperature) {
    if (LPXLOPER refusal = RefuseArguments(call)) return refusal;
    return MixtureResult(ResolvedMixtureEnthalpy(&call.mixture, temperature), call.names.pointers);
}

LPXLOPER MixtureEntropyAt(MixtureCall& call, double temperature, double pressure) {
    if (LPXLOPER refusal = RefuseArguments(call, pressure)) return refusal;
    return MixtureResult(ResolvedMixtureEntropy(&call.mixture, temperature, pressure), call.names.pointers);
}
