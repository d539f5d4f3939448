// The worksheet functions: read the arguments, check them, call the engine, and turn its
// status into a number, a row, an array, or a short text. No function returns an Excel error value.
// Each reads its own record of FunctionTable: a mixture makes its argument checks in the
// order its record lists them (mixture_call.h), then looks its members up once and is
// evaluated at its temperature.
#include "worksheet_functions.h"

#include "addin/data/element_table.h"
#include "addin/engine/engine_status.h"
#include "addin/engine/inverse_temperature.h"
#include "addin/engine/equilibrium.h"
#include "addin/engine/mixture_properties.h"
#include "addin/engine/species_lookup.h"
#include "addin/engine/species_properties.h"
#include "function_table.h"
#include "mixture_call.h"
#include "worksheet_results.h"

namespace {

// A temperature found from a value: the forward function's texts, and the value's own
// message where no temperature of the range reaches the value.
LPXLOPER SpeciesTemperatureResult(double value, const char* name, Message valueOutOfRange) {
    if (EngineStatus.code == StatusValueOutOfRange) return TextResult("%s", MessageText(valueOutOfRange));
    return SpeciesResult(value, name);
}

LPXLOPER MixtureTemperatureResult(double value, const MixtureCall& call, Message valueOutOfRange) {
    if (EngineStatus.code == StatusValueOutOfRange) return TextResult("%s", MessageText(valueOutOfRange));
    return MixtureResult(value, call.names.pointers);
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
    return SpeciesResult(value, name);
}

LPXLOPER XLAPI Formation(const char* name) {
    const double value = HeatOfFormation(name);
    return SpeciesResult(value, name);
}

LPXLOPER XLAPI SpecificHeat(const char* name, double temperature) {
    const double value = SpeciesSpecificHeat(name, temperature);
    return SpeciesResult(value, name);
}

LPXLOPER XLAPI Enthalpy(const char* name, double temperature) {
    const double value = SpeciesEnthalpy(name, temperature);
    return SpeciesResult(value, name);
}

LPXLOPER XLAPI Entropy(const char* name, double temperature, double pressure) {
    const double value = SpeciesEntropy(name, temperature, pressure);
    return SpeciesResult(value, name);
}

LPXLOPER XLAPI MixWeight(LPXLOPER names, LPXLOPER mfrac) {
    constexpr const FunctionRecord& function = RecordOf("MixWeight");
    MixtureCall call;
    PrepareMixture(function, names, mfrac, false, call);
    if (LPXLOPER refusal = RefuseArguments(call)) return refusal;
    return MixtureResult(MixtureWeight(call.names.pointers, call.fractions.values), call.names.pointers);
}

LPXLOPER XLAPI MixSpecificHeat(LPXLOPER names, LPXLOPER mfrac, double temperature) {
    constexpr const FunctionRecord& function = RecordOf("MixSpecificHeat");
    MixtureCall call;
    PrepareMixture(function, names, mfrac, true, call);
    return MixtureSpecificHeatAt(call, temperature);
}

LPXLOPER XLAPI MixEnthalpy(LPXLOPER names, LPXLOPER mfrac, double temperature) {
    constexpr const FunctionRecord& function = RecordOf("MixEnthalpy");
    MixtureCall call;
    PrepareMixture(function, names, mfrac, true, call);
    return MixtureEnthalpyAt(call, temperature);
}

LPXLOPER XLAPI MixEntropy(LPXLOPER names, LPXLOPER mfrac, double temperature, double pressure) {
    constexpr const FunctionRecord& function = RecordOf("MixEntropy");
    MixtureCall call;
    PrepareMixture(function, names, mfrac, true, call);
    return MixtureEntropyAt(call, temperature, pressure);
}

LPXLOPER XLAPI TemperatureFromEnthalpy(const char* name, double enthalpy) {
    const double value = SpeciesTemperatureFromEnthalpy(name, enthalpy);
    return SpeciesTemperatureResult(value, name, EnthalpyOutOfRange);
}

LPXLOPER XLAPI TemperatureFromEntropy(const char* name, double entropy, double pressure) {
    const double value = SpeciesTemperatureFromEntropy(name, entropy, pressure);
    return SpeciesTemperatureResult(value, name, EntropyOutOfRange);
}

// The engine looks the members up itself, over the range they share.
LPXLOPER XLAPI MixTemperatureFromEnthalpy(LPXLOPER names, LPXLOPER mfrac, double enthalpy) {
    constexpr const FunctionRecord& function = RecordOf("MixTemperatureFromEnthalpy");
    MixtureCall call;
    PrepareMixture(function, names, mfrac, false, call);
    if (LPXLOPER refusal = RefuseArguments(call)) return refusal;
    const double value = MixtureTemperatureFromEnthalpy(call.names.pointers, call.fractions.values, enthalpy);
    return MixtureTemperatureResult(value, call, EnthalpyOutOfRange);
}

LPXLOPER XLAPI MixTemperatureFromEntropy(LPXLOPER names, LPXLOPER mfrac, double entropy, double pressure) {
    constexpr const FunctionRecord& function = RecordOf("MixTemperatureFromEntropy");
    MixtureCall call;
    PrepareMixture(function, names, mfrac, false, call);
    if (LPXLOPER refusal = RefuseArguments(call, pressure)) return refusal;
    const double value = MixtureTemperatureFromEntropy(call.names.pointers, call.fractions.values, entropy, pressure);
    return MixtureTemperatureResult(value, call, EntropyOutOfRange);
}

// The equilibria read and check their lists as the mixtures do; the engine looks their
// names up itself, for the system of elements it builds from them.
LPXLOPER XLAPI Equilibrium(LPXLOPER names, LPXLOPER moles, double temperature, double pressure) {
    constexpr const FunctionRecord& function = RecordOf("Equilibrium");
    MixtureCall call;
    PrepareMixture(function, names, moles, false, call);
    if (LPXLOPER refusal = RefuseArguments(call, pressure)) return refusal;
    double* fractions = ArrayNumbers(call.names.rows * call.names.columns);
    // Memory runs out only for lists far longer than an equilibrium holds.
    if (fractions == nullptr) return TextResult("%s", MessageText(TooManySpecies));
    EquilibriumFractions(call.names.pointers, call.fractions.values, temperature, pressure, fractions);
    if (EngineStatus.code != StatusOk) return EquilibriumFailure(call.names.pointers);
    return NumberArray(call.names.rows, call.names.columns);
}

LPXLOPER XLAPI EquilibriumTemperature(LPXLOPER names, LPXLOPER moles, double temperature, double pressure) {
    constexpr const FunctionRecord& function = RecordOf("EquilibriumTemperature");
    MixtureCall call;
    PrepareMixture(function, names, moles, false, call);
    if (LPXLOPER refusal = RefuseArguments(call, pressure)) return refusal;
    const double value = AdiabaticFlameTemperature(call.names.pointers, call.fractions.values, temperature, pressure);
    if (EngineStatus.code != StatusOk) return EquilibriumFailure(call.names.pointers);
    return NumberResult(value);
}
