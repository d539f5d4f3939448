// The registration texts of every shipped worksheet function, exactly as Excel must
// receive them, and the check of a list of registrations against them. Used by the
// tests of the registration texts and of xlAutoOpen, and by the program that loads the
// real add-in under Wine. A function the table gains later is checked for its place and
// name only, until it has a row here.
#pragma once

#include <string>
#include <vector>

#include "addin/data/element_table.h"
#include "addin/engine/species_lookup.h"
#include "addin/shared/function_table.h"

// One row per function: procedure (its name), type_text, argument_text, function help and
// argument helps. The helps that quote a count quote the table that holds it.
inline std::vector<std::vector<std::string>> ShippedRegistrations() {
    int32_t substances = 0;
    SubstanceNumber(0, &substances);
    const std::string AnyName = "element name or symbol, common name or formula; exact letter case first, else any case";
    const std::string SpeciesName = "common name or formula; exact letter case first, else any case";
    return {
        {"Element", "RI", "number", "name, symbol and atomic weight [g/mol] of an element",
         "atomic number (1-" + std::to_string(ElementCount) + ")"},
        {"Substance", "RI", "index",
         "label, phase, molecular weight [g/mol] and heat of formation [kJ/kg] of a substance",
         "index (1-" + std::to_string(substances) + ")"},
        {"Weight", "RC", "name", "molecular weight [g/mol] of an element or a substance", AnyName},
        {"MixWeight", "RRR", "names,mfrac", "molecular weight of mixture [g/mol]", "array of names",
         "array of mole fractions"},
        {"Formation", "RC", "name", "heat of formation [kJ/kg]", SpeciesName},
        {"SpecificHeat", "RCB", "name,temperature", "specific heat [kJ/kg/\xB0K]", SpeciesName, "temperature [\xB0K]"},
        {"MixSpecificHeat", "RRRB", "names,mfrac,temperature", "specific heat of mixture [kJ/kg/\xB0K]",
         "array of names", "array of mole fractions", "temperature [\xB0K]"},
        {"Enthalpy", "RCB", "name,temperature", "enthalpy [kJ/kg]", SpeciesName, "temperature [\xB0K]"},
        {"MixEnthalpy", "RRRB", "names,mfrac,temperature", "enthalpy of mixture [kJ/kg]", "array of names",
         "array of mole fractions", "temperature [\xB0K]"},
        {"Entropy", "RCBB", "name,temperature,pressure", "entropy [kJ/kg/\xB0K]", SpeciesName, "temperature [\xB0K]",
         "pressure [kPa]"},
        {"MixEntropy", "RRRBB", "names,mfrac,temperature,pressure", "entropy of mixture [kJ/kg/\xB0K]",
         "array of names", "array of mole fractions", "temperature [\xB0K]", "pressure [kPa]"},
        {"TemperatureFromEnthalpy", "RCB", "name,enthalpy", "temperature [\xB0K] from enthalpy", SpeciesName,
         "enthalpy [kJ/kg]"},
        {"MixTemperatureFromEnthalpy", "RRRB", "names,mfrac,enthalpy", "temperature of mixture [\xB0K] from enthalpy",
         "array of names", "array of mole fractions", "enthalpy [kJ/kg]"},
        {"TemperatureFromEntropy", "RCBB", "name,entropy,pressure", "temperature [\xB0K] from entropy and pressure",
         SpeciesName, "entropy [kJ/kg/\xB0K]", "pressure [kPa]"},
        {"MixTemperatureFromEntropy", "RRRBB", "names,mfrac,entropy,pressure",
         "temperature of mixture [\xB0K] from entropy and pressure", "array of names", "array of mole fractions",
         "entropy [kJ/kg/\xB0K]", "pressure [kPa]"},
        {"Equilibrium", "RRRBB", "names,moles,temperature,pressure", "mole fractions at chemical equilibrium",
         "array of names", "array of starting moles (0 for products)", "temperature [\xB0K]", "pressure [kPa]"},
        {"EquilibriumTemperature", "RRRBB", "names,moles,temperature,pressure",
         "adiabatic flame temperature [\xB0K] at chemical equilibrium", "array of names",
         "array of starting moles (0 for products)", "temperature of the reactants [\xB0K]", "pressure [kPa]"},
    };
}

// The texts that register a row, as xlfRegister takes them after the add-in's path:
// procedure, type_text, function_text (the name again), argument_text, macro_type "1",
// category, empty shortcut_text and help_topic, function help and argument helps.
inline std::vector<std::string> RegisterTexts(const std::vector<std::string>& row) {
    std::vector<std::string> texts = {row[0], row[1], row[0], row[2], "1", "Kelvaran Properties V1.00", "", ""};
    texts.insert(texts.end(), row.begin() + 3, row.end());
    return texts;
}

// The texts of the whole xlfRegister call for a row: the add-in's path, then the above.
inline std::vector<std::string> RegisterCall(const std::string& path, const std::vector<std::string>& row) {
    std::vector<std::string> call = RegisterTexts(row);
    call.insert(call.begin(), path);
    return call;
}

// What is wrong with registrations made in this order, each the texts of one function
// with its name at nameAt: one per function of FunctionTable, in its order, and for
// a shipped function exactly the texts expected(row) makes of its row. Empty when all
// is well.
template <typename Expected>
std::vector<std::string> RegistrationProblems(const std::vector<std::vector<std::string>>& made, size_t nameAt,
                                              Expected expected) {
    std::vector<std::string> problems;
    const std::vector<std::vector<std::string>> shipped = ShippedRegistrations();
    size_t i = 0;
    for (; i < size_t(FunctionCount); ++i) {
        const std::string name = FunctionTable[i].name;
        if (i >= made.size() || made[i].size() <= nameAt || made[i][nameAt] != name) {
            problems.push_back("registration " + std::to_string(i + 1) + " is not " + name);
            continue;
        }
        for (const std::vector<std::string>& row : shipped) {
            if (row[0] != name) continue;
            const std::vector<std::string> want = expected(row);
            for (size_t k = 0; k < want.size() || k < made[i].size(); ++k) {
                const std::string got = k < made[i].size() ? made[i][k] : "<none>";
                if (k >= want.size() || got != want[k]) {
                    problems.push_back(name + " text " + std::to_string(k) + " is \"" + got + "\", not \"" +
                                       (k < want.size() ? want[k] : "<none>") + "\"");
                    break;
                }
            }
        }
    }
    if (made.size() > i) problems.push_back(std::to_string(made.size()) + " registrations, more than the functions");
    for (const std::vector<std::string>& row : shipped) {
        bool found = false;
        for (const FunctionRecord& function : FunctionTable) found |= row[0] == function.name;
        if (!found) problems.push_back(row[0] + " is missing from the function table");
    }
    return problems;
}
