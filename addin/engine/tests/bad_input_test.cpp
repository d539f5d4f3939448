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

TEST(BadInput, LongAndHighByteNamesAreNotFound) {
    const std::string longName(255, 'A'), highBytes = "\xB0\xFF\x80H2O";
    for (const std::string& name : {longName, highBytes}) {
        EXPECT_EQ(MolecularWeight(name.c_str()), NoValue);
        EXPECT_EQ(EngineStatus.code, StatusNotFound);
        EXPECT_EQ(SpeciesEntropy(name.c_str(), 300, 100), NoValue);
        EXPECT_EQ(EngineStatus.code, StatusNotFound);
    }
}

TEST(BadInput, NonFiniteTemperaturesAreOutOfRange) {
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
    const char* names[] = {"N2", "O2", nullptr};
    const double fractions[] = {0.79, 0.21};
    for (double p : {NaN, Inf, -Inf}) {
        EXPECT_EQ(SpeciesEntropy("H2O", 300, p), NoValue) << p;
        EXPECT_EQ(EngineStatus.code, StatusPressureOutOfRange) << p;
        EXPECT_EQ(MixtureEntropy(names, fractions, 300, p), NoValue) << p;
        EXPECT_EQ(EngineStatus.code, StatusPressureOutOfRange) << p;
    }
}

TEST(BadInput, NaNFractionsGiveNoMoles) {
    const char* names[] = {"N2", "O2", nullptr};
    const double fractions[] = {NaN, 0.21};
    EXPECT_EQ(MixtureWeight(names, fractions), NoValue);
    EXPECT_EQ(EngineStatus.code, StatusMolesNotPositive);
    EXPECT_EQ(MixtureEnthalpy(names, fractions, 300), NoValue);
    EXPECT_EQ(EngineStatus.code, StatusMolesNotPositive);
    EXPECT_EQ(MixtureEntropy(names, fractions, 300, 100), NoValue);
    EXPECT_EQ(EngineStatus.code, StatusMolesNotPositive);
}

TEST(BadInput, EmptyMemberListHasNoMoles) {
    const char* names[] = {nullptr};
    const double fractions[] = {0};
    EXPECT_EQ(MixtureWeight(names, fractions), NoValue);
    EXPECT_EQ(EngineStatus.code, StatusMolesNotPositive);
    EXPECT_EQ(MixtureSpecificHeat(names, fractions, 300), NoValue);
    EXPECT_EQ(EngineStatus.code, StatusMolesNotPositive);
}

}  // namespace
