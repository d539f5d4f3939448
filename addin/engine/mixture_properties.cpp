#include "mixture_properties.h"

#include <cmath>
#include <cstdint>

#include "engine_status.h"
#include "species_properties.h"
#include "thermo_constants.h"
#include "weighted_mean.h"

namespace {

double Finish(const WeightedMean& mean) {
    if (!mean.HasWeight()) return SetStatus(StatusMolesNotPositive, 0, NoValue);
    return SetStatus(StatusOk, 0, mean.Mean());
}

}  // namespace

double MixtureWeight(const char* const* names, const double* fractions) {
    WeightedMean mean;
    for (int32_t i = 0; names[i] != nullptr; ++i) {
        const double weight = MolecularWeight(names[i]);
        if (EngineStatus.code != StatusOk) return SetStatus(EngineStatus.code, i, NoValue);
        if (fractions[i] < 0) return SetStatus(StatusNegativeFraction, i, NoValue);
        mean.Add(fractions[i], weight);
    }
    return Finish(mean);
}

// Specific heat and enthalpy share one loop; the sign of a fraction is tested before
// its name is looked up.
static double MassWeightedMean(const char* const* names, const double* fractions, double temperature,
                               double (*property)(const char*, double)) {
    WeightedMean mean;
    for (int32_t i = 0; names[i] != nullptr; ++i) {
        if (fractions[i] < 0) return SetStatus(StatusNegativeFraction, i, NoValue);
        const double weight = MolecularWeight(names[i]);
        if (EngineStatus.code != StatusOk) return SetStatus(EngineStatus.code, i, NoValue);
        const double value = property(names[i], temperature);
        if (EngineStatus.code != StatusOk) return SetStatus(EngineStatus.code, i, NoValue);
        mean.Add(fractions[i] * weight, value);
    }
    return Finish(mean);
}

double MixtureSpecificHeat(const char* const* names, const double* fractions, double temperature) {
    return MassWeightedMean(names, fractions, temperature, SpeciesSpecificHeat);
}

double MixtureEnthalpy(const char* const* names, const double* fractions, double temperature) {
    return MassWeightedMean(names, fractions, temperature, SpeciesEnthalpy);
}

double MixtureEntropy(const char* const* names, const double* fractions, double temperature,
                      double pressure) {
    // Every fraction's sign is known before any name is looked up.
    double fractionSum;
    int32_t failed;
    const int32_t code = CheckEntropyFractions(names, fractions, pressure, &fractionSum, &failed);
    if (code != StatusOk) return SetStatus(code, failed, NoValue);
    // A sum that overflows leaves no partial pressure to compute; the result is no number,
    // as for the other mixtures when their sums overflow.
    if (std::isinf(fractionSum)) return SetStatus(StatusOk, 0, fractionSum);

    WeightedMean mean;
    for (int32_t i = 0; names[i] != nullptr; ++i) {
        const double weight = MolecularWeight(names[i]);
        if (EngineStatus.code != StatusOk) return SetStatus(EngineStatus.code, i, NoValue);
        const double partialPressure = PartialPressure(pressure, fractions[i], fractionSum);
        if (partialPressure < LowestPressure) continue;
        const double entropy = SpeciesEntropy(names[i], temperature, partialPressure);
        if (EngineStatus.code != StatusOk) return SetStatus(EngineStatus.code, i, NoValue);
        mean.Add(fractions[i] * weight, entropy);
    }
    return Finish(mean);
}
