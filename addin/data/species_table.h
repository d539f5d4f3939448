// The species table: one record per substance and temperature interval, in the order of
// the published nine-coefficient database. Every lookup takes the first matching record,
// so the order of the records is part of the behaviour. The table ends with a record
// whose name and formula are null.
#pragma once

#include <cstddef>
#include <cstdint>

#include "heat_capacity_bernstein.h"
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
// the keys of each record's formula and common name that the lookups scan; the records
// where a substance opens, the formula differing byte for byte from the record before;
// the records after which no record has a formula or common name equal to one of theirs,
// where a scan that collects every record of a name may stop once it has found the name
// there byte for byte; and the records whose heat capacity the exact sign analysis proves
// positive throughout their interval, so that their enthalpy and entropy rise there (all
// records of the shipped table but those it cannot settle within a few halvings).
extern const NameKeys SpeciesKeys;
extern const RecordSet SubstanceOpenings;
extern const RecordSet LastOfTheirNames;
extern const RecordSet HeatCapacityPositive;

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

// Word w of LastOfTheirNames: records 64·w to 64·w + 63. A formula names one substance,
// whose records follow one another (the database holds each label once), so a formula
// recurs after a record only within its substance; a common name may also be another
// record's formula or name (a liquid and its gas can share one). Made a word at a time,
// each its own constant evaluation, to stay within the compilers' limits of steps.
template <size_t Records>
constexpr uint64_t LastOfTheirNamesWord(const SpeciesInterval* table, size_t word) {
    const size_t first = 64 * word, end = first + 64 < Records ? first + 64 : Records;
    size_t named[Records] = {}, namedCount = 0;  // the records after the word's first with a common name
    for (size_t j = first + 1; j < Records; ++j) {
        if (table[j].name[0] != '\0') named[namedCount++] = j;
    }
    uint64_t bits = 0;
    size_t after = 0;  // the first of them after record i
    for (size_t i = first; i < end; ++i) {
        while (after < namedCount && named[after] <= i) ++after;
        const SpeciesInterval& r = table[i];
        if (i + 1 < Records && SameBytes(r.formula, table[i + 1].formula)) continue;
        bool recurs = false;
        for (size_t k = after; k < namedCount && !recurs; ++k) {
            recurs = SameBytes(table[named[k]].name, r.formula) || SameBytes(table[named[k]].name, r.name);
        }
        for (size_t j = i + 1; j < Records && r.name[0] != '\0' && !recurs; ++j) {
            recurs = SameBytes(table[j].formula, r.name);
        }
        if (!recurs) bits |= uint64_t{1} << (i % 64);
    }
    return bits;
}

template <size_t Records>
constexpr RecordBits<Records> HeatCapacityPositiveBits(const SpeciesInterval* table) {
    RecordBits<Records> bits{};
    for (size_t i = 0; i < Records; ++i) {
        const SpeciesInterval& r = table[i];
        const double c[HeatCapacityTerms] = {r.a1, r.a2, r.a3, r.a4, r.a5, r.a6, r.a7};
        if (HeatCapacityProvenPositive(c, r.tmin, r.tmax)) bits[i / 64] |= uint64_t{1} << (i % 64);
    }
    return bits;
}
