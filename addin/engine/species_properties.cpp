/*
 * Each function resolves a name with the lookups of species_lookup.h, evaluates the chosen record
 * through species_polynomials.h or reads its stored weight or formation, and reports through
 * SetStatus on member 0, returning NoValue on failure.
 */
#include "species_properties.h"

#include <cstdint>

#include "addin/data/element_table.h"
#include "engine_status.h"
#include "species_lookup.h"
#include "species_polynomials.h"

double MolecularWeight(const char* name) {
    // Both tables take part in one resolution of the name: an exact match in either wins
    // over a loose one in either, and within each kind the element table comes first.
    bool elementExact;
    const ElementRecord* element = FindElement(name, &elementExact);
    if (element != nullptr && elementExact) return SetStatus(StatusOk, 0, element->weight);
    bool speciesExact;
    const SpeciesInterval* record = FindSpecies(name, &speciesExact);
    // A loose species match is taken only when no element matched at all: for "co", cobalt's
    // symbol matches loosely, neither table matches byte for byte, so cobalt's weight is returned
    // below.
    if (record != nullptr && (speciesExact || element == nullptr)) return SetStatus(StatusOk, 0, record->weight);
    if (element != nullptr) return SetStatus(StatusOk, 0, element->weight);
    return SetStatus(StatusNotFound, 0, NoValue);
}

double HeatOfFormation(const char* name) {
    // No temperature enters here, so the first matching record is used whatever its interval.
    const SpeciesInterval* record = FindSpecies(name);
    if (record == nullptr) return SetStatus(StatusNotFound, 0, NoValue);
    return SetStatus(StatusOk, 0, record->formation / record->weight);
}

double SpeciesSpecificHeat(const char* name, double temperature) {
    int32_t code;
    // On failure FindInterval's code is passed on, telling an unknown name from a temperature
    // outside every matching interval.
    const SpeciesInterval* r = FindInterval(name, temperature, &code);
    if (r == nullptr) return SetStatus(code, 0, NoValue);
    return SetStatus(StatusOk, 0, RecordSpecificHeat(*r, temperature));
}

double SpeciesEnthalpy(const char* name, double temperature) {
    int32_t code;
    const SpeciesInterval* r = FindInterval(name, temperature, &code);
    if (r == nullptr) return SetStatus(code, 0, NoValue);
    return SetStatus(StatusOk, 0, RecordEnthalpy(*r, temperature));
}

double SpeciesEntropy(const char* name, double temperature, double pressure) {
    if (!PressureInRange(pressure)) return SetStatus(StatusPressureOutOfRange, 0, NoValue);
    int32_t code;
    const SpeciesInterval* r = FindInterval(name, temperature, &code);
    if (r == nullptr) return SetStatus(code, 0, NoValue);
    return SetStatus(StatusOk, 0, RecordEntropy(*r, temperature, pressure));
}
