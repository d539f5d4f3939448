#include "equilibrium_iteration.h"

namespace {

// G°/RT below the elements' potentials by which a condensed species forms: rounding of
// the potentials is far below, a real gain above.
constexpr double FormsBelow = -1e-10;

}  // namespace

// A condensed species is worth forming when its G°/RT lies below the sum of its
// elements' potentials, which the gases in equilibrium fix: then taking atoms from the
// gases into it lowers the Gibbs energy. One enters at a time, the one gaining most.
bool AddPhase(EquilibriumIteration* s) {
    int32_t best = -1;
    double bestMargin = FormsBelow;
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
