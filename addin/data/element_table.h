// The 118 chemical elements by atomic number, ended by a row with null names.
#pragma once

#include <cstdint>

#include "name_keys.h"

struct ElementRecord {
    int32_t number;     // atomic number, equal to the row's position counted from 1; -1 ends the table
    const char* symbol;
    const char* name;
    double weight;      // atomic weight, g/mol
};

constexpr int ElementCount = 118;

extern const ElementRecord ElementTable[];

// The keys of each row's symbol and name that the lookups scan, built from the table
// when it is compiled.
extern const NameKeys ElementKeys;
