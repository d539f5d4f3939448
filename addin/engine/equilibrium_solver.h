// The equilibrium of a chemical system (equilibrium_system.h): the amounts that minimise
// the Gibbs energy under the element balances, at a fixed temperature and pressure or,
// for the adiabatic problem, at the starting amounts' enthalpy and a fixed pressure.
//
// Gases form one ideal mixture, each at the 1-bar standard state of the data with
// ln(x P / 100 kPa) added; a condensed species is a pure phase (activity 1) that enters
// when it lowers the Gibbs energy and leaves when its amount would fall below 0. The
// Newton iteration is the one of Gordon and McBride (NASA RP-1311 Part I): its unknowns
// are one potential per element, the amount of each condensed species present, the
// logarithm of the gas total and, for the adiabatic problem, the logarithm of the
// temperature, whatever the number of species; each gas follows from them. Steps are
// damped so that no major gas rises by more than a factor e^2, no trace gas past 1e-4
// and the temperature by no more than a factor e^0.4 in one step.
#pragma once

#include <cstdint>

#include "equilibrium_system.h"

struct EquilibriumOptions {
    // Newton steps in all, phase changes included; beyond them StatusNotConverged.
    int32_t maxIterations = 100;
    // Converged when, in one undamped step, no species changes by more than this
    // fraction of all moles (each gas's change of logarithm weighted by its mole
    // fraction), the logarithm of the gas total by no more than this, every element
    // balance holds to this fraction of the element moles, and the logarithm of the
    // temperature changes by no more than this or, where the flame lies in the gap at a
    // junction of two intervals of the data, goes back and forth across it by less than
    // 1e-6.
    double tolerance = 1e-11;
};

struct EquilibriumState {
    double temperature;  // K: given for a fixed temperature, found by the adiabatic problem
    double pressure;     // kPa, given
    // By position in the names, on the scale of the system's moles; 0 for a species
    // that does not take part, and a repeated name carries the amount of its first.
    double amounts[MaxEquilibriumSpecies];
    double total;        // the sum of the amounts of the distinct species, condensed included
};

struct EquilibriumResult {
    // StatusOk; StatusNotConverged; StatusTemperatureOutOfRange when the temperature
    // lies outside a gas's intervals (a reactant's, for the adiabatic problem's
    // starting temperature), or the flame would leave them.
    int32_t status;
    int32_t member;      // the position of that species, else 0
    int32_t iterations;  // Newton steps taken
};

// At state->temperature and state->pressure. Every gas of the list needs data at the
// temperature; a condensed species without is left out, as it cannot exist there.
EquilibriumResult EquilibrateAtTemperature(const EquilibriumSystem& system, EquilibriumState* state,
                                           const EquilibriumOptions& options = {});

// The species with moles above 0 at reactantTemperature, brought to equilibrium at
// state->pressure and the same enthalpy; the temperature found goes to
// state->temperature. It stays where every gas of the list has data.
EquilibriumResult EquilibrateAdiabatic(const EquilibriumSystem& system, double reactantTemperature,
                                       EquilibriumState* state, const EquilibriumOptions& options = {});
