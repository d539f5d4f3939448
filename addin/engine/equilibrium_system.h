// The chemical system of one equilibrium problem: the species that the typed names stand
// for, the elements that the starting amounts bring, and the formula matrix. It is built
// once per problem, each name resolved once, and kept apart from the amounts and from the
// solver (equilibrium_solver.h), which only read it.
#pragma once

#include <cstdint>

#include "addin/data/species_elements.h"
#include "species_lookup.h"
#include "thermo_constants.h"

// What one problem holds (thermo_constants.h); a longer list, or more elements, is
// StatusTooManySpecies.
constexpr int32_t MaxEquilibriumSpecies = KELVARAN_MOST_EQUILIBRIUM_SPECIES;
constexpr int32_t MaxEquilibriumElements = KELVARAN_MOST_EQUILIBRIUM_ELEMENTS;

struct SystemSpecies {
    // The records the name stands for: those of its first record's phase (gas or
    // condensed) and formula, so that one name is one substance whatever the temperature.
    SpeciesMatches records;
    bool condensed;
    // Takes part in the equilibrium: every element it holds is brought by some species
    // with moles above 0. A species that does not is 0.
    bool active;
    // The position of the first name that stands for the same substance (its own when it
    // is the first): a repeated name is one species, its moles added to the first's.
    int32_t same;
    // Its row of the formula matrix, sparse: the system's element columns and atoms.
    int32_t places;
    int32_t column[FormulaPlaces];
    double atoms[FormulaPlaces];
    double moles;  // the starting amount, scaled so that the largest is 1
};

struct EquilibriumSystem {
    int32_t speciesCount;
    SystemSpecies species[MaxEquilibriumSpecies];
    int32_t elementCount;
    uint8_t elementCode[MaxEquilibriumElements];    // species_elements.h's codes
    double elementMoles[MaxEquilibriumElements];   // the atoms of each element in the starting amounts
};

// Builds the system of the names (ended by a null pointer) and their starting moles. The
// checks, in this order, each over the whole list: every amount finite
// (StatusMolesNotFinite), not below 0 (StatusNegativeFraction), every name found
// (StatusNotFound), at most MaxEquilibriumSpecies names and MaxEquilibriumElements
// elements (StatusTooManySpecies), some amount above 0 (StatusNoElements, member 0).
// Returns the status code and leaves the failing position in *member.
int32_t BuildEquilibriumSystem(const char* const* names, const double* moles, EquilibriumSystem* system,
                               int32_t* member);
