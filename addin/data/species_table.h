// The species table: one record per substance and temperature interval, in the order of
// the published nine-coefficient database. Every lookup takes the first matching record,
// so the order of the records is part of the behaviour. The table ends with a record
// whose name and formula are null.
#pragma once

#include <cstddef>
#include <cstdint>

#include "name_keys.h"

struct SpeciesInterval {
    const char* name;      // common name, "" when the substance has none; null ends the table
    const char* formula;   // the database's label, unique per substance, at most 16 characters
    int32_t phase;         // 0 for a gas, 1 to 5 for a condensed phase
    double weight;         // g/mol
    double formation;      // heat of formation, J/mol
    double tmin;           // K, interval start
    double tmax;           // K, interval end; equals the next interval's tmin
    // cp/R = a1/T^2 + a2/T + a3 + a4 T + a5 T^2 + a6 T^3 + a7 T^4
    double a1, a2, a3, a4, a5, a6, a7;
    double b1;             // constant term of H/R, K
    double b2;             // constant term of S/R
    const char* reference; // sources of the data; read by no operation
};

extern const SpeciesInterval SpeciesTable[];

// Built from the table when it is compiled (see the end of species_table.cpp):
// the keys of each record's formula and common name that the lookups scan, and the
// records where a substance opens, the formula differing byte for byte from the record
// before.
extern const NameKeys SpeciesKeys;
extern const RecordSet SubstanceOpenings;

template <size_t Records>
constexpr KeyArrays<Records> SpeciesKeyArrays(const SpeciesInterval* table) {
    return BuildKeyArrays<Records>(
        table, [](const SpeciesInterval& r) { return r.formula; }, [](const SpeciesInterval& r) { return r.name; });
}

template <size_t Records>
constexpr RecordBits<Records> SubstanceOpeningBits(const SpeciesInterval* table) {
    RecordBits<Records> bits{};
    for (size_t i = 0; i < Records; ++i) {
        if (i == 0 || !SameBytes(table[i].formula, table[i - 1].formula)) bits[i / 64] |= uint64_t{1} << (i % 64);
    }
    return bits;
}
