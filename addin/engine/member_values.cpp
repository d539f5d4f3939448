#include "member_values.h"

#include <limits>

#include "species_polynomials.h"
#include "weighted_mean.h"

namespace {

constexpr double RoundingUlps = 32;  // units in the last place of a value's largest term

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

}  // namespace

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

void HeatCapacityPolynomial(const MemberList& list, double choose, double c[HeatCapacityTerms]) {
    for (int32_t j = 0; j < HeatCapacityTerms; ++j) c[j] = 0;
    ForEachMember(list, [&](const WeightedMember& m) {
        const SpeciesInterval& r = *IntervalOf(m.records, choose);
        const double share = m.weight / r.weight;
        const double a[HeatCapacityTerms] = {r.a1, r.a2, r.a3, r.a4, r.a5, r.a6, r.a7};
        for (int32_t j = 0; j < HeatCapacityTerms; ++j) c[j] += share * a[j];
    });
}

bool ProvenRising(const MemberList& list, double choose) {
    bool proven = true;
    ForEachMember(list, [&](const WeightedMember& m) { proven = proven && ProvenRisingAt(m.records, choose); });
    return proven;
}
