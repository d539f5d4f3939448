// NaturalLog and Exponential against MPFR: the error in units in the last place of the
// exact value over the ranges the engine and its callers use, from a fixed random
// sequence, so that a run is the same at every repetition.
//   elementary_accuracy [COUNT] [--golden FILE]
// COUNT arguments per function (10^8 for the full run), shared among the ranges by their
// weights. Prints each range's largest error, where it lies and how many results are not
// the nearest double; exits 1 when an error exceeds MaxError. --golden writes the golden
// file: every function's special values, the worst cases of each range and a sample of
// it, with the results these functions give, to the exact bit.
#include <mpfr.h>

#include <algorithm>
#include <cinttypes>
#include <cmath>
#include <cstdarg>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <limits>
#include <string>
#include <thread>
#include <vector>

#include "addin/engine/elementary_functions.h"
#include "addin/engine/float_bits.h"

namespace {

constexpr double MaxError = 0.52;     // ulp, both functions
constexpr size_t WorstKept = 100;     // worst cases per range in the golden file
constexpr size_t SampleKept = 200;    // random arguments per range in the golden file

// splitmix64: a fixed sequence of 64-bit numbers.
struct Random {
    uint64_t state;
    uint64_t Next() {
        uint64_t z = (state += 0x9E3779B97F4A7C15);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EB;
        return z ^ (z >> 31);
    }
    double Unit() { return static_cast<double>(Next() >> 11) * 0x1p-53; }  // [0, 1)
};

// A range of arguments: either evenly spread between two values, or spread evenly over
// the doubles between them (so over their logarithm), optionally with either sign.
struct Range {
    const char* name;
    double from, to;
    bool overDoubles;
    bool eitherSign;
    double weight;

    double Draw(Random& random) const {
        if (!overDoubles) return from + (to - from) * random.Unit();
        const uint64_t low = BitsOf(from), high = BitsOf(to);
        const double x = FromBits(low + random.Next() % (high - low + 1));
        return eitherSign && (random.Next() & 1) ? -x : x;
    }
};

struct Function {
    const char* name;  // as the golden file and the transcript write it
    double (*ours)(double);
    int (*exact)(mpfr_ptr, mpfr_srcptr, mpfr_rnd_t);
    std::vector<Range> ranges;
    std::vector<double> specials;
};

const double Infinity = std::numeric_limits<double>::infinity();
const double NotANumber = std::numeric_limits<double>::quiet_NaN();

std::vector<Function> Functions() {
    return {
        {"LOG",
         NaturalLog,
         mpfr_log,
         {
             {"temperatures 200-20000 K", 200, 20000, false, false, 0.30},
             {"pressure ratios 1e-12-1e12", 1e-12, 1e12, true, false, 0.25},
             {"mole fractions 1e-12-1", 1e-12, 1, true, false, 0.20},
             {"near 1: 1 - 2^-6 to 1 + 2^-6", 1 - 0x1p-6, 1 + 0x1p-6, false, false, 0.10},
             {"every positive double", 0x1p-1074, 1.7976931348623157e308, true, false, 0.15},
         },
         {1, 2, 0.5, 0x1.fffffffffffffp-1, 0x1.0000000000001p+0, 101.325, 200, 298.15, 1000, 6000, 20000, 1e-12,
          1e12, 0x1p-1074, 0x1p-1022, 0x1.fffffffffffffp-1023, 1.7976931348623157e308, 0, -0.0, -1, -0x1p-1074,
          Infinity, -Infinity, NotANumber}},
        {"EXP",
         Exponential,
         mpfr_exp,
         {
             {"-745.2 to 709.8, evenly", -745.2, 709.8, false, false, 0.30},
             {"-50 to 50, evenly", -50, 50, false, false, 0.40},
             {"subnormal results: -745.2 to -708", -745.2, -708, false, false, 0.10},
             {"overflow edge: 700 to 709.8", 700, 709.8, false, false, 0.05},
             {"small: |x| from 2^-60 to 1", 0x1p-60, 1, true, true, 0.15},
         },
         {0, -0.0, 1, -1, 0x1p-54, -0x1p-54, 0x1p-53, 0x1p-1074, 512, -512, 0x1.62e42fefa39efp+9,
          0x1.62e42fefa39fp+9, -0x1.6232bdd7abcd2p+9, -0x1.74385446d71c3p+9, -0x1.74910d52d3051p+9,
          -0x1.74910d52d3052p+9, -745.2, -1000, 1000, -1e300, 1e300, Infinity, -Infinity, NotANumber}},
    };
}

// One argument's error: |ours - exact| in units in the last place of the exact value, 0
// when both are the same infinity, 0 or NaN, and infinity when ours is no double near it.
struct Outcome {
    double x, y, error;
};

class Measure {
public:
    Measure() {
        // 80 bits: the exact value to 2^-27 of a last place, which is all an error needs.
        mpfr_init2(exact_, 80);
        mpfr_init2(difference_, 80);
        mpfr_init2(argument_, 53);
    }
    ~Measure() { mpfr_clears(exact_, difference_, argument_, static_cast<mpfr_ptr>(nullptr)); }

