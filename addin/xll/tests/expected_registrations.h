// The texts of the eleven xlfRegister calls, exactly as Excel must receive them: the
// add-in's path, procedure, type_text, function_text, argument_text, macro_type,
// category, shortcut_text, help_topic, function_help and the argument helps.
#pragma once

#include <string>
#include <vector>

inline std::vector<std::vector<std::string>> ExpectedRegistrations(const std::string& path) {
    const std::string Category = "Kelvaran Properties V1.00";
    return {
        {path, "Element", "RI", "Element", "number", "1", Category, "", "",
         "name, symbol and atomic weight [g/mol] of an element", "atomic number (1-118)"},
        {path, "Substance", "RI", "Substance", "index", "1", Category, "", "",
         "label, phase, molecular weight [g/mol] and heat of formation [kJ/kg] of a substance", "index (1-2035)"},
        {path, "Weight", "RC", "Weight", "name", "1", Category, "", "",
         "molecular weight [g/mol] of an element or a substance",
         "element name or symbol, common name or formula; exact letter case first, else any case"},
        {path, "MixWeight", "RRR", "MixWeight", "names,mfrac", "1", Category, "", "", "molecular weight of mixture [g/mol]",
         "array of names", "array of mole fractions"},
        {path, "Formation", "RC", "Formation", "name", "1", Category, "", "", "heat of formation [kJ/kg]",
         "common name or formula; exact letter case first, else any case"},
        {path, "SpecificHeat", "RCB", "SpecificHeat", "name,temperature", "1", Category, "", "",
         "specific heat [kJ/kg/\xB0K]", "common name or formula; exact letter case first, else any case", "temperature [\xB0K]"},
        {path, "MixSpecificHeat", "RRRB", "MixSpecificHeat", "names,mfrac,temperature", "1", Category, "", "",
         "specific heat of mixture [kJ/kg/\xB0K]", "array of names", "array of mole fractions", "temperature [\xB0K]"},
        {path, "Enthalpy", "RCB", "Enthalpy", "name,temperature", "1", Category, "", "", "enthalpy [kJ/kg]",
         "common name or formula; exact letter case first, else any case", "temperature [\xB0K]"},
        {path, "MixEnthalpy", "RRRB", "MixEnthalpy", "names,mfrac,temperature", "1", Category, "", "",
         "enthalpy of mixture [kJ/kg]", "array of names", "array of mole fractions", "temperature [\xB0K]"},
        {path, "Entropy", "RCBB", "Entropy", "name,temperature,pressure", "1", Category, "", "",
         "entropy [kJ/kg/\xB0K]", "common name or formula; exact letter case first, else any case", "temperature [\xB0K]", "pressure [kPa]"},
        {path, "MixEntropy", "RRRBB", "MixEntropy", "names,mfrac,temperature,pressure", "1", Category, "", "",
         "entropy of mixture [kJ/kg/\xB0K]", "array of names", "array of mole fractions", "temperature [\xB0K]",
         "pressure [kPa]"},
    };
}
