// The substances of the species table. A substance is a run of consecutive records; the
// table marks the record that opens each one (SubstanceOpenings, species_table.h: where
// the formula differs, byte for byte, from the formula of the record before).
#pragma once

#include <cstddef>

#include "species_table.h"

inline bool OpensSubstance(const SpeciesInterval* record) {
    const size_t i = static_cast<size_t>(record - SpeciesTable);
    return (SubstanceOpenings.words[i / 64] >> (i % 64) & 1) != 0;
}

// The record after the last one of the substance that first opens: the first record of
// the next substance, or the closing record.
const SpeciesInterval* SubstanceEnd(const SpeciesInterval* first);

// How many substances the table holds.
int SubstanceCount();
