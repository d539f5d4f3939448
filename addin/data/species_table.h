// The species table: one record per substance and temperature interval, in the order of
// the published nine-coefficient database. Every lookup takes the first matching record,
// so the order of the records is part of the behaviour. The table ends with a record
// whose name and formula are null.
#pragma once

#include <cstdint>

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
