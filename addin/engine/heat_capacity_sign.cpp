#include "heat_capacity_sign.h"

#include <cmath>

// The polynomial is taken in Bernstein form on each interval it is asked about
// (heat_capacity_bernstein.h): coefficients of one sign prove it keeps that sign there, and
// a single sign change among them proves a single root, which bisection then finds. Any
// other interval is halved (de Casteljau, which gives both halves' coefficients) until one
// of the two holds. Coefficients within rounding of zero have no sign to trust; an
// interval whose coefficients are all that small is flat, and one still undecided when it
// is too narrow to halve further, or when the fixed budget of intervals is spent, is
// judged by the signs at its ends.

namespace {

constexpr int32_t Degree = HeatCapacityDegree;
constexpr int32_t MostIntervals = 512;  // halvings in all: a bound on the work of one call
constexpr int32_t MostDepth = 50;       // 2^-50 of the interval: finer than the roots can be placed
constexpr int32_t MostBisections = 80;

int32_t SignOf(double x, double noise) { return x > noise ? 1 : x < -noise ? -1 : 0; }

enum Verdict { OneSign, OneChange, Undecided };

// noise: how far rounding may have moved a coefficient. OneSign includes an interval
// where the polynomial is zero to rounding throughout.
Verdict Judge(const double b[HeatCapacityTerms], double noise) {
    int32_t definite = 0, changes = 0, last = 0;
    for (int32_t k = 0; k <= Degree; ++k) {
        const int32_t sign = SignOf(b[k], noise);
        if (sign == 0) continue;
        ++definite;
        if (last != 0 && sign != last) ++changes;
        last = sign;
    }
    if (definite == 0 || (definite == HeatCapacityTerms && changes == 0)) return OneSign;
    if (definite == HeatCapacityTerms && changes == 1) return OneChange;
    return Undecided;
}

// The root between two ends of opposite sign.
double Bisect(const double c[HeatCapacityTerms], double low, double high) {
    const bool lowNegative = HeatCapacityAt(c, low) < 0;
    for (int32_t i = 0; i < MostBisections; ++i) {
        const double middle = low + (high - low) / 2;
        if (!(middle > low && middle < high)) break;
        (HeatCapacityAt(c, middle) < 0) == lowNegative ? low = middle : high = middle;
    }
    return low + (high - low) / 2;
}

// The intervals are settled from low to high; the sign last seen carries across flat
// stretches, so a change that falls on a boundary between settled intervals is found too.
struct Changes {
    double* at;
    int32_t count = 0;
    int32_t lastSign = 0;
    double low, high;  // the whole interval: changes are reported strictly inside it

    void Add(double t) {
        if (count < MostSignChanges && t > low && t < high) at[count++] = t;
    }
    // An interval whose ends have the signs first and last (0: none to trust).
    void Settle(const double c[HeatCapacityTerms], double from, double to, int32_t first, int32_t last) {
        if (first != 0 && lastSign != 0 && first != lastSign) Add(from);
        if (first != 0 && last != 0 && first != last) Add(Bisect(c, from, to));
        if (last != 0 || first != 0) lastSign = last != 0 ? last : first;
    }
};

// Halves undecided intervals, depth first and the lower half first, so the intervals
// settle in increasing order.
int32_t Isolate(const double c[HeatCapacityTerms], const Bernstein& whole, double noise,
                double changes[MostSignChanges]) {
    Bernstein pending[MostDepth + 2];
    pending[0] = whole;
    int32_t top = 1, intervals = 0;
    Changes found{changes, 0, 0, whole.low, whole.high};
    while (top > 0 && found.count < MostSignChanges) {
        const Bernstein node = pending[--top];
        const Verdict verdict = Judge(node.b, noise);
        const double middle = node.low + (node.high - node.low) / 2;
        const bool divisible = middle > node.low && middle < node.high;
        if (verdict == Undecided && node.depth < MostDepth && divisible && intervals < MostIntervals) {
            Halve(node, &pending[top + 1], &pending[top]);
            top += 2;
            intervals += 2;
        } else if (verdict == Undecided) {
            found.Settle(c, node.low, node.high, SignOf(HeatCapacityAt(c, node.low), 0),
                         SignOf(HeatCapacityAt(c, node.high), 0));
        } else {
            found.Settle(c, node.low, node.high, SignOf(node.b[0], noise), SignOf(node.b[Degree], noise));
        }
    }
    return found.count;
}

}  // namespace

int32_t HeatCapacitySignChanges(const double c[HeatCapacityTerms], double low, double high,
                                double changes[MostSignChanges]) {
    if (!(low < high)) return 0;
    const double noise = BernsteinNoise(c, low, high);
    if (!std::isfinite(noise)) return 0;
    const Bernstein whole = ToBernstein(c, low, high);
    // Most pieces keep one sign throughout, decided at once.
    double least = whole.b[0], most = whole.b[0];
    for (int32_t k = 1; k <= Degree; ++k) {
        if (whole.b[k] < least) least = whole.b[k];
        if (whole.b[k] > most) most = whole.b[k];
    }
    if (least > noise || most < -noise || (least >= -noise && most <= noise)) return 0;
    return Isolate(c, whole, noise, changes);
}
