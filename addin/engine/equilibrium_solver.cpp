#include "equilibrium_solver.h"

#include "dense_solve.h"
#include "elementary_functions.h"
#include "engine_status.h"
#include "standard_state_terms.h"

namespace {

constexpr double StandardPressure = 100;                 // kPa: the data's 1 bar
constexpr double TraceLog = -18.420680743952367;         // ln 1e-8: a gas below counts as trace
constexpr double TraceCeilingLog = -9.210340371976184;   // ln 1e-4: how far a trace gas may rise in a step
constexpr double MajorStepLog = 2;                       // largest rise of a major gas's logarithm per step
constexpr double PhaseThreshold = -1e-10;                // g/RT below the elements' potentials that makes a phase form
constexpr double AdiabaticStart = 3800;                  // K
constexpr int32_t StallSteps = 10;                        // steps without convergence after which a phase may enter
constexpr double RelativeBelow = 1e-6;                   // steps after a change this small solve for the potentials' change
constexpr int32_t KeepPhasesFor = 6;                     // the first steps, too rough to let a phase leave
constexpr int32_t EmptyStepsToLeave = 3;                 // steps a condensed species may stay at 0 before it leaves
constexpr double ScalingAbove = 0.1;                     // steps that change amounts more are followed by a scaling

// The working values of one solution: the system's active species, each substance
// once, gases and condensed species apart, and what the iteration holds of them.
struct Solver {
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
    double gibbs[MaxEquilibriumSpecies], enthalpy[MaxEquilibriumSpecies], heat[MaxEquilibriumSpecies];
    double logTotal;                     // ln n: the gas total, an unknown of the step

    int32_t condensedCount;
    int32_t condensed[MaxEquilibriumSpecies];
    bool exists[MaxEquilibriumSpecies];    // has data at the temperature
    bool present[MaxEquilibriumSpecies];   // in the current solution
    double condensedAmount[MaxEquilibriumSpecies];
    double condensedGibbs[MaxEquilibriumSpecies], condensedEnthalpy[MaxEquilibriumSpecies],
        condensedHeat[MaxEquilibriumSpecies];

