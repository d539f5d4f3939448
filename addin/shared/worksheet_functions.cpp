// The worksheet functions: read the arguments, check them, call the engine, and turn its
// status into a number, a row, an array, or a short text. No function returns an Excel error value.
// Each reads its own record of FunctionTable: a mixture makes its argument checks in the
// order its record lists them.
#include "worksheet_functions.h"

#include "addin/data/element_table.h"
#include "addin/engine/engine_status.h"
#include "addin/engine/equilibrium.h"
#include "addin/engine/mixture_properties.h"
#include "addin/engine/species_lookup.h"
#include "addin/engine/species_properties.h"
#include "addin/engine/thermo_constants.h"
#include "argument_lists.h"
#include "function_table.h"
#include "worksheet_results.h"

namespace {

const char* Printable(const char* name) {
    return name != nullptr ? name : "";
}

LPXLOPER SingleResult(double value, const char* name) {
    switch (EngineStatus.code) {
        case StatusNotFound: return TextResult(MessageText(NotFound), Printable(name));
        case StatusTemperatureOutOfRange: return TextResult("%s", MessageText(TemperatureOutOfRange));
        case StatusPressureOutOfRange: return TextResult("%s", MessageText(PressureOutOfRange));
    }
    return NumberResult(value);
}

// The two lists of a mixture call, read as its first step.
struct MixtureLists {
    NameList names;
    NumberList fractions;
    int nameCells;      // ReadNameList's count
    int fractionCells;  // ReadNumberList's count
};

void ReadMixtureLists(LPXLOPER names, LPXLOPER mfrac, MixtureLists& lists) {
    lists.nameCells = ReadNameList(names, lists.names);
    lists.fractionCells = ReadNumberList(mfrac, lists.fractions);
}

LPXLOPER MixtureResult(double value, const MixtureLists& lists) {
    const char* member = lists.names.pointers[EngineStatus.member];
    switch (EngineStatus.code) {
        case StatusNotFound: return TextResult(MessageText(NotFound), member);
        case StatusNegativeFraction: return TextResult(MessageText(NegativeFraction), member);
        case StatusMolesNotPositive: return TextResult("%s", MessageText(MolesNotPositive));
        case StatusTemperatureOutOfRange: return TextResult(MessageText(MemberTemperatureOutOfRange), member);
        case StatusPressureOutOfRange: return TextResult(MessageText(MemberPressureOutOfRange), member);
    }
    return NumberResult(value);
}

// What an equilibrium's status becomes, the member named as typed.
LPXLOPER EquilibriumFailure(const MixtureLists& lists) {
    const char* member = lists.names.pointers[EngineStatus.member];
    switch (EngineStatus.code) {
        case StatusPressureOutOfRange: return TextResult("%s", MessageText(PressureOutOfRange));
        case StatusMolesNotFinite: return TextResult(MessageText(MolesNotFinite), member);
        case StatusNegativeFraction: return TextResult(MessageText(NegativeMoles), member);
        case StatusNotFound: return TextResult(MessageText(NotFound), member);
        case StatusTooManySpecies: return TextResult("%s", MessageText(TooManySpecies));
        case StatusNoElements: return TextResult("%s", MessageText(NoElements));
        case StatusTemperatureOutOfRange: return TextResult(MessageText(MemberTemperatureOutOfRange), member);
    }
    return TextResult("%s", MessageText(NotConverged));  // StatusNotConverged, the last of the engine's
}

// Whether the arguments of a mixture fail the check that gives this message.
bool Fails(Message check, const MixtureLists& lists, double pressure) {
    switch (check) {
        case PressureOutOfRange: return !PressureInRange(pressure);
        case NamesNotString: return lists.nameCells < 0;
        case TooFewSubstances: return lists.names.rows * lists.names.columns < 2;
        case FractionsNotValue: return lists.fractionCells < 0;
        case TooFewFractions: return lists.fractions.rows * lists.fractions.columns < 2;
        case RowsDiffer: return lists.fractions.rows != lists.names.rows;
        case ColumnsDiffer: return lists.fractions.columns != lists.names.columns;
        default: return false;
    }
}

// Makes the checks that open a mixture's list of messages, in that order; null when all
// pass, else the text of the first that fails.
LPXLOPER CheckArguments(MessageList messages, const MixtureLists& lists, double pressure) {
    for (int k = 0; k < ArgumentCheckCount(messages); ++k) {
        if (Fails(messages[k], lists, pressure)) return TextResult("%s", MessageText(messages[k]));
    }
    return nullptr;
}

// A mixture's call: reads its two lists, makes the checks its record lists, and hands the
// names and fractions to compute, the engine operation with the call's other arguments.
template <typename Compute>
LPXLOPER MixtureCall(const FunctionRecord& function, LPXLOPER names, LPXLOPER mfrac, double pressure,
                     Compute compute) {
    MixtureLists lists;
    ReadMixtureLists(names, mfrac, lists);
    if (LPXLOPER refusal = CheckArguments(function.messages, lists, pressure)) return refusal;
    const double value = compute(lists.names.pointers, lists.fractions.values);
    return MixtureResult(value, lists);
}

}  // namespace

