#include "dense_solve.h"

#include <cmath>

namespace {

// Pivots below this fraction of the largest scaled entry are rounding noise.
constexpr double FreeBelow = 1e-13;

double Magnitude(double v) {
    return v < 0 ? -v : v;
}

}  // namespace

int32_t SolveDense(DenseSystem* s, double* x) {
    const int32_t n = s->size;
    // Symmetric scaling by each row's largest entry keeps the matrix symmetric and brings
    // every row, a trace element's as a major one's, near 1.
    double scale[MaxDenseUnknowns];
    for (int32_t i = 0; i < n; ++i) {
        double largest = 0;
        for (int32_t j = 0; j < n; ++j) largest = Magnitude(s->a[i][j]) > largest ? Magnitude(s->a[i][j]) : largest;
        scale[i] = largest > 0 ? 1 / std::sqrt(largest) : 1;
    }
    double largest = 0;
    for (int32_t i = 0; i < n; ++i) {
        for (int32_t j = 0; j < n; ++j) {
            s->a[i][j] *= scale[i] * scale[j];
            largest = Magnitude(s->a[i][j]) > largest ? Magnitude(s->a[i][j]) : largest;
        }
        s->b[i] *= scale[i];
    }

    // Gaussian elimination with row pivoting, column by column. A column without a pivot
    // above the threshold among the rows left is an unknown the equations leave free.
    int32_t pivotRow[MaxDenseUnknowns];  // the row that determines each unknown, or -1
    bool used[MaxDenseUnknowns] = {};
    int32_t rank = 0;
    for (int32_t k = 0; k < n; ++k) {
        int32_t row = -1;
        double best = FreeBelow * largest;
        for (int32_t i = 0; i < n; ++i) {
            if (!used[i] && Magnitude(s->a[i][k]) > best) best = Magnitude(s->a[i][k]), row = i;
        }
        pivotRow[k] = row;
        if (row < 0) continue;
        used[row] = true;
        ++rank;
        const double* pivot = s->a[row];
        for (int32_t i = 0; i < n; ++i) {
            if (used[i] || s->a[i][k] == 0) continue;
            const double factor = s->a[i][k] / pivot[k];
            double* target = s->a[i];
            for (int32_t j = k + 1; j < n; ++j) target[j] -= factor * pivot[j];
            s->b[i] -= factor * s->b[row];
        }
    }
    double y[MaxDenseUnknowns];
    for (int32_t k = n - 1; k >= 0; --k) {
        const int32_t row = pivotRow[k];
        if (row < 0) {
            y[k] = 0;
            continue;
        }
        double sum = s->b[row];
        for (int32_t j = k + 1; j < n; ++j) sum -= s->a[row][j] * y[j];
        y[k] = sum / s->a[row][k];
    }
    for (int32_t k = 0; k < n; ++k) x[k] = y[k] * scale[k];
    return rank;
}
