#include "dense_solve.h"

#include <cmath>

#include "float_bits.h"

namespace {

// Scaled pivots below this are rounding noise: the scaling brings every row near 1.
constexpr double FreeBelow = 1e-13;

// 2^-floor(e/2) for x in [2^e, 2^(e+1)): x times its square lies in [1, 4).
double RootScale(double x) {
    const int32_t exponent = static_cast<int32_t>((BitsOf(x) >> 52) & 0x7FF) - 1023;
    const int32_t half = exponent >= 0 ? exponent / 2 : -((1 - exponent) / 2);  // floor(exponent / 2)
    return FromBits(static_cast<uint64_t>(1023 - half) << 52);
}

}  // namespace

int32_t SolveDense(DenseSystem* s, double* x) {
    const int32_t n = s->size;
    // Symmetric scaling by each row's largest entry keeps the matrix symmetric and brings
    // every row, a trace element's as a major one's, near 1. The factors are powers of 2,
    // near the root of the largest entry's reciprocal: scaling by them is exact, so the
    // elimination runs on the matrix as it is, the same operations giving the same bits
    // scaled, and the factors only choose the pivots and judge them.
    double scale[MaxDenseUnknowns];     // of each column
    double rowScale[MaxDenseUnknowns];  // of each row, which travels with it
    for (int32_t i = 0; i < n; ++i) {
        double largest = 0;
        for (int32_t j = 0; j < n; ++j) largest = std::fabs(s->a[i][j]) > largest ? std::fabs(s->a[i][j]) : largest;
        scale[i] = rowScale[i] = largest > 0 ? RootScale(largest) : 1;
    }

    // Gaussian elimination with row exchanges, column by column. A column without a pivot
    // above the threshold among the rows left is an unknown the equations leave free.
    int32_t pivotColumn[MaxDenseUnknowns];  // the unknown that row r determines
    double inversePivot[MaxDenseUnknowns];  // 1 over its pivot
    int32_t rank = 0;
    for (int32_t k = 0; k < n && rank < n; ++k) {
        // Within a column the scaled entries differ by their rows' factors alone.
        int32_t row = rank;
        double largest = std::fabs(s->a[rank][k]) * rowScale[rank];
        for (int32_t i = rank + 1; i < n; ++i) {
            const double entry = std::fabs(s->a[i][k]) * rowScale[i];
            if (entry > largest) largest = entry, row = i;
        }
        if (!(largest * scale[k] > FreeBelow)) continue;
        if (row != rank) {
            for (int32_t j = k; j < n; ++j) {
                const double t = s->a[rank][j];
                s->a[rank][j] = s->a[row][j], s->a[row][j] = t;
            }
            const double t = s->b[rank];
            s->b[rank] = s->b[row], s->b[row] = t;
            const double f = rowScale[rank];
            rowScale[rank] = rowScale[row], rowScale[row] = f;
        }
        const double* pivot = s->a[rank];
        inversePivot[rank] = 1 / pivot[k];  // one division per column, not one per row
        for (int32_t i = rank + 1; i < n; ++i) {
            const double factor = s->a[i][k] * inversePivot[rank];
            if (factor == 0) continue;
            for (int32_t j = k + 1; j < n; ++j) s->a[i][j] -= factor * pivot[j];
            s->b[i] -= factor * s->b[rank];
        }
        pivotColumn[rank++] = k;
    }
    // The unknowns found last are subtracted first: the one just found ends each sum, so
    // that each row waits for one product, not for all of them.
    for (int32_t j = 0; j < n; ++j) x[j] = 0;
    for (int32_t r = rank - 1; r >= 0; --r) {
        const int32_t k = pivotColumn[r];
        double sum = s->b[r];
        for (int32_t j = n - 1; j > k; --j) sum -= s->a[r][j] * x[j];
        x[k] = sum * inversePivot[r];
    }
    return rank;
}
