// How a mixture weighs its members, shared by the mixture properties and the temperatures
// found from them: a temperature found for a mixture value is only right if it is found
// on the very sum the mixture functions compute.
#pragma once

#include <cstdint>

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
