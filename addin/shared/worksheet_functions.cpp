// The worksheet functions: check the arguments, call the engine, and turn its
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
            return TextResult(MessageText(NotFound), Printable(name));
        case StatusTemperatureOutOfRange:
            if (texts != NotFoundOnly) return TextResult("%s", MessageText(TemperatureOutOfRange));
            break;
        case StatusPressureOutOfRange:
            if (texts == WithTemperatureAndPressure) return TextResult("%s", MessageText(PressureOutOfRange));
            break;
    }
    return NumberResult(value);
}

LPXLOPER MixtureResult(double value, Texts texts) {
    const char* member = NameList.pointers[EngineStatus.member];
    switch (EngineStatus.code) {
        case StatusNotFound:
            return TextResult(MessageText(NotFound), member);
        case StatusNegativeFraction:
            return TextResult(MessageText(NegativeFraction), member);
        case StatusMolesNotPositive:
            return TextResult("%s", MessageText(MolesNotPositive));
        case StatusTemperatureOutOfRange:
            if (texts != NotFoundOnly) return TextResult(MessageText(MemberTemperatureOutOfRange), member);
            break;
        case StatusPressureOutOfRange:
            if (texts == WithTemperatureAndPressure) return TextResult(MessageText(MemberPressureOutOfRange), member);
            break;
    }
    return NumberResult(value);
}

// Whether the arguments of a mixture fail the check that gives this message.
bool Fails(Message check, LPXLOPER names, LPXLOPER mfrac, double pressure) {
    switch (check) {
        case PressureOutOfRange: return !PressureInRange(pressure);
        case NamesNotString: return ReadNameList(names, NameList) < 0;
        case TooFewSubstances: return NameList.rows * NameList.columns < 2;
        case FractionsNotValue: return ReadFractionList(mfrac, FractionList) < 0;
        case TooFewFractions: return FractionList.rows * FractionList.columns < 2;
        case RowsDiffer: return FractionList.rows != NameList.rows;
        case ColumnsDiffer: return FractionList.columns != NameList.columns;
        default: return false;
    }
}

// Makes the checks that open a mixture's list, in that order, reading both lists on
// the way; null when all pass, else the text of the first that fails.
LPXLOPER CheckArguments(const Message* list, LPXLOPER names, LPXLOPER mfrac, double pressure = 0) {
    for (int k = 0; k < ArgumentCheckCount(list); ++k) {
        if (Fails(list[k], names, mfrac, pressure)) return TextResult("%s", MessageText(list[k]));
    }
    return nullptr;
}

}  // namespace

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
    constexpr Texts texts = SingleTexts(function_messages::Weight);
    const double value = MolecularWeight(name);
    return SingleResult(value, name, texts);
}

LPXLOPER XLAPI Formation(const char* name) {
    constexpr Texts texts = SingleTexts(function_messages::Formation);
    const double value = HeatOfFormation(name);
    return SingleResult(value, name, texts);
}

LPXLOPER XLAPI SpecificHeat(const char* name, double temperature) {
    constexpr Texts texts = SingleTexts(function_messages::SpecificHeat);
    const double value = SpeciesSpecificHeat(name, temperature);
    return SingleResult(value, name, texts);
}

LPXLOPER XLAPI Enthalpy(const char* name, double temperature) {
    constexpr Texts texts = SingleTexts(function_messages::Enthalpy);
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
    if (LPXLOPER refusal = CheckArguments(function_messages::MixWeight, names, mfrac)) return refusal;
    const double value = MixtureWeight(NameList.pointers, FractionList.values);
    return MixtureResult(value, texts);
}

LPXLOPER XLAPI MixSpecificHeat(LPXLOPER names, LPXLOPER mfrac, double temperature) {
    constexpr Texts texts = MixtureTexts(function_messages::MixSpecificHeat);
    if (LPXLOPER refusal = CheckArguments(function_messages::MixSpecificHeat, names, mfrac)) return refusal;
    const double value = MixtureSpecificHeat(NameList.pointers, FractionList.values, temperature);
    return MixtureResult(value, texts);
}

LPXLOPER XLAPI MixEnthalpy(LPXLOPER names, LPXLOPER mfrac, double temperature) {
    constexpr Texts texts = MixtureTexts(function_messages::MixEnthalpy);
    if (LPXLOPER refusal = CheckArguments(function_messages::MixEnthalpy, names, mfrac)) return refusal;
    const double value = MixtureEnthalpy(NameList.pointers, FractionList.values, temperature);
    return MixtureResult(value, texts);
}

LPXLOPER XLAPI MixEntropy(LPXLOPER names, LPXLOPER mfrac, double temperature, double pressure) {
    constexpr Texts texts = MixtureTexts(function_messages::MixEntropy);
    if (LPXLOPER refusal = CheckArguments(function_messages::MixEntropy, names, mfrac, pressure)) return refusal;
    const double value = MixtureEntropy(NameList.pointers, FractionList.values, temperature, pressure);
    return MixtureResult(value, texts);
}
