// Finding records of the species table and rows of the element table by name,
// temperature or substance number.
#pragma once

#include <cstdint>

#include "addin/data/element_table.h"
#include "addin/data/species_table.h"

// A name resolves once per lookup. A record matches a name by its common name (when it
// has one) or by its formula, an element row by its name or symbol. When some entry that
// a lookup searches equals the name byte for byte, only such exact matches count;
// otherwise entries equal to it under SameName count. So "CO" is carbon monoxide and
// "Co" cobalt, while "co" and "h2o" still find the first record whatever its case.
// Within the matches that count, the first in table order wins.

// The first record that matches the name, or null. *exact tells whether the record
// matches byte for byte; with exact false no record of the table does.
const SpeciesInterval* FindSpecies(const char* name, bool* exact);
const SpeciesInterval* FindSpecies(const char* name);

// The first matching record whose interval contains T, ends included. Without one, null
// and *code is StatusTemperatureOutOfRange when the name matched some record (counting
// only exact matches when there are any), else StatusNotFound; with one, *code is
// StatusOk. The temperature never makes a lookup fall back from exact to loose matches.
const SpeciesInterval* FindInterval(const char* name, double temperature, int32_t* code);

// Every record a name resolves to, in table order: those that match it byte for byte, or,
// when none does, those that match it ignoring case. The records a lookup would choose
// among, found once: which of them holds a temperature is then IntervalOf's question, so
// a caller that evaluates one name at many temperatures looks it up once.
constexpr int32_t MostMatches = 8;  // no name matches more records (a test holds the table to it)

struct SpeciesMatches {
    int32_t count;  // 0 when the name is in no record
    const SpeciesInterval* records[MostMatches];
    // Bit k: the heat capacity of records[k] is proven positive throughout its interval
    // (HeatCapacityPositive, species_table.h). Records made outside the table have none.
    uint32_t provenRising;
};

void ResolveSpecies(const char* name, SpeciesMatches* matches);

// The place among the matches of the first record whose interval contains T, ends
// included, or -1: the record FindInterval finds for the same name and temperature.
inline int32_t IntervalPlace(const SpeciesMatches& matches, double temperature) {
    for (int32_t k = 0; k < matches.count; ++k) {
        const SpeciesInterval* r = matches.records[k];
        if (r->tmin <= temperature && temperature <= r->tmax) return k;
    }
    return -1;
}

// That record, or null.
inline const SpeciesInterval* IntervalOf(const SpeciesMatches& matches, double temperature) {
    const int32_t k = IntervalPlace(matches, temperature);
    return k < 0 ? nullptr : matches.records[k];
}

// Whether that record's heat capacity is proven positive throughout its interval.
inline bool ProvenRisingAt(const SpeciesMatches& matches, double temperature) {
    const int32_t k = IntervalPlace(matches, temperature);
    return k >= 0 && (matches.provenRising >> k & 1) != 0;
}

// The first element row whose name or symbol matches the name, or null; *exact as above.
const ElementRecord* FindElement(const char* name, bool* exact);

// The first record of the n-th distinct substance, counted from 1; a new substance opens
// wherever the formula differs byte for byte from the record before. Null when there
// are fewer than n substances; *substanceCount then holds how many there are.
const SpeciesInterval* SubstanceNumber(int32_t n, int32_t* substanceCount);
