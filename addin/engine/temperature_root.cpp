#include "temperature_root.h"

#include <cmath>
#include <limits>

#include "elementary_functions.h"
#include "engine_status.h"
#include "heat_capacity_sign.h"
#include "species_polynomials.h"
#include "weighted_mean.h"

// Why no root is missed. Between two consecutive joints (every end of every member's
// records) each member keeps one record, the first in table order that holds the
// stretch, so the function is one smooth expression there: a piece. At a joint itself the
// forward function takes the records that hold the joint, and the value may jump from
// the piece below to the joint's value to the piece above. A piece's slope has the sign
// of the weighted heat capacity (dh/dT = cp, ds/dT = cp/T), whose sign changes are found
// exactly (heat_capacity_sign.h), so every piece splits into stretches on which the
// function is monotonic and continuous: it reaches the value on such a stretch exactly
// when the value lies between its end values, a test on two numbers, no sampling. A
// joint reaches every value between the values that meet there. Walking joints and
// stretches from the lowest temperature up, the first that reaches the value holds the
// lowest temperature that does. On that stretch the root is single and bracketed; the
// steps (Halley's, which follow the heat capacity and its slope) keep the bracket,
// bisection takes over when a step would leave it, and the number of steps is bounded.

namespace {

constexpr int32_t MostSteps = 100;  // bisection alone ends in fewer
// The search ends when the error left after a step is below this share of T, under the
// rounding of the properties themselves.
constexpr double ErrorTolerance = 1e-15;
constexpr double ErrorMargin = 16;  // for what the estimate of the error leaves out
constexpr double SmallStep = 1e-5;    // share of T: within it the third derivative has little to add
constexpr double RoundingUlps = 32;   // units in the last place of a value's largest term
constexpr double NearEnd = 1e-6;      // share of T within which a root may be the end itself

bool IsEntropy(const MemberList& list) { return list.source.property == InverseProperty::Entropy; }

// A member's value at T with the record r (ln T given), by the forward function's own
// expression, and what the search needs beside it, which need not follow that order of
// operations: the heat capacity and its slope, and how far rounding may have moved the
// value, a few units in the last place of the largest terms it sums. Fits with large
// coefficients that cancel (the lambda transitions of some solids) lose many digits
// there, and the value is then no longer monotonic within that reach, though the fit is.
struct MemberTerms {
    double value, cp, cpSlope, rounding;
};

MemberTerms TermsAt(bool entropy, const WeightedMember& m, const SpeciesInterval& r, double t, double logT,
                    bool withRounding) {
    MemberTerms terms;
    terms.value = entropy ? RecordEntropy(r, t, logT, m.pressureLog) : RecordEnthalpy(r, t, logT);
    const double inverse = 1 / t, perMass = GasConstant / r.weight;
    const double rising = (((r.a7 * t + r.a6) * t + r.a5) * t + r.a4) * t + r.a3;
    terms.cp = perMass * (rising + (r.a2 + r.a1 * inverse) * inverse);
    const double risingSlope = ((4 * r.a7 * t + 3 * r.a6) * t + 2 * r.a5) * t + r.a4;
    terms.cpSlope = perMass * (risingSlope - (2 * r.a1 * inverse + r.a2) * inverse * inverse);
    terms.rounding = 0;
    if (withRounding) {
        const double a1 = std::fabs(r.a1), a2 = std::fabs(r.a2), a3 = std::fabs(r.a3), a4 = std::fabs(r.a4);
        const double a5 = std::fabs(r.a5), a6 = std::fabs(r.a6), a7 = std::fabs(r.a7);
        double size;
        if (entropy) {
            size = (((a7 * 0.25 * t + a6 * (1. / 3)) * t + a5 * 0.5) * t + a4) * t + std::fabs(r.a3 * logT) +
                   (a2 + a1 * 0.5 * inverse) * inverse + std::fabs(r.b2) + std::fabs(m.pressureLog);
        } else {
            size = ((((a7 * 0.2 * t + a6 * 0.25) * t + a5 * (1. / 3)) * t + a4 * 0.5) * t + a3) * t +
                   std::fabs(r.a2 * logT) + a1 * inverse + std::fabs(r.b1);
        }
        terms.rounding = RoundingUlps * std::numeric_limits<double>::epsilon() * perMass * size;
    }
    return terms;
}

// A temperature with the members' value there, each member's record chosen at `choose`
// (the forward function chooses at T itself; a piece's expression is the records chosen
// inside it), how far rounding may have moved the value, and its first and second
// derivatives: the weighted heat capacity and its slope (for entropy, cp/T and its slope).
struct Point {
    double t, value, rounding, slope, bend;
};

Point PointAt(const MemberList& list, double choose, double t, double logT, bool withRounding) {
    WeightedMean mean, cp, cpSlope, rounding;
    const bool entropy = IsEntropy(list);
    ForEachMember(list, [&](const WeightedMember& m) {
        const MemberTerms terms = TermsAt(entropy, m, *IntervalOf(m.records, choose), t, logT, withRounding);
        mean.Add(m.weight, terms.value);
        cp.Add(m.weight, terms.cp);
        cpSlope.Add(m.weight, terms.cpSlope);
        rounding.Add(m.weight, terms.rounding);
    });
    Point p;
    p.t = t;
    p.value = mean.Mean();
    p.rounding = rounding.Mean();
    p.slope = entropy ? cp.Mean() / t : cp.Mean();
    p.bend = entropy ? (cpSlope.Mean() - p.slope) / t : cpSlope.Mean();
    return p;
}

// An end of a stretch or the joint's own value, where comparisons count rounding.
Point EndAt(const MemberList& list, double choose, double t, double logT) {
    return PointAt(list, choose, t, logT, true);
}

// Which records hold a joint: whether every member has one at the joint itself and in
// the piece above it, and whether the joint's own records are those of the piece below
// or of the piece above.
struct JointRecords {
    bool pointHeld = true, pieceHeld = true, asBelow = true, asPiece = true;
};

JointRecords RecordsAt(const MemberList& list, double t, double pieceChoice, double belowChoice) {
    JointRecords joint;
    ForEachMember(list, [&](const WeightedMember& m) {
        const SpeciesInterval* point = IntervalOf(m.records, t);
        const SpeciesInterval* piece = IntervalOf(m.records, pieceChoice);
        joint.pointHeld = joint.pointHeld && point != nullptr;
        joint.pieceHeld = joint.pieceHeld && piece != nullptr;
        joint.asPiece = joint.asPiece && point == piece;
        joint.asBelow = joint.asBelow && point == IntervalOf(m.records, belowChoice);
    });
    return joint;
}

// The first joint above t, or high.
double NextJoint(const MemberList& list, double t, double high) {
    double next = high;
    ForEachMember(list, [&](const WeightedMember& m) {
        for (int32_t k = 0; k < m.records.count; ++k) {
            const SpeciesInterval& r = *m.records.records[k];
            if (r.tmin > t && r.tmin < next) next = r.tmin;
            if (r.tmax > t && r.tmax < next) next = r.tmax;
        }
    });
    return next;
}

// T²·Σ w·cp/R of the records chosen at `choose`, as coefficients of T^0 … T^6.
void HeatCapacityPolynomial(const MemberList& list, double choose, double c[HeatCapacityTerms]) {
    for (int32_t j = 0; j < HeatCapacityTerms; ++j) c[j] = 0;
    ForEachMember(list, [&](const WeightedMember& m) {
        const SpeciesInterval& r = *IntervalOf(m.records, choose);
        const double share = m.weight / r.weight;
        const double a[HeatCapacityTerms] = {r.a1, r.a2, r.a3, r.a4, r.a5, r.a6, r.a7};
        for (int32_t j = 0; j < HeatCapacityTerms; ++j) c[j] += share * a[j];
    });
}

double Sign(double x) { return x > 0 ? 1 : x < 0 ? -1 : 0; }
double Least(double a, double b) { return a < b ? a : b; }
double Most(double a, double b) { return a > b ? a : b; }

// Whether a stretch from a to b reaches the value, counting values within rounding of an
// end as reached there.
bool Between(double value, const Point& a, const Point& b) {
    return std::isfinite(a.value) && std::isfinite(b.value) &&
           Least(a.value - a.rounding, b.value - b.rounding) <= value &&
           value <= Most(a.value + a.rounding, b.value + b.rounding);
}

// ln t, taken when first needed.
struct LogOf {
    double t, value = NAN;
    double operator()() {
        if (std::isnan(value)) value = NaturalLog(t);
        return value;
    }
};

// Halley's step from a point toward the value.
double HalleyStep(const Point& p, double value) {
    const double miss = p.value - value;
    return -2 * miss * p.slope / (2 * p.slope * p.slope - miss * p.bend);
}

// A point whose value is not known yet.
Point Unknown(double t) { return {t, NAN, 0, 0, 0}; }
bool Known(const Point& p) { return !std::isnan(p.value); }

// Searches a stretch from a to b on which the piece chosen at `choose` is monotonic
// (rising for a direction above 0), for the temperature where it reaches the value. When
// b's value is not known yet, the search starts from a and evaluates b (*logB gives ln b.t)
// only if it must: when the value may lie beyond it. Returns whether the stretch reaches
// the value, with the temperature in *root; b is known whenever it returns false. A
// value at an end, or beyond it within rounding, is reached at that end.
bool SearchStretch(const MemberList& list, double choose, const Point& a, Point* b, LogOf* logB, double direction,
                   double value, double* root) {
    double t = Known(*b) ? NAN : a.t + HalleyStep(a, value);
    if (!Known(*b) && !(t > Least(a.t, b->t) && t < Most(a.t, b->t))) *b = EndAt(list, choose, b->t, (*logB)());
    if (Known(*b)) {
        if (!Between(value, a, *b)) return false;
        direction = Sign(b->value - a.value);
        if ((value - a.value) * direction <= 0) return *root = a.t, true;
        if ((value - b->value) * direction >= 0) return *root = b->t, true;
        // A first step from the end nearer the value, as far as Newton's step judges it.
        const Point& near = std::fabs((a.value - value) / a.slope) < std::fabs((b->value - value) / b->slope) ? a : *b;
        t = near.t + HalleyStep(near, value);
        if (!(t > Least(a.t, b->t) && t < Most(a.t, b->t))) t = a.t + (b->t - a.t) * ((value - a.value) / (b->value - a.value));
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

// Gathers the values that meet at a joint; the joint reaches every value between them,
// and those within rounding of them.
struct JointValues {
    double least = INFINITY, most = -INFINITY;
    void Add(const Point& p) {
        if (std::isfinite(p.value)) least = Least(least, p.value - p.rounding), most = Most(most, p.value + p.rounding);
    }
    bool Reaches(double v) const { return least <= v && v <= most; }
};

}  // namespace

double RootTemperature(const MemberList& list, double value, double low, double high, bool* found) {
    *found = false;
    if (!std::isfinite(value) || !(low <= high)) return NoValue;
    double t = low;
    LogOf logT{low};
    bool fromBelow = false;  // whether a piece ends at t from below
    Point below{};           // its end at t
    double belowChoice = 0;  // a temperature inside it
    for (;;) {
        const double next = t < high ? NextJoint(list, t, high) : t;
        const double choice = t + (next - t) / 2;
        const JointRecords records = RecordsAt(list, t, choice, belowChoice);
        const bool piece = choice > t && choice < next && records.pieceHeld;
        // The joint at t reaches every value between the value the piece below ends with,
        // the forward function's own value at t, and the value the piece above starts with.
        JointValues joint;
        if (fromBelow) joint.Add(below);
        Point start{}, end{};
        LogOf logNext{next};
        bool beyond = false;
        double direction = 0;
        double c[HeatCapacityTerms], turns[MostSignChanges + 1];
        int32_t turnCount = 0;
        if (piece) {
            HeatCapacityPolynomial(list, choice, c);
            turnCount = HeatCapacitySignChanges(c, t, next, turns);
            turns[turnCount] = next;
            if (turnCount == 0) direction = Sign(HeatCapacityAt(c, choice));
            // Where the piece below, continued, reaches the value within this piece, the
            // search starts here and evaluates the end only if it must. Otherwise the end
            // comes first: a piece that rises throughout neither reaches a value above its
            // end nor starts above it (likewise falling, below), so its start need not be
            // evaluated, and its end stands in for it among the joint's values.
            const double reach = fromBelow ? t + HalleyStep(below, value) : NAN;
            const bool ahead = direction != 0 && reach > t && reach < next;
            end = ahead ? Unknown(next) : EndAt(list, choice, next, logNext());
            beyond = !ahead && std::isfinite(end.value) && direction * (value - end.value) > end.rounding;
            start = beyond ? end : EndAt(list, choice, t, logT());
            joint.Add(start);
        }
        if (records.pointHeld) {
            // The joint's own records are those of the piece below or above, or others.
            if (fromBelow && records.asBelow) {
                joint.Add(below);
            } else if (piece && records.asPiece) {
                joint.Add(start);  // the start, or as far from the value
            } else {
                joint.Add(EndAt(list, t, t, logT()));
            }
        }
        if (joint.Reaches(value)) return *found = true, t;
        fromBelow = piece;
        if (piece && !beyond) {
            // The piece (t, next), stretch by stretch between the temperatures where it turns.
            Point a = start;
            for (int32_t k = 0; k <= turnCount; ++k) {
                Point b = k == turnCount ? end : EndAt(list, choice, turns[k], NaturalLog(turns[k]));
                double root;
                LogOf logTurn{b.t};
                if (SearchStretch(list, choice, a, &b, k == turnCount ? &logNext : &logTurn, direction, value, &root)) {
                    return *found = true, root;
                }
                a = b;
            }
            end = a;
        }
        if (!(next > t)) return NoValue;
        below = end, belowChoice = choice;
        t = next, logT = logNext;
    }
}
