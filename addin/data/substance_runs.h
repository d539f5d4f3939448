// The substances of the species table. A substance is a run of consecutive records; the
// table marks the record that opens each one (SubstanceOpenings, species_table.h: where
// the formula differs, byte for byte, from the formula of the record before).
#pragma once

#include <cstddef>

#include "species_table.h"

inline bool OpensSubstance(const SpeciesInterval* record) {
    return InRecordSet(SubstanceOpenings, static_cast<int32_t>(record - SpeciesTable));
}

// The record after the last one of the substance that first opens: the first record of
// the next substance, or the closing record.
const SpeciesInterval* SubstanceEnd(const SpeciesInterval* first);

// How many substances the table holds.
int SubstanceCount();
