// The rules of the mixture properties, written once for both ways of reaching the
// members: by name at each call (mixture_properties.h), or resolved once and evaluated at
// many temperatures (resolved_mixture.h). A member source answers, for position i,
// whether there is a member there, its fraction, the molecular weight of its name with
// MolecularWeight's status, the record that holds a temperature with FindInterval's
// status; for entropy, what CheckEntropyFractions finds of the pressure and the
// fractions, the member's partial pressure and ln(p/ReferencePressure) of that. A
// resolved source may keep what does not change from one call to the next, as long as it
// gives the same numbers. Whatever the source, the statuses come in the same order and
// the values are the same expressions.
#pragma once

#include <cmath>
#include <cstdint>

#include "addin/data/species_table.h"
#include "elementary_functions.h"
#include "engine_status.h"
#include "species_polynomials.h"
#include "thermo_constants.h"
#include "weighted_mean.h"

inline double FinishMean(const WeightedMean& mean) {
    if (!mean.HasWeight()) return SetStatus(StatusMolesNotPositive, 0, NoValue);
    return SetStatus(StatusOk, 0, mean.Mean());
}

// Specific heat and enthalpy: the sign of a fraction is tested before the name is looked
// at. value(record, T) is the member's property.
template <class Members, class Value>
double MassWeightedMeanOf(Members& members, double temperature, Value value) {
    WeightedMean mean;
    for (int32_t i = 0; members.Has(i); ++i) {
        const double fraction = members.Fraction(i);
        if (fraction < 0) return SetStatus(StatusNegativeFraction, i, NoValue);
        int32_t code;
        const double weight = members.Weight(i, &code);
        if (code != StatusOk) return SetStatus(code, i, NoValue);
        const SpeciesInterval* record = members.Interval(i, temperature, &code);
        if (record == nullptr) return SetStatus(code, i, NoValue);
        mean.Add(fraction * weight, value(*record, temperature));
    }
    return FinishMean(mean);
}

template <class Members>
double MixtureSpecificHeatOf(Members& members, double temperature) {
    return MassWeightedMeanOf(members, temperature, [](const SpeciesInterval& record, double t) {
        return RecordSpecificHeat(record, t);
    });
}

// One logarithm of T serves every member.
template <class Members>
double MixtureEnthalpyOf(Members& members, double temperature) {
    const double logT = NaturalLog(temperature);
    return MassWeightedMeanOf(members, temperature, [logT](const SpeciesInterval& record, double t) {
        return RecordEnthalpy(record, t, logT);
    });
}

// Each member at its partial pressure; one whose partial pressure is below the lowest
// accepted is left out before its temperatures are consulted. The pressure and every
// fraction's sign are known before any name is looked up.
template <class Members>
double MixtureEntropyOf(Members& members, double temperature, double pressure) {
    double fractionSum;
    int32_t failed;
    const int32_t checked = members.CheckFractions(pressure, &fractionSum, &failed);
    if (checked != StatusOk) return SetStatus(checked, failed, NoValue);
    // A sum that overflows leaves no partial pressure to compute; the result is no number,
    // as for the other mixtures when their sums overflow.
    if (std::isinf(fractionSum)) return SetStatus(StatusOk, 0, fractionSum);

    const double logT = NaturalLog(temperature);
    WeightedMean mean;
    for (int32_t i = 0; members.Has(i); ++i) {
        const double fraction = members.Fraction(i);
        int32_t code;
        const double weight = members.Weight(i, &code);
        if (code != StatusOk) return SetStatus(code, i, NoValue);
        const double partialPressure = members.PartialPressure(i, pressure, fractionSum);
        if (partialPressure < LowestPressure) continue;
        // The single-species entropy's own order: its pressure, then its name.
        if (!PressureInRange(partialPressure)) return SetStatus(StatusPressureOutOfRange, i, NoValue);
        const SpeciesInterval* record = members.Interval(i, temperature, &code);
        if (record == nullptr) return SetStatus(code, i, NoValue);
        mean.Add(fraction * weight, RecordEntropy(*record, temperature, logT, members.PressureLog(i, partialPressure)));
    }
    return FinishMean(mean);
}
