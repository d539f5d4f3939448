// A double's IEEE bit pattern and back, for the reductions of the elementary functions.
#pragma once

#include <cstdint>
#include <cstring>

inline uint64_t BitsOf(double x) {
    uint64_t bits;
    std::memcpy(&bits, &x, sizeof bits);
    return bits;
}

inline double FromBits(uint64_t bits) {
    double x;
    std::memcpy(&x, &bits, sizeof x);
    return x;
}

// These functions need every operation rounded to double, as SSE2 does, never the x87's
// wider registers.
#if defined(__FLT_EVAL_METHOD__) && __FLT_EVAL_METHOD__ != 0
#error "build with SSE2 floating point (-msse2 -mfpmath=sse)"
#endif