    Outcome Of(const Function& f, double x) {
        const double y = f.ours(x);
        if (std::isnan(x)) return {x, y, std::isnan(y) ? 0 : Infinity};
        mpfr_set_d(argument_, x, MPFR_RNDN);
        f.exact(exact_, argument_, MPFR_RNDN);
        if (mpfr_nan_p(exact_)) return {x, y, std::isnan(y) ? 0 : Infinity};
        const double nearest = mpfr_get_d(exact_, MPFR_RNDN);
        if (std::isinf(y) || std::isinf(nearest) || mpfr_zero_p(exact_)) {
            return {x, y, y == nearest ? 0 : Infinity};
        }
        // The exact value lies in [2^(e-1), 2^e); its last place is 2^(e-53), or the
        // subnormals' 2^-1074.
        const long e = mpfr_get_exp(exact_);
        mpfr_sub_d(difference_, exact_, y, MPFR_RNDN);
        mpfr_mul_2si(difference_, difference_, -std::max(e - 53, -1074L), MPFR_RNDN);
        return {x, y, std::fabs(mpfr_get_d(difference_, MPFR_RNDN))};
    }

private:
    mpfr_t exact_, difference_, argument_;
};

struct RangeResult {
    uint64_t count = 0, notNearest = 0;
    Outcome largest{0, 0, -1};
    std::vector<Outcome> worst, sample;  // worst kept as a heap, largest error first out
};

bool LargerError(const Outcome& a, const Outcome& b) { return a.error > b.error; }

void Keep(RangeResult& result, const Outcome& o) {
    ++result.count;
    if (o.error > 0.5) ++result.notNearest;
    if (o.error > result.largest.error) result.largest = o;
    if (result.sample.size() < SampleKept) result.sample.push_back(o);
    if (result.worst.size() < WorstKept) {
        result.worst.push_back(o);
        std::push_heap(result.worst.begin(), result.worst.end(), LargerError);
    } else if (o.error > result.worst.front().error) {
        std::pop_heap(result.worst.begin(), result.worst.end(), LargerError);
        result.worst.back() = o;
        std::push_heap(result.worst.begin(), result.worst.end(), LargerError);
    }
}

std::string GoldenLine(const char* function, const Outcome& o) {
    char line[160];
    std::snprintf(line, sizeof line, "%s(0x%016" PRIX64 ", 0x%016" PRIX64 ")  // %.17g -> %.17g, %.4f ulp", function,
                  BitsOf(o.x), BitsOf(o.y), o.x, o.y, o.error);
    return line;
}

// What one function's measurement leaves: its report, its golden lines, its verdict.
struct FunctionResult {
    std::string report;
    std::vector<std::string> golden;
    bool within = true;
};

void Print(std::string& out, const char* format, ...) __attribute__((format(printf, 2, 3)));
void Print(std::string& out, const char* format, ...) {
    char line[256];
    va_list arguments;
    va_start(arguments, format);
    std::vsnprintf(line, sizeof line, format, arguments);
    va_end(arguments);
    out += line;
}

// Measures one function over its special values and ranges, with a line per range.
void MeasureFunction(const Function& f, uint64_t count, FunctionResult& out) {
    Measure measure;
    for (const double x : f.specials) {
        const Outcome o = measure.Of(f, x);
        out.golden.push_back(GoldenLine(f.name, o));
        if (!(o.error <= MaxError)) {
            Print(out.report, "%s(%.17g) = %.17g: %g ulp\n", f.name, x, o.y, o.error);
            out.within = false;
        }
    }
    Random random{0x4B656C766172616E};  // "Kelvaran"
    double largest = 0;
    uint64_t total = 0;
    for (const Range& range : f.ranges) {
        RangeResult result;
        const uint64_t n = static_cast<uint64_t>(static_cast<double>(count) * range.weight);
        for (uint64_t i = 0; i < n; ++i) Keep(result, measure.Of(f, range.Draw(random)));
        Print(out.report, "%-4s %-36s %12" PRIu64 " %10.4f %24.17g %12" PRIu64 "\n", f.name, range.name,
              result.count, result.largest.error, result.largest.x, result.notNearest);
        largest = std::max(largest, result.largest.error);
        total += result.count;
        std::sort(result.worst.begin(), result.worst.end(), LargerError);
        for (const Outcome& o : result.worst) out.golden.push_back(GoldenLine(f.name, o));
        for (const Outcome& o : result.sample) out.golden.push_back(GoldenLine(f.name, o));
    }
    Print(out.report, "%-4s %-36s %12" PRIu64 " %10.4f\n\n", f.name, "all", total, largest);
    out.within = out.within && largest <= MaxError;
    mpfr_free_cache();  // this thread's constants, so that a leak check finds nothing left
}

bool WriteGolden(const char* path, uint64_t count, const std::vector<std::string>& lines) {
    std::FILE* out = std::fopen(path, "w");
    if (out == nullptr) {
        std::perror(path);
        return false;
    }
    std::fprintf(out,
                 "// NaturalLog (LOG) and Exponential (EXP): argument and result as IEEE bit patterns, the\n"
                 "// result that every build gives to the last bit. Written by elementary_accuracy from\n"
                 "// %" PRIu64 " arguments per function: the special values, then for each range its %zu worst\n"
                 "// cases against MPFR and its first %zu arguments. Each comment gives both numbers and the\n"
                 "// error in units in the last place of the exact value.\n",
                 count, WorstKept, SampleKept);
    for (const std::string& line : lines) std::fprintf(out, "%s\n", line.c_str());
    return std::fclose(out) == 0;
}

}  // namespace

