#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <map>
#include <string>

#include "addin/data/species_elements.h"

namespace {

int RecordCount() {
    int n = 0;
    while (SpeciesTable[n].name != nullptr) ++n;
    return n;
}

// Formulas in symbols, for readable expectations: "C1 H4"; electrons as "E".
std::string FormulaText(const RecordElements& row) {
    std::string text;
    for (int k = 0; k < row.count; ++k) {
        const uint8_t code = row.code[k];
        const std::string symbol = code == ElectronCode    ? "E"
                                   : code == DeuteriumCode ? "D"
                                                           : ElementTable[code - 1].symbol;
        char atoms[32];
        std::snprintf(atoms, sizeof atoms, "%g", row.atoms[k]);
        text += (k > 0 ? " " : "") + symbol + atoms;
    }
    return text;
}

TEST(SpeciesElements, HasOneRowPerRecordAndAClosingRow) {
    const int records = RecordCount();
    for (int i = 0; i < records; ++i) {
        const RecordElements& row = SpeciesElements[i];
        ASSERT_GE(row.count, 1) << SpeciesTable[i].formula << " record " << i;
        ASSERT_LE(row.count, FormulaPlaces);
        for (int k = 0; k < row.count; ++k) {
            EXPECT_NE(row.atoms[k], 0) << SpeciesTable[i].formula;
            EXPECT_LT(row.code[k], ElementCodeCount);
            for (int m = 0; m < k; ++m) EXPECT_NE(row.code[k], row.code[m]) << SpeciesTable[i].formula;
        }
    }
    EXPECT_EQ(SpeciesElements[records].count, 0);
    EXPECT_EQ(&ElementsOf(&SpeciesTable[records - 1]), &SpeciesElements[records - 1]);
}

TEST(SpeciesElements, ReadsTheFormulaFields) {
    const std::map<std::string, std::string> formulas = {
        {"e-", "E1"},          {"CH4", "C1 H4"},   {"NO+", "N1 O1 E-1"},  {"O2-", "O2 E1"},
        {"C(gr)", "C1"},       {"H2O(L)", "H2 O1"}, {"AlCl3", "Al1 Cl3"}, {"Air", "N1.5617 O0.41959 Ar0.00937 C0.00032"},
        {"D2O", "D2 O1"},      {"C8H18, isooctane", "C8 H18"},
    };
    std::map<std::string, int> seen;
    for (int i = 0; SpeciesTable[i].name != nullptr; ++i) {
        const auto it = formulas.find(SpeciesTable[i].formula);
        if (it == formulas.end()) continue;
        ++seen[it->first];
        EXPECT_EQ(FormulaText(SpeciesElements[i]), it->second) << it->first;
    }
    EXPECT_EQ(seen.size(), formulas.size());
}

// The molecular weight of every record from its atoms and the element table agrees with
// the weight the database gives: the fields are read in the right places and each symbol
// is the right element. The element table's weights are not the database's own, hence
// the tolerance; an electron weighs as the database's e-.
TEST(SpeciesElements, AtomsGiveEachRecordsWeight) {
    const double electron = SpeciesTable[0].weight, deuterium = 2.0141017778;
    double worst = 0;
    std::string worstFormula;
    for (int i = 0; SpeciesTable[i].name != nullptr; ++i) {
        const RecordElements& row = SpeciesElements[i];
        double weight = 0;
        for (int k = 0; k < row.count; ++k) {
            const uint8_t code = row.code[k];
            const double atom = code == ElectronCode    ? electron
                                : code == DeuteriumCode ? deuterium
                                                        : ElementTable[code - 1].weight;
            weight += row.atoms[k] * atom;
        }
        const double deviation = std::fabs(weight - SpeciesTable[i].weight) / SpeciesTable[i].weight;
        if (deviation > worst) worst = deviation, worstFormula = SpeciesTable[i].formula;
    }
    EXPECT_LT(worst, 1e-3) << worstFormula;
}

}  // namespace
