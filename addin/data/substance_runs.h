// The substances of the species table. A substance is a run of consecutive records with
// the same formula: a new substance opens wherever the formula differs, byte for byte
// (so case-sensitively), from the formula of the record before.
#pragma once

#include <cstring>

#include "species_table.h"

// Whether the record opens a substance after a record with the previous formula; every
// record opens one when there is none before it (null).
inline bool OpensSubstance(const SpeciesInterval* record, const char* previousFormula) {
    return previousFormula == nullptr || std::strcmp(record->formula, previousFormula) != 0;
}

// The record after the last one of the substance that first opens: the first record of
// the next substance, or the closing record.
const SpeciesInterval* SubstanceEnd(const SpeciesInterval* first);

// How many substances the table holds.
int SubstanceCount();
