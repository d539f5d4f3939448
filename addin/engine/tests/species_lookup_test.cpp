/*
 * Checks the lookups that turn a number or a name into table rows. SubstanceNumber counts distinct
 * formulas with letter case kept and returns a substance's first record. FindInterval picks, among
 * the records a name matches, the first whose temperature range holds t, and it prefers exact
 * matches to case-folded ones. FindSpecies and FindElement say through an out flag whether their
 * match was exact. Each test seeds the out parameters with -1 or with the opposite of the expected
 * value, so a function that leaves them untouched fails.
 */
#include <gtest/gtest.h>

#include "addin/engine/engine_status.h"
#include "addin/engine/species_lookup.h"

namespace {

// Numbering keeps letter case, so 609 and 610 are the two different formulas CO and Co. Each case
// checks the formula and the phase of the record returned.
TEST(SubstanceNumber, NumbersDistinctFormulasCaseSensitively) {
    struct { int n; const char* formula; int phase; } cases[] = {
        {1, "e-", 0}, {2, "Ag", 0}, {589, "CI3", 0}, {609, "CO", 0}, {610, "Co", 0},
        {1114, "Li(cr)", 1}, {1823, "SrCO3(L)", 4}, {2035, "ZrO2(L)", 4},
    };
    for (const auto& c : cases) {
        int32_t count = -1;
        const SpeciesInterval* record = SubstanceNumber(c.n, &count);
        ASSERT_NE(record, nullptr) << c.n;
        EXPECT_STREQ(record->formula, c.formula) << c.n;
        EXPECT_EQ(record->phase, c.phase) << c.n;
        // The first, lowest-temperature record of the substance.
        EXPECT_TRUE(record == SpeciesTable || std::string(record[-1].formula) != c.formula) << c.n;
    }
}

TEST(SubstanceNumber, ReportsTheCountBeyondTheLast) {
    // Zero, negative numbers, both ends of a 16-bit range and anything past the last substance all
    // miss. Each miss still writes the substance count, 2035, into count.
    for (int n : {0, -1, -32768, 2036, 32767}) {
        int32_t count = -1;
        EXPECT_EQ(SubstanceNumber(n, &count), nullptr) << n;
        EXPECT_EQ(count, 2035) << n;
    }
}

// The record chosen is the first one whose range holds t, with both ends included. At the shared
// H2O boundary of 1000 K the lower interval wins, and 6000 itself is accepted. Exact matches are
// searched alone: CS at 10000 fails even though Cs covers it, while cs falls back to the loose
// matches.
TEST(FindInterval, TakesTheFirstRecordContainingTheTemperature) {
    struct { const char* name; double t; int32_t code; const char* formula; double tmin; } cases[] = {
        {"H2O", 200, StatusOk, "H2O", 200},
        {"H2O", 1000, StatusOk, "H2O", 200},   // inner boundary: the lower interval comes first
        {"H2O", 1000.0000001, StatusOk, "H2O", 1000},
        {"H2O", 6000, StatusOk, "H2O", 1000},  // upper end included
        {"H2O", 6000.000001, StatusTemperatureOutOfRange, "", 0},
        {"H2O", 100, StatusTemperatureOutOfRange, "", 0},
        {"Al(cr)", 1000, StatusTemperatureOutOfRange, "", 0},
        {"Al(L)", 1000, StatusOk, "Al(L)", 933.61},
        {"Benzene", 5000, StatusOk, "C6H6", 1000},  // the gas comes before the liquid
        {"Unobtainium", 300, StatusNotFound, "", 0},
        {"", 300, StatusNotFound, "", 0},
        // An exact match decides, even where only a loose one has the temperature.
        {"CO", 300, StatusOk, "CO", 200},
        {"Co", 300, StatusOk, "Co", 200},
        {"co", 300, StatusOk, "CO", 200},
        {"CS", 10000, StatusTemperatureOutOfRange, "", 0},
        {"Cs", 10000, StatusOk, "Cs", 6000},
        {"cs", 300, StatusOk, "CS", 200},
        {"cs", 10000, StatusOk, "Cs", 6000},  // the first loose match that has it
        {"SN", 10000, StatusTemperatureOutOfRange, "", 0},
        {"sN", 10000, StatusOk, "Sn", 6000},
        {"Cs2", 500, StatusOk, "Cs2", 200},
        {"Co+", 500, StatusOk, "Co+", 298.15},
        {"CO+", 500, StatusOk, "CO+", 298.15},
        {"Tin", 10000, StatusOk, "Sn", 6000},
        {"Cesium", 300, StatusOk, "Cs", 200},
        {"Hafnium", 300, StatusNotFound, "", 0},
        {"Nobelium", 300, StatusNotFound, "", 0},
    };
    for (const auto& c : cases) {
        // Seeded with -1 so that every path, found or not, must write a status.
        int32_t code = -1;
        const SpeciesInterval* record = FindInterval(c.name, c.t, &code);
        EXPECT_EQ(code, c.code) << c.name << " at " << c.t;
        // On any failing status the record must be null, not a partial or out-of-range match.
        if (c.code == StatusOk) {
            ASSERT_NE(record, nullptr);
            EXPECT_STREQ(record->formula, c.formula) << c.name << " at " << c.t;
            EXPECT_EQ(record->tmin, c.tmin) << c.name << " at " << c.t;
        } else {
            EXPECT_EQ(record, nullptr);
        }
    }
}

// Common names such as Water and Cobalt count as exact matches, and Cobalt finds the species Co. A
// name that differs only in letter case, like tin or co, is a loose match.
TEST(FindSpecies, MatchesExactlyWhereItCanElseIgnoringCase) {
    struct { const char* name; const char* formula; bool exact; } cases[] = {
        {"water", "H2O", false}, {"H2O", "H2O", true}, {"Water", "H2O", true},
        {"CO", "CO", true}, {"Co", "Co", true}, {"co", "CO", false}, {"cO", "CO", false},
        {"Cobalt", "Co", true}, {"CS", "CS", true}, {"Cs", "Cs", true}, {"cs", "CS", false},
        {"CS2", "CS2", true}, {"Cs2", "Cs2", true}, {"SN", "SN", true}, {"Sn", "Sn", true},
        {"CO+", "CO+", true}, {"Co+", "Co+", true}, {"co+", "CO+", false},
        {"Nitrogen", "N", true}, {"Oxygen", "O", true}, {"Aluminium", "Al", true}, {"Al", "Al", true},
        {"Tin", "Sn", true}, {"tin", "Sn", false}, {"Cesium", "Cs", true},
        {"Ethylbenzene", "C8H10, ethylbenz", true}, {"C8H18, ISOOCTANE", "C8H18, isooctane", false},
    };
    for (const auto& c : cases) {
        bool exact = !c.exact;
        const SpeciesInterval* record = FindSpecies(c.name, &exact);
        ASSERT_NE(record, nullptr) << c.name;
        EXPECT_STREQ(record->formula, c.formula) << c.name;
        EXPECT_EQ(exact, c.exact) << c.name;
    }
    // An empty common name matches nothing; element names left on no molecule.
    for (const char* name : {"", "Hafnium", "Bohrium", "Bismuth", "Californium", "Copernicium",
                             "Neodymium", "Nobelium", "Polonium", "Unobtainium"}) {
        // Seeded true, so a miss must clear the flag rather than leave it.
        bool exact = true;
        EXPECT_EQ(FindSpecies(name, &exact), nullptr) << name;
        EXPECT_FALSE(exact) << name;
    }
}

// An element matches by symbol or by name. CO finds cobalt only loosely, because no element has
// the exact symbol CO.
TEST(FindElement, MatchesNameOrSymbolExactlyWhereItCan) {
    struct { const char* name; int number; bool exact; } cases[] = {
        {"Co", 27, true}, {"CO", 27, false}, {"co", 27, false}, {"Cobalt", 27, true},
        {"COBALT", 27, false}, {"Hf", 72, true}, {"HF", 72, false}, {"Sn", 50, true}, {"Tin", 50, true},
    };
    for (const auto& c : cases) {
        bool exact = !c.exact;
        const ElementRecord* row = FindElement(c.name, &exact);
        ASSERT_NE(row, nullptr) << c.name;
        EXPECT_EQ(row->number, c.number) << c.name;
        EXPECT_EQ(exact, c.exact) << c.name;
    }
    // A formula that is neither an element symbol nor an element name gives null and clears exact.
    bool exact = true;
    EXPECT_EQ(FindElement("H2O", &exact), nullptr);
    EXPECT_FALSE(exact);
}

}  // namespace
