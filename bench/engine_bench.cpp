// Per-call cost of the engine against the floor: one bare pass over the species table
// that only reads each record's name and formula pointers. Every lookup is a linear scan,
// so a call that scans the whole table should cost little more than that pass.
#include <benchmark/benchmark.h>

#include <cstdint>

#include "addin/data/species_table.h"
#include "addin/engine/mixture_properties.h"
#include "addin/engine/species_properties.h"

namespace {

void TableFloor(benchmark::State& state) {
    for (auto _ : state) {
        uintptr_t touched = 0;
        for (const SpeciesInterval* r = SpeciesTable; r->name != nullptr; ++r) {
            touched += reinterpret_cast<uintptr_t>(r->formula);
        }
        benchmark::DoNotOptimize(touched);
    }
}
BENCHMARK(TableFloor);

void EnthalpyFirstSubstance(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(SpeciesEnthalpy("e-", 500));
}
BENCHMARK(EnthalpyFirstSubstance);

void EnthalpyLastSubstance(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(SpeciesEnthalpy("ZrO2(L)", 5000));
}
BENCHMARK(EnthalpyLastSubstance);

void EnthalpyNotFound(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(SpeciesEnthalpy("Unobtainium", 500));
}
BENCHMARK(EnthalpyNotFound);

void WeightNotFound(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(MolecularWeight("Unobtainium"));
}
BENCHMARK(WeightNotFound);

// The fuel-gas mixture of the example workbook.
void EntropyOfTwelveFuelGases(benchmark::State& state) {
    const char* names[] = {"Methane", "Ethane", "Propane", "isoButane", "Butane", "isoPentane", "Pentane",
                           "Hexane", "Benzene", "Heptane", "Octane", "isoOctane", nullptr};
    const double fractions[] = {0.1, 0.2, 0.15, 0.05, 0.12, 0.08, 0.09, 0.11, 0.06, 0.07, 0.13, 0.14};
    for (auto _ : state) benchmark::DoNotOptimize(MixtureEntropy(names, fractions, 1000, 101.325));
}
BENCHMARK(EntropyOfTwelveFuelGases);

}  // namespace

BENCHMARK_MAIN();
