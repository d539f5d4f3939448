// A small dense linear system solved in place: the Newton step of the equilibrium.
#pragma once

#include <cstdint>

constexpr int32_t MaxDenseUnknowns = 36;

struct DenseSystem {
    int32_t size;
    double a[MaxDenseUnknowns][MaxDenseUnknowns];
    double b[MaxDenseUnknowns];
};

// Solves a x = b into x, scaling each row and column by the root of its diagonal first
// (the rows of a trace element are as small as its amount) and eliminating with complete
// pivoting. Unknowns that the equations leave free, where the pivots fall below a
// rounding threshold, are set to 0: an element whose balance follows from the others'
// gives no equation of its own. Returns how many unknowns were determined.
int32_t SolveDense(DenseSystem* system, double* x);
