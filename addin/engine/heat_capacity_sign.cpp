#include "heat_capacity_sign.h"

#include <cmath>
#include <limits>

// The polynomial is taken in Bernstein form on each interval it is asked about. Two facts
// make the search exact rather than sampled: on an interval the polynomial lies within the
// hull of its Bernstein coefficients, so coefficients of one sign prove it keeps that sign;
// and it has no more roots there than the coefficients have sign changes, with the same
// parity, so a single change proves a single root, which bisection then finds. Any other
// interval is halved (de Casteljau, which gives both halves' coefficients) until one of
// the two holds. Coefficients within rounding of zero have no sign to trust; an interval
// whose coefficients are all that small is flat, and one still undecided when it is too
// narrow to halve further, or when the fixed budget of intervals is spent, is judged by
// the signs at its ends.

namespace {

constexpr int32_t Degree = HeatCapacityTerms - 1;
constexpr int32_t MostIntervals = 512;  // halvings in all: a bound on the work of one call
constexpr int32_t MostDepth = 50;       // 2^-50 of the interval: finer than the roots can be placed
constexpr int32_t MostBisections = 80;

struct Bernstein {
    double low, high;
    double b[HeatCapacityTerms];
    int32_t depth;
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
void ToBernstein(const double c[HeatCapacityTerms], double low, double high, double b[HeatCapacityTerms]) {
    double d[HeatCapacityTerms];
    for (int32_t j = 0; j <= Degree; ++j) d[j] = c[j];
    for (int32_t i = 0; i < Degree; ++i) {
        for (int32_t j = Degree - 1; j >= i; --j) d[j] += low * d[j + 1];
    }
    double scale = 1;
    for (int32_t j = 1; j <= Degree; ++j) scale *= high - low, d[j] *= scale;
    for (int32_t k = 0; k <= Degree; ++k) {
        double sum = 0;
        for (int32_t j = 0; j <= k; ++j) sum += PowerToBernstein[k][j] * d[j];
        b[k] = sum;
    }
}

void Halve(const Bernstein& whole, Bernstein* left, Bernstein* right) {
    double t[HeatCapacityTerms];
    for (int32_t k = 0; k <= Degree; ++k) t[k] = whole.b[k];
    const double middle = whole.low + (whole.high - whole.low) / 2;
    *left = {whole.low, middle, {}, whole.depth + 1};
    *right = {middle, whole.high, {}, whole.depth + 1};
    left->b[0] = t[0];
    right->b[Degree] = t[Degree];
    for (int32_t r = 1; r <= Degree; ++r) {
        for (int32_t k = 0; k <= Degree - r; ++k) t[k] = (t[k] + t[k + 1]) / 2;
        left->b[r] = t[0];
        right->b[Degree - r] = t[Degree - r];
    }
}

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
    // The rounding of the conversion is bounded by the size of the terms it sums.
    const double reach = std::fabs(low) > std::fabs(high) ? std::fabs(low) : std::fabs(high);
    double size = std::fabs(c[Degree]);
    for (int32_t j = Degree - 1; j >= 0; --j) size = size * reach + std::fabs(c[j]);
    const double noise = 64 * std::numeric_limits<double>::epsilon() * size;
    if (!std::isfinite(noise)) return 0;
    Bernstein whole = {low, high, {}, 0};
    ToBernstein(c, low, high, whole.b);
    // Most pieces keep one sign throughout, decided at once.
    double least = whole.b[0], most = whole.b[0];
    for (int32_t k = 1; k <= Degree; ++k) {
        if (whole.b[k] < least) least = whole.b[k];
        if (whole.b[k] > most) most = whole.b[k];
    }
    if (least > noise || most < -noise || (least >= -noise && most <= noise)) return 0;
    return Isolate(c, whole, noise, changes);
}
