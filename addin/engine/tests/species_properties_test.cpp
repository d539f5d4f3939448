/*
 * Checks the single-species property functions against stored values and against one another:
 * specific heat, enthalpy and entropy per unit mass, heat of formation and molecular weight. Every
 * function reports through the global EngineStatus, so each check reads the code and member right
 * after the call it concerns, and failures return NoValue. Enthalpy and entropy are checked as
 * differences from a reference state. Stored values are compared with EXPECT_EQ, so they must
 * match to the last bit.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "addin/engine/engine_status.h"
#include "addin/engine/species_properties.h"
#include "addin/engine/thermo_constants.h"

namespace {

// Results as Excel shows them in the example workbook, to the last of 17 digits.
TEST(SpeciesSpecificHeat, ReproducesStoredResults) {
    // Because the comparison is exact, any change in how a value is computed that moves its last
    // bit fails here.
    struct { const char* name; double t; double cp; } cases[] = {
        {"H2O", 200, 1.8511676489153197},  {"H2O", 1000, 2.2919876251028857},
        {"N2", 300, 1.039681750451795},    {"CH4", 6000, 9.114160455153906},
        {"CH4", 1000, 4.592564797670359},  {"CO2", 1000, 1.2340158506220336},
        {"SO2", 1000, 0.847444643146977},  {"N2", 1000, 1.1671647506146323},
        {"O2", 1000, 1.0901141406865447},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(SpeciesSpecificHeat(c.name, c.t), c.cp) << c.name << " at " << c.t;
        // For a single species the member stays 0. It names a member's position only in the
        // mixture functions.
        EXPECT_EQ(EngineStatus.code, StatusOk);
        EXPECT_EQ(EngineStatus.member, 0);
    }
}

// The status is read before the second call, because the call at the from temperature overwrites
// EngineStatus.
double EnthalpyRise(const char* name, double t, double from) {
    const double h = SpeciesEnthalpy(name, t);
    EXPECT_EQ(EngineStatus.code, StatusOk) << name << " at " << t;
    return h - SpeciesEnthalpy(name, from);
}

// Subtracts the entropy at 298 K and ReferencePressure. That makes the 298 K, 101.325 kPa case
// exactly 0, and every other case is a change from that state.
double EntropyChange(const char* name, double t, double p) {
    const double s = SpeciesEntropy(name, t, p);
    EXPECT_EQ(EngineStatus.code, StatusOk) << name << " at " << t << " K, " << p << " kPa";
    return s - SpeciesEntropy(name, 298, ReferencePressure);
}

TEST(SpeciesEnthalpy, ReproducesStoredDifferences) {
    struct { const char* name; double t; double rise; } cases[] = {
        {"H2O", 1000, 1443.6763086162482},     {"Methane", 1000, 2411.7070455545154},
        {"CO2", 1000, 759.0449928018925},      {"SO2", 1000, 536.2067532666315},
        {"N2", 1000, 766.294693287184},        {"O2", 1000, 709.7605776083338},
        {"Methane", 400, 241.5331985176299},   {"H2O", 298, 0},
    };
    for (const auto& c : cases) EXPECT_EQ(EnthalpyRise(c.name, c.t, 298), c.rise) << c.name << " at " << c.t;
}

// At a fixed temperature the change falls as the pressure rises. For example, at 1000 K it goes
// from 6.2569 at 1 kPa to 3.8633 at 101.325 kPa.
TEST(SpeciesEntropy, ReproducesStoredDifferences) {
    struct { double t; double p; double change; } cases[] = {
        {1000, 1, 6.256921633013823},       {1000, 5, 5.422784558902725},
        {1000, 10, 5.063541274863146},      {1000, 50, 4.229404200752054},
        {1000, 101.325, 3.8633388237427706}, {1000, 500, 3.036023842601379},
        {298, 1, 2.393582809271054},        {298, 101.325, 0},
    };
    for (const auto& c : cases) EXPECT_EQ(EntropyChange("CH4", c.t, c.p), c.change) << c.t << " K, " << c.p << " kPa";
}

// At 298 K only the pressure term differs: R·ln(101.325/1)/M, that is 8.314·4.6184/16.04246 ≈
// 2.3936, which matches the stored value for 1 kPa.
TEST(SpeciesEntropy, PressureTermIsTheIdealGasOne) {
    const double weight = 16.04246;  // CH4's record
    EXPECT_NEAR(EntropyChange("CH4", 298, 1), GasConstant * std::log(101.325) / weight, 1e-13);
}

TEST(HeatOfFormation, IsFormationPerUnitMass) {
    // The heat of formation is divided by the weight 18.01528, giving about -13423 per unit mass.
    // Any letter case of the name gives the same value.
    EXPECT_EQ(HeatOfFormation("H2O"), -241826 / 18.01528);
    EXPECT_EQ(EngineStatus.code, StatusOk);
    EXPECT_EQ(HeatOfFormation("wAtEr"), -241826 / 18.01528);
    EXPECT_EQ(HeatOfFormation("CI3"), 1033.7637559354328);
    EXPECT_EQ(HeatOfFormation("SrCO3(L)"), -8304.607024776315);
    // The fit reproduces the heat of formation at 298.15 K: zero for a reference element.
    EXPECT_NEAR(SpeciesEnthalpy("N2", 298.15), 0, 1e-3);
    EXPECT_NEAR(SpeciesEnthalpy("H2O", 298.15), -241826 / 18.01528, 0.1);  // 6 parts in a million
}

// Names that read like element symbols in capitals are molecules: an exact match in
// either table wins, and only a name that matches nothing exactly is looked up ignoring
// case, element table first.
TEST(MolecularWeight, ConsultsElementsBeforeSpeciesExactMatchesFirst) {
    // For N, the element's exact match gives 14.00643, while N2 is found only as a species. No
    // element has the exact name CO, so the species CO wins. co matches nothing exactly, so the
    // loose search finds the element cobalt first. No is nobelium at 259, but NO is the molecule.
    struct { const char* name; double weight; } cases[] = {
        {"N", 14.00643},  {"Nitrogen", 14.00643}, {"nItRoGeN", 14.00643}, {"N2", 28.0134},
        {"O", 15.99903},  {"Oxygen", 15.99903},   {"O2", 31.9988},        {"O3", 47.9982},
        {"SO3", 80.0632}, {"Air", 28.9651159},    {"H", 1.00784},         {"C", 12.0096},
        {"CO", 28.0101},  {"Co", 58.9331955},     {"co", 58.9331955},     {"Cobalt", 58.9331955},
        {"NO", 30.0061},  {"No", 259},            {"HF", 20.0063432},     {"Hf", 178.492},
        {"CS", 44.0757},  {"Cs", 132.9054519},    {"cs", 132.9054519},    {"SN", 46.0717},
        {"Sn", 118.7107}, {"BI", 137.71547},      {"Bi", 208.980401},     {"PO", 46.973161},
        {"CF", 31.0091032}, {"CN", 26.0174},      {"ND", 16.020802},      {"BH", 11.81894},
        {"CO+", 28.0095514}, {"Co+", 58.9326514}, {"CS2", 76.1407},       {"Cs2", 265.8109},
        {"Hafnium", 178.492}, {"Nobelium", 259},  {"Tin", 118.7107},      {"Cesium", 132.9054519},
        {"Ununoctium", 294}, {"e-", 0.00054858},  {"Water", 18.01528},    {"h2o", 18.01528},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(MolecularWeight(c.name), c.weight) << c.name;
        EXPECT_EQ(EngineStatus.code, StatusOk) << c.name;
    }
}

// Multiplying cp by 1.00794/R gives the monatomic 2.5 only with the species record's weight. The
// element's 1.00784 would be off by about 1 in 10^4, far outside 1e-12.
TEST(SpeciesProperties, DivideByTheSpeciesRecordsWeight) {
    // "H" weighs 1.00784 as an element, but its species record carries 1.00794.
    const double cp = SpeciesSpecificHeat("H", 300);
    EXPECT_NEAR(cp * 1.00794 / GasConstant, 2.5, 1e-12);
}

// Every operation reports failures through the status code with NoValue.
TEST(SpeciesProperties, ReportFailuresWithStatusAndNoValue) {
    // Each case is a lambda, so the call runs inside the loop, after the status is reset.
    struct Case { const char* what; double (*call)(); int32_t code; };
    // The pressure is checked before the name: an unknown name at zero pressure reports the
    // pressure and not NotFound. 0.99e-9 lies just below LowestPressure.
    const Case cases[] = {
        {"weight of unknown", [] { return MolecularWeight("Unobtainium"); }, StatusNotFound},
        {"weight of empty", [] { return MolecularWeight(""); }, StatusNotFound},
        {"formation of element only", [] { return HeatOfFormation("Ununoctium"); }, StatusNotFound},
        {"formation of empty", [] { return HeatOfFormation(""); }, StatusNotFound},
        {"cp of element only", [] { return SpeciesSpecificHeat("Ununoctium", 300); }, StatusNotFound},
        {"cp below range", [] { return SpeciesSpecificHeat("H2O", 100); }, StatusTemperatureOutOfRange},
        {"h below range", [] { return SpeciesEnthalpy("H2O", 100); }, StatusTemperatureOutOfRange},
        {"s below range", [] { return SpeciesEntropy("H2O", 100, 100); }, StatusTemperatureOutOfRange},
        {"h above range", [] { return SpeciesEnthalpy("H2O", 6000.001); }, StatusTemperatureOutOfRange},
        {"cp of solid above melt", [] { return SpeciesSpecificHeat("Al(cr)", 1000); }, StatusTemperatureOutOfRange},
        {"h of empty", [] { return SpeciesEnthalpy("", 300); }, StatusNotFound},
        {"s of unknown", [] { return SpeciesEntropy("Unobtainium", 300, 100); }, StatusNotFound},
        {"s at zero pressure, unknown name", [] { return SpeciesEntropy("Unobtainium", 300, 0); }, StatusPressureOutOfRange},
        {"s above highest pressure", [] { return SpeciesEntropy("H2O", 300, 100000000); }, StatusPressureOutOfRange},
        {"s below lowest pressure", [] { return SpeciesEntropy("H2O", 300, 0.99e-9); }, StatusPressureOutOfRange},
    };
    for (const Case& c : cases) {
        // Reset before each call, so the code read afterward is the one that call left. A member
        // left nonzero would also show.
        SetStatus(StatusOk, 7, 0);
        EXPECT_EQ(c.call(), NoValue) << c.what;
        EXPECT_EQ(EngineStatus.code, c.code) << c.what;
        EXPECT_EQ(EngineStatus.member, 0) << c.what;
    }
}

TEST(SpeciesEntropy, AcceptsThePressureLimits) {
    // Both ends of the accepted range, 1e-9 and 99999999 kPa, are included, as PressureInRange
    // tests with >= and <=.
    for (double p : {1e-9, 99999999.0}) {
        SpeciesEntropy("H2O", 300, p);
        EXPECT_EQ(EngineStatus.code, StatusOk) << p;
    }
}

TEST(SpeciesProperties, NameLetterCaseDoesNotMatter) {
    // The common name and the formula, in any letter case, resolve to the same H2O record, so the
    // results are bitwise equal.
    for (const char* name : {"Water", "WATER", "water", "H2O", "h2o"}) {
        EXPECT_EQ(SpeciesSpecificHeat(name, 500), SpeciesSpecificHeat("H2O", 500)) << name;
        EXPECT_EQ(SpeciesEntropy(name, 500, 50), SpeciesEntropy("H2O", 500, 50)) << name;
    }
    // "CO" and "Co" are themselves; "co" matches neither exactly and is the first of them.
    EXPECT_EQ(SpeciesSpecificHeat("co", 300), SpeciesSpecificHeat("CO", 300));
    EXPECT_EQ(SpeciesSpecificHeat("Cobalt", 300), SpeciesSpecificHeat("Co", 300));
    // CO the molecule and Co the metal are different records, so their cp at 300 K differ.
    EXPECT_NE(SpeciesSpecificHeat("Co", 300), SpeciesSpecificHeat("CO", 300));
}

}  // namespace
