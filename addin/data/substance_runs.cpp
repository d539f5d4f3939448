/*
 * Walks the table a substance at a time: SubstanceEnd stops at the next opening or closing record,
 * and SubstanceCount counts these steps.
 */
#include "substance_runs.h"

const SpeciesInterval* SubstanceEnd(const SpeciesInterval* first) {
    const SpeciesInterval* end = first + 1;
    while (end->name != nullptr && !OpensSubstance(end)) ++end;
    return end;
}

int SubstanceCount() {
    int count = 0;
    for (const SpeciesInterval* first = SpeciesTable; first->name != nullptr; first = SubstanceEnd(first)) ++count;
    return count;
}
