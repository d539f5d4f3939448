// The working values of one equilibrium solution and the pieces of its Newton iteration,
// shared by the files of the solver (equilibrium_solver.h is its face): setting up
// (equilibrium_setup.cpp), one step (equilibrium_step.cpp), the condensed phases
// (equilibrium_phases.cpp).
#pragma once

#include <cstdint>

#include "equilibrium_solver.h"

// The system's active species, each substance once, gases and condensed species apart,
// and what the iteration holds of them.
struct EquilibriumIteration {
    const EquilibriumSystem* system;
    const EquilibriumOptions* options;
    bool adiabatic;
    double logPressure;        // ln(P / 1 bar)
    double reactantEnthalpy;   // H°/R of the starting amounts, K
    double temperature, logTemperature;
    double lowest, highest;    // the temperatures every gas of the list has data for
    int32_t lowestMember, highestMember;
    int32_t elements;

    int32_t gasCount;
    int32_t gas[MaxEquilibriumSpecies];  // positions in the system
    double logAmount[MaxEquilibriumSpecies], amount[MaxEquilibriumSpecies];
    double gibbs[MaxEquilibriumSpecies];     // G°/RT
    double enthalpy[MaxEquilibriumSpecies];  // H°/RT
    double heat[MaxEquilibriumSpecies];      // Cp°/R
    double logTotal;                         // ln n, the gas total: the sum of the gases

    int32_t condensedCount;
    int32_t condensed[MaxEquilibriumSpecies];
    bool exists[MaxEquilibriumSpecies];    // has data at the temperature
    bool present[MaxEquilibriumSpecies];   // in the current solution
    int32_t emptySteps[MaxEquilibriumSpecies];  // steps in a row that left it below 0
    double condensedAmount[MaxEquilibriumSpecies];
    double condensedGibbs[MaxEquilibriumSpecies], condensedEnthalpy[MaxEquilibriumSpecies],
        condensedHeat[MaxEquilibriumSpecies];

    double potential[MaxEquilibriumElements];  // the last step's element potentials, -lambda/RT
    int32_t steps;
    double lastChange;           // the last step's change of the amounts, as the convergence test weighs it
    double lastTemperatureStep;  // the last step's change of ln T
    int32_t clampedAt;  // the bound (-1 lowest, 1 highest) the last step held the temperature at, else 0
};

inline const SystemSpecies& SpeciesOf(const EquilibriumIteration& s, int32_t position) {
    return s.system->species[position];
}

// Setting up. StartIteration lists the active species and starts every gas at an equal
// share of the starting moles, with no condensed species present.
void StartIteration(EquilibriumIteration* s);
// H°/RT, S°/R and Cp°/R of every active species at T; false, and the member, for a gas
// without data there. A condensed species without data is left out.
bool EvaluateAt(EquilibriumIteration* s, double temperature, int32_t* member);
// The temperatures where every gas of the list has data; false when there are none.
bool FindCommonRange(EquilibriumIteration* s);
// A condensed species among the starting amounts is present from the start.
void PlaceCondensedReactants(EquilibriumIteration* s);
// An element that no gas holds: the first condensed species that holds it and exists is
// present. False, and the member, when none exists at the temperature.
bool PlaceCondensedCarriers(EquilibriumIteration* s, int32_t* member);

// One Newton step: solves for the potentials and corrections, damps, updates.
enum StepOutcome { StepTaken, StepConverged, StepLeftRange };
StepOutcome TakeStep(EquilibriumIteration* s);

// The condensed species that lowers the Gibbs energy most by forming, by the last step's
// potentials, becomes present; false when none would.
bool AddPhase(EquilibriumIteration* s);
