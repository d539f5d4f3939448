#include "dense_solve.h"
#include "elementary_functions.h"
#include "equilibrium_iteration.h"

namespace {

constexpr double TraceLog = -18.420680743952367;        // ln 1e-8: a gas below counts as trace
constexpr double TraceCeilingLog = -9.210340371976184;  // ln 1e-4: how far a trace gas may rise in a step
constexpr double MajorStepLog = 2;                      // largest rise of a major gas's logarithm in a step
constexpr double ScalingAbove = 0.1;        // a step that changes the amounts more is followed by a scaling
constexpr double RelativeBelow = 1e-6;      // after a step that changes them less, the potentials' change is solved for
constexpr int32_t KeepPhasesFor = 6;        // the first steps, too rough to let a phase leave
constexpr int32_t EmptyStepsToLeave = 3;    // steps in a row a condensed species may end below 0 before it leaves
constexpr double JunctionGap = 1e-6;        // ln T: the widest gap between intervals a flame may settle in

double Magnitude(double v) {
    return v < 0 ? -v : v;
}

double Larger(double a, double b) {
    return a > b ? a : b;
}

// The unknowns' places in the Newton system.
struct Layout {
    int32_t condensed[MaxEquilibriumSpecies];  // the row of each present condensed species, else -1
    int32_t total;                             // ln n, -1 without gases
    int32_t temperature;                       // ln T, -1 at a fixed temperature
    int32_t size;
};

Layout LayOut(const EquilibriumIteration& s) {
    Layout layout;
    int32_t row = s.elements;
    for (int32_t c = 0; c < s.condensedCount; ++c) layout.condensed[c] = s.present[c] ? row++ : -1;
    layout.total = s.gasCount > 0 ? row++ : -1;
    layout.temperature = s.adiabatic ? row++ : -1;
    layout.size = row;
    return layout;
}

// The missing moles of each element, in three parts: the element moles (returning the
// largest), less the gases' atoms, which Assemble takes away as it goes, less the present
// condensed species' atoms (returning the largest missing as a fraction of the largest
// element's moles; electrons may balance to 0).
double StartResidual(const EquilibriumIteration& s, double* residual) {
    double scale = 0;
    for (int32_t e = 0; e < s.elements; ++e) {
        residual[e] = s.system->elementMoles[e];
        scale = Larger(scale, Magnitude(residual[e]));
    }
    return scale;
}

double FinishResidual(const EquilibriumIteration& s, double* residual, double scale) {
    for (int32_t c = 0; c < s.condensedCount; ++c) {
        if (!s.present[c]) continue;
        const SystemSpecies& sp = SpeciesOf(s, s.condensed[c]);
        for (int32_t p = 0; p < sp.places; ++p) residual[sp.column[p]] -= sp.atoms[p] * s.condensedAmount[c];
    }
    double worst = 0;
    for (int32_t e = 0; e < s.elements; ++e) worst = Larger(worst, Magnitude(residual[e]));
    return worst / scale;
}

double ElementResidual(const EquilibriumIteration& s, double* residual) {
    const double scale = StartResidual(s, residual);
    for (int32_t k = 0; k < s.gasCount; ++k) {
        const SystemSpecies& sp = SpeciesOf(s, s.gas[k]);
        for (int32_t p = 0; p < sp.places; ++p) residual[sp.column[p]] -= sp.atoms[p] * s.amount[k];
    }
    return FinishResidual(s, residual, scale);
}

// The reduced Newton equations (Gordon and McBride): one row per element balance, per
// present condensed species, for the gas total and, adiabatic, for the enthalpy. mu
// holds each gas's chemical potential over RT. The matrix is symmetric: the element
// block is summed whole, the columns beyond it are mirrored. The element residual
// (ElementResidual) comes along in residual, from the same products; returns its largest.
double Assemble(const EquilibriumIteration& s, const Layout& layout, const double* mu, double* residual,
                DenseSystem* m) {
    const double scale = StartResidual(s, residual);
    m->size = layout.size;
    for (int32_t i = 0; i < layout.size; ++i) {
        m->b[i] = 0;
        for (int32_t j = 0; j < layout.size; ++j) m->a[i][j] = 0;
    }
    // The gas total is the sum of the gases: its own terms vanish.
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
            residual[i] -= an;
            if (t >= 0) m->a[i][t] += an * h;
        }
        m->b[n] += amount * mu[k];
        enthalpySum += amount * h;
        heatSum += amount * (s.heat[k] + h * h);
        enthalpyMu += amount * h * (mu[k] - 1);
    }
    const double balance = FinishResidual(s, residual, scale);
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
        for (int32_t j = Larger(i + 1, s.elements); j < layout.size; ++j) m->a[j][i] = m->a[i][j];
    }
    return balance;
}

