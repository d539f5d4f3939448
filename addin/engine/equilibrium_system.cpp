/*
 * Turns a null-ended list of names and starting moles into an EquilibriumSystem. Each name is
 * checked, resolved and narrowed to one substance, and its moles are scaled so that the largest is
 * 1. Elements brought by species with moles above 0 get columns in first-seen order, and electrons
 * get one when ions of both signs can form. A last pass writes each species' sparse formula row
 * and sums the element moles of the active species, and any failure returns a status with its
 * position in *member.
 */
#include "equilibrium_system.h"

#include <cmath>

#include "engine_status.h"
#include "remembered_lookups.h"

namespace {

// Equal only when both list the same element codes with the same atoms in the same order.
bool SameFormula(const RecordElements& a, const RecordElements& b) {
    if (a.count != b.count) return false;
    for (int32_t k = 0; k < a.count; ++k) {
        if (a.code[k] != b.code[k] || a.atoms[k] != b.atoms[k]) return false;
    }
    return true;
}

// Keeps the records of the first one's phase kind and formula, in table order.
void KeepFirstSubstance(SpeciesMatches* matches) {
    // Needs at least one record. The first always matches itself and stays at the front, and phase
    // is compared only as gas (0) or condensed.
    const SpeciesInterval* first = matches->records[0];
    int32_t kept = 0;
    for (int32_t k = 0; k < matches->count; ++k) {
        const SpeciesInterval* r = matches->records[k];
        if ((r->phase == 0) == (first->phase == 0) && SameFormula(ElementsOf(r), ElementsOf(first))) {
            matches->records[kept++] = r;
        }
    }
    matches->count = kept;
}

int32_t Fail(int32_t code, int32_t position, int32_t* member) {
    *member = position;
    return code;
}

// Electrons balance charge. They are brought like any element by charged starting
// species; from neutral ones, ions form when the list holds carriers of both signs whose
// other elements are brought, so that the charges can cancel.
bool ChargeCanCancel(const EquilibriumSystem& system, const int32_t* column) {
    // Scans every species, those with moles of 0 included. An electron count above 0 marks a
    // negative carrier and one below 0 a positive carrier, and each counts only if all its other
    // elements already have columns.
    bool positive = false, negative = false;
    for (int32_t i = 0; i < system.speciesCount; ++i) {
        const RecordElements& formula = ElementsOf(system.species[i].records.records[0]);
        double electrons = 0;
        bool brought = true;
        for (int32_t k = 0; k < formula.count; ++k) {
            if (formula.code[k] == ElectronCode) electrons = formula.atoms[k];
            else if (column[formula.code[k]] < 0) brought = false;
        }
        if (brought && electrons > 0) negative = true;
        if (brought && electrons < 0) positive = true;
    }
    return positive && negative;
}

}  // namespace

int32_t BuildEquilibriumSystem(const char* const* names, const double* moles, EquilibriumSystem* system,
                               int32_t* member) {
    int32_t count = 0;
    while (names[count] != nullptr) ++count;
    for (int32_t i = 0; i < count; ++i) {
        if (!std::isfinite(moles[i])) return Fail(StatusMolesNotFinite, i, member);
    }
    for (int32_t i = 0; i < count; ++i) {
        if (moles[i] < 0) return Fail(StatusNegativeFraction, i, member);
    }
    for (int32_t i = 0; i < count; ++i) {
        SpeciesMatches beyond;  // a name past the capacity is still looked up
        SpeciesMatches* matches = i < MaxEquilibriumSpecies ? &system->species[i].records : &beyond;
        ResolveSpeciesAt(i, names[i], matches);
        if (matches->count == 0) return Fail(StatusNotFound, i, member);
    }
    // Reported only after every name has been looked up, at the first position past capacity.
    if (count > MaxEquilibriumSpecies) return Fail(StatusTooManySpecies, MaxEquilibriumSpecies, member);
    system->speciesCount = count;

    double largest = 0;
    // Amounts are already finite and at least 0, so largest stays 0 only when all are 0; for
    // example, moles {2, 0.5, 0} scale to {1, 0.25, 0}.
    for (int32_t i = 0; i < count; ++i) largest = moles[i] > largest ? moles[i] : largest;
    int32_t column[ElementCodeCount];
    for (int32_t& c : column) c = -1;
    system->elementCount = 0;
    for (int32_t i = 0; i < count; ++i) {
        SystemSpecies& s = system->species[i];
        KeepFirstSubstance(&s.records);
        s.condensed = s.records.records[0]->phase != 0;
        s.moles = largest > 0 ? moles[i] / largest : 0;
        s.same = i;
        // Matched by an identical first record pointer, which KeepFirstSubstance leaves in place.
        for (int32_t k = 0; k < i && s.same == i; ++k) {
            if (system->species[k].records.records[0] == s.records.records[0]) s.same = k;
        }
        // A species with moles of 0 brings no elements, so it takes part only if others bring all
        // of its elements.
        if (!(s.moles > 0)) continue;
        const RecordElements& formula = ElementsOf(s.records.records[0]);
        for (int32_t k = 0; k < formula.count; ++k) {
            const uint8_t code = formula.code[k];
            if (column[code] >= 0) continue;
            if (system->elementCount == MaxEquilibriumElements) return Fail(StatusTooManySpecies, i, member);
            column[code] = system->elementCount;
            system->elementCode[system->elementCount] = code;
            system->elementMoles[system->elementCount++] = 0;
        }
    }
    // Checked after the element pass, which adds no columns when all moles are 0.
    if (!(largest > 0)) return Fail(StatusNoElements, 0, member);
    // Electrons get a column here only when no charged species with moles above 0 has already
    // brought them.
    if (column[ElectronCode] < 0 && ChargeCanCancel(*system, column)) {
        if (system->elementCount == MaxEquilibriumElements) return Fail(StatusTooManySpecies, 0, member);
        column[ElectronCode] = system->elementCount;
        system->elementCode[system->elementCount] = ElectronCode;
        system->elementMoles[system->elementCount++] = 0;
    }

    for (int32_t i = 0; i < count; ++i) {
        SystemSpecies& s = system->species[i];
        const RecordElements& formula = ElementsOf(s.records.records[0]);
        s.active = true;
        s.places = formula.count;
        for (int32_t k = 0; k < formula.count; ++k) {
            s.column[k] = column[formula.code[k]];
            s.atoms[k] = formula.atoms[k];
            if (s.column[k] < 0) s.active = false;
        }
        if (!s.active) continue;
        // For example, a species with moles 0.25 and 2 atoms of one element adds 0.5 to that
        // element's column.
        for (int32_t k = 0; k < s.places; ++k) system->elementMoles[s.column[k]] += s.moles * s.atoms[k];
    }
    *member = 0;
    return StatusOk;
}
