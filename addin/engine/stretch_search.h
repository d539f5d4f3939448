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
