// A small dense linear system solved in place: the Newton step of the equilibrium.
#pragma once

#include <cstdint>

constexpr int32_t MaxDenseUnknowns = 36;

struct DenseSystem {
    int32_t size;
    double a[MaxDenseUnknowns][MaxDenseUnknowns];
    double b[MaxDenseUnknowns];
};

// Solves a x = b into x, a symmetric, eliminating column by column with row exchanges
// and choosing the pivots as if each row and column were scaled by a power of 2 near the
// root of the row's largest entry (the rows of a trace element are as small as its
// amount). An unknown whose column offers no scaled pivot above a rounding threshold is
// left free and set to 0: an element whose balance follows from the others' gives no
// equation of its own. Returns how many unknowns were determined. The matrix and b are
// left eliminated.
int32_t SolveDense(DenseSystem* system, double* x);
