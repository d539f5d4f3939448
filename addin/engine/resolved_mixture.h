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
    // What CheckEntropyFractions finds of the fractions at a pressure in range: a status,
    // the member it names, the sum of the fractions.
    int32_t fractionCode;
    int32_t fractionMember;
    double fractionSum;
};

// names is ended by a null entry, as the mixture operations take it, fractions holds one
// per name; members has room for one per name.
void ResolveMixture(const char* const* names, const double* fractions, MixtureMember* members,
                    ResolvedMixture* mixture);

// Each sets EngineStatus, with the failing member's position, as the operation of the same
// name does for the lists.
double ResolvedMixtureSpecificHeat(ResolvedMixture* mixture, double temperature);
double ResolvedMixtureEnthalpy(ResolvedMixture* mixture, double temperature);
double ResolvedMixtureEntropy(ResolvedMixture* mixture, double temperature, double pressure);
