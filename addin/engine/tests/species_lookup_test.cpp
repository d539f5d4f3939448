#include <gtest/gtest.h>

#include "addin/data/substance_runs.h"
#include "addin/engine/engine_status.h"
#include "addin/engine/species_lookup.h"

namespace {

TEST(SubstanceNumber, NumbersDistinctFormulasCaseSensitively) {
    struct { int n; const char* formula; int phase; } cases[] = {
        {1, "e-", 0}, {2, "Ag", 0}, {589, "CI3", 0}, {609, "CO", 0}, {610, "Co", 0},
        {1114, "Li(cr)", 1}, {1823, "SrCO3(L)", 4}, {SubstanceCount(), "ZrO2(L)", 4},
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
    for (int n : {0, -1, -32768, SubstanceCount() + 1, 32767}) {
        int32_t count = -1;
        EXPECT_EQ(SubstanceNumber(n, &count), nullptr) << n;
        EXPECT_EQ(count, SubstanceCount()) << n;
    }
}

TEST(FindInterval, TakesTheFirstRecordContainingTheTemperature) {
    struct { const char* name; double t; int32_t code; double tmin; } cases[] = {
        {"H2O", 200, StatusOk, 200},
        {"H2O", 1000, StatusOk, 200},   // inner boundary: the lower interval comes first
        {"H2O", 1000.0000001, StatusOk, 1000},
        {"H2O", 6000, StatusOk, 1000},  // upper end included
        {"H2O", 6000.000001, StatusTemperatureOutOfRange, 0},
        {"H2O", 100, StatusTemperatureOutOfRange, 0},
        {"Al(cr)", 1000, StatusTemperatureOutOfRange, 0},
        {"Al(L)", 1000, StatusOk, 933.61},
        {"Benzene", 5000, StatusOk, 1000},  // the gas comes before the liquid
        {"Unobtainium", 300, StatusNotFound, 0},
        {"", 300, StatusNotFound, 0},
    };
    for (const auto& c : cases) {
        int32_t code = -1;
        const SpeciesInterval* record = FindInterval(c.name, c.t, &code);
        EXPECT_EQ(code, c.code) << c.name << " at " << c.t;
        if (c.code == StatusOk) {
            ASSERT_NE(record, nullptr);
            EXPECT_EQ(record->tmin, c.tmin) << c.name << " at " << c.t;
        } else {
            EXPECT_EQ(record, nullptr);
        }
    }
}

TEST(FindSpecies, MatchesCommonNameOrFormulaInTableOrder) {
    struct { const char* name; const char* formula; } cases[] = {
        {"water", "H2O"}, {"H2O", "H2O"}, {"co", "CO"}, {"Co", "CO"}, {"Cobalt", "Co"},
        {"Nitrogen", "N"}, {"Oxygen", "O"}, {"Aluminium", "Al"}, {"Al", "Al"}, {"Tin", "SN"},
        {"Ethylbenzene", "C8H10, ethylbenz"}, {"C8H18, ISOOCTANE", "C8H18, isooctane"},
    };
    for (const auto& c : cases) {
        const SpeciesInterval* record = FindSpecies(c.name);
        ASSERT_NE(record, nullptr) << c.name;
        EXPECT_STREQ(record->formula, c.formula) << c.name;
    }
    EXPECT_EQ(FindSpecies(""), nullptr);  // an empty common name matches nothing
}

}  // namespace
