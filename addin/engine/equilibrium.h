// Chemical equilibrium of the species named in a list, from their starting amounts:
// the engine operations behind the worksheet functions Equilibrium and
// EquilibriumTemperature. names is ended by a null pointer, as for the mixtures, and
// moles holds one starting amount per name (any positive scale; 0 for a species that may
// form). The elements are those of the species with moles above 0, and every name is a
// species that may exist: one holding an element that none of those brings is 0.
// Pressure in kPa; temperatures in K.
//
// The checks, in this order: the pressure in range (StatusPressureOutOfRange, member 0);
// every amount finite (StatusMolesNotFinite) and not below 0 (StatusNegativeFraction);
// every name found (StatusNotFound); at most MaxEquilibriumSpecies names and
// MaxEquilibriumElements elements (StatusTooManySpecies); some amount above 0
// (StatusNoElements, member 0); the temperature within the intervals of every gas of
// the list, and for AdiabaticFlameTemperature of every species with moles above 0
// (StatusTemperatureOutOfRange). A condensed species without data at the temperature
// cannot exist there and is 0. Then StatusNotConverged when the iteration does not
// settle within its fixed number of steps, and StatusResultOutOfRange (member 0) when the
// amounts it settles on sum past the largest double (starting moles near 1e308). EngineStatus.member is the failing name's
// position.
#pragma once

// The equilibrium amounts at the temperature and pressure, each as a fraction of all
// moles, condensed species included, into fractions[i] for names[i]; a repeated name
// gets the fraction of its substance at each place. On failure every fraction is NoValue.
void EquilibriumFractions(const char* const* names, const double* moles, double temperature, double pressure,
                          double* fractions);

// The adiabatic flame temperature at constant pressure: the species with moles above 0
// at the temperature, brought to equilibrium among the names at the same enthalpy. It
// stays where every gas of the list has data; a flame beyond is
// StatusTemperatureOutOfRange with the gas whose data ends first.
double AdiabaticFlameTemperature(const char* const* names, const double* moles, double temperature, double pressure);
