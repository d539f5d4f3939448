// Per-call cost of the engine against the floor: one pass over the species table's scan
// keys that only reads them, 16 records at a time. Every lookup is such a pass that
// stops at the first exact match, so a call that scans the whole table should cost
// little more. After the runs a table gives each call's median CPU time and its ratio
// to the floor's.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "addin/data/species_table.h"
#include "addin/data/substance_runs.h"
#include "addin/engine/equilibrium.h"
#include "addin/engine/equilibrium_system.h"
#include "addin/engine/inverse_temperature.h"
#include "addin/engine/elementary_functions.h"
#include "addin/engine/mixture_properties.h"
#include "addin/engine/species_lookup.h"
#include "addin/engine/species_properties.h"

namespace {

void KeyFloor(benchmark::State& state) {
    const int32_t blocks = static_cast<int32_t>(KeyBlocksFor(static_cast<size_t>(SpeciesKeys.count)));
    for (auto _ : state) {
        __m128i seen = _mm_setzero_si128();
        for (int32_t b = 0; b < blocks; ++b) {
            const KeyBlock& block = SpeciesKeys.scan[b];
            seen = _mm_or_si128(seen, _mm_load_si128(reinterpret_cast<const __m128i*>(block.first)));
            seen = _mm_or_si128(seen, _mm_load_si128(reinterpret_cast<const __m128i*>(block.second)));
        }
        benchmark::DoNotOptimize(seen);
    }
}
BENCHMARK(KeyFloor);

void EnthalpyFirstSubstance(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(SpeciesEnthalpy("e-", 500));
}
BENCHMARK(EnthalpyFirstSubstance);

void EnthalpyLastSubstance(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(SpeciesEnthalpy("ZrO2(L)", 5000));
}
BENCHMARK(EnthalpyLastSubstance);

// No record matches exactly, so the whole table is scanned.
void EnthalpyIgnoringCase(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(SpeciesEnthalpy("water", 500));
}
BENCHMARK(EnthalpyIgnoringCase);

void EnthalpyNotFound(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(SpeciesEnthalpy("Unobtainium", 500));
}
BENCHMARK(EnthalpyNotFound);

void WeightNotFound(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(MolecularWeight("Unobtainium"));
}
BENCHMARK(WeightNotFound);

void LastSubstanceNumber(benchmark::State& state) {
    int32_t count;
    const int32_t last = SubstanceCount();
    for (auto _ : state) benchmark::DoNotOptimize(SubstanceNumber(last, &count));
}
BENCHMARK(LastSubstanceNumber);

// The fuel-gas mixture of the example workbook, names as the workbook writes them.
void EntropyOfTwelveFuelGases(benchmark::State& state) {
    const char* names[] = {"Methane", "Ethane", "Propane", "isoButane", "Butane", "isoPentane", "Pentane",
                           "Hexane", "Benzene", "Heptane", "Octane", "isoOctane", nullptr};
    const double fractions[] = {0.1, 0.2, 0.15, 0.05, 0.12, 0.08, 0.09, 0.11, 0.06, 0.07, 0.13, 0.14};
    for (auto _ : state) benchmark::DoNotOptimize(MixtureEntropy(names, fractions, 1000, 101.325));
}
BENCHMARK(EntropyOfTwelveFuelGases);

// The temperatures from enthalpy and entropy beside the forward calls they invert: each
// pair asks for the same state, forward from its temperature, inverse from its value
// (Inverses below names the pairs). Water stands in the middle of the table, nitrogen in
// its last third, ZrO2(L) last; an inverse always reads the whole table, to find every
// record of a name.
void WaterEnthalpy(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(SpeciesEnthalpy("H2O", 1500));
}
BENCHMARK(WaterEnthalpy);

void WaterTemperatureFromEnthalpy(benchmark::State& state) {
    const double h = SpeciesEnthalpy("H2O", 1500);
    for (auto _ : state) benchmark::DoNotOptimize(SpeciesTemperatureFromEnthalpy("H2O", h));
}
BENCHMARK(WaterTemperatureFromEnthalpy);

void WaterEntropy(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(SpeciesEntropy("H2O", 700, 1000));
}
BENCHMARK(WaterEntropy);

void WaterTemperatureFromEntropy(benchmark::State& state) {
    const double s = SpeciesEntropy("H2O", 700, 1000);
    for (auto _ : state) benchmark::DoNotOptimize(SpeciesTemperatureFromEntropy("H2O", s, 1000));
}
BENCHMARK(WaterTemperatureFromEntropy);

void NitrogenEnthalpy(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(SpeciesEnthalpy("N2", 2500));
}
BENCHMARK(NitrogenEnthalpy);

void NitrogenTemperatureFromEnthalpy(benchmark::State& state) {
    const double h = SpeciesEnthalpy("N2", 2500);
    for (auto _ : state) benchmark::DoNotOptimize(SpeciesTemperatureFromEnthalpy("N2", h));
}
BENCHMARK(NitrogenTemperatureFromEnthalpy);

void LastSubstanceTemperatureFromEnthalpy(benchmark::State& state) {
    const double h = SpeciesEnthalpy("ZrO2(L)", 5000);
    for (auto _ : state) benchmark::DoNotOptimize(SpeciesTemperatureFromEnthalpy("ZrO2(L)", h));
}
BENCHMARK(LastSubstanceTemperatureFromEnthalpy);

const char* const FuelGases[] = {"Methane", "Ethane",  "Propane", "isoButane", "Butane",
                                 "isoPentane", "Pentane", "Hexane", "Benzene", "Heptane",
                                 "Octane", "isoOctane", nullptr};
const double FuelGasFractions[] = {0.1, 0.2, 0.15, 0.05, 0.12, 0.08, 0.09, 0.11, 0.06, 0.07, 0.13, 0.14};

void EnthalpyOfTwelveFuelGases(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(MixtureEnthalpy(FuelGases, FuelGasFractions, 1500));
}
BENCHMARK(EnthalpyOfTwelveFuelGases);

void TwelveFuelGasTemperatureFromEnthalpy(benchmark::State& state) {
    const double h = MixtureEnthalpy(FuelGases, FuelGasFractions, 1500);
    for (auto _ : state) benchmark::DoNotOptimize(MixtureTemperatureFromEnthalpy(FuelGases, FuelGasFractions, h));
}
BENCHMARK(TwelveFuelGasTemperatureFromEnthalpy);

void TwelveFuelGasTemperatureFromEntropy(benchmark::State& state) {
    const double s = MixtureEntropy(FuelGases, FuelGasFractions, 1000, 101.325);
    for (auto _ : state) {
        benchmark::DoNotOptimize(MixtureTemperatureFromEntropy(FuelGases, FuelGasFractions, s, 101.325));
    }
}
BENCHMARK(TwelveFuelGasTemperatureFromEntropy);

// Each inverse and the forward call it is held against.
const char* const Inverses[][2] = {
    {"WaterTemperatureFromEnthalpy", "WaterEnthalpy"},
    {"WaterTemperatureFromEntropy", "WaterEntropy"},
    {"NitrogenTemperatureFromEnthalpy", "NitrogenEnthalpy"},
    {"LastSubstanceTemperatureFromEnthalpy", "EnthalpyLastSubstance"},
    {"TwelveFuelGasTemperatureFromEnthalpy", "EnthalpyOfTwelveFuelGases"},
    {"TwelveFuelGasTemperatureFromEntropy", "EntropyOfTwelveFuelGases"},
};

// The loops that the Python module runs over arrays (bench/python_bench.py), made here of
// engine calls alone: the figure per value that the module's calls are held against.
std::vector<double> Temperatures(int count, double from, double to) {
    std::vector<double> t(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) t[static_cast<size_t>(i)] = from + (to - from) * i / (count - 1);
    return t;
}

void EnthalpyOverAMillionTemperatures(benchmark::State& state) {
    const std::vector<double> t = Temperatures(1000000, 300, 5000);
    std::vector<double> h(t.size());
    for (auto _ : state) {
        for (size_t i = 0; i < t.size(); ++i) h[i] = SpeciesEnthalpy("H2O", t[i]);
        benchmark::DoNotOptimize(h.data());
    }
}
BENCHMARK(EnthalpyOverAMillionTemperatures)->Unit(benchmark::kMillisecond);

void TwelveGasEntropyOverAHundredThousandTemperatures(benchmark::State& state) {
    const char* names[] = {"Methane", "Ethane", "Propane", "isoButane", "Butane", "isoPentane", "Pentane",
                           "Hexane", "Benzene", "Heptane", "Octane", "isoOctane", nullptr};
    const double fractions[] = {0.1, 0.2, 0.15, 0.05, 0.12, 0.08, 0.09, 0.11, 0.06, 0.07, 0.13, 0.14};
    const std::vector<double> t = Temperatures(100000, 300, 3000);
    std::vector<double> s(t.size());
    for (auto _ : state) {
        for (size_t i = 0; i < t.size(); ++i) s[i] = MixtureEntropy(names, fractions, t[i], 101.325);
        benchmark::DoNotOptimize(s.data());
    }
}
BENCHMARK(TwelveGasEntropyOverAHundredThousandTemperatures)->Unit(benchmark::kMillisecond);

// Methane burnt in air at phi 1 and 1 atm among 17 species, as bench/cea_bench.py gives
// it to NASA's CEA: each call builds the system and solves from the start; the names'
// lookups are those remembered from the call before (remembered_lookups.h), as CEA's warm
// call keeps the species it read. The flame's composition at 2000 K, and its adiabatic
// temperature from 298.15 K.
const char* const MethaneAirNames[] = {"CH4", "CO2", "H2O", "N2", "O2", "CO",  "H2",  "OH",  "H",  "O",
                                       "NO",  "N",   "Ar",  "HO2", "NO2", "N2O", "HCO", nullptr};
const double MethaneAirMoles[] = {1, 0, 0, 7.4556, 2, 0, 0, 0, 0, 0, 0, 0, 0.0892, 0, 0, 0, 0};

void MethaneAirEquilibrium(benchmark::State& state) {
    double fractions[17];
    for (auto _ : state) {
        EquilibriumFractions(MethaneAirNames, MethaneAirMoles, 2000, 101.325, fractions);
        benchmark::DoNotOptimize(fractions);
    }
}
BENCHMARK(MethaneAirEquilibrium)->Unit(benchmark::kMicrosecond);

void MethaneAirFlameTemperature(benchmark::State& state) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(AdiabaticFlameTemperature(MethaneAirNames, MethaneAirMoles, 298.15, 101.325));
    }
}
BENCHMARK(MethaneAirFlameTemperature)->Unit(benchmark::kMicrosecond);

