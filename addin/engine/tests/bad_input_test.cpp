// Inputs no worksheet should send, but that must still end in a status, never a crash.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "addin/engine/engine_status.h"
#include "addin/engine/mixture_properties.h"
#include "addin/engine/species_properties.h"

namespace {

const double NaN = std::numeric_limits<double>::quiet_NaN();
const double Inf = std::numeric_limits<double>::infinity();

// A 255-character name and one that starts with bytes above 0x7F before an ordinary formula: both
// must be reported as not found, so neither is cut short nor matched on its H2O tail.
TEST(BadInput, LongAndHighByteNamesAreNotFound) {
    const std::string longName(255, 'A'), highBytes = "\xB0\xFF\x80H2O";
    for (const std::string& name : {longName, highBytes}) {
        EXPECT_EQ(MolecularWeight(name.c_str()), NoValue);
        // The status is read right after each call, so every call's own status is checked rather
        // than one left by the call before.
        EXPECT_EQ(EngineStatus.code, StatusNotFound);
        EXPECT_EQ(SpeciesEntropy(name.c_str(), 300, 100), NoValue);
        EXPECT_EQ(EngineStatus.code, StatusNotFound);
    }
}

TEST(BadInput, NonFiniteTemperaturesAreOutOfRange) {
    // Zero and negative temperatures fail alongside the non-finite ones; the streamed value names
    // the case that failed.
    for (double t : {NaN, Inf, -Inf, 0.0, -300.0}) {
        EXPECT_EQ(SpeciesSpecificHeat("H2O", t), NoValue) << t;
        EXPECT_EQ(EngineStatus.code, StatusTemperatureOutOfRange) << t;
        EXPECT_EQ(SpeciesEnthalpy("H2O", t), NoValue) << t;
        EXPECT_EQ(EngineStatus.code, StatusTemperatureOutOfRange) << t;
        EXPECT_EQ(SpeciesEntropy("H2O", t, 100), NoValue) << t;
        EXPECT_EQ(EngineStatus.code, StatusTemperatureOutOfRange) << t;
    }
}

// A NaN pressure fails every comparison; it must not slip through the range check.
TEST(BadInput, NonFinitePressuresAreOutOfRange) {
    // The null pointer ends the name list, so two names pair with the two fractions.
    const char* names[] = {"N2", "O2", nullptr};
    const double fractions[] = {0.79, 0.21};
    for (double p : {NaN, Inf, -Inf}) {
        // 300 K is a valid temperature, so only the pressure can produce this status.
        EXPECT_EQ(SpeciesEntropy("H2O", 300, p), NoValue) << p;
        EXPECT_EQ(EngineStatus.code, StatusPressureOutOfRange) << p;
        EXPECT_EQ(MixtureEntropy(names, fractions, 300, p), NoValue) << p;
        EXPECT_EQ(EngineStatus.code, StatusPressureOutOfRange) << p;
    }
}

// Member lists that hold no moles: a NaN fraction (it fails every comparison) and a list
// without members. Every mixture operation reports it, never a number.
TEST(BadInput, MemberListsWithoutMolesGiveNoMoles) {
    const char* air[] = {"N2", "O2", nullptr};
    const double nanFraction[] = {NaN, 0.21};
    // A list whose first entry is already the null end, so it has no members at all.
    const char* none[] = {nullptr};
    const double noFraction[] = {0};
    const struct {
        const char* what;
        const char* const* names;
        const double* fractions;
    } lists[] = {{"a NaN fraction", air, nanFraction}, {"no members", none, noFraction}};
    const struct {
        const char* what;
        // Each operation is wrapped to this shared signature, fixing 300 K and 100 kPa where it
        // needs them, so one loop can call all four alike.
        double (*operation)(const char* const*, const double*);
    } operations[] = {
        {"MixtureWeight", [](const char* const* n, const double* x) { return MixtureWeight(n, x); }},
        {"MixtureSpecificHeat", [](const char* const* n, const double* x) { return MixtureSpecificHeat(n, x, 300); }},
        {"MixtureEnthalpy", [](const char* const* n, const double* x) { return MixtureEnthalpy(n, x, 300); }},
        {"MixtureEntropy", [](const char* const* n, const double* x) { return MixtureEntropy(n, x, 300, 100); }},
    };
    // Two lists times four operations give eight cases; the streamed text names the operation and
    // the list of a failing case.
    for (const auto& list : lists) {
        for (const auto& o : operations) {
            EXPECT_EQ(o.operation(list.names, list.fractions), NoValue) << o.what << ", " << list.what;
            EXPECT_EQ(EngineStatus.code, StatusMolesNotPositive) << o.what << ", " << list.what;
        }
    }
}

}  // namespace
