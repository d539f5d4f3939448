#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "addin/engine/elementary_functions.h"
#include "addin/engine/engine_status.h"
#include "addin/engine/equilibrium.h"
#include "addin/engine/equilibrium_solver.h"
#include "addin/engine/standard_state_terms.h"

namespace {

// A species list as the worksheet layer hands it over: names ended by null.
struct Problem {
    std::vector<std::string> text;
    std::vector<double> moles;

    Problem(std::initializer_list<const char*> n, std::initializer_list<double> m) : text(n.begin(), n.end()), moles(m) {}
    Problem() = default;
    void Add(const char* name, double amount) {
        text.push_back(name);
        moles.push_back(amount);
    }
    std::vector<const char*> Names() const {
        std::vector<const char*> names;
        for (const std::string& t : text) names.push_back(t.c_str());
        names.push_back(nullptr);
        return names;
    }
    std::vector<double> Fractions(double t, double p) const {
        std::vector<double> fractions(moles.size(), -1);
        EquilibriumFractions(Names().data(), moles.data(), t, p, fractions.data());
        return fractions;
    }
    double FlameTemperature(double t, double p) const {
        return AdiabaticFlameTemperature(Names().data(), moles.data(), t, p);
    }
};

const char* const Combustion[] = {"CO2", "H2O", "N2", "O2", "CO", "H2", "OH", "H", "O", "NO", "N", "Ar", "HO2", "NO2", "N2O",
                                  "HCO", "CH4"};

// Fuel in air at equivalence ratio phi among the combustion products.
Problem FuelAir(const char* fuel, double oxygenPerFuel, double phi) {
    Problem problem;
    problem.Add(fuel, phi);
    for (const char* name : Combustion) {
        const std::string n(name);
        problem.Add(name, n == "O2" ? oxygenPerFuel : n == "N2" ? 3.7278 * oxygenPerFuel : n == "Ar" ? 0.0446 * oxygenPerFuel : 0);
    }
    return problem;
}

// The invariants of a solution: amounts not below 0, each element's atoms as given, the
// enthalpy of the starting amounts kept by the adiabatic problem.
void ExpectSolution(const EquilibriumSystem& system, const EquilibriumState& state, bool adiabatic,
                    double reactantTemperature, const std::string& what) {
    SCOPED_TRACE(what);
    double largest = 0;
    for (int32_t e = 0; e < system.elementCount; ++e) largest = std::fmax(largest, std::fabs(system.elementMoles[e]));
    double held[MaxEquilibriumElements] = {};
    double total = 0, enthalpy = 0, reactantEnthalpy = 0;
    for (int32_t i = 0; i < system.speciesCount; ++i) {
        const SystemSpecies& sp = system.species[i];
        ASSERT_GE(state.amounts[i], 0);
        ASSERT_TRUE(std::isfinite(state.amounts[i]));
        if (!sp.active) {
            EXPECT_EQ(state.amounts[i], 0);
        }
        if (adiabatic && sp.moles > 0) {
            const SpeciesInterval* r = IntervalOf(sp.records, reactantTemperature);
            reactantEnthalpy += sp.moles * RecordStandardTerms(*r, reactantTemperature, NaturalLog(reactantTemperature))
                                               .enthalpy * reactantTemperature;
        }
        if (sp.same != i || state.amounts[i] == 0) continue;
        total += state.amounts[i];
        for (int32_t p = 0; p < sp.places; ++p) held[sp.column[p]] += sp.atoms[p] * state.amounts[i];
        const SpeciesInterval* r = IntervalOf(sp.records, state.temperature);
        ASSERT_NE(r, nullptr);
        enthalpy += state.amounts[i] *
                    RecordStandardTerms(*r, state.temperature, NaturalLog(state.temperature)).enthalpy * state.temperature;
    }
    EXPECT_NEAR(total, state.total, 1e-12 * total);
    for (int32_t e = 0; e < system.elementCount; ++e) {
        EXPECT_NEAR(held[e], system.elementMoles[e], 1e-9 * largest) << "element code " << int(system.elementCode[e]);
    }
    if (adiabatic) {
        EXPECT_NEAR(enthalpy, reactantEnthalpy, 1e-9 * std::fabs(reactantEnthalpy) + 1e-9 * total * 1000);
    }
}

// The fractions the operation returns: in [0, 1], summing to 1 over the distinct names.
void ExpectFractions(const Problem& problem, const std::vector<double>& fractions, const std::string& what) {
    SCOPED_TRACE(what);
    double sum = 0;
    for (size_t i = 0; i < fractions.size(); ++i) {
        EXPECT_GE(fractions[i], 0);
        EXPECT_LE(fractions[i], 1);
        bool repeated = false;
        for (size_t k = 0; k < i; ++k) repeated = repeated || problem.text[k] == problem.text[i];
        if (!repeated) sum += fractions[i];
    }
    EXPECT_NEAR(sum, 1, 1e-12);
}

struct Outcome {
    EquilibriumResult result;
    EquilibriumState state;
};

Outcome Solve(const EquilibriumSystem& system, bool adiabatic, double t, double p,
              const EquilibriumOptions& options = {}) {
    Outcome o;
    o.state.temperature = t;
    o.state.pressure = p;
    o.result = adiabatic ? EquilibrateAdiabatic(system, t, &o.state, options)
                         : EquilibrateAtTemperature(system, &o.state, options);
    return o;
}

// Fuels in air over equivalence ratios 0.2 to 5, fixed temperatures 300 to 5000 K and
// adiabatic from 298 to 900 K, 1 kPa to 10 MPa, product lists with some of graphite,
// liquid water, hydrocarbons and ions: every problem converges and keeps its invariants.
TEST(Equilibrium, KeepsTheInvariantsOverFuelsInAir) {
    struct Fuel { const char* name; double oxygen; } fuels[] = {
        {"CH4", 2}, {"C3H8", 5}, {"H2", 0.5}, {"CH3OH(L)", 1.5}, {"C2H4", 3}, {"C(gr)", 1}, {"CO", 0.5}, {"NH3", 0.75},
    };
    const char* extras[] = {"C(gr)", "H2O(L)", "C2H6", "C3H8", "HCN", "NH3", "CN", "C", "H2O2", "N+", "O+", "NO+",
                            "e-", "O-", "CH3OH"};
    std::mt19937_64 random(24);
    std::uniform_real_distribution<double> unit(0, 1);
    int solved = 0, beyondRange = 0;
    for (int n = 0; n < 400; ++n) {
        const Fuel& fuel = fuels[random() % (sizeof fuels / sizeof fuels[0])];
        Problem problem = FuelAir(fuel.name, fuel.oxygen, 0.2 * std::pow(25.0, unit(random)));
        for (const char* extra : extras) {
            if (unit(random) < 0.3 && problem.text[0] != extra) problem.Add(extra, 0);
        }
        const bool adiabatic = unit(random) < 0.4;
        const double t = adiabatic ? 298.15 + 600 * unit(random) : 300 + 4700 * unit(random);
        const double p = std::pow(10.0, 4 * unit(random));
        const std::string what = std::string(fuel.name) + " case " + std::to_string(n) + " t " + std::to_string(t);
        EquilibriumSystem system;
        int32_t member;
        ASSERT_EQ(BuildEquilibriumSystem(problem.Names().data(), problem.moles.data(), &system, &member), StatusOk);
        const Outcome o = Solve(system, adiabatic, t, p);
        // A liquid fuel has no data above its boiling range: that is the only failure.
        if (adiabatic && o.result.status == StatusTemperatureOutOfRange) {
            EXPECT_EQ(o.result.member, 0) << what;
            ++beyondRange;
            continue;
        }
        ASSERT_EQ(o.result.status, StatusOk) << what;
        EXPECT_LE(o.result.iterations, EquilibriumOptions{}.maxIterations);
        ExpectSolution(system, o.state, adiabatic, t, what);
        const std::vector<double> fractions = problem.Fractions(o.state.temperature, p);
        ASSERT_EQ(EngineStatus.code, StatusOk) << what;
        ExpectFractions(problem, fractions, what);
        for (int32_t i = 0; i < system.speciesCount; ++i) {
            EXPECT_NEAR(fractions[i], o.state.amounts[i] / o.state.total, 1e-9) << what << " " << problem.text[i];
        }
        ++solved;
    }
    EXPECT_GT(solved, 350);
    EXPECT_LT(beyondRange, 40);
}

// Any species as starting amount, over many orders of magnitude, among lists that hold
// every gas an element needs: a solution keeps its invariants, and what does not settle
// says so within the fixed number of steps.
TEST(Equilibrium, KeepsTheInvariantsOrSaysSoOverArbitraryAmounts) {
    const char* always[] = {"CO2", "H2O", "N2", "O2", "CO", "H2", "OH", "H", "O", "NO", "N", "Ar", "C"};
    const char* extras[] = {"CH4", "HO2", "NO2", "N2O", "HCO", "C(gr)", "H2O(L)", "C3H8", "NH3", "HCN", "CN", "C2H4",
                            "H2O2", "He", "CH3OH", "C2H6", "H2O(cr)", "CH3OH(L)", "C2", "C3", "HNO", "HNO3"};
    std::mt19937_64 random(21);
    std::uniform_real_distribution<double> unit(0, 1);
    const auto amount = [&] {
        const double r = unit(random);
        return r < 0.7 ? 0 : r < 0.9 ? 10 * unit(random) : std::pow(10.0, -12 + 20 * unit(random));
    };
    int solved = 0, unsettled = 0;
    for (int n = 0; n < 400; ++n) {
        Problem problem;
        for (const char* name : always) problem.Add(name, amount());
        for (const char* name : extras) {
            if (unit(random) < 0.3) problem.Add(name, amount());
        }
        const bool adiabatic = unit(random) < 0.3;
        const double t = adiabatic ? 300 + 700 * unit(random) : 300 + 5700 * unit(random);
        const double p = std::pow(10.0, -2 + 6 * unit(random));
        EquilibriumSystem system;
        int32_t member;
        if (BuildEquilibriumSystem(problem.Names().data(), problem.moles.data(), &system, &member) != StatusOk) continue;
        const Outcome o = Solve(system, adiabatic, t, p);
        const std::string what = "case " + std::to_string(n);
        EXPECT_LE(o.result.iterations, EquilibriumOptions{}.maxIterations) << what;
        if (o.result.status == StatusNotConverged) ++unsettled;
        if (o.result.status != StatusOk) {
            EXPECT_TRUE(o.result.status == StatusNotConverged || o.result.status == StatusTemperatureOutOfRange) << what;
            continue;
        }
        ExpectSolution(system, o.state, adiabatic, t, what);
        ExpectFractions(problem, problem.Fractions(o.state.temperature, p), what);
        ++solved;
    }
    EXPECT_GT(solved, 250);
    EXPECT_LE(unsettled, 4);
}

TEST(Equilibrium, ReportsEachFailureWithItsMember) {
    const Problem air({"N2", "O2", "NO", "Ar"}, {3.7278, 1, 0, 0.0446});
    const double nan = std::nan(""), inf = INFINITY;
    struct Case {
        const char* what;
        Problem problem;
        double t, p;
        bool adiabatic;
        int32_t code, member;
    } cases[] = {
        {"unknown name", {{"N2", "Unobtainium", "O2"}, {1, 0, 1}}, 2000, 100, false, StatusNotFound, 1},
        {"negative moles", {{"N2", "O2", "NO"}, {1, 1, -0.5}}, 2000, 100, false, StatusNegativeFraction, 2},
        {"moles not a number", {{"N2", "O2"}, {nan, 1}}, 2000, 100, false, StatusMolesNotFinite, 0},
        {"infinite moles", {{"N2", "O2"}, {1, inf}}, 2000, 100, true, StatusMolesNotFinite, 1},
        {"the amounts before the names", {{"Unobtainium", "O2"}, {1, -1}}, 2000, 100, false, StatusNegativeFraction, 1},
        {"no element", {{"N2", "O2", "NO"}, {0, 0, 0}}, 2000, 100, true, StatusNoElements, 0},
        {"pressure 0", air, 2000, 0, false, StatusPressureOutOfRange, 0},
        {"pressure not a number", air, 2000, nan, true, StatusPressureOutOfRange, 0},
        {"pressure first", {{"Unobtainium"}, {-1}}, 2000, 1e9, false, StatusPressureOutOfRange, 0},
        {"below every gas's data", air, 150, 100, false, StatusTemperatureOutOfRange, 0},
        {"an inactive gas counts", {{"N2", "O2", "NO", "e-"}, {1, 1, 0, 0}}, 250, 100, false,
         StatusTemperatureOutOfRange, 3},
        {"temperature not a number", air, nan, 100, false, StatusTemperatureOutOfRange, 0},
        {"reactant beyond its data", {{"H2O", "H2O(L)"}, {0, 1}}, 700, 100, true, StatusTemperatureOutOfRange, 1},
        {"only a condensed carrier, beyond its data", {{"H2O(L)", "N2"}, {1, 1}}, 1000, 100, false,
         StatusTemperatureOutOfRange, 0},
        {"a flame beyond the data of water", {{"H", "O", "H2O", "OH", "H2", "O2"}, {2, 1, 0, 0, 0, 0}}, 5000, 1e6,
         true, StatusTemperatureOutOfRange, 2},
    };
    for (const Case& c : cases) {
        if (c.adiabatic) {
            EXPECT_EQ(c.problem.FlameTemperature(c.t, c.p), NoValue) << c.what;
        } else {
            for (double x : c.problem.Fractions(c.t, c.p)) EXPECT_EQ(x, NoValue) << c.what;
        }
        EXPECT_EQ(EngineStatus.code, c.code) << c.what;
        EXPECT_EQ(EngineStatus.member, c.member) << c.what;
    }
}

TEST(Equilibrium, HoldsAFixedNumberOfSpeciesAndElements) {
    Problem many;
    for (int i = 0; i < MaxEquilibriumSpecies + 1; ++i) many.Add("N2", 1);
    many.Fractions(2000, 100);
    EXPECT_EQ(EngineStatus.code, StatusTooManySpecies);
    EXPECT_EQ(EngineStatus.member, MaxEquilibriumSpecies);
    many.text.back() = "Unobtainium";  // a name past the capacity is still looked up
    many.Fractions(2000, 100);
    EXPECT_EQ(EngineStatus.code, StatusNotFound);

    const Problem elements({"He", "Ne", "Ar", "Kr", "Xe", "H2", "O2", "N2", "F2", "Cl2", "Br2", "I2", "Na", "K", "Li",
                            "Cs", "Rb", "Hg"},
                           {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1});
    elements.FlameTemperature(1000, 100);
    EXPECT_EQ(EngineStatus.code, StatusTooManySpecies);
    EXPECT_EQ(EngineStatus.member, MaxEquilibriumElements);
}

TEST(Equilibrium, SaysWhenTheStepsRunOut) {
    const Problem problem = FuelAir("CH4", 2, 1);
    EquilibriumSystem system;
    int32_t member;
    ASSERT_EQ(BuildEquilibriumSystem(problem.Names().data(), problem.moles.data(), &system, &member), StatusOk);
    EquilibriumOptions few;
    few.maxIterations = 3;
    for (bool adiabatic : {false, true}) {
        const Outcome o = Solve(system, adiabatic, adiabatic ? 298.15 : 2000, 101.325, few);
        EXPECT_EQ(o.result.status, StatusNotConverged);
        EXPECT_EQ(o.result.iterations, 3);
    }
}

// A species that holds an element no starting species brings is 0; so is a condensed
// species without data at the temperature, which cannot exist there.
TEST(Equilibrium, LeavesOutWhatCannotForm) {
    const Problem noNitrogen({"CH4", "O2", "N2", "NO", "CO2", "H2O", "CO", "H2", "Ar"}, {1, 2, 0, 0, 0, 0, 0, 0, 0});
    const std::vector<double> x = noNitrogen.Fractions(2500, 100);
    ASSERT_EQ(EngineStatus.code, StatusOk);
    EXPECT_EQ(x[2], 0);
    EXPECT_EQ(x[3], 0);
    EXPECT_EQ(x[8], 0);
    EXPECT_GT(x[6], 0.01);  // CO

    const Problem hotWater({"H2", "O2", "H2O", "H2O(L)"}, {2, 1, 0, 0});
    const std::vector<double> y = hotWater.Fractions(1000, 100);
    ASSERT_EQ(EngineStatus.code, StatusOk);
    EXPECT_EQ(y[3], 0);
    EXPECT_NEAR(y[2], 1, 1e-6);  // H2 and O2 from the dissociation, 2.5e-7 and its half
}

// The amounts are relative: any scale gives the same fractions, and a repeated name is one
// substance whose fraction each of its places shows.
TEST(Equilibrium, DependsOnProportionsAndSubstancesOnly) {
    const Problem unit = FuelAir("CH4", 2, 0.8);
    Problem scaled = unit;
    for (double& m : scaled.moles) m *= 1e6;
    const std::vector<double> a = unit.Fractions(2200, 500), b = scaled.Fractions(2200, 500);
    for (size_t i = 0; i < a.size(); ++i) EXPECT_NEAR(a[i], b[i], 1e-12 * a[i] + 1e-300) << unit.text[i];
    EXPECT_NEAR(unit.FlameTemperature(298.15, 100), scaled.FlameTemperature(298.15, 100), 1e-9);

    const Problem once({"N2", "N"}, {2, 0}), twice({"N2", "N", "n2"}, {1, 0, 1});
    const std::vector<double> x = once.Fractions(6000, 100), y = twice.Fractions(6000, 100);
    EXPECT_NEAR(x[0], 0.789083363070196, 1e-12);
    EXPECT_NEAR(y[0], x[0], 1e-14);
    EXPECT_NEAR(y[1], x[1], 1e-14);
    EXPECT_EQ(y[2], y[0]);
}

// Lists without a dissociation product leave the balances of two elements tied together
// (H2O alone holds hydrogen and oxygen 2:1): the answer is the species themselves.
TEST(Equilibrium, SolvesListsWithoutFreedom) {
    struct Case { Problem problem; double t; std::vector<double> fractions; } cases[] = {
        {{{"H2O"}, {3}}, 3000, {1}},
        {{{"H2O", "N2"}, {1, 2}}, 3000, {1.0 / 3, 2.0 / 3}},
        {{{"C(gr)"}, {1}}, 300, {1}},
        {{{"H2O(L)", "H2O"}, {1, 0}}, 300, {1, 0}},  // below the boiling point at 1 bar
        {{{"H2O(L)", "H2O"}, {1, 0}}, 400, {0, 1}},
    };
    for (const Case& c : cases) {
        const std::vector<double> x = c.problem.Fractions(c.t, 100);
        ASSERT_EQ(EngineStatus.code, StatusOk) << c.problem.text[0];
        for (size_t i = 0; i < x.size(); ++i) EXPECT_NEAR(x[i], c.fractions[i], 1e-10) << c.problem.text[i];
    }
}

// A gas that cannot react keeps its temperature, also where two of its intervals join and
// their enthalpies differ by a little: the steps settle in that gap.
TEST(Equilibrium, SettlesAFlameAtAJunctionOfIntervals) {
    for (const char* gas : {"N2", "H2O", "Ar", "CO2"}) {
        const Problem inert({gas}, {1});
        for (double t : {1000.0, 6000.0}) {
            EXPECT_NEAR(inert.FlameTemperature(t, 100), t, 1e-3) << gas << " " << t;
            EXPECT_EQ(EngineStatus.code, StatusOk) << gas << " " << t;
        }
    }
}

// Ions form from neutral air when the list holds carriers of both charges, and the
// charges cancel.
TEST(Equilibrium, BalancesChargeAmongIons) {
    const Problem air({"N2", "O2", "NO", "N", "O", "NO+", "N+", "O+", "e-"}, {3.7278, 1, 0, 0, 0, 0, 0, 0, 0});
    const std::vector<double> x = air.Fractions(9000, 100);
    ASSERT_EQ(EngineStatus.code, StatusOk);
    EXPECT_GT(x[8], 1e-3);
    EXPECT_NEAR(x[5] + x[6] + x[7], x[8], 1e-12);
    const Problem cationsOnly({"N2", "O2", "NO", "N", "O", "NO+", "N+"}, {3.7278, 1, 0, 0, 0, 0, 0});
    const std::vector<double> y = cationsOnly.Fractions(9000, 100);
    ASSERT_EQ(EngineStatus.code, StatusOk);
    EXPECT_EQ(y[5], 0);
    EXPECT_EQ(y[6], 0);
}


// Inputs no worksheet should send still end in a status or a solution, never a crash.
TEST(Equilibrium, AnswersHostileInputsWithAStatus) {
    const Problem air({"N2", "O2", "NO", "N", "O"}, {3.7278, 1, 0, 0, 0});
    const double inf = INFINITY;
    for (double t : {std::nan(""), inf, -inf, 0.0, -300.0, 1e300}) {
        air.Fractions(t, 100);
        EXPECT_EQ(EngineStatus.code, StatusTemperatureOutOfRange) << t;
        EXPECT_EQ(air.FlameTemperature(t, 100), NoValue) << t;
        EXPECT_EQ(EngineStatus.code, StatusTemperatureOutOfRange) << t;
    }
    const Problem empty;
    EXPECT_EQ(empty.FlameTemperature(300, 100), NoValue);
    EXPECT_EQ(EngineStatus.code, StatusNoElements);
    const Problem strange({std::string(255, 'A').c_str(), "\xB0\xFF\x80H2O"}, {1, 1});
    strange.Fractions(300, 100);
    EXPECT_EQ(EngineStatus.code, StatusNotFound);
    // Amounts 600 orders of magnitude apart, the smallest subnormal: only nitrogen counts.
    const Problem extreme({"N2", "O2", "NO", "Ar"}, {1e300, 4.9e-324, 0, 1e-300});
    EXPECT_NEAR(extreme.Fractions(2000, 100)[0], 1, 1e-12);
    EXPECT_EQ(EngineStatus.code, StatusOk);
    EXPECT_NEAR(extreme.FlameTemperature(1000, 100), 1000, 1e-6);
    EXPECT_EQ(EngineStatus.code, StatusOk);
}

// Starting moles near the largest double, found by the fuzzer: the amounts the iteration
// settles on sum past it, and that says so rather than giving fractions of no number.
TEST(Equilibrium, AmountsPastTheLargestDoubleAreNoResult) {
    const Problem huge({"O2", "CH4", "Cl", "Cl", "CO2", "CH3OH(L)", "O", "C2H6", "n2", "O+", "e-", "C3H8", "AlO",
                        "CO2", "C3H8", "CH4", "NO+", "NO+"},
                       {6.0527038721738791, 0, 0, 0, 0, 0, 9.999999999999984, 0, 3.2853860294117654,
                        1.9643731202995827e-225, 3.3549778587664609e+307, 0, 0, 0, 0.039215686694518026,
                        1.2548834341669493, 4.901960784313725, 4.9087009803921564});
    const std::vector<double> x = huge.Fractions(786.52343662688406, 504.59892163002871);
    EXPECT_EQ(EngineStatus.code, StatusResultOutOfRange);
    for (double fraction : x) EXPECT_EQ(fraction, NoValue);
}

}  // namespace
