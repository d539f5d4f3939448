#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "addin/data/species_table.h"
#include "addin/engine/engine_status.h"
#include "addin/engine/heat_capacity_sign.h"
#include "addin/engine/member_values.h"
#include "addin/engine/species_lookup.h"
#include "addin/engine/species_polynomials.h"
#include "addin/engine/temperature_root.h"

namespace {

// The coefficients (of T^0 … T^6) of scale·Π(T - root), zero above the degree.
std::vector<double> FromRoots(double scale, const std::vector<double>& roots) {
    std::vector<double> c(HeatCapacityTerms, 0.0);
    c[0] = scale;
    for (double root : roots) {
        for (int j = HeatCapacityTerms - 1; j >= 0; --j) c[j] = (j > 0 ? c[j - 1] : 0) - root * c[j];
    }
    return c;
}

std::vector<double> SignChanges(const std::vector<double>& c, double low, double high) {
    double changes[MostSignChanges];
    const int32_t count = HeatCapacitySignChanges(c.data(), low, high, changes);
    return {changes, changes + count};
}

// Roots of odd multiplicity strictly inside are sign changes; double roots only touch zero.
TEST(HeatCapacitySignChanges, FindsEveryRootWhereTheSignChanges) {
    const struct {
        const char* what;
        double scale;
        std::vector<double> roots;
        std::vector<double> changes;
    } cases[] = {
        {"none inside", 1e-9, {100, 150, 7000}, {}},
        {"negative throughout", -3, {}, {}},
        {"one", 2e-3, {812.5}, {812.5}},
        {"three", 1e-12, {300, 2000, 5999}, {300, 2000, 5999}},
        {"six, the most", 1e-15, {250, 400, 1000, 1001, 3000, 5500}, {250, 400, 1000, 1001, 3000, 5500}},
        {"a double root touches", 1e-6, {700, 700}, {}},
        {"a double and a single", 1e-9, {700, 700, 3300}, {3300}},
        {"a triple root", 1e-9, {1500, 1500, 1500}, {1500}},
        {"close together", 1e-9, {2000, 2001, 2002}, {2000, 2001, 2002}},
        {"just inside the ends", 1e-6, {200.000001, 5999.99999}, {200.000001, 5999.99999}},
        {"on the ends", 1e-6, {200, 6000}, {}},
        {"outside but near", 1e-6, {199.9, 6000.1}, {}},
    };
    for (const auto& c : cases) {
        const std::vector<double> found = SignChanges(FromRoots(c.scale, c.roots), 200, 6000);
        ASSERT_EQ(found.size(), c.changes.size()) << c.what;
        for (size_t k = 0; k < found.size(); ++k) {
            // A triple root is flat: its place is known only as far as rounding lets T³ tell.
            const double tolerance = std::string(c.what) == "a triple root" ? 2e-4 : 1e-9;
            EXPECT_NEAR(found[k], c.changes[k], tolerance * c.changes[k]) << c.what << ", change " << k;
        }
    }
    EXPECT_TRUE(SignChanges(std::vector<double>(HeatCapacityTerms, 0.0), 200, 6000).empty());
    EXPECT_TRUE(SignChanges(FromRoots(1, {500}), 600, 600).empty());
}

// The search for fits whose heat capacity is not positive throughout their interval: the
// exact analysis and a dense sampling of cp agree that the table has none, so enthalpy and
// entropy rise within every record.
TEST(HeatCapacitySignChanges, NoRecordOfTheTableTurns) {
    int turning = 0, negative = 0;
    for (int32_t i = 0; SpeciesTable[i].formula != nullptr; ++i) {
        const SpeciesInterval& r = SpeciesTable[i];
        const double c[HeatCapacityTerms] = {r.a1, r.a2, r.a3, r.a4, r.a5, r.a6, r.a7};
        double changes[MostSignChanges];
        if (HeatCapacitySignChanges(c, r.tmin, r.tmax, changes) > 0) ++turning;
        bool sampledNegative = false;
        for (int k = 0; k <= 2000; ++k) {
            sampledNegative |= !(RecordSpecificHeat(r, r.tmin + (r.tmax - r.tmin) * k / 2000) > 0);
        }
        if (sampledNegative) ++negative;
        EXPECT_FALSE(sampledNegative) << r.formula << " from " << r.tmin;
        EXPECT_GT(HeatCapacityAt(c, (r.tmin + r.tmax) / 2), 0) << r.formula << " from " << r.tmin;
    }
    EXPECT_EQ(turning, 0);
    std::printf("records whose heat capacity changes sign within their interval: %d (sampled: %d)\n", turning,
                negative);
}

// The records the compiler proved positive throughout (HeatCapacityPositive) are those the
// same analysis proves at run time, and the analysis finds no sign change in any of them.
TEST(HeatCapacityPositive, MarksTheRecordsTheAnalysisProves) {
    int32_t proven = 0, records = 0;
    for (int32_t i = 0; SpeciesTable[i].formula != nullptr; ++i, ++records) {
        const SpeciesInterval& r = SpeciesTable[i];
        const double c[HeatCapacityTerms] = {r.a1, r.a2, r.a3, r.a4, r.a5, r.a6, r.a7};
        const bool marked = InRecordSet(HeatCapacityPositive, i);
        EXPECT_EQ(marked, HeatCapacityProvenPositive(c, r.tmin, r.tmax)) << r.formula << " from " << r.tmin;
        if (!marked) continue;
        ++proven;
        double changes[MostSignChanges];
        EXPECT_EQ(HeatCapacitySignChanges(c, r.tmin, r.tmax, changes), 0) << r.formula << " from " << r.tmin;
    }
    EXPECT_EQ(HeatCapacityPositive.count, records);
    std::printf("records proven to keep a positive heat capacity when the table is compiled: %d of %d\n", proven,
                records);
    // A polynomial that turns, one zero to rounding and one the proof would need many
    // halvings for are not proven: the analysis at run time decides them.
    const double turning[HeatCapacityTerms] = {4 * 240000, -4 * 1000, 4, 0, 0, 0, 0};
    const double flat[HeatCapacityTerms] = {};
    const double touching[HeatCapacityTerms] = {700.0 * 700, -2 * 700, 1, 0, 0, 0, 0};  // (T - 700)²
    EXPECT_FALSE(HeatCapacityProvenPositive(turning, 200, 1000));
    EXPECT_TRUE(HeatCapacityProvenPositive(turning, 200, 399));
    EXPECT_FALSE(HeatCapacityProvenPositive(flat, 200, 1000));
    EXPECT_FALSE(HeatCapacityProvenPositive(touching, 200, 1000));
}

// A fit that is not monotonic, which the table does not hold: cp/R = a·(1 - 1000/T +
// 240000/T²) is negative between 400 and 600 K, so the enthalpy rises to 400 K, falls to
// 600 K and rises again.
SpeciesInterval TurningRecord() {
    SpeciesInterval r{};
    r.name = "";
    r.formula = "Turning";
    r.weight = 20;
    r.tmin = 200, r.tmax = 1000;
    r.a1 = 4 * 240000, r.a2 = -4 * 1000, r.a3 = 4;
    r.b1 = 1000, r.b2 = 10;
    return r;
}

MemberList OneMember(InverseProperty property, const SpeciesInterval* records, int32_t count, double pressure) {
    MemberList list{};  // records of its own making: none proven rising by the table
    list.source = {property, nullptr, nullptr, 0, pressure};
    list.count = 1, list.resumeAt = 0;
    list.kept[0].weight = 1;
    list.kept[0].pressure = pressure;
    list.kept[0].pressureLog = NaturalLog(pressure / ReferencePressure);
    list.kept[0].records.count = count;
    for (int32_t k = 0; k < count; ++k) list.kept[0].records.records[k] = &records[k];
    return list;
}

// The lowest temperature at which f crosses the value: the first step of a fine grid
// over [low, high] that crosses it, narrowed by bisection.
double FirstCrossing(const std::function<double(double)>& f, double low, double high, double value) {
    const int steps = 100000;
    const auto crosses = [&](double a, double b) { return (f(a) - value) * (f(b) - value) <= 0; };
    for (int k = 1; k <= steps; ++k) {
        double a = low + (high - low) * (k - 1) / steps, b = low + (high - low) * k / steps;
        if (!crosses(a, b)) continue;
        for (int i = 0; i < 60; ++i) {
            const double middle = a + (b - a) / 2;
            crosses(a, middle) ? b = middle : a = middle;
        }
        return a;
    }
    return NAN;
}

// Records of the table proven rising skip the sign analysis; with their proofs taken
// away, the analysis decides, and the answers are the same to the last bit.
TEST(TemperatureRoot, IsTheSameWithTheTablesProofsAndWithout) {
    for (const char* name : {"H2O", "CH4", "Al(cr)", "Isooctane", "ZrO2(III)"}) {
        for (InverseProperty property : {InverseProperty::Enthalpy, InverseProperty::Entropy}) {
            MemberList proven{};
            proven.source = {property, nullptr, nullptr, 0, 300};
            proven.count = 1;
            proven.kept[0].weight = 1, proven.kept[0].pressure = 300;
            proven.kept[0].pressureLog = NaturalLog(300 / ReferencePressure);
            ResolveSpecies(name, &proven.kept[0].records);
            MemberList analysed = proven;
            analysed.kept[0].records.provenRising = 0;
            const SpeciesMatches& m = proven.kept[0].records;
            const double low = m.records[0]->tmin, high = m.records[m.count - 1]->tmax;
            ASSERT_TRUE(ProvenRising(proven, (low + high) / 2)) << name;
            ASSERT_FALSE(ProvenRising(analysed, (low + high) / 2)) << name;
            for (int k = 0; k <= 40; ++k) {
                const double t = low + (high - low) * k / 40;
                const SpeciesInterval& r = *IntervalOf(m, t);
                const double value = property == InverseProperty::Entropy ? RecordEntropy(r, t, 300) : RecordEnthalpy(r, t);
                bool foundProven, foundAnalysed;
                const double a = RootTemperature(proven, value, low, high, &foundProven);
                const double b = RootTemperature(analysed, value, low, high, &foundAnalysed);
                EXPECT_EQ(foundProven, foundAnalysed) << name << " at " << t;
                EXPECT_EQ(a, b) << name << " at " << t;
            }
        }
    }
}

TEST(TemperatureRoot, OfAFitThatTurnsIsTheLowestThatReachesTheValue) {
    const SpeciesInterval record = TurningRecord();
    const double c[HeatCapacityTerms] = {record.a1, record.a2, record.a3, 0, 0, 0, 0};
    const std::vector<double> turns = SignChanges({c, c + HeatCapacityTerms}, 200, 1000);
    ASSERT_EQ(turns.size(), 2u);
    EXPECT_NEAR(turns[0], 400, 1e-9);
    EXPECT_NEAR(turns[1], 600, 1e-9);
    for (InverseProperty property : {InverseProperty::Enthalpy, InverseProperty::Entropy}) {
        const bool entropy = property == InverseProperty::Entropy;
        const MemberList list = OneMember(property, &record, 1, 50);
        ASSERT_FALSE(ProvenRising(list, 500));  // the analysis at run time decides
        const auto f = [&](double t) { return entropy ? RecordEntropy(record, t, 50) : RecordEnthalpy(record, t); };
        const double top = f(400), bottom = f(600);
        ASSERT_GT(top, bottom);
        for (double value : {f(250), f(399), top, (top + bottom) / 2, bottom, f(650), f(1000)}) {
            bool found;
            const double t = RootTemperature(list, value, 200, 1000, &found);
            ASSERT_TRUE(found) << value;
            // At the top the function is flat: T is known only to the square root of rounding.
            const double tolerance = value == top ? 1e-6 : 1e-9;
            EXPECT_NEAR(t, FirstCrossing(f, 200, 1000, value), tolerance * t) << (entropy ? "s " : "h ") << value;
            EXPECT_NEAR(f(t), value, 1e-9 * std::fabs(value)) << value;
        }
        bool found = true;
        EXPECT_EQ(RootTemperature(list, f(200) - 1, 200, 1000, &found), NoValue);
        EXPECT_FALSE(found);
    }
}

// Two records that meet at 600 K with a jump down, the upper one turning: values in the
// overlap are reached first below the joint; values of the jump give the joint.
TEST(TemperatureRoot, WalksJointsAndTurnsInOrder) {
    SpeciesInterval records[2] = {TurningRecord(), TurningRecord()};
    records[0].tmax = 600;
    records[1].tmin = 600, records[1].b1 = 500;  // 500·R/20 J/g lower above the joint
    const MemberList list = OneMember(InverseProperty::Enthalpy, records, 2, 100);
    const auto f = [&](double t) { return RecordEnthalpy(records[t <= 600 ? 0 : 1], t); };
    const double left = RecordEnthalpy(records[0], 600), right = RecordEnthalpy(records[1], 600);
    ASSERT_LT(right, left);
    ASSERT_GT(f(200), right);  // the lower end of the jump is reached at the joint alone
    for (double value : {f(300), f(400), (left + right) / 2, right, f(650), f(900)}) {
        bool found;
        const double t = RootTemperature(list, value, 200, 1000, &found);
        ASSERT_TRUE(found) << value;
        const double tolerance = value == f(400) ? 1e-6 : 1e-9;
        EXPECT_NEAR(t, value == right ? 600 : FirstCrossing(f, 200, 1000, value), tolerance * t) << value;
    }
}

}  // namespace
