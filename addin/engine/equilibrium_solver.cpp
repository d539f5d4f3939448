/*
 * Drives the equilibrium solution for both problems. Prepare fills the iteration's fixed values
 * and starts the amounts, and each public function evaluates the terms at its starting
 * temperature. Solve then places condensed species and runs Iterate, which takes Newton steps and
 * lets phases enter. Report maps the result back to positions in the names.
 */
#include "equilibrium_solver.h"

#include <cmath>

#include "elementary_functions.h"
#include "engine_status.h"
#include "equilibrium_iteration.h"
#include "standard_state_terms.h"

namespace {

// logPressure is taken relative to this value, so 101.325 kPa gives ln 1.01325.
constexpr double StandardPressure = 100;  // kPa: the data's 1 bar
constexpr double AdiabaticStart = 3800;   // K, within the range of the gases
constexpr int32_t StallSteps = 10;        // steps without convergence after which a phase may enter

EquilibriumResult Iterate(EquilibriumIteration* s) {
    EquilibriumResult result = {StatusOk, 0, 0};
    int32_t unsettled = 0;  // steps since the last phase test
    // maxIterations counts every step, including those after which a phase enters.
    while (result.iterations < s->options->maxIterations) {
        ++result.iterations;
        const StepOutcome outcome = TakeStep(s);
        if (outcome == StepLeftRange) {
            result.status = StatusTemperatureOutOfRange;
            // clampedAt comes from the last temperature update. The member is the gas that bounds
            // the common range on the side the flame was held at.
            result.member = s->clampedAt < 0 ? s->lowestMember : s->highestMember;
            return result;
        }
        if (outcome == StepConverged) {
            // When a converged step admits a new phase, the iteration goes on with that phase as a
            // new unknown.
            if (!AddPhase(s)) return result;
            unsettled = 0;
        } else if (++unsettled == StallSteps) {
            // Steps that do not settle may lack a phase that the gases cannot replace
            // (the carbon of a rich mixture): the potentials found so far choose one.
            AddPhase(s);
            // The counter resets whether or not a phase entered, so stalled steps keep running
            // until maxIterations.
            unsettled = 0;
        }
    }
    result.status = StatusNotConverged;
    return result;
}

// The amounts by position in the names, and their total.
void Report(const EquilibriumIteration& s, EquilibriumState* state) {
    const EquilibriumSystem& system = *s.system;
    // Species that take no part keep 0.
    for (int32_t i = 0; i < system.speciesCount; ++i) state->amounts[i] = 0;
    for (int32_t k = 0; k < s.gasCount; ++k) state->amounts[s.gas[k]] = s.amount[k];
    for (int32_t c = 0; c < s.condensedCount; ++c) state->amounts[s.condensed[c]] = s.condensedAmount[c];
    state->total = 0;
    for (int32_t i = 0; i < system.speciesCount; ++i) {
        // A repeated name copies its first occurrence's amount and is left out of the total. For
        // example, H2O, H2, H2O gives amounts[2] = amounts[0], counted once.
        if (system.species[i].same != i) state->amounts[i] = state->amounts[system.species[i].same];
        else state->total += state->amounts[i];
    }
    // For the fixed-temperature problem this echoes the given temperature.
    state->temperature = s.temperature;
}

EquilibriumResult Failure(int32_t code, int32_t member) {
    return {code, member, 0};
}

void Prepare(EquilibriumIteration* s, const EquilibriumSystem& system, const EquilibriumOptions& options,
             bool adiabatic, double pressure) {
    s->system = &system;
    s->options = &options;
    s->adiabatic = adiabatic;
    s->logPressure = NaturalLog(pressure / StandardPressure);
    // The fixed-temperature problem leaves this at 0; EquilibrateAdiabatic adds to it after
    // Prepare. StartIteration here must precede EvaluateAt.
    s->reactantEnthalpy = 0;
    StartIteration(s);
}

EquilibriumResult Solve(EquilibriumIteration* s, EquilibriumState* state) {
    int32_t member = 0;
    // Reactants are placed first, so the carrier search sees them as present. A missing carrier is
    // reported as a temperature failure with that condensed species' position.
    PlaceCondensedReactants(s);
    if (!PlaceCondensedCarriers(s, &member)) return Failure(StatusTemperatureOutOfRange, member);
    const EquilibriumResult result = Iterate(s);
    if (result.status != StatusOk) return result;
    Report(*s, state);
    // Starting moles near the largest double can settle on amounts whose sum overflows:
    // there are no fractions, and no temperature, to give.
    if (!std::isfinite(state->total) || !std::isfinite(state->temperature)) return Failure(StatusResultOutOfRange, 0);
    return result;
}

}  // namespace

EquilibriumResult EquilibrateAtTemperature(const EquilibriumSystem& system, EquilibriumState* state,
                                           const EquilibriumOptions& options) {
    const double t = state->temperature;
    // Every gas of the list, active or not, is checked here. Active gases are among them, so the
    // EvaluateAt result below can be ignored.
    for (int32_t i = 0; i < system.speciesCount; ++i) {
        const SystemSpecies& sp = system.species[i];
        if (!sp.condensed && IntervalOf(sp.records, t) == nullptr) return Failure(StatusTemperatureOutOfRange, i);
    }
    EquilibriumIteration s;
    Prepare(&s, system, options, false, state->pressure);
    int32_t member;
    EvaluateAt(&s, t, &member);
    return Solve(&s, state);
}

EquilibriumResult EquilibrateAdiabatic(const EquilibriumSystem& system, double reactantTemperature,
                                       EquilibriumState* state, const EquilibriumOptions& options) {
    EquilibriumIteration s;
    Prepare(&s, system, options, true, state->pressure);
    const double logReactant = NaturalLog(reactantTemperature);
    for (int32_t i = 0; i < system.speciesCount; ++i) {
        const SystemSpecies& sp = system.species[i];
        // Only species with moles above 0 count; a NaN amount also fails this test.
        if (!(sp.moles > 0)) continue;
        const SpeciesInterval* r = IntervalOf(sp.records, reactantTemperature);
        if (r == nullptr) return Failure(StatusTemperatureOutOfRange, i);
        // H°/RT times T gives H°/R per mole, so the sum is the reactants' H°/R in kelvin.
        s.reactantEnthalpy +=
            sp.moles * RecordStandardTerms(*r, reactantTemperature, logReactant).enthalpy * reactantTemperature;
    }
    // No common range: the gas whose data ends lowest is reported.
    if (!FindCommonRange(&s)) return Failure(StatusTemperatureOutOfRange, s.highestMember);
    // The start is clamped into the common range. For example, a range of 200–3000 K starts at
    // 3000 K.
    const double t = AdiabaticStart < s.lowest ? s.lowest : AdiabaticStart > s.highest ? s.highest : AdiabaticStart;
    int32_t member;
    EvaluateAt(&s, t, &member);
    return Solve(&s, state);
}