// The parts of both: the 17 names looked up afresh, which the first call on a list pays,
// and the system built from them with the lookups remembered; the rest of a call is the
// Newton iteration.
void MethaneAirNameLookups(benchmark::State& state) {
    SpeciesMatches matches;
    for (auto _ : state) {
        for (const char* const* name = MethaneAirNames; *name != nullptr; ++name) ResolveSpecies(*name, &matches);
        benchmark::DoNotOptimize(matches);
    }
}
BENCHMARK(MethaneAirNameLookups)->Unit(benchmark::kMicrosecond);

void MethaneAirSystem(benchmark::State& state) {
    EquilibriumSystem system;
    int32_t member;
    for (auto _ : state) {
        benchmark::DoNotOptimize(BuildEquilibriumSystem(MethaneAirNames, MethaneAirMoles, &system, &member));
    }
}
BENCHMARK(MethaneAirSystem)->Unit(benchmark::kMicrosecond);
// The engine's logarithm and exponential against the C library's, each over 2^16
// arguments of the kinds the engine and its solvers hand them: temperatures of 200 to
// 20000 K and pressure ratios of 1e-12 to 1e12 in turn; ratios near 1 (0.69 to 1.37, the
// logarithm's exact path); exponents from -50 to 50. Each result is stored, as a loop
// over a column of cells stores it.
constexpr int ElementaryArguments = 1 << 16;

