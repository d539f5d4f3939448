#include "registration_table.h"

// Texts are Windows-1252 bytes: "\xB0" is the degree sign.
#define DEGREE_K "\xB0K"

// A name typed in the exact letter case of an entry is that entry; any other case finds
// the first entry that matches ignoring case.
#define SPECIES_NAME "common name or formula; exact letter case first, else any case"
#define ELEMENT_OR_SPECIES_NAME "element name or symbol, common name or formula; exact letter case first, else any case"

const char AddinTitle[] = "\x19Kelvaran Properties V1.00";

const RegistrationEntry RegistrationTable[] = {
    {'R', "Element", "name, symbol and atomic weight [g/mol] of an element"},
    {'I', "number", "atomic number (1-118)"},
    {0, nullptr, nullptr},

    {'R', "Substance", "label, phase, molecular weight [g/mol] and heat of formation [kJ/kg] of a substance"},
    {'I', "index", "index (1-2035)"},
    {0, nullptr, nullptr},

    {'R', "Weight", "molecular weight [g/mol] of an element or a substance"},
    {'C', "name", ELEMENT_OR_SPECIES_NAME},
    {0, nullptr, nullptr},

    {'R', "MixWeight", "molecular weight of mixture [g/mol]"},
    {'R', "names", "array of names"},
    {'R', "mfrac", "array of mole fractions"},
    {0, nullptr, nullptr},

    {'R', "Formation", "heat of formation [kJ/kg]"},
    {'C', "name", SPECIES_NAME},
    {0, nullptr, nullptr},

    {'R', "SpecificHeat", "specific heat [kJ/kg/" DEGREE_K "]"},
    {'C', "name", SPECIES_NAME},
    {'B', "temperature", "temperature [" DEGREE_K "]"},
    {0, nullptr, nullptr},

    {'R', "MixSpecificHeat", "specific heat of mixture [kJ/kg/" DEGREE_K "]"},
    {'R', "names", "array of names"},
    {'R', "mfrac", "array of mole fractions"},
    {'B', "temperature", "temperature [" DEGREE_K "]"},
    {0, nullptr, nullptr},

    {'R', "Enthalpy", "enthalpy [kJ/kg]"},
    {'C', "name", SPECIES_NAME},
    {'B', "temperature", "temperature [" DEGREE_K "]"},
    {0, nullptr, nullptr},

    {'R', "MixEnthalpy", "enthalpy of mixture [kJ/kg]"},
    {'R', "names", "array of names"},
    {'R', "mfrac", "array of mole fractions"},
    {'B', "temperature", "temperature [" DEGREE_K "]"},
    {0, nullptr, nullptr},

    {'R', "Entropy", "entropy [kJ/kg/" DEGREE_K "]"},
    {'C', "name", SPECIES_NAME},
    {'B', "temperature", "temperature [" DEGREE_K "]"},
    {'B', "pressure", "pressure [kPa]"},
    {0, nullptr, nullptr},

    {'R', "MixEntropy", "entropy of mixture [kJ/kg/" DEGREE_K "]"},
    {'R', "names", "array of names"},
    {'R', "mfrac", "array of mole fractions"},
    {'B', "temperature", "temperature [" DEGREE_K "]"},
    {'B', "pressure", "pressure [kPa]"},
    {0, nullptr, nullptr},

    {0, nullptr, nullptr},
};