    int32_t steps;
    double lastChange;  // the last step's change, as the convergence test weighs it
    int32_t emptySteps[MaxEquilibriumSpecies];  // consecutive steps that ended below 0
    double potential[MaxEquilibriumElements];  // the last step's element potentials, pi = -lambda/RT
    int32_t clampedAt;                         // the bound the temperature was held at in the last step, else 0
};

const SystemSpecies& SpeciesOf(const Solver& s, int32_t position) {
    return s.system->species[position];
}

// H°/RT, S°/R and Cp°/R of every active species at T; false names a gas without data.
bool EvaluateAt(Solver* s, double temperature, int32_t* member) {
    s->temperature = temperature;
    s->logTemperature = NaturalLog(temperature);
    for (int32_t k = 0; k < s->gasCount; ++k) {
        const SpeciesInterval* r = IntervalOf(SpeciesOf(*s, s->gas[k]).records, temperature);
        if (r == nullptr) {
            *member = s->gas[k];
            return false;
        }
        const StandardTerms t = RecordStandardTerms(*r, temperature, s->logTemperature);
        s->gibbs[k] = t.enthalpy - t.entropy;
        s->enthalpy[k] = t.enthalpy;
        s->heat[k] = t.specificHeat;
    }
    for (int32_t c = 0; c < s->condensedCount; ++c) {
        const SpeciesInterval* r = IntervalOf(SpeciesOf(*s, s->condensed[c]).records, temperature);
        s->exists[c] = r != nullptr;
        if (r == nullptr) {
            s->present[c] = false;
            s->condensedAmount[c] = 0;
            continue;
        }
        const StandardTerms t = RecordStandardTerms(*r, temperature, s->logTemperature);
        s->condensedGibbs[c] = t.enthalpy - t.entropy;
        s->condensedEnthalpy[c] = t.enthalpy;
        s->condensedHeat[c] = t.specificHeat;
    }
    return true;
}

// The temperatures where every gas of the list, active or not, has data: the list
// means the same at a temperature whatever the amounts.
bool CommonRange(Solver* s) {
    s->lowest = 0, s->highest = 1e300;
    s->lowestMember = s->highestMember = 0;
    for (int32_t i = 0; i < s->system->speciesCount; ++i) {
        const SystemSpecies& sp = s->system->species[i];
        if (sp.condensed) continue;
        double low = sp.records.records[0]->tmin, high = sp.records.records[0]->tmax;
        for (int32_t k = 1; k < sp.records.count; ++k) {
            low = sp.records.records[k]->tmin < low ? sp.records.records[k]->tmin : low;
            high = sp.records.records[k]->tmax > high ? sp.records.records[k]->tmax : high;
        }
        if (low > s->lowest) s->lowest = low, s->lowestMember = i;
        if (high < s->highest) s->highest = high, s->highestMember = i;
    }
    return s->lowest <= s->highest;
}

// Lists the active species, each substance once, and starts every gas at an equal share
// of the starting moles; no condensed species is present yet.
void Start(Solver* s) {
    const EquilibriumSystem& system = *s->system;
    s->gasCount = s->condensedCount = 0;
    s->elements = system.elementCount;
    double moles = 0;
    for (int32_t i = 0; i < system.speciesCount; ++i) {
        const SystemSpecies& sp = system.species[i];
        moles += sp.moles;
        if (!sp.active || sp.same != i) continue;
        if (sp.condensed) {
            s->condensed[s->condensedCount] = i;
            s->present[s->condensedCount] = false;
            s->emptySteps[s->condensedCount] = 0;
            s->condensedAmount[s->condensedCount++] = 0;
        } else {
            s->gas[s->gasCount++] = i;
        }
    }
    s->logTotal = NaturalLog(moles);
    const double share = s->gasCount > 0 ? s->logTotal - NaturalLog(s->gasCount) : 0;
    for (int32_t k = 0; k < s->gasCount; ++k) s->logAmount[k] = share, s->amount[k] = Exponential(share);
    for (int32_t e = 0; e < s->elements; ++e) s->potential[e] = 0;
    s->clampedAt = 0;
    s->steps = 0;
    s->lastChange = 1;
}

bool Holds(const SystemSpecies& sp, int32_t element) {
    for (int32_t p = 0; p < sp.places; ++p) {
        if (sp.column[p] == element) return true;
    }
    return false;
}

// An element that no gas holds can only be balanced by a condensed species: the first
// that holds it and exists at the temperature is present from the start. Without one,
// the member is the first species holding it, which cannot exist there.
bool PlaceCondensedCarriers(Solver* s, int32_t* member) {
    for (int32_t e = 0; e < s->elements; ++e) {
        bool held = false;
        for (int32_t k = 0; k < s->gasCount && !held; ++k) held = Holds(SpeciesOf(*s, s->gas[k]), e);
        for (int32_t c = 0; c < s->condensedCount && !held; ++c) {
            if (s->present[c]) held = Holds(SpeciesOf(*s, s->condensed[c]), e);
        }
        for (int32_t c = 0; c < s->condensedCount && !held; ++c) {
            if (s->exists[c] && Holds(SpeciesOf(*s, s->condensed[c]), e)) held = s->present[c] = true;
        }
        if (held) continue;
        for (int32_t c = 0; c < s->condensedCount; ++c) {
            if (Holds(SpeciesOf(*s, s->condensed[c]), e)) {
                *member = s->condensed[c];
                return false;
            }
        }
    }
    return true;
}

// A condensed species among the starting amounts is present from the start with its
// amount, where it exists: without it the gases may not be able to hold the elements in
// the proportions given (graphite added to a hydrocarbon), and no step could converge.
void PlaceCondensedReactants(Solver* s) {
    for (int32_t c = 0; c < s->condensedCount; ++c) {
        const SystemSpecies& sp = SpeciesOf(*s, s->condensed[c]);
        if (s->exists[c] && sp.moles > 0) s->present[c] = true, s->condensedAmount[c] = sp.moles;
    }
}

// The unknowns' places in the Newton system.
struct Layout {
    int32_t condensed[MaxEquilibriumSpecies];  // the row of each present condensed species, else -1
    int32_t total;                             // ln n, -1 without gases
    int32_t temperature;                       // ln T, -1 at a fixed temperature
    int32_t size;
};

Layout LayOut(const Solver& s) {
    Layout layout;
    int32_t row = s.elements;
    for (int32_t c = 0; c < s.condensedCount; ++c) layout.condensed[c] = s.present[c] ? row++ : -1;
    layout.total = s.gasCount > 0 ? row++ : -1;
    layout.temperature = s.adiabatic ? row++ : -1;
    layout.size = row;
    return layout;
}

// The reduced Newton equations: one row per element balance, per present condensed
// species, for the gas total and, adiabatic, for the enthalpy. mu holds each gas's
// chemical potential over RT; residual each element's missing moles. The matrix is
// symmetric: the element block is summed whole, the columns beyond it are mirrored.
void Assemble(const Solver& s, const Layout& layout, const double* mu, const double* residual, DenseSystem* m) {
    m->size = layout.size;
    for (int32_t i = 0; i < layout.size; ++i) {
        m->b[i] = 0;
        for (int32_t j = 0; j < layout.size; ++j) m->a[i][j] = 0;
    }
    // The gas total equals the sum of the gases (SumGases): its own terms vanish.
    const int32_t n = layout.total, t = layout.temperature;
    double enthalpySum = 0, heatSum = 0, enthalpyMu = 0;
    for (int32_t k = 0; k < s.gasCount; ++k) {
        const SystemSpecies& sp = SpeciesOf(s, s.gas[k]);
        const double amount = s.amount[k], h = s.enthalpy[k];
        for (int32_t p = 0; p < sp.places; ++p) {
            const int32_t i = sp.column[p];
            const double an = sp.atoms[p] * amount;
            for (int32_t q = 0; q < sp.places; ++q) m->a[i][sp.column[q]] += an * sp.atoms[q];
            m->a[i][n] += an;
            m->b[i] += an * mu[k];
            if (t >= 0) m->a[i][t] += an * h;
        }
        m->b[n] += amount * mu[k];
        enthalpySum += amount * h;
        heatSum += amount * (s.heat[k] + h * h);
        enthalpyMu += amount * h * (mu[k] - 1);
    }
    for (int32_t e = 0; e < s.elements; ++e) m->b[e] += residual[e];
    for (int32_t c = 0; c < s.condensedCount; ++c) {
        const int32_t r = layout.condensed[c];
        if (r < 0) continue;
        const SystemSpecies& sp = SpeciesOf(s, s.condensed[c]);
        for (int32_t p = 0; p < sp.places; ++p) m->a[sp.column[p]][r] = sp.atoms[p];
        m->b[r] = s.condensedGibbs[c];
        if (t < 0) continue;
        m->a[r][t] = s.condensedEnthalpy[c];
        heatSum += s.condensedAmount[c] * s.condensedHeat[c];
        enthalpyMu -= s.condensedAmount[c] * s.condensedEnthalpy[c];
    }
    if (t >= 0) {
        if (n >= 0) m->a[n][t] = enthalpySum;
        m->a[t][t] = heatSum;
        m->b[t] = enthalpyMu + s.reactantEnthalpy / s.temperature;
    }
    for (int32_t i = 0; i < layout.size; ++i) {
        for (int32_t j = i + 1 > s.elements ? i + 1 : s.elements; j < layout.size; ++j) m->a[j][i] = m->a[i][j];
    }
}

// The missing moles of each element, and the largest as a fraction of the element moles.
double ElementResidual(const Solver& s, double* residual) {
    const EquilibriumSystem& system = *s.system;
    double scale = 0;
    for (int32_t e = 0; e < s.elements; ++e) {
        residual[e] = system.elementMoles[e];
        const double magnitude = residual[e] < 0 ? -residual[e] : residual[e];
        scale = magnitude > scale ? magnitude : scale;
    }
    for (int32_t k = 0; k < s.gasCount; ++k) {
        const SystemSpecies& sp = SpeciesOf(s, s.gas[k]);
        for (int32_t p = 0; p < sp.places; ++p) residual[sp.column[p]] -= sp.atoms[p] * s.amount[k];
    }
    for (int32_t c = 0; c < s.condensedCount; ++c) {
        if (!s.present[c]) continue;
        const SystemSpecies& sp = SpeciesOf(s, s.condensed[c]);
        for (int32_t p = 0; p < sp.places; ++p) residual[sp.column[p]] -= sp.atoms[p] * s.condensedAmount[c];
    }
    // Electrons may balance to 0: their residual counts against the largest element.
    double worst = 0;
    for (int32_t e = 0; e < s.elements; ++e) {
        const double magnitude = residual[e] < 0 ? -residual[e] : residual[e];
        worst = magnitude > worst ? magnitude : worst;
    }
    return worst / scale;
}

double Magnitude(double v) {
    return v < 0 ? -v : v;
}

// Multiplies every amount by the factor that fits the element moles best in the least
// squares: far from the solution the steps leave the amounts too large or too small as
// a whole, which a common factor mends at once where Newton takes several steps.
void ScaleToElements(Solver* s) {
    double residual[MaxEquilibriumElements];
    ElementResidual(*s, residual);
    double product = 0, square = 0;
    for (int32_t e = 0; e < s->elements; ++e) {
        const double held = s->system->elementMoles[e] - residual[e];
        product += held * s->system->elementMoles[e];
        square += held * held;
    }
    if (!(product > 0 && square > 0)) return;
    const double factor = product / square, logFactor = NaturalLog(factor);
    for (int32_t k = 0; k < s->gasCount; ++k) s->logAmount[k] += logFactor, s->amount[k] *= factor;
    for (int32_t c = 0; c < s->condensedCount; ++c) s->condensedAmount[c] *= factor;
}

// The gas total, an unknown of the Newton step, is set to the sum of the gases after it.
void SumGases(Solver* s) {
    double sum = 0;
    for (int32_t k = 0; k < s->gasCount; ++k) sum += s->amount[k];
    if (sum > 0) s->logTotal = NaturalLog(sum);
}

enum StepOutcome { Continue, Converged, LeftRange };

// One Newton step: solves for the potentials and corrections, damps, updates.
StepOutcome Step(Solver* s) {
    ++s->steps;
    double mu[MaxEquilibriumSpecies];
    for (int32_t k = 0; k < s->gasCount; ++k) mu[k] = s->gibbs[k] + s->logPressure + s->logAmount[k] - s->logTotal;
    double residual[MaxEquilibriumElements];
    const double balance = ElementResidual(*s, residual);
    const Layout layout = LayOut(*s);
    DenseSystem m;
    Assemble(*s, layout, mu, residual, &m);
    // Near the solution the step is solved for the change of the potentials: where the
    // equations leave a direction free (two elements that only trace species tell apart,
    // as carbon and oxygen in carbon dioxide alone), the potentials keep their values
    // instead of jumping to arbitrary ones.
    const bool relative = s->lastChange < RelativeBelow;
    if (relative) {
        for (int32_t i = 0; i < layout.size; ++i) {
            for (int32_t e = 0; e < s->elements; ++e) m.b[i] -= m.a[i][e] * s->potential[e];
        }
    }
    double x[MaxDenseUnknowns];
    SolveDense(&m, x);
    for (int32_t e = 0; e < s->elements; ++e) s->potential[e] = x[e] += relative ? s->potential[e] : 0;
    const double dTotal = layout.total >= 0 ? x[layout.total] : 0;
    const double dT = layout.temperature >= 0 ? x[layout.temperature] : 0;

    double dLog[MaxEquilibriumSpecies];
    // A major gas rises by at most MajorStepLog, ln T and ln n change by a fifth of it.
    double largestRise = 5 * (Magnitude(dT) > Magnitude(dTotal) ? Magnitude(dT) : Magnitude(dTotal));
    double lambda = 1;
    for (int32_t k = 0; k < s->gasCount; ++k) {
        const SystemSpecies& sp = SpeciesOf(*s, s->gas[k]);
        double d = -mu[k] + dTotal + s->enthalpy[k] * dT;
        for (int32_t p = 0; p < sp.places; ++p) d += sp.atoms[p] * x[sp.column[p]];
        dLog[k] = d;
        const double fraction = s->logAmount[k] - s->logTotal;
        if (fraction > TraceLog) {
            if (d > largestRise) largestRise = d;
        } else if (d - dTotal > 0) {
            const double limit = (TraceCeilingLog - fraction) / (d - dTotal);
            if (limit < lambda) lambda = limit;
        }
    }
    if (largestRise > MajorStepLog) lambda = lambda < MajorStepLog / largestRise ? lambda : MajorStepLog / largestRise;

    // The changes this step makes, as fractions of all moles.
    double total = 0;
    for (int32_t k = 0; k < s->gasCount; ++k) total += s->amount[k];
    for (int32_t c = 0; c < s->condensedCount; ++c) total += s->condensedAmount[c];
    double change = Magnitude(dTotal) > Magnitude(dT) ? Magnitude(dTotal) : Magnitude(dT);
    for (int32_t k = 0; k < s->gasCount; ++k) {
        const double before = s->amount[k];
        s->logAmount[k] += lambda * dLog[k];
        s->amount[k] = Exponential(s->logAmount[k]);
        // Weighted by the larger amount: a gas that rises from a trace counts at its new size.
        const double weighted = (s->amount[k] > before ? s->amount[k] : before) * Magnitude(dLog[k]) / total;
        change = weighted > change ? weighted : change;
    }
    bool heldAtZero = false;
    for (int32_t c = 0; c < s->condensedCount; ++c) {
        const int32_t r = layout.condensed[c];
        if (r < 0) continue;
        const double weighted = Magnitude(x[r]) / total;
        change = weighted > change ? weighted : change;
        s->condensedAmount[c] += lambda * x[r];
        if (s->condensedAmount[c] >= 0) {
            s->emptySteps[c] = 0;
            continue;
        }
        // Held at 0 for a few steps, as the gases it trades with may first have to rise
        // from traces; a phase that still cannot hold leaves.
        s->condensedAmount[c] = 0;
        heldAtZero = true;
        if (++s->emptySteps[c] >= EmptyStepsToLeave && s->steps >= KeepPhasesFor) s->present[c] = false;
    }
    if (change > ScalingAbove) ScaleToElements(s);
    SumGases(s);
    int32_t clamped = 0;
    if (s->adiabatic) {
        double t = Exponential(s->logTemperature + lambda * dT);
        if (t < s->lowest) t = s->lowest, clamped = -1;
        if (t > s->highest) t = s->highest, clamped = 1;
        int32_t member;
        EvaluateAt(s, t, &member);  // within the common range every gas has data
        if (clamped != 0 && clamped == s->clampedAt) return LeftRange;
        // A condensed species that left with the temperature may have held an element
        // alone; without another carrier the balances cannot close and the steps run out.
        if (s->condensedCount > 0) PlaceCondensedCarriers(s, &member);
    }
    s->clampedAt = clamped;
    s->lastChange = change;
    const bool converged = !heldAtZero && lambda == 1 && change <= s->options->tolerance &&
                           balance <= s->options->tolerance;
    return converged ? Converged : Continue;
}

// After convergence: the condensed species that lowers the Gibbs energy most by forming
// becomes present. False when none would.
bool AddPhase(Solver* s) {
    int32_t best = -1;
    double bestMargin = PhaseThreshold;
    for (int32_t c = 0; c < s->condensedCount; ++c) {
        if (s->present[c] || !s->exists[c]) continue;
        const SystemSpecies& sp = SpeciesOf(*s, s->condensed[c]);
        double margin = s->condensedGibbs[c];
        for (int32_t p = 0; p < sp.places; ++p) margin -= sp.atoms[p] * s->potential[sp.column[p]];
        if (margin < bestMargin) bestMargin = margin, best = c;
    }
    if (best < 0) return false;
    s->present[best] = true;
    s->condensedAmount[best] = 0;
    s->emptySteps[best] = 0;
    return true;
}

EquilibriumResult Iterate(Solver* s) {
    EquilibriumResult result = {StatusOk, 0, 0};
    int32_t unsettled = 0;  // steps since a phase last entered
    while (result.iterations < s->options->maxIterations) {
        ++result.iterations;
        const StepOutcome outcome = Step(s);
        if (outcome == LeftRange) {
            result.status = StatusTemperatureOutOfRange;
            result.member = s->clampedAt < 0 ? s->lowestMember : s->highestMember;
            return result;
        }
        if (outcome == Converged) {
            if (!AddPhase(s)) return result;
            unsettled = 0;
        } else if (++unsettled == StallSteps) {
            // Steps that do not settle may lack a phase that the gases cannot replace
            // (the carbon of a rich mixture): the potentials found so far choose one.
            AddPhase(s);
            unsettled = 0;
        }
    }
    result.status = StatusNotConverged;
    return result;
}

// The amounts by position in the names, and their total.
void Report(const Solver& s, EquilibriumState* state) {
    const EquilibriumSystem& system = *s.system;
    for (int32_t i = 0; i < system.speciesCount; ++i) state->amounts[i] = 0;
    for (int32_t k = 0; k < s.gasCount; ++k) state->amounts[s.gas[k]] = s.amount[k];
    for (int32_t c = 0; c < s.condensedCount; ++c) state->amounts[s.condensed[c]] = s.condensedAmount[c];
    state->total = 0;
    for (int32_t i = 0; i < system.speciesCount; ++i) {
        if (system.species[i].same != i) state->amounts[i] = state->amounts[system.species[i].same];
        else state->total += state->amounts[i];
    }
    state->temperature = s.temperature;
}

EquilibriumResult Failure(int32_t code, int32_t member) {
    return {code, member, 0};
}

EquilibriumResult Solve(Solver* s, EquilibriumState* state) {
    int32_t member = 0;
    PlaceCondensedReactants(s);
    if (!PlaceCondensedCarriers(s, &member)) return Failure(StatusTemperatureOutOfRange, member);
    const EquilibriumResult result = Iterate(s);
    if (result.status == StatusOk) Report(*s, state);
    return result;
}

}  // namespace

