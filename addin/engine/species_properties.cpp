#include "species_properties.h"

#include <cstdint>

#include "addin/data/element_table.h"
#include "elementary_functions.h"
#include "engine_status.h"
#include "species_lookup.h"
#include "thermo_constants.h"

// The polynomials are written in a fixed order of operations: results must agree to the
// last bit with the values that workbooks already store. That needs plain double
// arithmetic, not the x87's extended precision.
#if defined(__FLT_EVAL_METHOD__) && __FLT_EVAL_METHOD__ != 0
#error "build with SSE2 floating point (-msse2 -mfpmath=sse)"
#endif

double MolecularWeight(const char* name) {
    // Both tables take part in one resolution of the name: an exact match in either wins
    // over a loose one in either, and within each kind the element table comes first.
    bool elementExact;
    const ElementRecord* element = FindElement(name, &elementExact);
    if (element != nullptr && elementExact) return SetStatus(StatusOk, 0, element->weight);
    bool speciesExact;
    const SpeciesInterval* record = FindSpecies(name, &speciesExact);
    if (record != nullptr && (speciesExact || element == nullptr)) return SetStatus(StatusOk, 0, record->weight);
    if (element != nullptr) return SetStatus(StatusOk, 0, element->weight);
    return SetStatus(StatusNotFound, 0, NoValue);
}

double HeatOfFormation(const char* name) {
    const SpeciesInterval* record = FindSpecies(name);
    if (record == nullptr) return SetStatus(StatusNotFound, 0, NoValue);
    return SetStatus(StatusOk, 0, record->formation / record->weight);
}

double SpeciesSpecificHeat(const char* name, double temperature) {
    int32_t code;
    const SpeciesInterval* r = FindInterval(name, temperature, &code);
    if (r == nullptr) return SetStatus(code, 0, NoValue);
    const double T = temperature;
    const double p = (((r->a7 * T + r->a6) * T + r->a5) * T + r->a4) * T + r->a3;
    const double q = (r->a2 + r->a1 / T) / T;
    return SetStatus(StatusOk, 0, GasConstant * (p + q) / r->weight);
}

double SpeciesEnthalpy(const char* name, double temperature) {
    int32_t code;
    const SpeciesInterval* r = FindInterval(name, temperature, &code);
    if (r == nullptr) return SetStatus(code, 0, NoValue);
    const double T = temperature;
    const double p = (((r->a7 / 5 * T + r->a6 / 4) * T + r->a5 / 3) * T + r->a4 / 2) * T + r->a3;
    const double q = (r->a2 * NaturalLog(T) - r->a1 / T) / T;
    return SetStatus(StatusOk, 0, GasConstant * (T * (p + q) + r->b1) / r->weight);
}

double SpeciesEntropy(const char* name, double temperature, double pressure) {
    if (!PressureInRange(pressure)) return SetStatus(StatusPressureOutOfRange, 0, NoValue);
    int32_t code;
    const SpeciesInterval* r = FindInterval(name, temperature, &code);
    if (r == nullptr) return SetStatus(code, 0, NoValue);
    const double T = temperature;
    const double p = (((r->a7 / 4 * T + r->a6 / 3) * T + r->a5 / 2) * T + r->a4) * T;
    const double u = ((p + r->a3 * NaturalLog(T)) - (r->a2 + (r->a1 / 2) / T) / T) + r->b2;
    return SetStatus(StatusOk, 0, GasConstant * (u - NaturalLog(pressure / ReferencePressure)) / r->weight);
}
