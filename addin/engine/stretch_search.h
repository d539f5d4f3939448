// The search of one stretch on which the members' value is monotonic, for the
// temperature where it reaches a value.
#pragma once

#include "member_values.h"

inline double Sign(double x) { return x > 0 ? 1 : x < 0 ? -1 : 0; }

// Halley's step from a point toward the value.
inline double HalleyStep(const Point& p, double value) {
    const double miss = p.value - value;
    return -2 * miss * p.slope / (2 * p.slope * p.slope - miss * p.bend);
}

// Whether a is nearer the value than b as Newton's step judges it, in K for enthalpy, in
// ln T for entropy (as the first guess below steps): |miss/slope| (over T) compared by
// cross-multiplying, which leaves the divisions out.
inline bool Nearer(const Point& a, const Point& b, double value, bool entropy) {
    const double aScale = entropy ? a.t * a.slope : a.slope, bScale = entropy ? b.t * b.slope : b.slope;
    return std::fabs((a.value - value) * bScale) < std::fabs((b.value - value) * aScale);
}

// A first guess from a point, far from the value: Halley's step for enthalpy, which
// grows about as cp·T. Entropy grows about as cp·ln T, on which a step in T falls short
// by much; Newton's step in ln T, T·exp(d) with d = -miss/(T·slope), is exact for a
// constant heat capacity. Its exponential is taken in the [1/1] Padé form
// (1 + d/2)/(1 - d/2), close for |d| up to about 1/2, in plain arithmetic that gives the
// same bits on every build; a guess outside the stretch is replaced by the search.
inline double FirstGuess(const Point& p, double value, bool entropy) {
    if (!entropy) return p.t + HalleyStep(p, value);
    const double d = -(p.value - value) / (p.t * p.slope);
    return p.t * (1 + d / 2) / (1 - d / 2);
}

// A point whose value is not known yet.
inline Point Unknown(double t) { return {t, NAN, 0, 0, 0}; }
inline bool Known(const Point& p) { return !std::isnan(p.value); }

// Searches a stretch from a to b on which the piece chosen at `choose` is monotonic
// (rising for a direction above 0), for the temperature where it reaches the value. When
// b's value is not known yet, the search starts from a and evaluates b (*logB gives ln b.t)
// only if it must: when the value may lie beyond it. Returns whether the stretch reaches
// the value, with the temperature in *root; b is known whenever it returns false. A
// value at an end, or beyond it within rounding, is reached at that end.
bool SearchStretch(const MemberList& list, double choose, const Point& a, Point* b, LogOf* logB, double direction,
                   double value, double* root);
