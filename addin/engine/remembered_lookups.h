// The name lookups of the last equilibrium system, kept for the next: a worksheet solves
// one list of names at many temperatures or amounts, and each problem would look the
// same names up again. What a name resolves to depends on the name alone (the tables are
// constant), so a remembered lookup is the lookup. Like EngineStatus, one record for the
// process: the engine is called from one thread at a time.
#pragma once

#include <cstdint>

#include "species_lookup.h"

// ResolveSpecies(name, matches), remembered for the name at that place of the list.
void ResolveSpeciesAt(int32_t place, const char* name, SpeciesMatches* matches);
