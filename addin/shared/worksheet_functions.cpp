// The eleven worksheet functions: check the arguments, call the engine, and turn its
// status into a number, a row, or a short text. No function returns an Excel error value.
#include "worksheet_functions.h"

#include "addin/data/element_table.h"
#include "addin/engine/engine_status.h"
#include "addin/engine/mixture_properties.h"
#include "addin/engine/species_lookup.h"
#include "addin/engine/species_properties.h"
#include "addin/engine/thermo_constants.h"
#include "argument_lists.h"
#include "function_messages.h"
#include "worksheet_messages.h"
#include "worksheet_results.h"

namespace {

// Which status texts a function can give beyond "not found".
enum Texts { NotFoundOnly, WithTemperature, WithTemperatureAndPressure };

// The same, read off a function's list of texts.
constexpr Texts SingleTexts(const Message* gives) {
    return Gives(gives, PressureOutOfRange)      ? WithTemperatureAndPressure
           : Gives(gives, TemperatureOutOfRange) ? WithTemperature
                                                 : NotFoundOnly;
}

constexpr Texts MixtureTexts(const Message* gives) {
    return Gives(gives, MemberPressureOutOfRange)      ? WithTemperatureAndPressure
           : Gives(gives, MemberTemperatureOutOfRange) ? WithTemperature
                                                       : NotFoundOnly;
}

const char* Printable(const char* name) {
    return name != nullptr ? name : "";
}

LPXLOPER SingleResult(double value, const char* name, Texts texts) {
    switch (EngineStatus.code) {
        case StatusNotFound:
            return TextResult(MsgNotFound, Printable(name));
        case StatusTemperatureOutOfRange:
            if (texts != NotFoundOnly) return TextResult("%s", MsgTemperatureOutOfRange);
            break;
        case StatusPressureOutOfRange:
            if (texts == WithTemperatureAndPressure) return TextResult("%s", MsgPressureOutOfRange);
            break;
    }
    return NumberResult(value);
}

LPXLOPER MixtureResult(double value, Texts texts) {
    const char* member = NameList.pointers[EngineStatus.member];
    switch (EngineStatus.code) {
        case StatusNotFound:
            return TextResult(MsgNotFound, member);
        case StatusNegativeFraction:
            return TextResult(MsgNegativeFraction, member);
        case StatusMolesNotPositive:
            return TextResult("%s", MsgMolesNotPositive);
        case StatusTemperatureOutOfRange:
            if (texts != NotFoundOnly) return TextResult(MsgMemberTemperatureOutOfRange, member);
            break;
        case StatusPressureOutOfRange:
            if (texts == WithTemperatureAndPressure) return TextResult(MsgMemberPressureOutOfRange, member);
            break;
    }
    return NumberResult(value);
}

// Reads both lists and checks that they have the same shape; null when they do, else
// the text that says why not.
LPXLOPER ReadMixture(LPXLOPER names, LPXLOPER mfrac) {
    if (ReadNameList(names, NameList) < 0) return TextResult("%s", MsgNamesNotString);
    if (NameList.rows * NameList.columns < 2) return TextResult("%s", MsgTooFewSubstances);
    if (ReadFractionList(mfrac, FractionList) < 0) return TextResult("%s", MsgFractionsNotValue);
    if (FractionList.rows * FractionList.columns < 2) return TextResult("%s", MsgTooFewFractions);
    if (FractionList.rows != NameList.rows) return TextResult("%s", MsgRowsDiffer);
    if (FractionList.columns != NameList.columns) return TextResult("%s", MsgColumnsDiffer);
    return nullptr;
}

}  // namespace

LPXLOPER XLAPI Element(int16_t number) {
    if (number < 1 || number > ElementCount) return TextResult("%s", MsgAtomicNumberOutOfRange);
    return ElementRow(ElementTable[number - 1]);
}

LPXLOPER XLAPI Substance(int16_t index) {
    int32_t substanceCount = 0;
    const SpeciesInterval* record = SubstanceNumber(index, &substanceCount);
    if (record == nullptr) return TextResult(MsgSubstanceIndexOutOfRange, substanceCount);
    return SubstanceRow(*record);
}

LPXLOPER XLAPI Weight(const char* name) {
    constexpr Texts texts = SingleTexts(function_messages::Lookup);
    const double value = MolecularWeight(name);
    return SingleResult(value, name, texts);
}

LPXLOPER XLAPI Formation(const char* name) {
    constexpr Texts texts = SingleTexts(function_messages::Lookup);
    const double value = HeatOfFormation(name);
    return SingleResult(value, name, texts);
}

LPXLOPER XLAPI SpecificHeat(const char* name, double temperature) {
    constexpr Texts texts = SingleTexts(function_messages::Temperature);
    const double value = SpeciesSpecificHeat(name, temperature);
    return SingleResult(value, name, texts);
}

LPXLOPER XLAPI Enthalpy(const char* name, double temperature) {
    constexpr Texts texts = SingleTexts(function_messages::Temperature);
    const double value = SpeciesEnthalpy(name, temperature);
    return SingleResult(value, name, texts);
}

LPXLOPER XLAPI Entropy(const char* name, double temperature, double pressure) {
    constexpr Texts texts = SingleTexts(function_messages::Entropy);
    const double value = SpeciesEntropy(name, temperature, pressure);
    return SingleResult(value, name, texts);
}

LPXLOPER XLAPI MixWeight(LPXLOPER names, LPXLOPER mfrac) {
    constexpr Texts texts = MixtureTexts(function_messages::MixWeight);
    if (LPXLOPER refusal = ReadMixture(names, mfrac)) return refusal;
    const double value = MixtureWeight(NameList.pointers, FractionList.values);
    return MixtureResult(value, texts);
}

LPXLOPER XLAPI MixSpecificHeat(LPXLOPER names, LPXLOPER mfrac, double temperature) {
    constexpr Texts texts = MixtureTexts(function_messages::MixTemperature);
    if (LPXLOPER refusal = ReadMixture(names, mfrac)) return refusal;
    const double value = MixtureSpecificHeat(NameList.pointers, FractionList.values, temperature);
    return MixtureResult(value, texts);
}

LPXLOPER XLAPI MixEnthalpy(LPXLOPER names, LPXLOPER mfrac, double temperature) {
    constexpr Texts texts = MixtureTexts(function_messages::MixTemperature);
    if (LPXLOPER refusal = ReadMixture(names, mfrac)) return refusal;
    const double value = MixtureEnthalpy(NameList.pointers, FractionList.values, temperature);
    return MixtureResult(value, texts);
}

LPXLOPER XLAPI MixEntropy(LPXLOPER names, LPXLOPER mfrac, double temperature, double pressure) {
    constexpr Texts texts = MixtureTexts(function_messages::MixEntropy);
    // The pressure is checked before the lists are read.
    if (!PressureInRange(pressure)) return TextResult("%s", MsgPressureOutOfRange);
    if (LPXLOPER refusal = ReadMixture(names, mfrac)) return refusal;
    const double value = MixtureEntropy(NameList.pointers, FractionList.values, temperature, pressure);
    return MixtureResult(value, texts);
}
