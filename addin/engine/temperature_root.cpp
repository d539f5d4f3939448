#include "temperature_root.h"

#include <cmath>

#include "engine_status.h"
#include "member_values.h"
#include "stretch_search.h"

// Why no root is missed. Between two consecutive joints (every end of every member's
// records) each member keeps one record, the first in table order that holds the
// stretch, so the function is one smooth expression there: a piece. At a joint itself the
// forward function takes the records that hold the joint, and the value may jump from
// the piece below to the joint's value to the piece above. A piece's slope has the sign
// of the weighted heat capacity (dh/dT = cp, ds/dT = cp/T), whose sign changes are found
// exactly (heat_capacity_sign.h; for the records of the table, proven positive when it is
// compiled, there are none), so every piece splits into stretches on which the function
// is monotonic and continuous: it reaches the value on such a stretch exactly when the
// value lies between its end values, a test on two numbers, no sampling. A
// joint reaches every value between the values that meet there. Walking joints and
// stretches from the lowest temperature up, the first that reaches the value holds the
// lowest temperature that does. On that stretch the root is single and bracketed; the
// steps (Halley's, which follow the heat capacity and its slope) keep the bracket,
// bisection takes over when a step would leave it, and the number of steps is bounded.

namespace {

// Gathers the values that meet at a joint; the joint reaches every value between them,
// and those within rounding of them.
struct JointValues {
    double least = INFINITY, most = -INFINITY;
    void Add(const Point& p) {
        if (!std::isfinite(p.value)) return;
        if (p.value - p.rounding < least) least = p.value - p.rounding;
        if (p.value + p.rounding > most) most = p.value + p.rounding;
    }
    bool Reaches(double v) const { return least <= v && v <= most; }
};

}  // namespace

double RootTemperature(const MemberList& list, double value, double low, double high, bool* found) {
    *found = false;
    if (!std::isfinite(value) || !(low <= high)) return NoValue;
    const bool entropy = list.source.property == InverseProperty::Entropy;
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
            // Records the table proves rising need no analysis; the others get it here.
            if (ProvenRising(list, choice)) {
                direction = 1;
            } else {
                HeatCapacityPolynomial(list, choice, c);
                turnCount = HeatCapacitySignChanges(c, t, next, turns);
                if (turnCount == 0) direction = Sign(HeatCapacityAt(c, choice));
            }
            turns[turnCount] = next;
            // Where the piece below, continued, reaches the value within this piece, the
            // search starts here and evaluates the end only if it must. Otherwise the end
            // comes first: a piece that rises throughout neither reaches a value above its
            // end nor starts above it (likewise falling, below), so its start need not be
            // evaluated, and its end stands in for it among the joint's values.
            const double reach = fromBelow ? FirstGuess(below, value, entropy) : NAN;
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
