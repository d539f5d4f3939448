// One substance looked up once and evaluated at many temperatures and pressures: the
// results and statuses of SpeciesSpecificHeat, SpeciesEnthalpy and SpeciesEntropy for its
// name, without a lookup per value. IntervalOf over the records a name resolves to is the
// record FindInterval chooses, and the value is the same expression of that record.
#pragma once

#include <cstdint>
#include <limits>

#include "elementary_functions.h"
#include "engine_status.h"
#include "species_lookup.h"
#include "thermo_constants.h"

// ln(pressure/ReferencePressure), taken again only when the pressure changes, so that a
// run of values at one pressure takes the logarithm once.
struct PressureLogCache {
    double pressure = std::numeric_limits<double>::quiet_NaN();
    double log = 0;

    double Of(double p) {
        if (!(p == pressure)) pressure = p, log = NaturalLog(p / ReferencePressure);
        return log;
    }
};

struct ResolvedSpecies {
    SpeciesMatches records;
    PressureLogCache pressureLog;
};

void ResolveName(const char* name, ResolvedSpecies* species);

// The record of the resolved name that holds T, or null with *code StatusNotFound (the
// name is in no record) or StatusTemperatureOutOfRange, as FindInterval reports them.
inline const SpeciesInterval* ResolvedInterval(const SpeciesMatches& records, double temperature, int32_t* code) {
    const SpeciesInterval* record = IntervalOf(records, temperature);
    *code = record != nullptr ? StatusOk : records.count > 0 ? StatusTemperatureOutOfRange : StatusNotFound;
    return record;
}

// Each sets EngineStatus as the operation of the same name does.
double ResolvedSpecificHeat(const ResolvedSpecies& species, double temperature);
double ResolvedEnthalpy(const ResolvedSpecies& species, double temperature);
double ResolvedEntropy(ResolvedSpecies* species, double temperature, double pressure);
