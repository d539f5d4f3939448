#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <functional>
#include <limits>
#include <set>
#include <string>
#include <vector>

#include "addin/data/species_table.h"
#include "addin/engine/engine_status.h"
#include "addin/engine/inverse_temperature.h"
#include "addin/engine/mixture_properties.h"
#include "addin/engine/species_lookup.h"
#include "addin/engine/species_polynomials.h"
#include "addin/engine/species_properties.h"
#include "addin/engine/thermo_constants.h"

namespace {

const double NaN = std::numeric_limits<double>::quiet_NaN();
const double Inf = std::numeric_limits<double>::infinity();
const double Largest = std::numeric_limits<double>::max();

// A forward function of temperature alone (NaN where it fails) and its inverse.
using Forward = std::function<double(double)>;
using Inverse = std::function<double(double)>;

// A member list as the worksheet layer hands it over: names ended by null.
struct Mixture {
    std::vector<const char*> names;
    std::vector<double> fractions;
    Mixture(std::vector<const char*> n, std::vector<double> x) : names(std::move(n)), fractions(std::move(x)) {
        names.push_back(nullptr);
    }
    double Enthalpy(double t) const { return MixtureEnthalpy(names.data(), fractions.data(), t); }
    double Entropy(double t, double p) const { return MixtureEntropy(names.data(), fractions.data(), t, p); }
    double FromEnthalpy(double h) const { return MixtureTemperatureFromEnthalpy(names.data(), fractions.data(), h); }
    double FromEntropy(double s, double p) const {
        return MixtureTemperatureFromEntropy(names.data(), fractions.data(), s, p);
    }
};

double OrNaN(double value) { return EngineStatus.code == StatusOk ? value : NaN; }

// Every end of every record the names resolve to, in increasing order.
std::vector<double> JointsOf(const std::vector<const char*>& names) {
    std::set<double> joints;
    for (const char* name : names) {
        if (name == nullptr) continue;
        SpeciesMatches matches;
        ResolveSpecies(name, &matches);
        for (int32_t k = 0; k < matches.count; ++k) {
            joints.insert(matches.records[k]->tmin);
            joints.insert(matches.records[k]->tmax);
        }
    }
    return {joints.begin(), joints.end()};
}

// The highest value the forward function takes below T, as far as the joints decide it:
// at each joint below T, the values that meet there (from just below, at it, just above).
// Between joints the fits rise (HeatCapacitySign tests hold the table to it).
double HighestBelow(const Forward& f, const std::vector<double>& joints, double t) {
    double most = -Inf;
    for (double joint : joints) {
        if (!(joint < t)) break;
        for (double x : {std::nextafter(joint, -Inf), joint, std::nextafter(joint, Inf)}) {
            const double v = f(x);
            if (std::isfinite(v) && x < t) most = std::max(most, v);
        }
    }
    return most;
}

struct RoundTrips {
    int rising = 0;     // T above every value below it: the inverse must give T back
    int overtaken = 0;  // a lower temperature reaches the same value first
    int blurred = 0;    // the forward function's rounding hides which of its neighbours is higher
    double worst = 0;   // largest relative miss where rising
};

// Whether the forward function fails to rise over a few steps of 2e-10·T up to T: its
// rounding is then larger than what it gains over such a step (the fits of some lambda
// transitions cancel terms of 1e8 to give 10), and no inverse can pin T down to 1e-9.
bool Blurred(const Forward& f, double t) {
    double last = -Inf;
    for (int k = -5; k <= 0; ++k) {
        const double v = f(t + k * 2e-10 * t);
        if (!std::isfinite(v)) continue;
        if (v <= last) return true;
        last = v;
    }
    return false;
}

// T -> forward -> inverse. Where the forward function rises at T, the inverse gives T
// back within 1e-9 relative; where a lower temperature reaches the value first, one no
// higher; where rounding blurs the forward function, one close by.
void CheckRoundTrip(const std::string& what, const Forward& f, const Inverse& inverse,
                    const std::vector<double>& joints, double t, RoundTrips* trips) {
    const double value = f(t);
    ASSERT_TRUE(std::isfinite(value)) << what << " at " << t;
    const double back = inverse(value);
    ASSERT_EQ(EngineStatus.code, StatusOk) << what << " at " << t << ", value " << value;
    ASSERT_TRUE(std::isfinite(back));
    const double before = HighestBelow(f, joints, t);
    const double scale = std::fabs(value) + std::fabs(before) + 1;
    const double miss = std::fabs(back - t) / t;
    if (!(value > before + 1e-12 * scale)) {
        ++trips->overtaken;
        EXPECT_LE(back, t * (1 + 1e-12)) << what << " at " << t;
    } else if (Blurred(f, t)) {
        ++trips->blurred;
        EXPECT_LE(miss, 1e-6) << what << " at " << t << " came back as " << back;
    } else {
        ++trips->rising;
        trips->worst = std::max(trips->worst, miss);
        EXPECT_LE(miss, 1e-9) << what << " at " << t << " came back as " << back;
    }
}

void Report(const char* what, const RoundTrips& trips) {
    std::printf("%s: %d round trips, worst %.3g; %d overtaken by a lower temperature, %d blurred by rounding\n", what,
                trips.rising, trips.worst, trips.overtaken, trips.blurred);
}

// Temperatures across a record: its ends and points inside.
std::vector<double> TemperaturesOf(const SpeciesInterval& r) {
    std::vector<double> t;
    for (double share : {0.0, 1e-7, 0.1, 0.37, 0.5, 0.81, 1 - 1e-7, 1.0}) {
        t.push_back(r.tmin + (r.tmax - r.tmin) * share);
    }
    return t;
}

// Every substance, by its formula, through every record: enthalpy, and entropy at pressures
// from the lowest accepted to the highest.
TEST(TemperatureFromEnthalpy, GivesTheTemperatureBackForEverySubstance) {
    RoundTrips trips;
    for (int32_t i = 0; SpeciesTable[i].formula != nullptr; ++i) {
        const char* formula = SpeciesTable[i].formula;
        const std::vector<double> joints = JointsOf({formula});
        const Forward f = [&](double t) { return OrNaN(SpeciesEnthalpy(formula, t)); };
        const Inverse inverse = [&](double h) { return SpeciesTemperatureFromEnthalpy(formula, h); };
        for (double t : TemperaturesOf(SpeciesTable[i])) CheckRoundTrip(formula, f, inverse, joints, t, &trips);
    }
    EXPECT_GT(trips.rising, 25000);
    Report("enthalpy", trips);
}

TEST(TemperatureFromEntropy, GivesTheTemperatureBackForEverySubstanceAndPressure) {
    RoundTrips trips;
    for (double p : {LowestPressure, 0.5, ReferencePressure, 20000.0, HighestPressure}) {
        for (int32_t i = 0; SpeciesTable[i].formula != nullptr; ++i) {
            const char* formula = SpeciesTable[i].formula;
            const std::vector<double> joints = JointsOf({formula});
            const Forward f = [&](double t) { return OrNaN(SpeciesEntropy(formula, t, p)); };
            const Inverse inverse = [&](double s) { return SpeciesTemperatureFromEntropy(formula, s, p); };
            for (double t : TemperaturesOf(SpeciesTable[i])) {
                CheckRoundTrip(std::string(formula) + " at " + std::to_string(p) + " kPa", f, inverse, joints, t,
                               &trips);
            }
        }
    }
    EXPECT_GT(trips.rising, 5 * 25000);
    Report("entropy", trips);
}

// Common names and names that match only ignoring case resolve as the forward functions
// resolve them.
TEST(TemperatureFromEnthalpy, ResolvesNamesAsTheForwardFunctions) {
    struct { const char* name; double t; } cases[] = {
        {"water", 700}, {"Water", 700}, {"co", 300}, {"cs", 300}, {"Tin", 10000}, {"Nitrogen", 2000},
    };
    for (const auto& c : cases) {
        const double h = SpeciesEnthalpy(c.name, c.t);
        EXPECT_NEAR(SpeciesTemperatureFromEnthalpy(c.name, h), c.t, 1e-9 * c.t) << c.name;
        EXPECT_EQ(EngineStatus.code, StatusOk) << c.name;
        const double s = SpeciesEntropy(c.name, c.t, 3000);
        EXPECT_NEAR(SpeciesTemperatureFromEntropy(c.name, s, 3000), c.t, 1e-9 * c.t) << c.name;
    }
}

const std::vector<const char*> FuelGases = {"Methane", "Ethane", "Propane", "isoButane", "Butane", "isoPentane",
                                            "Pentane", "Hexane", "Benzene", "Heptane",   "Octane", "isoOctane"};
const std::vector<double> FuelGasFractions = {0.1, 0.2, 0.15, 0.05, 0.12, 0.08, 0.09, 0.11, 0.06, 0.07, 0.13, 0.14};

struct MixtureCase {
    const char* what;
    Mixture mixture;
};

// Air, burnt gases, a member with no share (its range still bounds enthalpy's), the twelve
// fuel gases of the example workbook (their liquids below the boiling points included:
// "Octane" and "isoOctane" name both phases), a single carrying member.
std::vector<MixtureCase> Mixtures() {
    return {
        {"air", Mixture({"N2", "O2", "Ar"}, {0.78, 0.21, 0.01})},
        {"burnt methane", Mixture({"CO2", "H2O", "N2", "O2", "Ar"}, {0.0476, 0.0952, 0.7155, 0.1333, 0.0084})},
        {"no share", Mixture({"N2", "O2", "H2O"}, {0.79, 0.21, 0})},
        {"fuel gases", Mixture(FuelGases, FuelGasFractions)},
        {"one carrier", Mixture({"CO2", "N2"}, {3, 0})},
    };
}

TEST(MixtureTemperatureFromEnthalpy, GivesTheTemperatureBack) {
    RoundTrips trips;
    for (const MixtureCase& c : Mixtures()) {
        const Mixture& m = c.mixture;
        const std::vector<double> joints = JointsOf(m.names);
        const Forward f = [&](double t) { return OrNaN(m.Enthalpy(t)); };
        const Inverse inverse = [&](double h) { return m.FromEnthalpy(h); };
        for (double t = 150; t <= 20000; t *= 1.013) {
            if (std::isfinite(f(t))) CheckRoundTrip(c.what, f, inverse, joints, t, &trips);
        }
        for (double joint : joints) {
            if (std::isfinite(f(joint))) CheckRoundTrip(c.what, f, inverse, joints, joint, &trips);
        }
    }
    EXPECT_GT(trips.rising, 1000);
    Report("mixture enthalpy", trips);
}

TEST(MixtureTemperatureFromEntropy, GivesTheTemperatureBackAtEveryPressure) {
    RoundTrips trips;
    for (double p : {1e-6, ReferencePressure, 5e4}) {
        for (const MixtureCase& c : Mixtures()) {
            const Mixture& m = c.mixture;
            const std::vector<double> joints = JointsOf(m.names);
            const Forward f = [&](double t) { return OrNaN(m.Entropy(t, p)); };
            const Inverse inverse = [&](double s) { return m.FromEntropy(s, p); };
            for (double t = 150; t <= 20000; t *= 1.03) {
                if (std::isfinite(f(t))) CheckRoundTrip(c.what, f, inverse, joints, t, &trips);
            }
        }
    }
    EXPECT_GT(trips.rising, 1000);
    Report("mixture entropy", trips);
}

// One member carrying the whole weight is that species, to the last bit, as the forward
// mixture functions are; fractions need not sum to 1.
TEST(MixtureTemperature, OfOneCarrierIsTheSpeciesTemperature) {
    const Mixture m({"H2O", "N2"}, {1e-3, 0});
    for (double h : {-13000.0, -11000.0, -5000.0}) {
        EXPECT_EQ(m.FromEnthalpy(h), SpeciesTemperatureFromEnthalpy("H2O", h)) << h;
    }
    for (double s : {9.0, 12.0, 15.0}) EXPECT_EQ(m.FromEntropy(s, 700), SpeciesTemperatureFromEntropy("H2O", s, 700));
    const Mixture scaled({"N2", "O2"}, {79, 21}), unit({"N2", "O2"}, {0.79, 0.21});
    EXPECT_NEAR(scaled.FromEnthalpy(500), unit.FromEnthalpy(500), 1e-9);
}

// More members than a search keeps at hand: those past them are read again, to the same answer.
TEST(MixtureTemperature, ReadsMembersPastTheKeptOnesAgain) {
    std::vector<const char*> names;
    std::vector<double> fractions;
    for (int k = 0; k < 100; ++k) {
        names.push_back(k % 3 == 0 ? "N2" : k % 3 == 1 ? "O2" : "isoOctane");
        fractions.push_back(1 + k % 7);
    }
    const Mixture many(names, fractions);
    for (double t : {300.0, 379.99, 380.0, 1000.0, 2500.0}) {
        EXPECT_NEAR(many.FromEnthalpy(many.Enthalpy(t)), t, 1e-9 * t) << t;
        EXPECT_NEAR(many.FromEntropy(many.Entropy(t, 300), 300), t, 1e-9 * t) << t;
    }
}

// At each joint between two records of a substance the value may jump. A value inside an
// upward jump gives the joint; one inside a downward jump is reached first just below it.
TEST(TemperatureFromEnthalpy, ValuesInsideAJumpGiveTheJoint) {
    int upward = 0, downward = 0;
    for (int32_t i = 1; SpeciesTable[i].formula != nullptr; ++i) {
        const SpeciesInterval &lower = SpeciesTable[i - 1], &upper = SpeciesTable[i];
        if (std::string(lower.formula) != upper.formula || lower.tmax != upper.tmin) continue;
        const double t = upper.tmin;
        const double left = SpeciesEnthalpy(lower.formula, t);  // the lower record holds the joint
        const double right = RecordEnthalpy(upper, t);
        const double inside = left + (right - left) / 2;
        if (inside == left || inside == right) continue;  // no room between them
        const double back = SpeciesTemperatureFromEnthalpy(lower.formula, inside);
        ASSERT_EQ(EngineStatus.code, StatusOk) << lower.formula << " at " << t;
        if (right > left) {
            ++upward;
            EXPECT_EQ(back, t) << lower.formula;
        } else {
            ++downward;
            EXPECT_LT(back, t) << lower.formula;
            EXPECT_NEAR(SpeciesEnthalpy(lower.formula, back), inside, 1e-9 * (std::fabs(inside) + 1)) << lower.formula;
        }
    }
    EXPECT_GT(upward, 100);
    EXPECT_GT(downward, 100);
    std::printf("joints inside a substance: %d jump up, %d jump down\n", upward, downward);
}

// "Isooctane" is the liquid up to 380 K (it comes first in the table) and the gas above:
// the heat and entropy of vaporisation lie between the two.
TEST(TemperatureFromEnthalpy, APhaseChangeWithinANameGivesItsTemperature) {
    const double liquid = SpeciesEnthalpy("Isooctane", 380);
    const double gas = SpeciesEnthalpy("Isooctane", std::nextafter(380, Inf));
    ASSERT_GT(gas - liquid, 250);  // about 300 kJ/kg
    for (double h : {liquid, liquid + 1, (liquid + gas) / 2, gas - 1}) {
        EXPECT_EQ(SpeciesTemperatureFromEnthalpy("Isooctane", h), 380) << h - liquid;
    }
    EXPECT_NEAR(SpeciesTemperatureFromEnthalpy("Isooctane", SpeciesEnthalpy("Isooctane", 379)), 379, 1e-9);
    EXPECT_NEAR(SpeciesTemperatureFromEnthalpy("Isooctane", SpeciesEnthalpy("Isooctane", 381)), 381, 1e-9);
    const double sLiquid = SpeciesEntropy("Isooctane", 380, 200), sGas = SpeciesEntropy("Isooctane", 381, 200);
    EXPECT_EQ(SpeciesTemperatureFromEntropy("Isooctane", (sLiquid + sGas) / 2, 200), 380);
    // The mixture of the fuel gases crosses the boiling points of its liquids, each a joint.
    const Mixture fuel(FuelGases, FuelGasFractions);
    const double below = fuel.Enthalpy(380), above = fuel.Enthalpy(std::nextafter(380, Inf));
    ASSERT_GT(above - below, 10);
    EXPECT_EQ(fuel.FromEnthalpy((below + above) / 2), 380);
}

// Below and above every temperature of the range, and values that are no numbers. A value
// within rounding of the value at an end of the range is reached there.
TEST(TemperatureFromEnthalpy, ValuesNoTemperatureReachesAreOutOfRange) {
    const Mixture air({"N2", "O2"}, {0.79, 0.21});
    const double hLow = SpeciesEnthalpy("H2O", 200), hHigh = SpeciesEnthalpy("H2O", 6000);
    const double sLow = SpeciesEntropy("H2O", 200, 100), sHigh = SpeciesEntropy("H2O", 6000, 100);
    const double aLow = air.Enthalpy(200);
    const struct {
        const char* what;
        std::function<double()> call;
        bool inRange;
    } cases[] = {
        {"h at the lowest", [&] { return SpeciesTemperatureFromEnthalpy("H2O", hLow); }, true},
        {"h at the highest", [&] { return SpeciesTemperatureFromEnthalpy("H2O", hHigh); }, true},
        {"h within rounding below", [&] { return SpeciesTemperatureFromEnthalpy("H2O", std::nextafter(hLow, -Inf)); },
         true},
        {"h within rounding above", [&] { return SpeciesTemperatureFromEnthalpy("H2O", std::nextafter(hHigh, Inf)); },
         true},
        {"h below", [&] { return SpeciesTemperatureFromEnthalpy("H2O", hLow - 1e-6); }, false},
        {"h above", [&] { return SpeciesTemperatureFromEnthalpy("H2O", hHigh + 1e-6); }, false},
        {"s below", [&] { return SpeciesTemperatureFromEntropy("H2O", sLow - 1e-9, 100); }, false},
        {"s above", [&] { return SpeciesTemperatureFromEntropy("H2O", sHigh + 1e-9, 100); }, false},
        {"mixture h below", [&] { return air.FromEnthalpy(aLow - 1e-6); }, false},
        {"mixture h above", [&] { return air.FromEnthalpy(1e6); }, false},
        {"mixture s huge", [&] { return air.FromEntropy(1e300, 100); }, false},
        {"h NaN", [&] { return SpeciesTemperatureFromEnthalpy("H2O", NaN); }, false},
        {"h inf", [&] { return SpeciesTemperatureFromEnthalpy("H2O", Inf); }, false},
        {"h -inf", [&] { return SpeciesTemperatureFromEnthalpy("H2O", -Inf); }, false},
        {"s NaN", [&] { return SpeciesTemperatureFromEntropy("H2O", NaN, 100); }, false},
        {"s -inf", [&] { return SpeciesTemperatureFromEntropy("H2O", -Inf, 100); }, false},
        {"mixture h NaN", [&] { return air.FromEnthalpy(NaN); }, false},
        {"mixture s inf", [&] { return air.FromEntropy(Inf, 100); }, false},
        {"h largest", [&] { return SpeciesTemperatureFromEnthalpy("H2O", Largest); }, false},
        {"h smallest", [&] { return SpeciesTemperatureFromEnthalpy("H2O", -Largest); }, false},
    };
    for (const auto& c : cases) {
        const double t = c.call();
        if (c.inRange) {
            EXPECT_EQ(EngineStatus.code, StatusOk) << c.what;
            EXPECT_TRUE(t == 200 || t == 6000) << c.what << ": " << t;
        } else {
            EXPECT_EQ(t, NoValue) << c.what;
            EXPECT_EQ(EngineStatus.code, StatusValueOutOfRange) << c.what;
            EXPECT_EQ(EngineStatus.member, 0) << c.what;
        }
    }
}

// Arguments are checked as the forward functions check them, in their order: for each
// case the inverse reports what the forward function reports for the same names,
// fractions and pressure at a temperature that every member holds.
TEST(TemperatureFrom, ChecksArgumentsAsTheForwardFunctions) {
    struct Case {
        const char* what;
        std::vector<const char*> names;
        std::vector<double> fractions;
        double pressure;
        int32_t enthalpyCode, enthalpyMember, entropyCode, entropyMember;
    };
    const Case cases[] = {
        {"unknown, then negative", {"Unobtainium", "N2"}, {1, -1}, 100, 1, 0, 3, 1},
        {"negative, then unknown", {"N2", "Unobtainium"}, {-1, 1}, 100, 3, 0, 3, 0},
        {"sign before name", {"N2", "Unobtainium"}, {1, -1}, 100, 3, 1, 3, 1},
        {"an element that is no species", {"N2", "Ununoctium"}, {1, 1}, 100, 1, 1, 1, 1},
        {"unknown with no share", {"N2", "Unobtainium"}, {1, 0}, 100, 1, 1, 1, 1},
        {"all zero", {"N2", "O2"}, {0, 0}, 100, 4, 0, 4, 0},
        {"NaN fraction", {"N2", "O2"}, {NaN, 0.21}, 100, 4, 0, 4, 0},
        {"no members", {}, {0}, 100, 4, 0, 4, 0},
        {"pressure first", {"Unobtainium"}, {-1}, 0, 3, 0, 6, 0},
        {"pressure NaN", {"N2", "O2"}, {1, 1}, NaN, 0, 0, 6, 0},
        {"pressure too high", {"N2", "O2"}, {1, 1}, 1e8, 0, 0, 6, 0},
    };
    for (const Case& c : cases) {
        const Mixture m(c.names, c.fractions);
        m.Enthalpy(300);
        EXPECT_EQ(EngineStatus.code, c.enthalpyCode) << c.what;
        if (c.enthalpyCode != StatusOk) {
            EXPECT_EQ(m.FromEnthalpy(-100), NoValue) << c.what;
            EXPECT_EQ(EngineStatus.code, c.enthalpyCode) << c.what;
            EXPECT_EQ(EngineStatus.member, c.enthalpyMember) << c.what;
        }
        m.Entropy(300, c.pressure);
        EXPECT_EQ(EngineStatus.code, c.entropyCode) << c.what;
        EXPECT_EQ(m.FromEntropy(7, c.pressure), NoValue) << c.what;
        EXPECT_EQ(EngineStatus.code, c.entropyCode) << c.what;
        EXPECT_EQ(EngineStatus.member, c.entropyMember) << c.what;
    }
    // A single species: the pressure before the name, the name before the value.
    const struct {
        const char* what;
        std::function<double()> call;
        int32_t code;
    } species[] = {
        {"h unknown", [] { return SpeciesTemperatureFromEnthalpy("Unobtainium", 0); }, StatusNotFound},
        {"h empty name", [] { return SpeciesTemperatureFromEnthalpy("", 0); }, StatusNotFound},
        {"h null name", [] { return SpeciesTemperatureFromEnthalpy(nullptr, 0); }, StatusNotFound},
        {"h element only", [] { return SpeciesTemperatureFromEnthalpy("Ununoctium", 0); }, StatusNotFound},
        {"h unknown and NaN", [] { return SpeciesTemperatureFromEnthalpy("Unobtainium", NaN); }, StatusNotFound},
        {"s unknown", [] { return SpeciesTemperatureFromEntropy("Unobtainium", 7, 100); }, StatusNotFound},
        {"s unknown at no pressure", [] { return SpeciesTemperatureFromEntropy("Unobtainium", 7, 0); },
         StatusPressureOutOfRange},
        {"s pressure NaN", [] { return SpeciesTemperatureFromEntropy("N2", 7, NaN); }, StatusPressureOutOfRange},
        {"s pressure -inf", [] { return SpeciesTemperatureFromEntropy("N2", 7, -Inf); }, StatusPressureOutOfRange},
        {"s below the lowest pressure", [] { return SpeciesTemperatureFromEntropy("N2", 7, 0.999e-9); },
         StatusPressureOutOfRange},
        {"s above the highest", [] { return SpeciesTemperatureFromEntropy("N2", 7, 100000000); },
         StatusPressureOutOfRange},
    };
    for (const auto& c : species) {
        EXPECT_EQ(c.call(), NoValue) << c.what;
        EXPECT_EQ(EngineStatus.code, c.code) << c.what;
        EXPECT_EQ(EngineStatus.member, 0) << c.what;
    }
    // The limits themselves are accepted.
    for (double p : {LowestPressure, HighestPressure}) {
        const double s = SpeciesEntropy("N2", 500, p);
        EXPECT_NEAR(SpeciesTemperatureFromEntropy("N2", s, p), 500, 1e-9) << p;
        EXPECT_EQ(EngineStatus.code, StatusOk) << p;
    }
}

// A mixture's range is where every member the forward function evaluates has a record:
// every member for enthalpy, a share of 0 included; for entropy only the members whose
// partial pressure reaches the lowest pressure. Without a common range the member that
// leaves none is named.
TEST(MixtureTemperature, RangeIsWhereEveryEvaluatedMemberHasARecord) {
    const Mixture aluminium({"N2", "Al(cr)"}, {1, 0});  // Al(cr) ends at 933.61 K
    EXPECT_NEAR(aluminium.FromEnthalpy(aluminium.Enthalpy(900)), 900, 1e-9 * 900);
    EXPECT_EQ(aluminium.FromEnthalpy(SpeciesEnthalpy("N2", 1500)), NoValue);
    EXPECT_EQ(EngineStatus.code, StatusValueOutOfRange);
    EXPECT_NEAR(aluminium.FromEntropy(SpeciesEntropy("N2", 1500, 100), 100), 1500, 1e-9 * 1500);
    const Mixture trace({"N2", "Al(cr)"}, {1, 1e-12});  // 1e-12 of 100 kPa: below the lowest pressure
    EXPECT_NEAR(trace.FromEntropy(trace.Entropy(1500, 100), 100), 1500, 1e-9 * 1500);
    EXPECT_EQ(trace.FromEnthalpy(SpeciesEnthalpy("N2", 1500)), NoValue);  // enthalpy still counts it
    EXPECT_EQ(EngineStatus.code, StatusValueOutOfRange);

    // Al(cr) (to 933.61 K) and Al(L) (from it): they share one temperature, the joint.
    const Mixture touching({"Al(cr)", "Al(L)"}, {1, 1});
    const double h = touching.Enthalpy(933.61);
    EXPECT_EQ(touching.FromEnthalpy(h), 933.61);
    EXPECT_EQ(touching.FromEnthalpy(h + 1), NoValue);
    EXPECT_EQ(EngineStatus.code, StatusValueOutOfRange);
    // Apart: Al(cr) with ZrO2(L) (from 2983 K) leaves nothing in common at member 2.
    const Mixture apart({"N2", "Al(cr)", "ZrO2(L)", "Unobtainium"}, {1, 1, 1, 1});
    apart.Enthalpy(500);
    EXPECT_EQ(EngineStatus.code, StatusTemperatureOutOfRange);
    EXPECT_EQ(EngineStatus.member, 2);
    EXPECT_EQ(apart.FromEnthalpy(0), NoValue);
    EXPECT_EQ(EngineStatus.code, StatusTemperatureOutOfRange);
    EXPECT_EQ(EngineStatus.member, 2);
    EXPECT_EQ(apart.FromEntropy(5, 100), NoValue);
    EXPECT_EQ(EngineStatus.code, StatusTemperatureOutOfRange);
    EXPECT_EQ(EngineStatus.member, 2);
}

// Fractions so large that the forward sums overflow leave no finite value to reach.
TEST(MixtureTemperature, OverflowingFractionsReachNothing) {
    const Mixture huge({"N2", "O2"}, {1e308, 1e308});
    EXPECT_EQ(huge.FromEnthalpy(500), NoValue);
    EXPECT_EQ(EngineStatus.code, StatusValueOutOfRange);
    EXPECT_EQ(huge.FromEntropy(7, 100), NoValue);
    EXPECT_EQ(EngineStatus.code, StatusValueOutOfRange);
    const Mixture infinite({"N2", "O2"}, {Inf, 1});
    EXPECT_EQ(infinite.FromEnthalpy(500), NoValue);
    EXPECT_EQ(EngineStatus.code, StatusValueOutOfRange);
    EXPECT_EQ(infinite.FromEntropy(7, 100), NoValue);
    EXPECT_EQ(EngineStatus.code, StatusValueOutOfRange);
}

// Values from all over the doubles: each ends in a temperature of the range that the
// forward function maps close to the value, or in "out of range"; never a hang.
TEST(TemperatureFrom, AnyValueEndsInATemperatureOrOutOfRange) {
    uint64_t state = 2463534242;
    const Mixture fuel(FuelGases, FuelGasFractions);
    for (int k = 0; k < 3000; ++k) {
        state ^= state << 13, state ^= state >> 7, state ^= state << 17;
        const double magnitude = std::ldexp(double(state % 1000) / 1000, int(state >> 54) % 40 - 10);
        const double value = (state & 1) ? -magnitude : magnitude;
        const double t = k % 3 == 0 ? SpeciesTemperatureFromEnthalpy("CH4", value)
                         : k % 3 == 1 ? SpeciesTemperatureFromEntropy("CH4", value / 1000, 100)
                                      : fuel.FromEnthalpy(value);
        if (EngineStatus.code == StatusOk) {
            ASSERT_TRUE(t >= 200 && t <= 6000) << value;
        } else {
            ASSERT_EQ(EngineStatus.code, StatusValueOutOfRange) << value;
            ASSERT_EQ(t, NoValue);
        }
    }
}

// The lowest temperature of [low, high] at which f reaches the value: the first cell of
// a grid whose ends hold the value between them, narrowed by bisection (to a joint, where
// f jumps over the value there).
double FirstCrossing(const Forward& f, double low, double high, double value) {
    const int cells = 4000;
    const auto holds = [&](double a, double b) {
        const double fa = f(a), fb = f(b);
        return std::min(fa, fb) <= value && value <= std::max(fa, fb);
    };
    for (int k = 1; k <= cells; ++k) {
        double a = low + (high - low) * (k - 1) / cells, b = k == cells ? high : low + (high - low) * k / cells;
        if (!holds(a, b)) continue;
        for (int i = 0; i < 80 && b - a > 1e-13 * b; ++i) {
            const double middle = a + (b - a) / 2;
            holds(a, middle) ? b = middle : a = middle;
        }
        return a;
    }
    return NaN;
}

// Mixtures drawn at random from the table's gases and condensed phases, with shares of 0
// among them, and values drawn across their range: the inverse finds the lowest
// temperature that a fine search finds, or, where that search finds none, nothing. Fits
// whose terms cancel to a few digits (the lambda transitions) are left out: their
// rounding, not the method, decides there.
TEST(MixtureTemperature, FindsTheLowestTemperatureAFineSearchFinds) {
    std::vector<const char*> formulas;
    for (int32_t i = 0; SpeciesTable[i].formula != nullptr; ++i) {
        if (std::fabs(SpeciesTable[i].b1) > 1e6) continue;
        if (formulas.empty() || std::string(formulas.back()) != SpeciesTable[i].formula) {
            formulas.push_back(SpeciesTable[i].formula);
        }
    }
    uint64_t state = 88172645463325252u;
    const auto next = [&] { return state ^= state << 13, state ^= state >> 7, state ^= state << 17; };
    int found = 0, missing = 0;
    for (int k = 0; k < 120; ++k) {
        std::vector<const char*> names;
        std::vector<double> fractions;
        for (int n = 1 + int(next() % 4); n > 0; --n) {
            names.push_back(formulas[next() % formulas.size()]);
            fractions.push_back(next() % 5 == 0 ? 0 : double(next() % 1000) / 100);
        }
        const Mixture m(names, fractions);
        const bool entropy = k % 2 == 1;
        const double p = std::ldexp(1, int(next() % 40) - 10);
        const Forward f = [&](double t) { return OrNaN(entropy ? m.Entropy(t, p) : m.Enthalpy(t)); };
        const std::vector<double> joints = JointsOf(m.names);
        double low = Inf, high = -Inf;  // where f has values
        for (double t = joints.front(); t <= joints.back(); t += (joints.back() - joints.front()) / 2000) {
            if (std::isfinite(f(t))) low = std::min(low, t), high = std::max(high, t);
        }
        if (!(low < high)) continue;
        for (double joint : joints) {
            if (std::isfinite(f(joint))) low = std::min(low, joint), high = std::max(high, joint);
        }
        // Every fifth value lies a little below the value at the lowest temperature.
        const double value =
            k % 5 == 4 ? f(low) - 1e-3 * (std::fabs(f(low)) + 1) : f(low + (high - low) * double(next() % 1000) / 999);
        const double t = entropy ? m.FromEntropy(value, p) : m.FromEnthalpy(value);
        const int32_t code = EngineStatus.code;
        const double expected = FirstCrossing(f, low, high, value);
        ASSERT_EQ(code, std::isnan(expected) ? StatusValueOutOfRange : StatusOk) << "case " << k << ", t " << t;
        if (std::isnan(expected)) {
            ++missing;
            continue;
        }
        ++found;
        EXPECT_NEAR(t, expected, 1e-9 * expected) << "case " << k << (entropy ? ": s " : ": h ") << value;
    }
    EXPECT_GT(found, 60);
    EXPECT_GT(missing, 5);
    std::printf("random mixtures: %d found, %d out of range\n", found, missing);
}

// Every name resolves to records that leave no gap between its lowest and highest
// temperature: a mixture's range is then the overlap of its members' ends.
TEST(SpeciesRecords, LeaveNoGapWithinAName) {
    std::set<std::string> names;
    for (int32_t i = 0; SpeciesTable[i].formula != nullptr; ++i) {
        for (std::string name : {std::string(SpeciesTable[i].formula), std::string(SpeciesTable[i].name)}) {
            if (name.empty()) continue;
            names.insert(name);
            std::string lower = name, upper = name;
            for (char& ch : lower) ch = char(std::tolower(static_cast<unsigned char>(ch)));
            for (char& ch : upper) ch = char(std::toupper(static_cast<unsigned char>(ch)));
            names.insert(lower), names.insert(upper);
        }
    }
    for (const std::string& name : names) {
        SpeciesMatches matches;
        ResolveSpecies(name.c_str(), &matches);
        std::vector<std::pair<double, double>> spans;
        for (int32_t k = 0; k < matches.count; ++k) {
            spans.push_back({matches.records[k]->tmin, matches.records[k]->tmax});
        }
        std::sort(spans.begin(), spans.end());
        double reach = spans.empty() ? 0 : spans[0].second;
        for (const auto& span : spans) {
            EXPECT_LE(span.first, reach) << name;
            reach = std::max(reach, span.second);
        }
    }
}

}  // namespace
