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

// lnT is the natural logarithm of T, computed once by the caller for all records.
inline StandardTerms RecordStandardTerms(const SpeciesInterval& r, double T, double lnT) {
    StandardTerms terms;
    terms.enthalpy = ((((r.a7 / 5 * T + r.a6 / 4) * T + r.a5 / 3) * T + r.a4 / 2) * T + r.a3) +
                     (r.a2 * lnT - r.a1 / T) / T + r.b1 / T;
    terms.entropy = ((((r.a7 / 4 * T + r.a6 / 3) * T + r.a5 / 2) * T + r.a4) * T + r.a3 * lnT) -
                    (r.a2 + (r.a1 / 2) / T) / T + r.b2;
    terms.specificHeat = ((((r.a7 * T + r.a6) * T + r.a5) * T + r.a4) * T + r.a3) + (r.a2 + r.a1 / T) / T;
    return terms;
}
