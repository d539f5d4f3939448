// Properties of one substance named by common name, formula, element name or symbol.
// All results are per unit mass: J/g for formation and enthalpy, J/(g K) for specific
// heat and entropy. Each operation sets EngineStatus (member 0) and returns NoValue on
// failure.
#pragma once

// Atomic weight from the element table (name, then symbol), else the species' weight;
// a byte-for-byte match in either table wins over one that ignores case.
double MolecularWeight(const char* name);

// formation / weight of the first matching species.
double HeatOfFormation(const char* name);

double SpeciesSpecificHeat(const char* name, double temperature);
double SpeciesEnthalpy(const char* name, double temperature);

// Pressure in kPa; it is checked before the name is looked at.
double SpeciesEntropy(const char* name, double temperature, double pressure);
