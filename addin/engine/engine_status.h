// The outcome of the last engine operation. Every operation sets it once, as its last
// step; callers read it right after the call and decide by the code, never by the value.
#pragma once

#include <cstdint>

enum StatusCode : int32_t {
    StatusOk = 0,
    StatusNotFound = 1,
    StatusNegativeFraction = 3,
    StatusMolesNotPositive = 4,
    StatusTemperatureOutOfRange = 5,
    StatusPressureOutOfRange = 6,
    StatusValueOutOfRange = 7,    // no temperature in the range gives the enthalpy or entropy asked for
    StatusNoElements = 8,         // equilibrium: no species with moles above 0
    StatusNotConverged = 9,       // equilibrium: no solution within the fixed number of iterations
    StatusMolesNotFinite = 10,    // equilibrium: a starting amount is infinite or not a number
    StatusTooManySpecies = 11,    // equilibrium: more species or elements than a problem holds
    StatusResultOutOfRange = 12,  // equilibrium: amounts too large for a double (moles near 1e308)
};

struct EngineStatusRecord {
    int32_t code;
    int32_t member;  // 0-based position of the failing mixture member, else 0
};

// One record for the whole process: the engine is called from one thread at a time.
extern EngineStatusRecord EngineStatus;

// The result of every failed operation.
constexpr double NoValue = -999.0;

// Stores code and member in EngineStatus and hands the value back unchanged.
double SetStatus(int32_t code, int32_t member, double value);
