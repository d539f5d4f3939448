// Physical constants and accepted ranges of the property engine.
#pragma once

constexpr double GasConstant = 8.314462175;     // J/(mol K)
constexpr double ReferencePressure = 101.325;   // kPa, standard-state pressure

// The accepted pressures, kPa; macros as well, for the texts that quote them
// (addin/data/constant_text.h).
#define KELVARAN_LOWEST_PRESSURE 1e-9
#define KELVARAN_HIGHEST_PRESSURE 99999999
constexpr double LowestPressure = KELVARAN_LOWEST_PRESSURE;
constexpr double HighestPressure = KELVARAN_HIGHEST_PRESSURE;

// The most names and elements of one equilibrium problem; macros for the text that
// quotes them.
#define KELVARAN_MOST_EQUILIBRIUM_SPECIES 128
#define KELVARAN_MOST_EQUILIBRIUM_ELEMENTS 16

// True when the pressure lies in the accepted range; false for NaN as well.
inline bool PressureInRange(double pressure) {
    return pressure >= LowestPressure && pressure <= HighestPressure;
}
