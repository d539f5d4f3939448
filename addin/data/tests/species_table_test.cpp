/*
 * Checks the species table against the database it holds: the counts, the closing record, each
 * substance's intervals and shared constants, the label order, the common names, sample records
 * and the reference notes. A substance is a run of consecutive records with equal formulas, the
 * same rule SubstanceOpenings uses, so every count here depends on the record order. Loops stop at
 * the first record with a null name.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "addin/data/species_table.h"

namespace {

// The result is also the index of the closing record.
int RecordCount() {
    int n = 0;
    while (SpeciesTable[n].name != nullptr) ++n;
    return n;
}

// Runs of consecutive records with the same formula: one run per substance.
struct Substance {
    int first;
    int intervals;
};

// A run opens at record 0 and wherever the formula differs from the record before; each record
// then adds one interval to the latest run.
std::vector<Substance> Substances() {
    std::vector<Substance> runs;
    for (int i = 0; SpeciesTable[i].name != nullptr; ++i) {
        if (i == 0 || std::strcmp(SpeciesTable[i].formula, SpeciesTable[i - 1].formula) != 0) {
            runs.push_back({i, 0});
        }
        ++runs.back().intervals;
    }
    return runs;
}

// The histogram totals 567+1188+271+7+1+1 = 2035 substances and 567·1+1188·2+271·3+7·4+5+6 = 3795
// records, so adding, dropping or splitting any record changes several of these counts.
TEST(SpeciesTable, HasTheCountsOfTheDatabase) {
    EXPECT_EQ(RecordCount(), 3795);
    std::vector<Substance> substances = Substances();
    ASSERT_EQ(substances.size(), 2035u);

    int gases = 0;
    std::map<int, int> histogram;
    for (const Substance& s : substances) {
        // The phase of the first interval decides gas or condensed; later intervals may rise in
        // phase.
        if (SpeciesTable[s.first].phase == 0) ++gases;
        ++histogram[s.intervals];
    }
    EXPECT_EQ(gases, 1266);
    EXPECT_EQ(substances.size() - gases, 769u);
    EXPECT_EQ(histogram, (std::map<int, int>{{1, 567}, {2, 1188}, {3, 271}, {4, 7}, {5, 1}, {6, 1}}));
}

TEST(SpeciesTable, EndsWithANullRecord) {
    const SpeciesInterval& end = SpeciesTable[RecordCount()];
    EXPECT_EQ(end.formula, nullptr);
    EXPECT_EQ(end.reference, nullptr);
    EXPECT_EQ(end.weight, 0);
    EXPECT_EQ(end.tmax, 0);
}

// Each formula opens only one run, the label uniqueness that the LastOfTheirNames scan relies on;
// every interval repeats the first one's name, weight and heat of formation.
TEST(SpeciesTable, IntervalsOfASubstanceAreContiguousAndShareItsConstants) {
    std::set<std::string> seen;
    for (const Substance& s : Substances()) {
        const SpeciesInterval& first = SpeciesTable[s.first];
        EXPECT_TRUE(seen.insert(first.formula).second) << first.formula << " occurs in two runs";
        EXPECT_LE(std::strlen(first.formula), 16u) << first.formula;
        EXPECT_LE(std::strlen(first.name), 16u) << first.name;
        for (int k = s.first; k < s.first + s.intervals; ++k) {
            const SpeciesInterval& r = SpeciesTable[k];
            EXPECT_GT(r.tmin, 0) << r.formula;
            EXPECT_LT(r.tmin, r.tmax) << r.formula;
            EXPECT_GE(r.tmin, 80) << r.formula;
            EXPECT_LE(r.tmax, 20000) << r.formula;
            EXPECT_STREQ(r.name, first.name);
            EXPECT_EQ(r.weight, first.weight) << r.formula;
            EXPECT_EQ(r.formation, first.formation) << r.formula;
            EXPECT_NE(r.reference, nullptr);
            // Intervals meet exactly, as N2's 200–1000, 1000–6000 and 6000–20000 K do, and the
            // phase never falls within a substance.
            if (k > s.first) {
                EXPECT_EQ(SpeciesTable[k - 1].tmax, r.tmin) << r.formula << " record " << k;
                EXPECT_GE(r.phase, SpeciesTable[k - 1].phase) << r.formula;
            }
        }
    }
}

// The database order: e- comes first, an all-capital label sits just before its mixed-case twin
// (CO then Co), and a dimer comes straight after its monomer.
TEST(SpeciesTable, OrdersLabelsCaseFoldedWithPolymersAfterTheirMonomer) {
    std::vector<Substance> substances = Substances();
    EXPECT_STREQ(SpeciesTable[0].formula, "e-");
    // Gives the 1-based position among the substances, or -1 when the label is missing, so a
    // missing label fails the comparisons.
    auto indexOf = [&](const char* formula) {
        for (size_t i = 0; i < substances.size(); ++i)
            if (std::strcmp(SpeciesTable[substances[i].first].formula, formula) == 0) return int(i) + 1;
        return -1;
    };
    // All-capital formula first where two differ only in case.
    for (const char* pair : {"CO|Co", "CO+|Co+", "CS|Cs", "CS2|Cs2", "SN|Sn"}) {
        std::string upper(pair, std::strchr(pair, '|')), lower(std::strchr(pair, '|') + 1);
        EXPECT_EQ(indexOf(upper.c_str()) + 1, indexOf(lower.c_str())) << pair;
    }
    EXPECT_EQ(indexOf("(HCOOH)2"), indexOf("HCOOH") + 1);
    EXPECT_LT(indexOf("WO3-"), indexOf("(WO3)2"));
    EXPECT_EQ(indexOf("(WO3)5"), indexOf("(WO3)2") + 3);
    EXPECT_LT(indexOf("CH3COOH"), indexOf("(CH3COOH)2"));
    EXPECT_EQ(indexOf("C8H18(L), isooct"), indexOf("C8H18(L), isooct"));
    // Positive exactly when some run has the label, so these check presence only.
    EXPECT_GT(indexOf("AlCl3"), 0);
    EXPECT_GT(indexOf("Jet-A(g)"), 0);
    EXPECT_GT(indexOf("JP-10(g)"), 0);
}

// 260 named records share 100 names, since a name repeats over a substance's intervals and over
// its phases, as Benzene does on C6H6 and C6H6(L).
TEST(SpeciesTable, CarriesTheCommonNamesOnTheirFormulas) {
    std::set<std::string> names;
    int named = 0;
    for (int i = 0; SpeciesTable[i].name != nullptr; ++i) {
        if (SpeciesTable[i].name[0] == '\0') continue;
        ++named;
        names.insert(SpeciesTable[i].name);
    }
    EXPECT_EQ(names.size(), 100u);
    EXPECT_EQ(named, 260);

    // An empty name means none: CS and SN stay unnamed while their element twins Cs and Sn are
    // named.
    struct { const char* formula; const char* name; } cases[] = {
        {"Ag", "Silver"}, {"C6H6", "Benzene"}, {"C6H6(L)", "Benzene"}, {"C8H18(L), isooct", "Isooctane"},
        {"C3H7, i-propyl", "IsopropylAlcohol"}, {"D", "Duterium"}, {"CS", ""}, {"Cs", "Cesium"},
        {"SN", ""}, {"Sn", "Tin"}, {"BH", ""}, {"HF", ""}, {"NO", ""}, {"CO", "CarbonMonoxide"}, {"Zr", "Zirconium"}, {"N2", ""}, {"Al(cr)", ""},
    };
    for (const auto& c : cases) {
        bool found = false;
        // Every record of the formula must carry the name, and found fails any label absent from
        // the table.
        for (int i = 0; SpeciesTable[i].name != nullptr; ++i) {
            if (std::strcmp(SpeciesTable[i].formula, c.formula) != 0) continue;
            found = true;
            EXPECT_STREQ(SpeciesTable[i].name, c.name) << c.formula;
        }
        EXPECT_TRUE(found) << c.formula;
    }
}

// Records quoted with the published table, field by field.
TEST(SpeciesTable, HoldsTheTellingRecordsAsStored) {
    // Fields are in declaration order; reference is null here because it is never compared.
    const SpeciesInterval expected[] = {
        {"", "e-", 0, 0.00054858, 0, 298.15, 1000, 0, 0, 2.5, 0, 0, 0, 0, -745.375, -11.72081224, nullptr},
        {"Air", "Air", 0, 28.9651159, -125.53, 200, 1000, 10099.5016, -196.827561, 5.00915511, -0.00576101373,
         1.06685993e-05, -7.94029797e-09, 2.18523191e-12, -176.796731, -3.921504225, nullptr},
        {"", "Al(cr)", 1, 26.981538, 0, 200, 933.61, -62518.1143, 634.393435, -0.713188382, 0.0108872528,
         -1.45874182e-05, 9.96116088e-09, -1.77492801e-12, -3985.43932, 6.5611002, nullptr},
        {"", "Al(L)", 2, 26.981538, 0, 933.61, 6000, 0, 0, 3.81862551, 0, 0, 0, 0, -95.7632316, -17.5255342, nullptr},
        {"Water", "H2O", 0, 18.01528, -241826, 200, 1000, -39479.6083, 575.573102, 0.931782653, 0.00722271286,
         -7.34255737e-06, 4.95504349e-09, -1.336933246e-12, -33039.7431, 17.24205775, nullptr},
        {"Water", "H2O", 0, 18.01528, -241826, 1000, 6000, 1034972.096, -2412.698562, 4.64611078, 0.002291998307,
         -6.83683048e-07, 9.42646893e-11, -4.82238053e-15, -13842.86509, -7.97814851, nullptr},
        {"", "N2", 0, 28.0134, 0, 200, 1000, 22103.71497, -381.846182, 6.08273836, -0.00853091441, 1.384646189e-05,
         -9.62579362e-09, 2.519705809e-12, 710.846086, -10.76003744, nullptr},
        {"", "N2", 0, 28.0134, 0, 1000, 6000, 587712.406, -2239.249073, 6.06694922, -0.00061396855, 1.491806679e-07,
         -1.923105485e-11, 1.061954386e-15, 12832.10415, -15.86640027, nullptr},
        {"", "N2", 0, 28.0134, 0, 6000, 20000, 831013916, -642073.354, 202.0264635, -0.03065092046,
         2.486903333e-06, -9.70595411e-11, 1.437538881e-15, 4938707.04, -1672.09974, nullptr},
    };
    // Takes the first record with the formula and interval start; its numbers then compare
    // exactly, bit for bit.
    for (const SpeciesInterval& want : expected) {
        const SpeciesInterval* have = nullptr;
        for (int i = 0; SpeciesTable[i].name != nullptr && have == nullptr; ++i) {
            const SpeciesInterval& r = SpeciesTable[i];
            if (std::strcmp(r.formula, want.formula) == 0 && r.tmin == want.tmin) have = &r;
        }
        ASSERT_NE(have, nullptr) << want.formula << " " << want.tmin;
        SCOPED_TRACE(std::string(want.formula) + " from " + std::to_string(want.tmin));
        EXPECT_STREQ(have->name, want.name);
        EXPECT_EQ(have->phase, want.phase);
        const double haveNumbers[] = {have->weight, have->formation, have->tmax, have->a1, have->a2, have->a3,
                                      have->a4, have->a5, have->a6, have->a7, have->b1, have->b2};
        const double wantNumbers[] = {want.weight, want.formation, want.tmax, want.a1, want.a2, want.a3,
                                      want.a4, want.a5, want.a6, want.a7, want.b1, want.b2};
        // Failures report k as a position in this list: 0 weight, 1 formation, 2 tmax, 3–9 a1 to
        // a7, 10 b1, 11 b2.
        for (int k = 0; k < 12; ++k) EXPECT_EQ(haveNumbers[k], wantNumbers[k]) << "number " << k;
    }
}

// Every record, each interval included, must have a note of at least 10 characters with no space
// at either end.
TEST(SpeciesTable, ReferencesAreTrimmedNotes) {
    for (int i = 0; SpeciesTable[i].name != nullptr; ++i) {
        const char* note = SpeciesTable[i].reference;
        size_t length = std::strlen(note);
        ASSERT_GE(length, 10u) << SpeciesTable[i].formula;
        EXPECT_NE(note[0], ' ');
        EXPECT_NE(note[length - 1], ' ');
    }
}

}  // namespace
