#include "stretch_search.h"

#include <cmath>

namespace {

constexpr int32_t MostSteps = 100;  // bisection alone ends in fewer
// The search ends when the error left after a step is below this share of T, under the
// rounding of the properties themselves.
constexpr double ErrorTolerance = 1e-15;
constexpr double ErrorMargin = 16;  // for what the estimate of the error leaves out
constexpr double SmallStep = 1e-5;  // share of T: within it the third derivative has little to add
constexpr double NearEnd = 1e-6;    // share of T within which a root may be the end itself

double Least(double a, double b) { return a < b ? a : b; }
double Most(double a, double b) { return a > b ? a : b; }

// Whether a stretch from a to b reaches the value, counting values within rounding of an
// end as reached there.
bool Between(double value, const Point& a, const Point& b) {
    return std::isfinite(a.value) && std::isfinite(b.value) &&
           Least(a.value - a.rounding, b.value - b.rounding) <= value &&
           value <= Most(a.value + a.rounding, b.value + b.rounding);
}

}  // namespace

bool SearchStretch(const MemberList& list, double choose, const Point& a, Point* b, LogOf* logB, double direction,
                   double value, double* root) {
    const bool entropy = list.source.property == InverseProperty::Entropy;
    double t = Known(*b) ? NAN : FirstGuess(a, value, entropy);
    if (!Known(*b) && !(t > Least(a.t, b->t) && t < Most(a.t, b->t))) *b = EndAt(list, choose, b->t, (*logB)());
    if (Known(*b)) {
        if (!Between(value, a, *b)) return false;
        direction = Sign(b->value - a.value);
        if ((value - a.value) * direction <= 0) return *root = a.t, true;
        if ((value - b->value) * direction >= 0) return *root = b->t, true;
        // A first step from the end nearer the value, as far as Newton's step judges it.
        const Point& near = Nearer(a, *b, value, entropy) ? a : *b;
        t = FirstGuess(near, value, entropy);
        if (!(t > Least(a.t, b->t) && t < Most(a.t, b->t))) {
            t = a.t + (b->t - a.t) * ((value - a.value) / (b->value - a.value));  // the chord's crossing
        }
    } else if (a.value == value) {
        return *root = a.t, true;
    }
    double below = a.t, above = b->t;  // where the function is below and above the value
    if (direction < 0) below = b->t, above = a.t;
    // Next to an end not evaluated yet, a value at or beyond the end's is reached there.
    const auto settle = [&](double found) {
        if (Known(*b) || std::fabs(b->t - found) > NearEnd * b->t) return found;
        *b = EndAt(list, choose, b->t, (*logB)());
        return (value - b->value) * direction >= 0 ? b->t : found;
    };
    for (int32_t step = 0; step < MostSteps; ++step) {
        const Point p = PointAt(list, choose, t, NaturalLog(t), false);
        const double miss = p.value - value, slope = p.slope, bend = p.bend;
        if (!std::isfinite(miss)) {
            if (!Known(*b)) *b = EndAt(list, choose, b->t, (*logB)());
            return false;
        }
        if (miss == 0) return *root = settle(t), true;
        (miss < 0 ? below : above) = t;
        const double least = Least(below, above), most = Most(below, above);
        // Halley's step, else Newton's, else bisection: each only while it keeps the bracket.
        double next = t - 2 * miss * slope / (2 * slope * slope - miss * bend);
        const bool halley = next > least && next < most;
        if (!halley) next = t - miss / slope;
        if (!(next > least && next < most)) {
            // The far end of the bracket must be known before a step leans on it.
            if (!Known(*b)) {
                *b = EndAt(list, choose, b->t, (*logB)());
                if (!Between(value, a, *b)) return false;
                if ((value - b->value) * direction >= 0) return *root = b->t, true;
            }
            next = below + (above - below) / 2;
            if (next == below || next == above) return *root = t, true;  // the bracket is two neighbouring numbers
            t = next;
            continue;
        }
        // The error left after a step d: about d³·(g''/2g')² for Halley's (the third
        // derivative adds little once d is small on the scale of T), d²·|g''/2g'| for Newton's.
        const double d = std::fabs(next - t), curvature = std::fabs(bend / (2 * slope));
        const double error = halley ? (d <= SmallStep * t ? d * d * d * curvature * curvature : d) : d * d * curvature;
        if (ErrorMargin * error <= ErrorTolerance * t || d <= ErrorTolerance * t) return *root = settle(next), true;
        t = next;
    }
    // The steps are spent: t lies in the bracket they have narrowed, once its far end is known.
    if (!Known(*b)) {
        *b = EndAt(list, choose, b->t, (*logB)());
        if (!Between(value, a, *b)) return false;
    }
    return *root = t, true;
}
