// Where a heat capacity changes sign within a temperature interval. Enthalpy rises with
// cp (dh/dT = cp) and entropy with cp/T, so between two such temperatures both are
// monotonic. Times T², cp/R of a record is the polynomial a1 + a2·T + … + a7·T⁶, and a
// mixture's is the weighted sum of its members': one polynomial of degree 6 either way.
#pragma once

#include <cstdint>

#include "addin/data/heat_capacity_bernstein.h"

constexpr int32_t MostSignChanges = 6;  // a polynomial of degree 6 has at most 6 roots

// The temperatures strictly between low and high at which the polynomial with the
// coefficients c (of T^0 to T^6) changes sign, in increasing order; returns how many.
// Where it only touches zero, or is zero to rounding throughout, nothing is reported:
// the function it is the slope of does not turn there.
int32_t HeatCapacitySignChanges(const double c[HeatCapacityTerms], double low, double high,
                                double changes[MostSignChanges]);

// The polynomial's value at t.
inline double HeatCapacityAt(const double c[HeatCapacityTerms], double t) {
    double sum = c[HeatCapacityTerms - 1];
    for (int32_t j = HeatCapacityTerms - 2; j >= 0; --j) sum = sum * t + c[j];
    return sum;
}
