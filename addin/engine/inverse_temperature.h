// Temperatures from enthalpy and entropy: the temperature T, in K, at which the forward
// function gives the value asked for, per unit mass as the forward functions are (J/g,
// J/(g K)). The answer is a root of the forward function's own expressions with its own
// choice of interval: the lowest temperature that reaches the value, or, where the forward
// function jumps over the value (at a joint between intervals, or from one phase to
// another within a name), the joint's temperature. A value within the forward function's
// rounding of its value at a joint or at an end of the range is reached there. Each
// operation checks its arguments as the forward function does, in the same order, and
// sets EngineStatus as its last step:
//   StatusPressureOutOfRange     (entropy) the pressure, before anything else;
//   StatusNegativeFraction, StatusNotFound, StatusMolesNotPositive
//                                (mixtures) as MixtureEnthalpy and MixtureEntropy report
//                                them, with the member's position;
//   StatusNotFound               (species) no record carries the name;
//   StatusTemperatureOutOfRange  (mixtures) the members' temperature ranges do not
//                                overlap: member is the first whose range leaves none in
//                                common with the members before it;
//   StatusValueOutOfRange        no temperature of the range reaches the value, a value
//                                that is not finite included;
//   StatusOk                     the temperature, always finite.
// With any other code than StatusOk the result is NoValue.
#pragma once

double SpeciesTemperatureFromEnthalpy(const char* name, double enthalpy);

// Pressure in kPa.
double SpeciesTemperatureFromEntropy(const char* name, double entropy, double pressure);

// The mixture's range is where every member that the forward function evaluates has an
// interval: every member for enthalpy (a fraction of 0 included), the members whose
// partial pressure reaches the lowest accepted pressure for entropy.
double MixtureTemperatureFromEnthalpy(const char* const* names, const double* fractions, double enthalpy);
double MixtureTemperatureFromEntropy(const char* const* names, const double* fractions, double entropy,
                                     double pressure);
