#include "species_counts.h"

#include "addin/data/substance_runs.h"

SpeciesCounts CountSpecies() {
    SpeciesCounts counts;
    counts.lowest = SpeciesTable[0].tmin;
    counts.highest = SpeciesTable[0].tmax;
    for (const SpeciesInterval* first = SpeciesTable; first->name; first = SubstanceEnd(first)) {
        ++counts.substances;
        ++(first->phase == 0 ? counts.gases : counts.condensed);
        for (const SpeciesInterval* record = first; record != SubstanceEnd(first); ++record) {
            ++counts.records;
            if (record->tmin < counts.lowest) counts.lowest = record->tmin;
            if (record->tmax > counts.highest) counts.highest = record->tmax;
        }
    }
    return counts;
}

void SubstanceRange(const SpeciesInterval* first, double* low, double* high) {
    *low = first->tmin;
    *high = SubstanceEnd(first)[-1].tmax;
}
