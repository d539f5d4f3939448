// The polynomials of one record at a temperature, per unit mass. Every property of a
// substance is computed by these expressions, in this order of operations, whatever the
// caller: a stored value and a recalculated one must agree to the last bit. The forms
// that take the logarithms serve a caller that evaluates several records at one
// temperature: it takes them once, and the value is the same to the last bit.
#pragma once

#include "addin/data/species_table.h"
#include "elementary_functions.h"
#include "thermo_constants.h"

// The polynomials are written in a fixed order of operations: results must agree to the
// last bit with the values that workbooks already store. That needs plain double
// arithmetic, not the x87's extended precision.
#if defined(__FLT_EVAL_METHOD__) && __FLT_EVAL_METHOD__ != 0
#error "build with SSE2 floating point (-msse2 -mfpmath=sse)"
#endif

// J/(g K)
inline double RecordSpecificHeat(const SpeciesInterval& r, double T) {
    const double p = (((r.a7 * T + r.a6) * T + r.a5) * T + r.a4) * T + r.a3;
    const double q = (r.a2 + r.a1 / T) / T;
    return GasConstant * (p + q) / r.weight;
}

// J/g, heat of formation included.
inline double RecordEnthalpy(const SpeciesInterval& r, double T, double logT) {
    const double p = (((r.a7 / 5 * T + r.a6 / 4) * T + r.a5 / 3) * T + r.a4 / 2) * T + r.a3;
    const double q = (r.a2 * logT - r.a1 / T) / T;
    return GasConstant * (T * (p + q) + r.b1) / r.weight;
}

inline double RecordEnthalpy(const SpeciesInterval& r, double T) {
    return RecordEnthalpy(r, T, NaturalLog(T));
}

// J/(g K) at the pressure in kPa, of which only ln(P/101.325 kPa) enters.
inline double RecordEntropy(const SpeciesInterval& r, double T, double logT, double logPressureRatio) {
    const double p = (((r.a7 / 4 * T + r.a6 / 3) * T + r.a5 / 2) * T + r.a4) * T;
    const double u = ((p + r.a3 * logT) - (r.a2 + (r.a1 / 2) / T) / T) + r.b2;
    return GasConstant * (u - logPressureRatio) / r.weight;
}

inline double RecordEntropy(const SpeciesInterval& r, double T, double pressure) {
    return RecordEntropy(r, T, NaturalLog(T), NaturalLog(pressure / ReferencePressure));
}