// Solves the equations into x, the element potentials in its first places. Near the
// solution it solves for the change of the potentials: where the equations leave a
// direction free (two elements that only trace species tell apart, as carbon and oxygen
// in carbon dioxide alone), the potentials keep their values instead of jumping to
// arbitrary ones.
void Solve(EquilibriumIteration* s, DenseSystem* m, double* x) {
    const bool relative = s->lastChange < RelativeBelow;
    if (relative) {
        for (int32_t i = 0; i < m->size; ++i) {
            for (int32_t e = 0; e < s->elements; ++e) m->b[i] -= m->a[i][e] * s->potential[e];
        }
    }
    SolveDense(m, x);
    for (int32_t e = 0; e < s->elements; ++e) s->potential[e] = x[e] += relative ? s->potential[e] : 0;
}

// The damping of Gordon and McBride: a major gas rises by at most e^2 and ln T and ln n
// change by at most 0.4; a trace gas rises to 1e-4 at most.
double StepLength(const EquilibriumIteration& s, const double* dLog, double dTotal, double dT) {
    double largestRise = 5 * Larger(Magnitude(dT), Magnitude(dTotal));
    double lambda = 1;
    for (int32_t k = 0; k < s.gasCount; ++k) {
        const double fraction = s.logAmount[k] - s.logTotal;
        if (fraction > TraceLog) {
            largestRise = Larger(largestRise, dLog[k]);
        } else if (dLog[k] - dTotal > 0) {
            const double limit = (TraceCeilingLog - fraction) / (dLog[k] - dTotal);
            lambda = limit < lambda ? limit : lambda;
        }
    }
    if (largestRise > MajorStepLog && MajorStepLog / largestRise < lambda) lambda = MajorStepLog / largestRise;
    return lambda;
}

// Multiplies every amount by the factor that fits the element moles best in the least
// squares: far from the solution the steps leave the amounts too large or too small as
// a whole, which a common factor mends at once where Newton takes several steps.
void ScaleToElements(EquilibriumIteration* s) {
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

void SumGases(EquilibriumIteration* s) {
    double sum = 0;
    for (int32_t k = 0; k < s->gasCount; ++k) sum += s->amount[k];
    if (sum > 0) s->logTotal = NaturalLog(sum);
}

// Applies the condensed species' corrections; returns the largest as a fraction of
// all moles and tells in *held whether one had to be held at 0. A phase is held at 0
// for a few steps, as the gases it trades with may first have to rise from traces, and
// leaves when it still cannot hold.
double UpdateCondensed(EquilibriumIteration* s, const Layout& layout, const double* x, double lambda, double total,
                       bool* held) {
    double change = 0;
    *held = false;
    for (int32_t c = 0; c < s->condensedCount; ++c) {
        const int32_t r = layout.condensed[c];
        if (r < 0) continue;
        change = Larger(change, Magnitude(x[r]) / total);
        s->condensedAmount[c] += lambda * x[r];
        if (s->condensedAmount[c] >= 0) {
            s->emptySteps[c] = 0;
            continue;
        }
        s->condensedAmount[c] = 0;
        *held = true;
        if (++s->emptySteps[c] >= EmptyStepsToLeave && s->steps >= KeepPhasesFor) s->present[c] = false;
    }
    return change;
}

// Moves the temperature, kept where every gas has data; true when it was held at the
// same bound as in the step before, so that the flame lies beyond.
bool UpdateTemperature(EquilibriumIteration* s, double change) {
    double t = Exponential(s->logTemperature + change);
    int32_t clamped = 0;
    if (t < s->lowest) t = s->lowest, clamped = -1;
    if (t > s->highest) t = s->highest, clamped = 1;
    int32_t member;
    EvaluateAt(s, t, &member);  // within the common range every gas has data
    // A condensed species that left with the temperature may have held an element
    // alone; without another carrier the balances cannot close.
    if (s->condensedCount > 0) PlaceCondensedCarriers(s, &member);
    const bool beyond = clamped != 0 && clamped == s->clampedAt;
    s->clampedAt = clamped;
    return beyond;
}

}  // namespace

