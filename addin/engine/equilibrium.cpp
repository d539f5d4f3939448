/*
 * Wraps the equilibrium solver for the two worksheet operations. Prepare checks the pressure and
 * builds the system. Then the solver runs at a fixed temperature or adiabatically. Each failure
 * path stores its code and member in EngineStatus and gives NoValue.
 */
#include "equilibrium.h"

#include <cstdint>

#include "engine_status.h"
#include "equilibrium_solver.h"
#include "thermo_constants.h"

namespace {

// The checks before the solver, and the system they leave when they pass.
int32_t Prepare(const char* const* names, const double* moles, double pressure, EquilibriumSystem* system,
                int32_t* member) {
    *member = 0;
    // The pressure is checked before any name is looked at, so its failure always reports member
    // 0.
    if (!PressureInRange(pressure)) return StatusPressureOutOfRange;
    return BuildEquilibriumSystem(names, moles, system, member);
}

void Fill(const char* const* names, double* fractions, double value) {
    // Writes one entry per name up to the null pointer, so fractions must have room for every
    // name.
    for (int32_t i = 0; names[i] != nullptr; ++i) fractions[i] = value;
}

}  // namespace

void EquilibriumFractions(const char* const* names, const double* moles, double temperature, double pressure,
                          double* fractions) {
    EquilibriumSystem system;
    int32_t member;
    const int32_t code = Prepare(names, moles, pressure, &system, &member);
    if (code != StatusOk) {
        Fill(names, fractions, NoValue);
        // The returned value is dropped: fractions carry the result and EngineStatus carries the
        // code.
        SetStatus(code, member, 0);
        return;
    }
    EquilibriumState state;
    // EquilibrateAtTemperature reads its temperature from the state, not from an argument.
    state.temperature = temperature;
    state.pressure = pressure;
    const EquilibriumResult result = EquilibrateAtTemperature(system, &state);
    if (result.status != StatusOk) {
        Fill(names, fractions, NoValue);
        SetStatus(result.status, result.member, 0);
        return;
    }
    // The total includes condensed species, and a repeated name already holds its first
    // occurrence's amount, so it gets the same fraction.
    for (int32_t i = 0; i < system.speciesCount; ++i) fractions[i] = state.amounts[i] / state.total;
    SetStatus(StatusOk, 0, 0);
}

double AdiabaticFlameTemperature(const char* const* names, const double* moles, double temperature, double pressure) {
    EquilibriumSystem system;
    int32_t member;
    const int32_t code = Prepare(names, moles, pressure, &system, &member);
    if (code != StatusOk) return SetStatus(code, member, NoValue);
    EquilibriumState state;
    // The adiabatic solver takes the reactant temperature separately and writes the flame
    // temperature it finds into state.
    state.pressure = pressure;
    const EquilibriumResult result = EquilibrateAdiabatic(system, temperature, &state);
    if (result.status != StatusOk) return SetStatus(result.status, result.member, NoValue);
    return SetStatus(StatusOk, 0, state.temperature);
}