// Reached when RecordOf names no function: the build stops there instead.
const FunctionRecord& NoSuchFunction() {
    return FunctionTable[0];
}

LPXLOPER XLAPI Element(int16_t number) {
    if (number < 1 || number > ElementCount) return TextResult("%s", MessageText(AtomicNumberOutOfRange));
    return ElementRow(ElementTable[number - 1]);
}

LPXLOPER XLAPI Substance(int16_t index) {
    int32_t substanceCount = 0;
    const SpeciesInterval* record = SubstanceNumber(index, &substanceCount);
    if (record == nullptr) return TextResult(MessageText(SubstanceIndexOutOfRange), substanceCount);
    return SubstanceRow(*record);
}

LPXLOPER XLAPI Weight(const char* name) {
    const double value = MolecularWeight(name);
    return SingleResult(value, name);
}

LPXLOPER XLAPI Formation(const char* name) {
    const double value = HeatOfFormation(name);
    return SingleResult(value, name);
}

LPXLOPER XLAPI SpecificHeat(const char* name, double temperature) {
    const double value = SpeciesSpecificHeat(name, temperature);
    return SingleResult(value, name);
}

LPXLOPER XLAPI Enthalpy(const char* name, double temperature) {
    const double value = SpeciesEnthalpy(name, temperature);
    return SingleResult(value, name);
}

LPXLOPER XLAPI Entropy(const char* name, double temperature, double pressure) {
    const double value = SpeciesEntropy(name, temperature, pressure);
    return SingleResult(value, name);
}

LPXLOPER XLAPI MixWeight(LPXLOPER names, LPXLOPER mfrac) {
    constexpr const FunctionRecord& function = RecordOf("MixWeight");
    return MixtureCall(function, names, mfrac, 0, [](const char* const* n, const double* x) {
        return MixtureWeight(n, x);
    });
}

LPXLOPER XLAPI MixSpecificHeat(LPXLOPER names, LPXLOPER mfrac, double temperature) {
    constexpr const FunctionRecord& function = RecordOf("MixSpecificHeat");
    return MixtureCall(function, names, mfrac, 0, [temperature](const char* const* n, const double* x) {
        return MixtureSpecificHeat(n, x, temperature);
    });
}

LPXLOPER XLAPI MixEnthalpy(LPXLOPER names, LPXLOPER mfrac, double temperature) {
    constexpr const FunctionRecord& function = RecordOf("MixEnthalpy");
    return MixtureCall(function, names, mfrac, 0, [temperature](const char* const* n, const double* x) {
        return MixtureEnthalpy(n, x, temperature);
    });
}

LPXLOPER XLAPI MixEntropy(LPXLOPER names, LPXLOPER mfrac, double temperature, double pressure) {
    constexpr const FunctionRecord& function = RecordOf("MixEntropy");
    return MixtureCall(function, names, mfrac, pressure, [temperature, pressure](const char* const* n, const double* x) {
        return MixtureEntropy(n, x, temperature, pressure);
    });
}

LPXLOPER XLAPI Equilibrium(LPXLOPER names, LPXLOPER moles, double temperature, double pressure) {
    constexpr const FunctionRecord& function = RecordOf("Equilibrium");
    MixtureLists lists;
    ReadMixtureLists(names, moles, lists);
    if (LPXLOPER refusal = CheckArguments(function.messages, lists, pressure)) return refusal;
    double* fractions = ArrayNumbers(lists.names.rows * lists.names.columns);
    // Memory runs out only for lists far longer than an equilibrium holds.
    if (fractions == nullptr) return TextResult("%s", MessageText(TooManySpecies));
    EquilibriumFractions(lists.names.pointers, lists.fractions.values, temperature, pressure, fractions);
    if (EngineStatus.code != StatusOk) return EquilibriumFailure(lists);
    return NumberArray(lists.names.rows, lists.names.columns);
}

LPXLOPER XLAPI EquilibriumTemperature(LPXLOPER names, LPXLOPER moles, double temperature, double pressure) {
    constexpr const FunctionRecord& function = RecordOf("EquilibriumTemperature");
    MixtureLists lists;
    ReadMixtureLists(names, moles, lists);
    if (LPXLOPER refusal = CheckArguments(function.messages, lists, pressure)) return refusal;
    const double value = AdiabaticFlameTemperature(lists.names.pointers, lists.fractions.values, temperature, pressure);
    if (EngineStatus.code != StatusOk) return EquilibriumFailure(lists);
    return NumberResult(value);
}