std::vector<double> LogArguments() {
    std::vector<double> x(ElementaryArguments);
    for (int i = 0; i < ElementaryArguments; ++i) {
        const double u = (i * 7919 % ElementaryArguments) / double(ElementaryArguments);
        x[static_cast<size_t>(i)] = i % 2 == 0 ? 200 + 19800 * u : std::pow(10.0, -12 + 24 * u);
    }
    return x;
}

std::vector<double> NearOneArguments() {
    std::vector<double> x(ElementaryArguments);
    for (int i = 0; i < ElementaryArguments; ++i) {
        x[static_cast<size_t>(i)] = 0.69 + 0.68 * (i * 7919 % ElementaryArguments) / ElementaryArguments;
    }
    return x;
}

std::vector<double> ExpArguments() {
    std::vector<double> x(ElementaryArguments);
    for (int i = 0; i < ElementaryArguments; ++i) {
        x[static_cast<size_t>(i)] = -50 + 100.0 * (i * 7919 % ElementaryArguments) / ElementaryArguments;
    }
    return x;
}

double LibraryLog(double x) { return std::log(x); }
double LibraryExp(double x) { return std::exp(x); }

template <double (*Function)(double), std::vector<double> (*Arguments)()>
void OverArguments(benchmark::State& state) {
    const std::vector<double> x = Arguments();
    std::vector<double> y(x.size());
    for (auto _ : state) {
        for (size_t i = 0; i < x.size(); ++i) y[i] = Function(x[i]);
        benchmark::DoNotOptimize(y.data());
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(x.size()));
}
BENCHMARK(OverArguments<NaturalLog, LogArguments>)->Name("NaturalLog");
BENCHMARK(OverArguments<LibraryLog, LogArguments>)->Name("LibraryLog");
BENCHMARK(OverArguments<NaturalLog, NearOneArguments>)->Name("NaturalLogNearOne");
BENCHMARK(OverArguments<LibraryLog, NearOneArguments>)->Name("LibraryLogNearOne");
BENCHMARK(OverArguments<Exponential, ExpArguments>)->Name("Exponential");
BENCHMARK(OverArguments<LibraryExp, ExpArguments>)->Name("LibraryExp");

