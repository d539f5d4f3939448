// The logarithm and the exponential of the engine. Every operation calls these, never the
// C library's, so that one source gives one result on every build: plain double
// arithmetic in a fixed order, no fused multiply-adds (-ffp-contract=off), the same bits
// on x86-64, on i686 with SSE2 and under mingw-w64. Both are within 0.52 units in the
// last place of the exact value; addin/engine/tests/elementary_accuracy.cpp measures it
// against MPFR.
//
//   NaturalLog(x)   ln x: -infinity for ±0, NaN below zero and for NaN, +infinity for
//                   +infinity; subnormal x as accurate as the rest.
//   Exponential(x)  e^x: +infinity above about 709.78; below about -708.40 the exact value
//                   rounded once into the subnormals; 0 below about -745.13 and for
//                   -infinity; NaN for NaN.
#pragma once

#include "exponential.h"
#include "natural_log.h"
