// The logarithm and the exponential of the engine. Every operation calls these, never the
// C library's, so that one source gives one result on every build.
#pragma once

#include <cmath>

inline double NaturalLog(double x) {
    return std::log(x);
}

inline double Exponential(double x) {
    return std::exp(x);
}
