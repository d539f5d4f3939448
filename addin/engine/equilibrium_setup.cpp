/*
 * Sets up the working values of one equilibrium solution. It lists the distinct active species,
 * starts the gas amounts, evaluates each species' standard terms at a temperature, finds the
 * temperatures every gas can take, and makes condensed species present where the balances need
 * them. StartIteration must come first, because the other functions walk the lists it builds.
 * EvaluateAt must precede the two Place functions, which read the exists flags it sets.
 */
#include "equilibrium_iteration.h"

#include "elementary_functions.h"
#include "standard_state_terms.h"

namespace {

// A linear scan over the species' places, each of which names one element column.
bool Holds(const SystemSpecies& sp, int32_t element) {
    for (int32_t p = 0; p < sp.places; ++p) {
        if (sp.column[p] == element) return true;
    }
    return false;
}

}  // namespace

void StartIteration(EquilibriumIteration* s) {
    const EquilibriumSystem& system = *s->system;
    s->gasCount = s->condensedCount = 0;
    s->elements = system.elementCount;
    double moles = 0;
    for (int32_t i = 0; i < system.speciesCount; ++i) {
        const SystemSpecies& sp = system.species[i];
        // Every entry's moles count, inactive and repeated ones included, before the skip below.
        moles += sp.moles;
        // A repeated name points through same to its first occurrence, so each substance is listed
        // once.
        if (!sp.active || sp.same != i) continue;
        if (sp.condensed) {
            const int32_t c = s->condensedCount++;
            s->condensed[c] = i;
            s->present[c] = false;
            s->emptySteps[c] = 0;
            s->condensedAmount[c] = 0;
        } else {
            s->gas[s->gasCount++] = i;
        }
    }
    // Each gas starts at an equal share of the moles. For example, 2 moles over 4 gases gives ln
    // 0.5 each, with logTotal ln 2.
    s->logTotal = NaturalLog(moles);
    const double share = s->gasCount > 0 ? s->logTotal - NaturalLog(s->gasCount) : 0;
    for (int32_t k = 0; k < s->gasCount; ++k) s->logAmount[k] = share, s->amount[k] = Exponential(share);
    for (int32_t e = 0; e < s->elements; ++e) s->potential[e] = 0;
    s->steps = 0;
    // Starting lastChange at 1, above the threshold for relative solving, makes the first step
    // solve for the potentials themselves.
    s->lastChange = 1;
    s->lastTemperatureStep = 0;
    // No bound was held before the first step, so a first clamp alone cannot report a flame beyond
    // the range.
    s->clampedAt = 0;
}

bool EvaluateAt(EquilibriumIteration* s, double temperature, int32_t* member) {
    s->temperature = temperature;
    s->logTemperature = NaturalLog(temperature);
    // The powers of T are computed once and shared by every species.
    const TemperaturePowers powers = PowersOf(temperature, s->logTemperature);
    for (int32_t k = 0; k < s->gasCount; ++k) {
        const SpeciesInterval* r = IntervalOf(SpeciesOf(*s, s->gas[k]).records, temperature);
        if (r == nullptr) {
            *member = s->gas[k];
            return false;
        }
        const StandardTerms t = RecordStandardTerms(*r, powers);
        // G°/RT is H°/RT less S°/R.
        s->gibbs[k] = t.enthalpy - t.entropy;
        s->enthalpy[k] = t.enthalpy;
        s->heat[k] = t.specificHeat;
    }
    for (int32_t c = 0; c < s->condensedCount; ++c) {
        const SpeciesInterval* r = IntervalOf(SpeciesOf(*s, s->condensed[c]).records, temperature);
        s->exists[c] = r != nullptr;
        // A condensed species without data here also stops being present and loses its amount,
        // even if it was placed before.
        if (r == nullptr) {
            s->present[c] = false;
            s->condensedAmount[c] = 0;
            continue;
        }
        const StandardTerms t = RecordStandardTerms(*r, powers);
        s->condensedGibbs[c] = t.enthalpy - t.entropy;
        s->condensedEnthalpy[c] = t.enthalpy;
        s->condensedHeat[c] = t.specificHeat;
    }
    return true;
}

// Every gas of the list counts, active or not: the list means the same at a temperature
// whatever the amounts.
bool FindCommonRange(EquilibriumIteration* s) {
    // Neutral starting bounds, narrowed by each gas. Member 0 is reported when the list has no
    // gas.
    s->lowest = 0, s->highest = 1e300;
    s->lowestMember = s->highestMember = 0;
    for (int32_t i = 0; i < s->system->speciesCount; ++i) {
        const SystemSpecies& sp = s->system->species[i];
        if (sp.condensed) continue;
        // Each gas spans from the lowest tmin to the highest tmax of its records.
        double low = sp.records.records[0]->tmin, high = sp.records.records[0]->tmax;
        for (int32_t k = 1; k < sp.records.count; ++k) {
            low = sp.records.records[k]->tmin < low ? sp.records.records[k]->tmin : low;
            high = sp.records.records[k]->tmax > high ? sp.records.records[k]->tmax : high;
        }
        // The gas whose data starts highest sets lowest, and the one ending lowest sets highest.
        // For example, gases of 200–6000 K and 300–5000 K give 300–5000 K, with both bounds from
        // the second gas.
        if (low > s->lowest) s->lowest = low, s->lowestMember = i;
        if (high < s->highest) s->highest = high, s->highestMember = i;
    }
    // False when one gas's data ends before another's begins.
    return s->lowest <= s->highest;
}

// Without it the gases may be unable to hold the elements in the proportions given
// (graphite added to a hydrocarbon), and no step could converge.
void PlaceCondensedReactants(EquilibriumIteration* s) {
    for (int32_t c = 0; c < s->condensedCount; ++c) {
        const SystemSpecies& sp = SpeciesOf(*s, s->condensed[c]);
        // A condensed reactant is placed at its starting moles only where it exists at the current
        // temperature.
        if (s->exists[c] && sp.moles > 0) s->present[c] = true, s->condensedAmount[c] = sp.moles;
    }
}

// Without a carrier present an element's balance has no equation to meet it. The member
// that cannot exist is the first condensed species holding the element.
bool PlaceCondensedCarriers(EquilibriumIteration* s, int32_t* member) {
    for (int32_t e = 0; e < s->elements; ++e) {
        bool held = false;
        for (int32_t k = 0; k < s->gasCount && !held; ++k) held = Holds(SpeciesOf(*s, s->gas[k]), e);
        for (int32_t c = 0; c < s->condensedCount && !held; ++c) {
            if (s->present[c]) held = Holds(SpeciesOf(*s, s->condensed[c]), e);
        }
        for (int32_t c = 0; c < s->condensedCount && !held; ++c) {
            // The first existing condensed carrier becomes present, keeping the amount it already
            // holds.
            if (s->exists[c] && Holds(SpeciesOf(*s, s->condensed[c]), e)) held = s->present[c] = true;
        }
        if (held) continue;
        // If no condensed species holds the element at all, nothing is reported and the loop goes
        // on.
        for (int32_t c = 0; c < s->condensedCount; ++c) {
            if (Holds(SpeciesOf(*s, s->condensed[c]), e)) {
                *member = s->condensed[c];
                return false;
            }
        }
    }
    return true;
}
