#include "mixture_properties.h"

#include <cstdint>

#include "engine_status.h"
#include "mixture_evaluation.h"
#include "species_lookup.h"
#include "species_properties.h"
#include "thermo_constants.h"
#include "weighted_mean.h"

namespace {

// The members as the lists name them, each looked up where the rules reach it.
struct NamedMembers {
    const char* const* names;
    const double* fractions;

    bool Has(int32_t i) const { return names[i] != nullptr; }
    double Fraction(int32_t i) const { return fractions[i]; }
    double Weight(int32_t i, int32_t* code) const {
        const double weight = MolecularWeight(names[i]);
        *code = EngineStatus.code;
        return weight;
    }
    const SpeciesInterval* Interval(int32_t i, double temperature, int32_t* code) const {
        return FindInterval(names[i], temperature, code);
    }
    int32_t CheckFractions(double pressure, double* fractionSum, int32_t* failed) const {
        return CheckEntropyFractions(names, fractions, pressure, fractionSum, failed);
    }
    double PartialPressure(int32_t i, double pressure, double fractionSum) const {
        return ::PartialPressure(pressure, fractions[i], fractionSum);
    }
    double PressureLog(int32_t, double pressure) const { return NaturalLog(pressure / ReferencePressure); }
};

}  // namespace

double MixtureWeight(const char* const* names, const double* fractions) {
    WeightedMean mean;
    for (int32_t i = 0; names[i] != nullptr; ++i) {
        const double weight = MolecularWeight(names[i]);
        if (EngineStatus.code != StatusOk) return SetStatus(EngineStatus.code, i, NoValue);
        if (fractions[i] < 0) return SetStatus(StatusNegativeFraction, i, NoValue);
        mean.Add(fractions[i], weight);
    }
    return FinishMean(mean);
}

double MixtureSpecificHeat(const char* const* names, const double* fractions, double temperature) {
    NamedMembers members{names, fractions};
    return MixtureSpecificHeatOf(members, temperature);
}

double MixtureEnthalpy(const char* const* names, const double* fractions, double temperature) {
    NamedMembers members{names, fractions};
    return MixtureEnthalpyOf(members, temperature);
}

double MixtureEntropy(const char* const* names, const double* fractions, double temperature,
                      double pressure) {
    NamedMembers members{names, fractions};
    return MixtureEntropyOf(members, temperature, pressure);
}
