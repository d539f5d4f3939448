// How a mixture weighs its members and what it checks first, shared by the mixture
// properties and the temperatures found from them: a temperature found for a mixture
// value is only right if it is found on the very sum the mixture functions compute, and
// its arguments fail as theirs do.
#pragma once

#include <cstdint>

#include "engine_status.h"
#include "thermo_constants.h"

// The weighted mean of the members' values, summed in list order. A mixture in which a
// single member carries weight is that member: its own value comes back, not (w*v)/w,
// which can differ from v in the last bit, so that the mixture agrees exactly with the
// single-species function however its fractions are scaled.
struct WeightedMean {
    double weightSum = 0, weightedSum = 0;
    int32_t carriers = 0;  // members with a weight above 0
    double carried = 0;    // the value of the last of them

    void Add(double weight, double value) {
        weightSum += weight;
        weightedSum += weight * value;
        if (weight > 0) ++carriers, carried = value;
    }
    bool HasWeight() const { return weightSum > 0; }
    double Mean() const { return carriers == 1 ? carried : weightedSum / weightSum; }
};

// P·x/Σx, kept within what the exact quotient allows: rounding must not lift it above
// P, and a member holding the whole mixture stands at P itself, so neither limit of
// the accepted pressures is crossed by rounding alone.
inline double PartialPressure(double pressure, double fraction, double fractionSum) {
    if (fraction == fractionSum) return pressure;
    const double partial = (pressure * fraction) / fractionSum;
    return partial < pressure ? partial : pressure;
}

// What MixtureEntropy checks before it looks at any name, in its order: the pressure, the
// sign of every fraction, their sum. StatusOk with the sum in *fractionSum, else the
// failing status with the member's position in *member.
inline int32_t CheckEntropyFractions(const char* const* names, const double* fractions, double pressure,
                                     double* fractionSum, int32_t* member) {
    *member = 0, *fractionSum = 0;
    if (!PressureInRange(pressure)) return StatusPressureOutOfRange;
    for (int32_t i = 0; names[i] != nullptr; ++i) {
        if (fractions[i] < 0) return *member = i, StatusNegativeFraction;
        *fractionSum += fractions[i];
    }
    return *fractionSum > 0 ? StatusOk : StatusMolesNotPositive;
}
