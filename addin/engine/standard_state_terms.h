// The polynomials of one record in the data's own dimensionless form, at the 1-bar
// standard state of the database: H°/RT, S°/R and Cp°/R. The equilibrium works in these
// and never in per-mass units, so its compositions do not depend on the gas constant.
#pragma once

#include "addin/data/species_table.h"

struct StandardTerms {
    double enthalpy;      // H°/RT, heat of formation included
    double entropy;       // S°/R at 1 bar
    double specificHeat;  // Cp°/R
};

// The powers of T that the polynomials take, with the factors of their integrals, worked
// out once per temperature for all records: each record's terms are then sums of
// products, without a division.
struct TemperaturePowers {
    double inverseSquare, logOverT, inverse, logT;  // 1/T², ln T / T, 1/T, ln T
    double t1, t2, t3, t4;                           // T, T², T³, T⁴: Cp°/R
    double h1, h2, h3, h4;                           // T/2, T²/3, T³/4, T⁴/5: H°/RT
    double s2, s3, s4;                               // T²/2, T³/3, T⁴/4: S°/R
};

// lnT is the natural logarithm of T, computed once by the caller.
inline TemperaturePowers PowersOf(double T, double lnT) {
    TemperaturePowers p;
    p.inverse = 1 / T;
    p.inverseSquare = p.inverse * p.inverse;
    p.logT = lnT;
    p.logOverT = lnT * p.inverse;
    p.t1 = T;
    p.t2 = T * T;
    p.t3 = p.t2 * T;
    p.t4 = p.t2 * p.t2;
    p.h1 = p.t1 / 2, p.h2 = p.t2 / 3, p.h3 = p.t3 / 4, p.h4 = p.t4 / 5;
    p.s2 = p.t2 / 2, p.s3 = p.t3 / 3, p.s4 = p.t4 / 4;
    return p;
}

inline StandardTerms RecordStandardTerms(const SpeciesInterval& r, const TemperaturePowers& p) {
    StandardTerms terms;
    terms.enthalpy = r.a2 * p.logOverT - r.a1 * p.inverseSquare + r.a3 + r.a4 * p.h1 + r.a5 * p.h2 + r.a6 * p.h3 +
                     r.a7 * p.h4 + r.b1 * p.inverse;
    terms.entropy = r.a3 * p.logT - r.a1 / 2 * p.inverseSquare - r.a2 * p.inverse + r.a4 * p.t1 + r.a5 * p.s2 +
                    r.a6 * p.s3 + r.a7 * p.s4 + r.b2;
    terms.specificHeat =
        r.a1 * p.inverseSquare + r.a2 * p.inverse + r.a3 + r.a4 * p.t1 + r.a5 * p.t2 + r.a6 * p.t3 + r.a7 * p.t4;
    return terms;
}

inline StandardTerms RecordStandardTerms(const SpeciesInterval& r, double T, double lnT) {
    return RecordStandardTerms(r, PowersOf(T, lnT));
}
