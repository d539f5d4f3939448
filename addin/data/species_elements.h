// The element composition of every record of the species table, from the formula fields
// of the database: SpeciesElements[i] belongs to SpeciesTable[i], and a row of count 0
// closes the table as the null record closes the species table.
#pragma once

#include <cstdint>

#include "element_table.h"
#include "species_table.h"

// An element is coded by its atomic number (its row of ElementTable). The database's
// formulas count two more things that a reaction conserves, coded beyond the table's
// numbers: electrons ("E": 1 for the electron, -1 per positive charge of an ion, so a
// neutral mixture holds 0) and deuterium ("D", counted apart from hydrogen).
constexpr uint8_t ElectronCode = 0;
constexpr uint8_t DeuteriumCode = ElementCount + 1;
constexpr int ElementCodeCount = ElementCount + 2;

constexpr int FormulaPlaces = 5;  // the database's formula has five fields

struct RecordElements {
    uint8_t count;                // places used, 1 to FormulaPlaces
    uint8_t code[FormulaPlaces];  // each different
    double atoms[FormulaPlaces];  // per molecule as the database writes them: Air holds 1.5617 N
};

extern const RecordElements SpeciesElements[];

inline const RecordElements& ElementsOf(const SpeciesInterval* record) {
    return SpeciesElements[record - SpeciesTable];
}
