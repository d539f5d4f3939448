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

    int32_t order[MaxDenseUnknowns];  // the unknown in each column after the exchanges
    for (int32_t j = 0; j < n; ++j) order[j] = j;
    int32_t rank = 0;
    for (; rank < n; ++rank) {
        int32_t row = rank, col = rank;
        for (int32_t i = rank; i < n; ++i) {
            for (int32_t j = rank; j < n; ++j) {
                if (Magnitude(s->a[i][j]) > Magnitude(s->a[row][col])) row = i, col = j;
            }
        }
        if (!(Magnitude(s->a[row][col]) > FreeBelow * largest)) break;
        for (int32_t j = 0; j < n; ++j) {
            const double t = s->a[rank][j];
            s->a[rank][j] = s->a[row][j], s->a[row][j] = t;
        }
        const double t = s->b[rank];
        s->b[rank] = s->b[row], s->b[row] = t;
        for (int32_t i = 0; i < n; ++i) {
            const double u = s->a[i][rank];
            s->a[i][rank] = s->a[i][col], s->a[i][col] = u;
        }
        const int32_t o = order[rank];
        order[rank] = order[col], order[col] = o;
        for (int32_t i = rank + 1; i < n; ++i) {
            const double factor = s->a[i][rank] / s->a[rank][rank];
            if (factor == 0) continue;
            for (int32_t j = rank + 1; j < n; ++j) s->a[i][j] -= factor * s->a[rank][j];
            s->b[i] -= factor * s->b[rank];
        }
    }
    double y[MaxDenseUnknowns];
    for (int32_t i = n - 1; i >= 0; --i) {
        if (i >= rank) {
            y[i] = 0;
            continue;
        }
        double sum = s->b[i];
        for (int32_t j = i + 1; j < rank; ++j) sum -= s->a[i][j] * y[j];
        y[i] = sum / s->a[i][i];
    }
    for (int32_t j = 0; j < n; ++j) x[order[j]] = y[j] * scale[order[j]];
    return rank;
}
