// The worksheet functions: read the arguments, check them, call the engine, and turn its
// status into a number, a row, or a short text. No function returns an Excel error value.
// Each reads its own record of FunctionTable: a mixture makes its argument checks in the
// order its record lists them.
#include "worksheet_functions.h"

#include "addin/data/element_table.h"
#include "addin/engine/engine_status.h"
#include "addin/engine/inverse_temperature.h"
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

// The text of a temperature found from a value when no temperature reaches the value:
// the value's own message; the forward functions have none.
LPXLOPER ValueOutOfRange(Message valueMessage, double value) {
    if (valueMessage == MessageCount) return NumberResult(value);
    return TextResult("%s", MessageText(valueMessage));
}

LPXLOPER SingleResult(double value, const char* name, Message valueMessage = MessageCount) {
    switch (EngineStatus.code) {
        case StatusNotFound: return TextResult(MessageText(NotFound), Printable(name));
        case StatusTemperatureOutOfRange: return TextResult("%s", MessageText(TemperatureOutOfRange));
        case StatusPressureOutOfRange: return TextResult("%s", MessageText(PressureOutOfRange));
        case StatusValueOutOfRange: return ValueOutOfRange(valueMessage, value);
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

LPXLOPER MixtureResult(double value, const MixtureLists& lists, Message valueMessage = MessageCount) {
    const char* member = lists.names.pointers[EngineStatus.member];
    switch (EngineStatus.code) {
        case StatusNotFound: return TextResult(MessageText(NotFound), member);
        case StatusNegativeFraction: return TextResult(MessageText(NegativeFraction), member);
        case StatusMolesNotPositive: return TextResult("%s", MessageText(MolesNotPositive));
        case StatusTemperatureOutOfRange: return TextResult(MessageText(MemberTemperatureOutOfRange), member);
        case StatusPressureOutOfRange: return TextResult(MessageText(MemberPressureOutOfRange), member);
        case StatusValueOutOfRange: return ValueOutOfRange(valueMessage, value);
    }
    return NumberResult(value);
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
LPXLOPER CheckArguments(MessageList messages, const MixtureLists& lists, double pressure = 0) {
    for (int k = 0; k < ArgumentCheckCount(messages); ++k) {
        if (Fails(messages[k], lists, pressure)) return TextResult("%s", MessageText(messages[k]));
    }
    return nullptr;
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
    MixtureLists lists;
    ReadMixtureLists(names, mfrac, lists);
    if (LPXLOPER refusal = CheckArguments(function.messages, lists)) return refusal;
    const double value = MixtureWeight(lists.names.pointers, lists.fractions.values);
    return MixtureResult(value, lists);
}

LPXLOPER XLAPI MixSpecificHeat(LPXLOPER names, LPXLOPER mfrac, double temperature) {
    constexpr const FunctionRecord& function = RecordOf("MixSpecificHeat");
    MixtureLists lists;
    ReadMixtureLists(names, mfrac, lists);
    if (LPXLOPER refusal = CheckArguments(function.messages, lists)) return refusal;
    const double value = MixtureSpecificHeat(lists.names.pointers, lists.fractions.values, temperature);
    return MixtureResult(value, lists);
}

LPXLOPER XLAPI MixEnthalpy(LPXLOPER names, LPXLOPER mfrac, double temperature) {
    constexpr const FunctionRecord& function = RecordOf("MixEnthalpy");
    MixtureLists lists;
    ReadMixtureLists(names, mfrac, lists);
    if (LPXLOPER refusal = CheckArguments(function.messages, lists)) return refusal;
    const double value = MixtureEnthalpy(lists.names.pointers, lists.fractions.values, temperature);
    return MixtureResult(value, lists);
}

LPXLOPER XLAPI MixEntropy(LPXLOPER names, LPXLOPER mfrac, double temperature, double pressure) {
    constexpr const FunctionRecord& function = RecordOf("MixEntropy");
    MixtureLists lists;
    ReadMixtureLists(names, mfrac, lists);
    if (LPXLOPER refusal = CheckArguments(function.messages, lists, pressure)) return refusal;
    const double value = MixtureEntropy(lists.names.pointers, lists.fractions.values, temperature, pressure);
    return MixtureResult(value, lists);
}

LPXLOPER XLAPI TemperatureFromEnthalpy(const char* name, double enthalpy) {
    const double value = SpeciesTemperatureFromEnthalpy(name, enthalpy);
    return SingleResult(value, name, EnthalpyOutOfRange);
}

LPXLOPER XLAPI TemperatureFromEntropy(const char* name, double entropy, double pressure) {
    const double value = SpeciesTemperatureFromEntropy(name, entropy, pressure);
    return SingleResult(value, name, EntropyOutOfRange);
}

LPXLOPER XLAPI MixTemperatureFromEnthalpy(LPXLOPER names, LPXLOPER mfrac, double enthalpy) {
    constexpr const FunctionRecord& function = RecordOf("MixTemperatureFromEnthalpy");
    MixtureLists lists;
    ReadMixtureLists(names, mfrac, lists);
    if (LPXLOPER refusal = CheckArguments(function.messages, lists)) return refusal;
    const double value = MixtureTemperatureFromEnthalpy(lists.names.pointers, lists.fractions.values, enthalpy);
    return MixtureResult(value, lists, EnthalpyOutOfRange);
}

LPXLOPER XLAPI MixTemperatureFromEntropy(LPXLOPER names, LPXLOPER mfrac, double entropy, double pressure) {
    constexpr const FunctionRecord& function = RecordOf("MixTemperatureFromEntropy");
    MixtureLists lists;
    ReadMixtureLists(names, mfrac, lists);
    if (LPXLOPER refusal = CheckArguments(function.messages, lists, pressure)) return refusal;
    const double value = MixtureTemperatureFromEntropy(lists.names.pointers, lists.fractions.values, entropy, pressure);
    return MixtureResult(value, lists, EntropyOutOfRange);
}