int main(int argc, char** argv) {
    uint64_t count = 1000000;
    const char* golden = nullptr;
    for (int i = 1; i < argc; ++i) {
        char* end;
        if (std::strcmp(argv[i], "--golden") == 0 && i + 1 < argc) {
            golden = argv[++i];
        } else if ((count = std::strtoull(argv[i], &end, 10)) == 0 || *end != '\0') {
            std::fprintf(stderr, "usage: elementary_accuracy [COUNT] [--golden FILE]\n");
            return 2;
        }
    }
    // One thread per function: MPFR keeps its state per thread.
    const std::vector<Function> functions = Functions();
    std::vector<FunctionResult> results(functions.size());
    std::vector<std::thread> threads;
    for (size_t i = 0; i < functions.size(); ++i) {
        threads.emplace_back(MeasureFunction, std::cref(functions[i]), count, std::ref(results[i]));
    }
    for (std::thread& thread : threads) thread.join();
    bool within = true;
    std::vector<std::string> goldenLines;
    std::printf("%-4s %-36s %12s %10s %24s %12s\n", "", "range", "arguments", "max ulp", "at", "not nearest");
    for (const FunctionResult& result : results) {
        std::printf("%s", result.report.c_str());
        goldenLines.insert(goldenLines.end(), result.golden.begin(), result.golden.end());
        within = within && result.within;
    }
    if (golden != nullptr && !WriteGolden(golden, count, goldenLines)) return 1;
    std::printf("%s: every error at most %.2f ulp\n", within ? "passed" : "FAILED", MaxError);
    return within ? 0 : 1;
}
