// A mixture whose names are looked up once, then evaluated at many temperatures and
// pressures: the results and statuses of MixtureSpecificHeat, MixtureEnthalpy and
// MixtureEntropy for the same lists at each, from the same rules (mixture_evaluation.h).
// The members live in the caller's storage, one per name: the engine allocates nothing.
#pragma once

#include <cstdint>

#include "resolved_species.h"

struct MixtureMember {
    double fraction;
    int32_t code;   // MolecularWeight's status for the name
    double weight;  // and its value, g/mol
    SpeciesMatches records;  // none when the weight's status is not StatusOk
    // Its partial pressure at the last total pressure, and the logarithm of that, so that
    // a run of values at one pressure computes them once.
    double totalPressure;
    double partialPressure;
    PressureLogCache pressureLog;
};

struct ResolvedMixture {
    int32_t count;
    MixtureMember* members;
    double fractionSum;  // the sum of the fractions, as the entropy takes it
    int32_t negative;    // the position of the first negative fraction, else -1
};

// names holds count names (a null entry after them is not needed), fractions one per name;
// members has room for count.
void ResolveMixture(const char* const* names, const double* fractions, int32_t count, MixtureMember* members,
                    ResolvedMixture* mixture);

// Each sets EngineStatus, with the failing member's position, as the operation of the same
// name does for the lists.
double ResolvedMixtureSpecificHeat(ResolvedMixture* mixture, double temperature);
double ResolvedMixtureEnthalpy(ResolvedMixture* mixture, double temperature);
double ResolvedMixtureEntropy(ResolvedMixture* mixture, double temperature, double pressure);
