#include "mixture_properties.h"

#include <cstdint>

#include "engine_status.h"
#include "species_properties.h"
#include "thermo_constants.h"

double MixtureWeight(const char* const* names, const double* fractions) {
    double fractionSum = 0, weightedSum = 0;
    for (int32_t i = 0; names[i] != nullptr; ++i) {
        const double weight = MolecularWeight(names[i]);
        if (EngineStatus.code != StatusOk) return SetStatus(EngineStatus.code, i, NoValue);
        if (fractions[i] < 0) return SetStatus(StatusNegativeFraction, i, NoValue);
        fractionSum += fractions[i];
        weightedSum += fractions[i] * weight;
    }
    if (fractionSum > 0) return SetStatus(StatusOk, 0, weightedSum / fractionSum);
    return SetStatus(StatusMolesNotPositive, 0, NoValue);
}

// Specific heat and enthalpy share one loop; the sign of a fraction is tested before
// its name is looked up.
static double MassWeightedMean(const char* const* names, const double* fractions, double temperature,
                               double (*property)(const char*, double)) {
    double weightSum = 0, weightedSum = 0;
    for (int32_t i = 0; names[i] != nullptr; ++i) {
        if (fractions[i] < 0) return SetStatus(StatusNegativeFraction, i, NoValue);
        const double weight = MolecularWeight(names[i]);
        if (EngineStatus.code != StatusOk) return SetStatus(EngineStatus.code, i, NoValue);
        const double value = property(names[i], temperature);
        if (EngineStatus.code != StatusOk) return SetStatus(EngineStatus.code, i, NoValue);
        const double w = fractions[i] * weight;
        weightSum += w;
        weightedSum += w * value;
    }
    if (weightSum > 0) return SetStatus(StatusOk, 0, weightedSum / weightSum);
    return SetStatus(StatusMolesNotPositive, 0, NoValue);
}

double MixtureSpecificHeat(const char* const* names, const double* fractions, double temperature) {
    return MassWeightedMean(names, fractions, temperature, SpeciesSpecificHeat);
}

double MixtureEnthalpy(const char* const* names, const double* fractions, double temperature) {
    return MassWeightedMean(names, fractions, temperature, SpeciesEnthalpy);
}

double MixtureEntropy(const char* const* names, const double* fractions, double temperature,
                      double pressure) {
    if (!PressureInRange(pressure)) return SetStatus(StatusPressureOutOfRange, 0, NoValue);
    // Every fraction's sign is known before any name is looked up.
    double fractionSum = 0;
    for (int32_t i = 0; names[i] != nullptr; ++i) {
        if (fractions[i] < 0) return SetStatus(StatusNegativeFraction, i, NoValue);
        fractionSum += fractions[i];
    }
    if (!(fractionSum > 0)) return SetStatus(StatusMolesNotPositive, 0, NoValue);

    double weightSum = 0, weightedSum = 0;
    for (int32_t i = 0; names[i] != nullptr; ++i) {
        const double weight = MolecularWeight(names[i]);
        if (EngineStatus.code != StatusOk) return SetStatus(EngineStatus.code, i, NoValue);
        const double partialPressure = (pressure * fractions[i]) / fractionSum;
        if (partialPressure < LowestPressure) continue;
        const double entropy = SpeciesEntropy(names[i], temperature, partialPressure);
        if (EngineStatus.code != StatusOk) return SetStatus(EngineStatus.code, i, NoValue);
        const double w = fractions[i] * weight;
        weightSum += w;
        weightedSum += w * entropy;
    }
    if (weightSum > 0) return SetStatus(StatusOk, 0, weightedSum / weightSum);
    return SetStatus(StatusMolesNotPositive, 0, NoValue);
}