StepOutcome TakeStep(EquilibriumIteration* s) {
    ++s->steps;
    double mu[MaxEquilibriumSpecies];
    for (int32_t k = 0; k < s->gasCount; ++k) mu[k] = s->gibbs[k] + s->logPressure + s->logAmount[k] - s->logTotal;
    double residual[MaxEquilibriumElements];
    const Layout layout = LayOut(*s);
    DenseSystem m;
    const double balance = Assemble(*s, layout, mu, residual, &m);
    double x[MaxDenseUnknowns];
    Solve(s, &m, x);
    const double dTotal = layout.total >= 0 ? x[layout.total] : 0;
    const double dT = layout.temperature >= 0 ? x[layout.temperature] : 0;

    double dLog[MaxEquilibriumSpecies];
    for (int32_t k = 0; k < s->gasCount; ++k) {
        const SystemSpecies& sp = SpeciesOf(*s, s->gas[k]);
        double d = -mu[k] + dTotal + s->enthalpy[k] * dT;
        for (int32_t p = 0; p < sp.places; ++p) d += sp.atoms[p] * x[sp.column[p]];
        dLog[k] = d;
    }
    const double lambda = StepLength(*s, dLog, dTotal, dT);

    // The change of each gas is weighted by its share of all moles, the larger of its
    // amounts before and after: a gas that rises from a trace counts at its new size.
    double total = 0;
    for (int32_t k = 0; k < s->gasCount; ++k) total += s->amount[k];
    for (int32_t c = 0; c < s->condensedCount; ++c) total += s->condensedAmount[c];
    // Dividing by the total keeps the order of the changes, so the largest is divided alone.
    double largestGasChange = 0;
    for (int32_t k = 0; k < s->gasCount; ++k) {
        const double before = s->amount[k];
        s->logAmount[k] += lambda * dLog[k];
        s->amount[k] = Exponential(s->logAmount[k]);
        largestGasChange = Larger(largestGasChange, Larger(s->amount[k], before) * Magnitude(dLog[k]));
    }
    double change = Larger(Magnitude(dTotal), largestGasChange / total);
    bool held;
    change = Larger(change, UpdateCondensed(s, layout, x, lambda, total, &held));
    if (change > ScalingAbove) ScaleToElements(s);
    SumGases(s);
    if (s->adiabatic && UpdateTemperature(s, lambda * dT)) return StepLeftRange;
    // Where the data's intervals join, their enthalpies differ slightly: a flame whose
    // temperature lies in that gap sends the steps back and forth across the junction by
    // the gap's width, and that is as settled as the data allows.
    const bool settled = Magnitude(dT) <= s->options->tolerance ||
                         (Magnitude(dT) <= JunctionGap && dT * s->lastTemperatureStep < 0);
    s->lastTemperatureStep = dT;
    s->lastChange = change;
    const bool converged = !held && lambda == 1 && settled && change <= s->options->tolerance &&
                           balance <= s->options->tolerance;
    return converged ? StepConverged : StepTaken;
}
