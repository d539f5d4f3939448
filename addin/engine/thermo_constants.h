// Physical constants and accepted ranges of the property engine.
#pragma once

constexpr double GasConstant = 8.314462175;     // J/(mol K)
constexpr double ReferencePressure = 101.325;   // kPa, standard-state pressure
constexpr double LowestPressure = 1e-9;         // kPa, accepted
constexpr double HighestPressure = 99999999.0;  // kPa, accepted

// True when the pressure lies in the accepted range; false for NaN as well.
inline bool PressureInRange(double pressure) {
    return pressure >= LowestPressure && pressure <= HighestPressure;
}
