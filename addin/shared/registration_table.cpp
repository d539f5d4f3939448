/*
 * Fills the registration table and the title that registration_table.h declares. Each function is
 * a group of records: its result letter, name and help, then one record per argument, then a
 * record with letter 0. One more zero record after the last group ends the table, and
 * ArgumentCount, NextFunction and FunctionCount walk it by these zeros. Units such as the degree
 * sign are spliced into the help texts by joining string literals.
 */
#include "registration_table.h"

#include "addin/data/constant_text.h"
#include "addin/data/element_table.h"

// Texts are Windows-1252 bytes: "\xB0" is the degree sign.
#define DEGREE_K "\xB0K"

// The leading byte counts the characters after it, 25 here, and the literal's own terminating zero
// follows the text.
const char AddinTitle[] = "\x19Kelvaran Properties V1.00";

// Arguments marked 'B' are the numbers a prepared call varies per element. The mixture functions
// take their names and fractions as 'R' lists, and the single-substance functions take their name
// as 'C'.
const RegistrationEntry RegistrationTable[] = {
    {'R', "Element", "element name"},
    {'I', "number", "atomic number (1-" KELVARAN_TEXT(KELVARAN_ELEMENT_COUNT) ")"},
    {0, nullptr, nullptr},

    {'R', "Substance", "element name"},
    {'I', "index", "index (1-2035)"},  // the number of substances; a test holds it to the table
    {0, nullptr, nullptr},

    {'R', "Weight", "molecular weight of a substance"},
    {'C', "name", "case-sensitive string"},
    {0, nullptr, nullptr},

    {'R', "MixWeight", "molecular weight of mixture"},
    {'R', "names", "array of names"},
    {'R', "mfrac", "array of mole fractions"},
    {0, nullptr, nullptr},

    {'R', "Formation", "heat of formation [kJ/mol]"},
    {'C', "name", "case-sensitive string"},
    {0, nullptr, nullptr},

    {'R', "SpecificHeat", "specific heat [kJ/mol/" DEGREE_K "]"},
    {'C', "name", "case-sensitive string"},
    {'B', "temperature", "temperature [" DEGREE_K "]"},
    {0, nullptr, nullptr},

    {'R', "MixSpecificHeat", "specific heat of mixtue [kJ/mol/" DEGREE_K "]"},
    {'R', "names", "array of names"},
    {'R', "mfrac", "array of mole fractions"},
    {'B', "temperature", "temperature [" DEGREE_K "]"},
    {0, nullptr, nullptr},

    {'R', "Enthalpy", "enthalpy [kJ/mol]"},
    {'C', "name", "case-sensitive string"},
    {'B', "temperature", "temperature [" DEGREE_K "]"},
    {0, nullptr, nullptr},

    {'R', "MixEnthalpy", "enthalpy of mixture [kJ/mol]"},
    {'R', "names", "array of names"},
    {'R', "mfrac", "array of mole fractions"},
    {'B', "temperature", "temperature [" DEGREE_K "]"},
    {0, nullptr, nullptr},

    {'R', "Entropy", "entropy [kJ/mol/" DEGREE_K "]"},
    {'C', "name", "case-sensitive string"},
    {'B', "temperature", "temperature [" DEGREE_K "]"},
    {'B', "pressure", "pressure [kPa]"},
    {0, nullptr, nullptr},

    {'R', "MixEntropy", "entropy of mixture [kJ/mol/" DEGREE_K "]"},
    {'R', "names", "array of names"},
    {'R', "mfrac", "array of mole fractions"},
    {'B', "temperature", "temperature [" DEGREE_K "]"},
    {'B', "pressure", "pressure [kPa]"},
    {0, nullptr, nullptr},

    {0, nullptr, nullptr},
};