EquilibriumResult EquilibrateAtTemperature(const EquilibriumSystem& system, EquilibriumState* state,
                                           const EquilibriumOptions& options) {
    Solver s;
    s.system = &system;
    s.options = &options;
    s.adiabatic = false;
    s.logPressure = NaturalLog(state->pressure / StandardPressure);
    s.reactantEnthalpy = 0;
    const double t = state->temperature;
    for (int32_t i = 0; i < system.speciesCount; ++i) {
        const SystemSpecies& sp = system.species[i];
        if (!sp.condensed && IntervalOf(sp.records, t) == nullptr) return Failure(StatusTemperatureOutOfRange, i);
    }
    Start(&s);
    int32_t member;
    EvaluateAt(&s, t, &member);
    return Solve(&s, state);
}

EquilibriumResult EquilibrateAdiabatic(const EquilibriumSystem& system, double reactantTemperature,
                                       EquilibriumState* state, const EquilibriumOptions& options) {
    Solver s;
    s.system = &system;
    s.options = &options;
    s.adiabatic = true;
    s.logPressure = NaturalLog(state->pressure / StandardPressure);
    const double logReactant = NaturalLog(reactantTemperature);
    s.reactantEnthalpy = 0;
    for (int32_t i = 0; i < system.speciesCount; ++i) {
        const SystemSpecies& sp = system.species[i];
        if (!(sp.moles > 0)) continue;
        const SpeciesInterval* r = IntervalOf(sp.records, reactantTemperature);
        if (r == nullptr) return Failure(StatusTemperatureOutOfRange, i);
        s.reactantEnthalpy += sp.moles * RecordStandardTerms(*r, reactantTemperature, logReactant).enthalpy *
                              reactantTemperature;
    }
    if (!CommonRange(&s)) return Failure(StatusTemperatureOutOfRange, s.highestMember);
    Start(&s);
    double t = AdiabaticStart;
    t = t < s.lowest ? s.lowest : t > s.highest ? s.highest : t;
    int32_t member;
    EvaluateAt(&s, t, &member);
    return Solve(&s, state);
}
