/*
 * Tests the mixture functions (weight, specific heat, enthalpy, entropy) by recombining
 * per-species values by mass share, and checks the code and member index left in EngineStatus when
 * a call fails. Mixture wraps a null-ended name list and a matching fraction array and forwards
 * both to the Mixture* calls. Each test reads EngineStatus right after the call it belongs to,
 * because the next call overwrites it. The cases cover scaled fractions, element versus molecule
 * names, zero and trace fractions, the order in which failures are checked, and rounding of
 * partial pressures at the pressure limits.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <vector>

#include "addin/engine/engine_status.h"
#include "addin/engine/mixture_properties.h"
#include "addin/engine/species_properties.h"
#include "addin/engine/thermo_constants.h"

namespace {

// A member list as the worksheet layer hands it over: names ended by null.
struct Mixture {
    std::vector<const char*> names;
    std::vector<double> fractions;
    Mixture(std::initializer_list<const char*> n, std::initializer_list<double> x) : names(n), fractions(x) {
        // Only names gets the null terminator; fractions has no sentinel, so the two lists pair up
        // by index for the non-null names.
        names.push_back(nullptr);
    }
    double Weight() const { return MixtureWeight(names.data(), fractions.data()); }
    double SpecificHeat(double t) const { return MixtureSpecificHeat(names.data(), fractions.data(), t); }
    double Enthalpy(double t) const { return MixtureEnthalpy(names.data(), fractions.data(), t); }
    double Entropy(double t, double p) const { return MixtureEntropy(names.data(), fractions.data(), t, p); }
};

// The weight test compares this mixture bit for bit against a stored value, so changing any member
// or fraction changes the expected number.
const Mixture DryAir({"N2", "O2", "Ar", "CO2", "Ne", "CH4", "He", "Kr", "H2", "Xe"},
                     {0.78084, 0.209476, 0.00934, 0.000314, 0.00001818, 0.000002, 0.00000524, 0.00000114,
                      0.0000005, 0.000000087});

TEST(MixtureWeight, ReproducesTheStoredDryAirWeight) {
    // EXPECT_EQ rather than EXPECT_DOUBLE_EQ: the sum must reproduce the stored weight to the last
    // bit.
    EXPECT_EQ(DryAir.Weight(), 28.96450864456669);
    EXPECT_EQ(EngineStatus.code, StatusOk);
}

TEST(Mixtures, FractionsNeedNotBeNormalized) {
    // Scaling every fraction by 100 leaves each mass share unchanged, because every function
    // divides by the sum of fractions.
    const Mixture unit({"N2", "O2"}, {0.79, 0.21}), scaled({"N2", "O2"}, {79, 21});
    EXPECT_DOUBLE_EQ(unit.Weight(), scaled.Weight());
    EXPECT_DOUBLE_EQ(unit.SpecificHeat(500), scaled.SpecificHeat(500));
    EXPECT_DOUBLE_EQ(unit.Enthalpy(500), scaled.Enthalpy(500));
    EXPECT_DOUBLE_EQ(unit.Entropy(500, 200), scaled.Entropy(500, 200));
}

TEST(Mixtures, WeightByMassShare) {
    const Mixture m({"N2", "O2"}, {0.79, 0.21});
    const double wN2 = 0.79 * 28.0134, wO2 = 0.21 * 31.9988;
    // The weight is sum(x*M)/sum(x); here 0.79*28.0134 = 22.130586 and 0.21*31.9988 = 6.719748,
    // giving 28.850334 over a fraction sum of 1.
    EXPECT_DOUBLE_EQ(m.Weight(), (wN2 + wO2) / 1.0);
    // Per-mass properties are averaged by mass share w_i/sum(w), not by mole fraction.
    EXPECT_DOUBLE_EQ(m.SpecificHeat(500),
                     (wN2 * SpeciesSpecificHeat("N2", 500) + wO2 * SpeciesSpecificHeat("O2", 500)) / (wN2 + wO2));
    EXPECT_DOUBLE_EQ(m.Enthalpy(500),
                     (wN2 * SpeciesEnthalpy("N2", 500) + wO2 * SpeciesEnthalpy("O2", 500)) / (wN2 + wO2));
    // Entropy at partial pressures: the ideal entropy of mixing.
    EXPECT_DOUBLE_EQ(m.Entropy(500, 200), (wN2 * SpeciesEntropy("N2", 500, 200 * 0.79) +
                                           wO2 * SpeciesEntropy("O2", 500, 200 * 0.21)) / (wN2 + wO2));
}

TEST(Mixtures, WeightMembersByElementWeightButPropertyPerSpeciesMass) {
    // "H" weighs as the element (1.00784) while its property is per its species record's mass.
    const Mixture m({"H", "N2"}, {1, 1});
    // These are element weights, so "H" weighs 1.00784, not the weight in its species record.
    const double wH = 1.00784, wN2 = 28.0134;
    EXPECT_DOUBLE_EQ(m.SpecificHeat(300),
                     (wH * SpeciesSpecificHeat("H", 300) + wN2 * SpeciesSpecificHeat("N2", 300)) / (wH + wN2));
}

// Formulas written in capitals are the molecules, not the elements whose symbols they spell.
TEST(Mixtures, MembersNamedByFormulaAreTheMolecules) {
    // Upper-case CO, NO and HF resolve to molecules, while "Co" and "co" both resolve to cobalt's
    // weight of 58.9331955.
    struct { const char* member; double weight; } cases[] = {
        {"CO", 28.0101}, {"NO", 30.0061}, {"HF", 20.0063432}, {"Co", 58.9331955}, {"co", 58.9331955},
    };
    for (const auto& c : cases) {
        const Mixture m({c.member, "N2"}, {0.5, 0.5});
        // With equal fractions the weight is the plain mean; for CO it is (28.0101 + 28.0134)/2 =
        // 28.01175.
        EXPECT_DOUBLE_EQ(m.Weight(), (c.weight + 28.0134) / 2) << c.member;
        EXPECT_DOUBLE_EQ(m.SpecificHeat(300), (c.weight * SpeciesSpecificHeat(c.member, 300) +
                                               28.0134 * SpeciesSpecificHeat("N2", 300)) / (c.weight + 28.0134))
            << c.member;
    }
}

TEST(Mixtures, SingleMemberEntropyIsTheSpeciesEntropyAtFullPressure) {
    // The lone fraction 0.3 normalizes to 1, so the member's partial pressure is the full 80.
    const Mixture m({"H2O"}, {0.3});
    EXPECT_DOUBLE_EQ(m.Entropy(700, 80), SpeciesEntropy("H2O", 700, 80));
}

TEST(Mixtures, ZeroFractionMembersMustBeFoundButEntropySkipsTheirRange) {
    // Al(cr) has zero fraction. The weight still looks it up, specific heat still evaluates it at
    // 1500 and fails on member 1, and entropy skips it because its partial pressure is zero.
    const Mixture m({"N2", "Al(cr)"}, {1, 0});
    m.Weight();
    EXPECT_EQ(EngineStatus.code, StatusOk);
    EXPECT_EQ(m.SpecificHeat(1500), NoValue);
    EXPECT_EQ(EngineStatus.code, StatusTemperatureOutOfRange);
    EXPECT_EQ(EngineStatus.member, 1);
    EXPECT_EQ(m.Entropy(1500, 100), SpeciesEntropy("N2", 1500, 100));
    EXPECT_EQ(EngineStatus.code, StatusOk);
    // A zero fraction does not excuse an unknown name: entropy still reports it as not found.
    const Mixture unknown({"N2", "Unobtainium"}, {1, 0});
    unknown.Entropy(300, 100);
    EXPECT_EQ(EngineStatus.code, StatusNotFound);
    EXPECT_EQ(EngineStatus.member, 1);
}

// Which failure wins depends on each operation's order of checks.
TEST(Mixtures, ReportTheFirstFailureWithItsMember) {
    const Mixture unknownThenNegative({"Unobtainium", "N2"}, {1, -1});
    const Mixture negativeUnknown({"N2", "Unobtainium"}, {1, -1});
    const Mixture negativeSecondOfThree({"N2", "O2", "Ar"}, {1, -0.5, 1});
    const Mixture zeros({"N2", "O2"}, {0, 0});
    const Mixture hot({"N2", "H2O"}, {1, 1});
    const Mixture *a = &unknownThenNegative, *b = &negativeUnknown, *c = &negativeSecondOfThree, *z = &zeros,
                  *h = &hot;
    // Each case names the operation and gives the code and member index it must leave; every call
    // must return NoValue.
    struct Case { const char* what; std::function<double()> call; int32_t code; int32_t member; };
    // In b, member 1 is both negative and unknown: weight checks the name first, the others check
    // the sign first. In a, weight, cp and h stop at the unknown member 0, but entropy checks
    // every sign before any name and reports member 1. The pressure check comes before any member.
    const Case cases[] = {
        {"weight: name before sign", [&] { return b->Weight(); }, StatusNotFound, 1},
        {"cp: sign before name", [&] { return b->SpecificHeat(300); }, StatusNegativeFraction, 1},
        {"h: sign before name", [&] { return b->Enthalpy(300); }, StatusNegativeFraction, 1},
        {"s: sign before name", [&] { return b->Entropy(300, 100); }, StatusNegativeFraction, 1},
        {"weight: unknown first", [&] { return a->Weight(); }, StatusNotFound, 0},
        {"cp: unknown first", [&] { return a->SpecificHeat(300); }, StatusNotFound, 0},
        {"h: unknown first", [&] { return a->Enthalpy(300); }, StatusNotFound, 0},
        {"s: every sign before any name", [&] { return a->Entropy(300, 100); }, StatusNegativeFraction, 1},
        {"weight: negative second of three", [&] { return c->Weight(); }, StatusNegativeFraction, 1},
        {"weight: all zero", [&] { return z->Weight(); }, StatusMolesNotPositive, 0},
        {"cp: all zero", [&] { return z->SpecificHeat(300); }, StatusMolesNotPositive, 0},
        {"h: all zero", [&] { return z->Enthalpy(300); }, StatusMolesNotPositive, 0},
        {"s: all zero", [&] { return z->Entropy(300, 100); }, StatusMolesNotPositive, 0},
        {"cp: out of range", [&] { return h->SpecificHeat(7000); }, StatusTemperatureOutOfRange, 1},
        {"h: out of range", [&] { return h->Enthalpy(100); }, StatusTemperatureOutOfRange, 0},
        {"s: out of range", [&] { return h->Entropy(7000, 100); }, StatusTemperatureOutOfRange, 1},
        {"s: pressure before members", [&] { return a->Entropy(300, 0); }, StatusPressureOutOfRange, 0},
        {"s: pressure too high", [&] { return h->Entropy(300, 1e8); }, StatusPressureOutOfRange, 0},
    };
    for (const Case& k : cases) {
        EXPECT_EQ(k.call(), NoValue) << k.what;
        EXPECT_EQ(EngineStatus.code, k.code) << k.what;
        EXPECT_EQ(EngineStatus.member, k.member) << k.what;
    }
}

TEST(MixtureEntropy, SkipsMembersBelowTheLowestPartialPressure) {
    // 1e-12 of 100 kPa is below 1e-9 kPa: the trace adds nothing, even out of its range.
    const Mixture m({"N2", "Al(cr)"}, {1, 1e-12});
    // N2 gets the partial pressure 100/(1 + 1e-12), and Al(cr) would get about 1e-10 kPa.
    EXPECT_EQ(m.Entropy(1500, 100), SpeciesEntropy("N2", 1500, 100 * 1 / (1 + 1e-12)));
    EXPECT_EQ(EngineStatus.code, StatusOk);
}

// Deterministic fractions from all over the range of doubles.
std::vector<double> ScaleFactors() {
    std::vector<double> factors;
    // A fixed seed for a 64-bit linear congruential step gives the same 2000 factors on every run.
    uint64_t state = 12345;
    for (int k = 0; k < 2000; ++k) {
        state = state * 6364136223846793005u + 1442695040888963407u;
        // Keeping the top 53 bits fills a double's significand exactly, so the division by 2^53 is
        // exact.
        const double unit = double(state >> 11) / double(uint64_t(1) << 53);  // [0, 1)
        // The exponents run from -600 to 599, so the factors are positive and span about 2^-600 to
        // 2^600.
        factors.push_back(std::ldexp(1 + unit, int(state % 1200) - 600));
    }
    return factors;
}

// Rounding of P*x/sum must neither lift a partial pressure above P (out of range at the
// top) nor drop a whole-mixture member below P (skipped at the bottom); and a member
// that carries the whole weight gives its own value, however its fraction is scaled.
TEST(Mixtures, OneCarryingMemberEqualsTheSpeciesAtAnyScale) {
    for (double x : ScaleFactors()) {
        // O2 has zero weight, so x*M/x must round back to exactly M for N2 at every scale x.
        const Mixture m({"N2", "O2"}, {x, 0});
        for (double p : {HighestPressure, LowestPressure, 101.325}) {
            // Exact equality at HighestPressure: the partial pressure P*x/x must come out as P,
            // neither above nor below it.
            ASSERT_EQ(m.Entropy(300, p), SpeciesEntropy("N2", 300, p)) << "x " << x << " P " << p;
            ASSERT_EQ(EngineStatus.code, StatusOk);
        }
        ASSERT_EQ(m.Weight(), MolecularWeight("N2")) << x;
        ASSERT_EQ(m.SpecificHeat(700), SpeciesSpecificHeat("N2", 700)) << x;
        ASSERT_EQ(m.Enthalpy(700), SpeciesEnthalpy("N2", 700)) << x;
    }
}

TEST(MixtureEntropy, NoPartialPressureRoundsAboveTheTotal) {
    // Two members at the upper limit: a partial pressure that rounded above P would be
    // out of range; each stays at or below it.
    for (double x : ScaleFactors()) {
        // O2 at 1e-17 of N2 leaves N2's partial pressure within rounding of P, where any rise
        // above HighestPressure would fail the range check.
        const Mixture m({"N2", "O2"}, {x, x * 1e-17});
        m.Entropy(300, HighestPressure);
        ASSERT_EQ(EngineStatus.code, StatusOk) << x;
    }
}

}  // namespace

