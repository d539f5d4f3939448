// The heat capacity's polynomial in Bernstein form on an interval, and how far rounding
// may have moved its coefficients: the exact sign analysis behind the temperature search
// (addin/engine/heat_capacity_sign.cpp), written so that the compiler can also run it, to
// prove from the species table which records keep a positive heat capacity throughout
// (HeatCapacityPositive, species_table.h). Times T², cp/R of a record is the polynomial
// a1 + a2·T + … + a7·T⁶.
//
// On an interval the polynomial lies within the hull of its Bernstein coefficients, so
// coefficients of one sign prove it keeps that sign there; and it has no more roots there
// than the coefficients have sign changes, with the same parity. A coefficient within
// rounding of zero has no sign to trust.
#pragma once

#include <cstdint>
#include <limits>

constexpr int32_t HeatCapacityTerms = 7;  // coefficients of T^0 … T^6
constexpr int32_t HeatCapacityDegree = HeatCapacityTerms - 1;

constexpr double CoefficientMagnitude(double x) { return x < 0 ? -x : x; }

// The coefficients on [low, high], the polynomial being above its lower end.
struct Bernstein {
    double low, high;
    double b[HeatCapacityTerms];
    int32_t depth;  // halvings from the interval first asked about
};

// C(k,j)/C(n,j) for n = 6: the Bernstein coefficients on the unit interval from those
// of powers, b_k = Σ_{j≤k} C(k,j)/C(n,j)·d_j.
constexpr double PowerToBernstein[HeatCapacityTerms][HeatCapacityTerms] = {
    {1},
    {1, 1. / 6},
    {1, 2. / 6, 1. / 15},
    {1, 3. / 6, 3. / 15, 1. / 20},
    {1, 4. / 6, 6. / 15, 4. / 20, 1. / 15},
    {1, 5. / 6, 10. / 15, 10. / 20, 5. / 15, 1. / 6},
    {1, 1, 1, 1, 1, 1, 1},
};

// The Bernstein coefficients on [low, high]: the polynomial shifted to low (Taylor
// shift by synthetic division), scaled to the unit interval, then converted.
constexpr Bernstein ToBernstein(const double c[HeatCapacityTerms], double low, double high) {
    double d[HeatCapacityTerms] = {};
    for (int32_t j = 0; j <= HeatCapacityDegree; ++j) d[j] = c[j];
    for (int32_t i = 0; i < HeatCapacityDegree; ++i) {
        for (int32_t j = HeatCapacityDegree - 1; j >= i; --j) d[j] += low * d[j + 1];
    }
    double scale = 1;
    for (int32_t j = 1; j <= HeatCapacityDegree; ++j) scale *= high - low, d[j] *= scale;
    Bernstein whole{low, high, {}, 0};
    for (int32_t k = 0; k <= HeatCapacityDegree; ++k) {
        double sum = 0;
        for (int32_t j = 0; j <= k; ++j) sum += PowerToBernstein[k][j] * d[j];
        whole.b[k] = sum;
    }
    return whole;
}

// How far rounding may have moved a coefficient on [low, high]: the conversion's error is
// bounded by the size of the terms it sums. Not finite when the terms overflow.
constexpr double BernsteinNoise(const double c[HeatCapacityTerms], double low, double high) {
    const double reach = CoefficientMagnitude(low) > CoefficientMagnitude(high) ? CoefficientMagnitude(low) : CoefficientMagnitude(high);
    double size = CoefficientMagnitude(c[HeatCapacityDegree]);
    for (int32_t j = HeatCapacityDegree - 1; j >= 0; --j) size = size * reach + CoefficientMagnitude(c[j]);
    return 64 * std::numeric_limits<double>::epsilon() * size;
}

// Both halves of an interval's coefficients (de Casteljau).
constexpr void Halve(const Bernstein& whole, Bernstein* left, Bernstein* right) {
    double t[HeatCapacityTerms] = {};
    for (int32_t k = 0; k <= HeatCapacityDegree; ++k) t[k] = whole.b[k];
    const double middle = whole.low + (whole.high - whole.low) / 2;
    *left = {whole.low, middle, {}, whole.depth + 1};
    *right = {middle, whole.high, {}, whole.depth + 1};
    left->b[0] = t[0];
    right->b[HeatCapacityDegree] = t[HeatCapacityDegree];
    for (int32_t r = 1; r <= HeatCapacityDegree; ++r) {
        for (int32_t k = 0; k <= HeatCapacityDegree - r; ++k) t[k] = (t[k] + t[k + 1]) / 2;
        left->b[r] = t[0];
        right->b[HeatCapacityDegree - r] = t[HeatCapacityDegree - r];
    }
}

constexpr bool AllAbove(const Bernstein& part, double noise) {
    for (int32_t k = 0; k <= HeatCapacityDegree; ++k) {
        if (!(part.b[k] > noise)) return false;
    }
    return true;
}

// Whether the polynomial is proven positive throughout [low, high]: every coefficient
// above rounding on the whole interval, or on each part of it after a few halvings.
// False where that does not settle it; the sign analysis at run time decides there.
constexpr bool HeatCapacityProvenPositive(const double c[HeatCapacityTerms], double low, double high) {
    constexpr int32_t MostDepth = 4;
    const double noise = BernsteinNoise(c, low, high);
    if (!(low < high) || !(noise - noise == 0)) return false;
    Bernstein pending[MostDepth + 2] = {};
    pending[0] = ToBernstein(c, low, high);
    int32_t top = 1;
    while (top > 0) {
        const Bernstein part = pending[--top];
        if (AllAbove(part, noise)) continue;
        if (part.depth == MostDepth) return false;
        Halve(part, &pending[top + 1], &pending[top]);
        top += 2;
    }
    return true;
}
