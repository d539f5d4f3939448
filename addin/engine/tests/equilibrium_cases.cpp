// Runs equilibrium problems read from standard input through the engine operations and
// prints their results at full precision, for comparisons with other programs.
//
// A line in: tab-separated fields "tp" (fixed temperature) or "hp" (adiabatic),
// the temperature in K (the reactants' for hp), the pressure in kPa, then name and moles
// for each species. A line out, tab-separated: the status code, the failing member,
// the solver's Newton steps, the temperature (found, for hp), then one mole fraction per
// name, those of hp at the temperature found.
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "addin/engine/engine_status.h"
#include "addin/engine/equilibrium.h"
#include "addin/engine/equilibrium_solver.h"

namespace {

std::vector<std::string> Fields(const std::string& line) {
    std::vector<std::string> fields;
    size_t start = 0;
    for (;;) {
        const size_t tab = line.find('\t', start);
        fields.push_back(line.substr(start, tab == std::string::npos ? std::string::npos : tab - start));
        if (tab == std::string::npos) return fields;
        start = tab + 1;
    }
}

// The solver's step count, through the same system the operation builds.
int32_t Iterations(bool adiabatic, const char* const* names, const double* moles, double t, double p) {
    EquilibriumSystem system;
    int32_t member;
    if (BuildEquilibriumSystem(names, moles, &system, &member) != StatusOk) return 0;
    EquilibriumState state;
    state.temperature = t;
    state.pressure = p;
    return adiabatic ? EquilibrateAdiabatic(system, t, &state).iterations
                     : EquilibrateAtTemperature(system, &state).iterations;
}

void Run(const std::vector<std::string>& fields) {
    const bool adiabatic = fields[0] == "hp";
    const double t = std::strtod(fields[1].c_str(), nullptr), p = std::strtod(fields[2].c_str(), nullptr);
    std::vector<const char*> names;
    std::vector<double> moles;
    for (size_t k = 3; k + 1 < fields.size(); k += 2) {
        names.push_back(fields[k].c_str());
        moles.push_back(std::strtod(fields[k + 1].c_str(), nullptr));
    }
    names.push_back(nullptr);
    std::vector<double> fractions(moles.size());
    double temperature = t;
    if (adiabatic) temperature = AdiabaticFlameTemperature(names.data(), moles.data(), t, p);
    if (!adiabatic || EngineStatus.code == StatusOk) {
        EquilibriumFractions(names.data(), moles.data(), temperature, p, fractions.data());
    }
    const int32_t steps = Iterations(adiabatic, names.data(), moles.data(), t, p);
    std::printf("%d\t%d\t%d\t%.17g", EngineStatus.code, EngineStatus.member, steps, temperature);
    for (size_t i = 0; i < fractions.size(); ++i) std::printf("\t%.17g", EngineStatus.code == StatusOk ? fractions[i] : NoValue);
    std::printf("\n");
}

}  // namespace

int main() {
    char buffer[8192];
    while (std::fgets(buffer, sizeof buffer, stdin) != nullptr) {
        std::string line(buffer);
        while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) line.pop_back();
        if (line.empty()) continue;
        Run(Fields(line));
        std::fflush(stdout);
    }
    return 0;
}
