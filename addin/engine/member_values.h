// What the members of a temperature search give at a temperature: their value as the
// forward function sums it, each member's record chosen at a temperature of the caller's
// (the forward function chooses at T itself; a piece between two joints is the records
// chosen inside it), with what the search needs beside it; and where the joints are.
#pragma once

#include <cmath>

#include "elementary_functions.h"
#include "heat_capacity_sign.h"
#include "member_list.h"

// A temperature with the members' value there, each member's record chosen at `choose`
// (the forward function chooses at T itself; a piece's expression is the records chosen
// inside it), how far rounding may have moved the value, and its first and second
// derivatives: the weighted heat capacity and its slope (for entropy, cp/T and its slope).
struct Point {
    double t, value, rounding, slope, bend;
};

// withRounding: also how far rounding may have moved the value (else 0).
Point PointAt(const MemberList& list, double choose, double t, double logT, bool withRounding);

// An end of a stretch or the joint's own value, where comparisons count rounding.
inline Point EndAt(const MemberList& list, double choose, double t, double logT) {
    return PointAt(list, choose, t, logT, true);
}

// Which records hold a joint: whether every member has one at the joint itself and in
// the piece above it, and whether the joint's own records are those of the piece below
// or of the piece above.
struct JointRecords {
    bool pointHeld = true, pieceHeld = true, asBelow = true, asPiece = true;
};

JointRecords RecordsAt(const MemberList& list, double t, double pieceChoice, double belowChoice);

// The first joint above t, or high.
double NextJoint(const MemberList& list, double t, double high);

// T²·Σ w·cp/R of the records chosen at `choose`, as coefficients of T^0 … T^6.
void HeatCapacityPolynomial(const MemberList& list, double choose, double c[HeatCapacityTerms]);

// Whether every member's record chosen at `choose` has a heat capacity that the table
// proves positive throughout its interval: their weighted sum is then positive on the
// whole piece, which needs no sign analysis.
bool ProvenRising(const MemberList& list, double choose);

// ln t, taken when first needed.
struct LogOf {
    double t, value = NAN;
    double operator()() {
        if (std::isnan(value)) value = NaturalLog(t);
        return value;
    }
};