// Prints the usual report, then the medians against the floor's.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (run.run_type == Run::RT_Aggregate && run.aggregate_name != "median") continue;
            // In ns whatever unit the benchmark reports in.
            medians_[run.run_name.function_name] = run.GetAdjustedCPUTime() * 1e9 / benchmark::GetTimeUnitMultiplier(run.time_unit);
            if (run.run_type == Run::RT_Iteration && order_.size() < medians_.size()) {
                order_.push_back(run.run_name.function_name);
            }
        }
    }
    void Finalize() override {
        ConsoleReporter::Finalize();
        const double floor = medians_["KeyFloor"];
        std::printf("\n%-48s %14s %10s\n", "median CPU time", "ns", "x floor");
        for (const std::string& name : order_) {
            std::printf("%-48s %14.1f %10.2f\n", name.c_str(), medians_[name], medians_[name] / floor);
        }
        std::printf("\n%-48s %14s %10s\n", "inverse against its forward call", "ns", "x forward");
        for (const auto& pair : Inverses) {
            if (medians_.count(pair[0]) == 0 || medians_.count(pair[1]) == 0) continue;
            std::printf("%-48s %14.1f %10.2f\n", pair[0], medians_[pair[0]], medians_[pair[0]] / medians_[pair[1]]);
        }
        // Per argument, and against the C library's.
        const double perCall = 1.0 / ElementaryArguments;
        std::printf("\n%-48s %14s %10s\n", "median CPU time per argument", "ns", "x C library");
        const char* const pairs[][2] = {{"NaturalLog", "LibraryLog"},
                                        {"NaturalLogNearOne", "LibraryLogNearOne"},
                                        {"Exponential", "LibraryExp"}};
        for (const auto& pair : pairs) {
            for (const char* name : pair) {
                std::printf("%-48s %14.2f %10.2f\n", name, medians_[name] * perCall, medians_[name] / medians_[pair[1]]);
            }
        }
    }

private:
    std::map<std::string, double> medians_;
    std::vector<std::string> order_;
};

}  // namespace

// Seven repetitions unless the command line says otherwise.
int main(int argc, char** argv) {
    std::vector<char*> arguments(argv, argv + argc);
    std::string repetitions = "--benchmark_repetitions=7";
    arguments.insert(arguments.begin() + 1, repetitions.data());
    int count = static_cast<int>(arguments.size());
    benchmark::Initialize(&count, arguments.data());
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
