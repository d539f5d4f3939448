// The worksheet functions, exported under these names. Each returns a pointer to
// a static record owned by the add-in (a number, a row, or a message text) that stays
// valid until the next call of any of them.
#pragma once

#include <cstdint>

#include "xlcall.h"

XLEXPORT LPXLOPER XLAPI Element(int16_t number);
XLEXPORT LPXLOPER XLAPI Substance(int16_t index);
XLEXPORT LPXLOPER XLAPI Weight(const char* name);
XLEXPORT LPXLOPER XLAPI MixWeight(LPXLOPER names, LPXLOPER mfrac);
XLEXPORT LPXLOPER XLAPI Formation(const char* name);
XLEXPORT LPXLOPER XLAPI SpecificHeat(const char* name, double temperature);
XLEXPORT LPXLOPER XLAPI MixSpecificHeat(LPXLOPER names, LPXLOPER mfrac, double temperature);
XLEXPORT LPXLOPER XLAPI Enthalpy(const char* name, double temperature);
XLEXPORT LPXLOPER XLAPI MixEnthalpy(LPXLOPER names, LPXLOPER mfrac, double temperature);
XLEXPORT LPXLOPER XLAPI Entropy(const char* name, double temperature, double pressure);
XLEXPORT LPXLOPER XLAPI MixEntropy(LPXLOPER names, LPXLOPER mfrac, double temperature, double pressure);
XLEXPORT LPXLOPER XLAPI TemperatureFromEnthalpy(const char* name, double enthalpy);
XLEXPORT LPXLOPER XLAPI MixTemperatureFromEnthalpy(LPXLOPER names, LPXLOPER mfrac, double enthalpy);
XLEXPORT LPXLOPER XLAPI TemperatureFromEntropy(const char* name, double entropy, double pressure);
XLEXPORT LPXLOPER XLAPI MixTemperatureFromEntropy(LPXLOPER names, LPXLOPER mfrac, double entropy, double pressure);
XLEXPORT LPXLOPER XLAPI Equilibrium(LPXLOPER names, LPXLOPER moles, double temperature, double pressure);
XLEXPORT LPXLOPER XLAPI EquilibriumTemperature(LPXLOPER names, LPXLOPER moles, double temperature, double pressure);

// The exports above, for the binding of the callers outside Excel (function_binding.cpp),
// which pairs each with its record in FunctionTable by name and checks, when it is
// compiled, that every record has its export and every export its record.
#define KELVARAN_WORKSHEET_EXPORTS(EXPORT)                                                             \
    EXPORT(Element) EXPORT(Substance) EXPORT(Weight) EXPORT(MixWeight) EXPORT(Formation)              \
    EXPORT(SpecificHeat) EXPORT(MixSpecificHeat) EXPORT(Enthalpy) EXPORT(MixEnthalpy) EXPORT(Entropy) \
    EXPORT(MixEntropy) EXPORT(TemperatureFromEnthalpy) EXPORT(MixTemperatureFromEnthalpy)                   \
    EXPORT(TemperatureFromEntropy) EXPORT(MixTemperatureFromEntropy) EXPORT(Equilibrium)                    \
    EXPORT(EquilibriumTemperature)
