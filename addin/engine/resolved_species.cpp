#include "resolved_species.h"

#include "engine_status.h"
#include "species_polynomials.h"

void ResolveName(const char* name, ResolvedSpecies* species) {
    ResolveSpecies(name, &species->records);
    species->pressureLog = PressureLogCache();
}

double ResolvedSpecificHeat(const ResolvedSpecies& species, double temperature) {
    int32_t code;
    const SpeciesInterval* r = ResolvedInterval(species.records, temperature, &code);
    if (r == nullptr) return SetStatus(code, 0, NoValue);
    return SetStatus(StatusOk, 0, RecordSpecificHeat(*r, temperature));
}

double ResolvedEnthalpy(const ResolvedSpecies& species, double temperature) {
    int32_t code;
    const SpeciesInterval* r = ResolvedInterval(species.records, temperature, &code);
    if (r == nullptr) return SetStatus(code, 0, NoValue);
    return SetStatus(StatusOk, 0, RecordEnthalpy(*r, temperature));
}

// The pressure first, before the name, as SpeciesEntropy checks it.
double ResolvedEntropy(ResolvedSpecies* species, double temperature, double pressure) {
    if (!PressureInRange(pressure)) return SetStatus(StatusPressureOutOfRange, 0, NoValue);
    int32_t code;
    const SpeciesInterval* r = ResolvedInterval(species->records, temperature, &code);
    if (r == nullptr) return SetStatus(code, 0, NoValue);
    const double logT = NaturalLog(temperature);
    return SetStatus(StatusOk, 0, RecordEntropy(*r, temperature, logT, species->pressureLog.Of(pressure)));
}
