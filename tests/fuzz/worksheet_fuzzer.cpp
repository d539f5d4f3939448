// Feeds arbitrary Excel values to every worksheet function through the substitute host:
// any type, odd shapes, long strings, nested arrays of mixed types, references into a
// sheet with uncalculated cells. Every call must give a number, a row or a text (never an
// Excel error value, never a crash) and give back all the memory the host handed out.
// A temperature found from a value must be one at which the forward function gives the
// value back; the values are often the forward function's own, the names those of the
// catalogue.
#include <fuzzer/FuzzedDataProvider.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <string>
#include <vector>

#include "addin/shared/excel_values.h"
#include "addin/shared/function_binding.h"
#include "addin/shared/host/host_api.h"

namespace {

// Storage for the values of one input; cleared before the next.
struct Values {
    ExcelValues excel;
    std::deque<std::string> names;
    std::deque<XLMREF> areas;
};

void Require(bool condition, const char* what) {
    if (!condition) {
        std::fprintf(stderr, "broken promise: %s\n", what);
        std::abort();
    }
}

// The label of a substance of the catalogue, as Substance gives it; empty for an index
// beyond the catalogue.
std::string SubstanceLabel(int16_t index) {
    ArgumentValue argument;
    argument.integer = index;
    const LPXLOPER row = FindFunction("Substance")->invoke(&argument);
    return row->xltype == xltypeMulti ? CountedText(row->val.array.lparray[0].val.str) : "";
}

// A name of the catalogue or any text.
std::string AnyName(FuzzedDataProvider& data, size_t longest) {
    if (data.ConsumeBool()) return SubstanceLabel(data.ConsumeIntegralInRange<int16_t>(1, 2100));
    return data.ConsumeRandomLengthString(longest);
}

XLOPER Text(FuzzedDataProvider& data, Values& values) {
    return values.excel.Text(AnyName(data, 255));
}

XLOPER AnyValue(FuzzedDataProvider& data, Values& values, int depth) {
    XLOPER value{};
    switch (data.ConsumeIntegralInRange(0, 9)) {
        case 0:
            value.xltype = xltypeNum;
            value.val.num = data.ConsumeFloatingPoint<double>();
            break;
        case 1:
            return Text(data, values);
        case 2:
            value.xltype = xltypeBool;
            value.val.xbool = data.ConsumeIntegral<uint16_t>();
            break;
        case 3:
            value.xltype = xltypeErr;
            value.val.err = data.ConsumeIntegral<uint16_t>();
            break;
        case 4:
            value.xltype = data.ConsumeBool() ? xltypeMissing : xltypeNil;
            break;
        case 5:
            value.xltype = xltypeInt;
            value.val.w = data.ConsumeIntegral<int16_t>();
            break;
        case 6:
        case 7: {
            const int rows = data.ConsumeIntegralInRange(0, depth > 1 ? 3 : 40);
            const int columns = data.ConsumeIntegralInRange(0, depth > 1 ? 3 : 40);
            std::vector<XLOPER> cells(size_t(rows * columns) + 1);
            for (int k = 0; k < rows * columns; ++k) cells[k] = depth < 3 ? AnyValue(data, values, depth + 1) : Text(data, values);
            value = values.excel.Array(rows, columns, std::move(cells));
            break;
        }
        case 8:
            value.xltype = xltypeSRef;
            value.val.sref.count = 1;
            value.val.sref.ref.rwFirst = data.ConsumeIntegralInRange<uint16_t>(0, 20);
            value.val.sref.ref.rwLast = data.ConsumeBool() ? value.val.sref.ref.rwFirst + data.ConsumeIntegralInRange(0, 20)
                                                           : data.ConsumeIntegral<uint16_t>();
            value.val.sref.ref.colFirst = data.ConsumeIntegralInRange<uint8_t>(0, 5);
            value.val.sref.ref.colLast = data.ConsumeIntegral<uint8_t>();
            break;
        case 9: {
            XLMREF& area = values.areas.emplace_back();
            area.count = data.ConsumeIntegralInRange<uint16_t>(0, 1);
            area.reftbl[0].rwFirst = data.ConsumeIntegralInRange<uint16_t>(0, 20);
            area.reftbl[0].rwLast = area.reftbl[0].rwFirst + data.ConsumeIntegralInRange(0, 20);
            area.reftbl[0].colFirst = data.ConsumeIntegralInRange<uint8_t>(0, 5);
            area.reftbl[0].colLast = area.reftbl[0].colFirst + data.ConsumeIntegralInRange(0, 5);
            value.xltype = xltypeRef;
            value.val.mref.lpmref = &area;
            break;
        }
    }
    return value;
}

// Names of the catalogue with as many fractions, a row or a column of each: the lists
// that reach the engine.
void MixtureLists(FuzzedDataProvider& data, Values& values, XLOPER* names, XLOPER* fractions) {
    const int members = data.ConsumeIntegralInRange(2, 6);
    std::vector<XLOPER> nameCells, fractionCells;
    for (int k = 0; k < members; ++k) {
        nameCells.push_back(values.excel.Text(SubstanceLabel(data.ConsumeIntegralInRange<int16_t>(1, 2035))));
        XLOPER fraction{};
        fraction.xltype = xltypeNum;
        fraction.val.num = data.ConsumeBool() ? data.ConsumeFloatingPointInRange(0.0, 1.0) : data.ConsumeFloatingPoint<double>();
        fractionCells.push_back(fraction);
    }
    const bool row = data.ConsumeBool();
    *names = values.excel.Array(row ? 1 : members, row ? members : 1, std::move(nameCells));
    *fractions = values.excel.Array(row ? 1 : members, row ? members : 1, std::move(fractionCells));
}

// A name as Excel passes a "C" argument: zero-terminated, here up to 300 bytes.
const char* Name(FuzzedDataProvider& data, Values& values) {
    return values.names.emplace_back(AnyName(data, 300)).c_str();
}

void CheckResult(const FunctionRecord& function, LPXLOPER result) {
    Require(result != nullptr, "a result record");
    Require(result->xltype == xltypeNum || result->xltype == xltypeStr || result->xltype == xltypeMulti,
            "a number, a text or a row");
    if (result->xltype == xltypeNum) Require(std::isfinite(result->val.num), "a finite number");
    if (result->xltype == xltypeStr) {
        Require(result->val.str != nullptr, "text storage");
        Require(IsMessageOf(function, CountedText(result->val.str)), "one of the function's own messages");
    }
    if (result->xltype == xltypeMulti) {
        const XLOPER* cells = result->val.array.lparray;
        for (int k = 0; k < result->val.array.rows * result->val.array.columns; ++k) {
            Require(cells[k].xltype == xltypeNum || cells[k].xltype == xltypeStr, "row cells are numbers or texts");
        }
    }
}

// Each function that finds a temperature from a value, and the forward function that
// gives the value: the same arguments, the value where the temperature stands.
const char* const Inverses[][2] = {
    {"TemperatureFromEnthalpy", "Enthalpy"},
    {"MixTemperatureFromEnthalpy", "MixEnthalpy"},
    {"TemperatureFromEntropy", "Entropy"},
    {"MixTemperatureFromEntropy", "MixEntropy"},
};

const FunctionBinding* ForwardOf(const FunctionRecord& function) {
    for (const auto& pair : Inverses) {
        if (std::strcmp(pair[0], function.name) == 0) return FindFunction(pair[1]);
    }
    return nullptr;
}

// The forward function's numbers at a temperature and a hair either side of it, which
// hold between them whatever it jumps over there; NaN and false where it gives none.
struct Around {
    double least = INFINITY, most = -INFINITY;
    bool atT = false;
};

Around ForwardAround(const FunctionBinding& forward, ArgumentValue* arguments, int valueAt, double t) {
    Around around;
    for (double x : {t * (1 - 1e-9), t, t * (1 + 1e-9)}) {
        arguments[valueAt].number = x;
        const LPXLOPER result = forward.invoke(arguments);
        CheckResult(*forward.record, result);
        if (result->xltype != xltypeNum) continue;
        around.atT |= x == t;
        around.least = std::fmin(around.least, result->val.num);
        around.most = std::fmax(around.most, result->val.num);
    }
    return around;
}

// Where the inverse found a temperature, the forward function gives the value back there:
// within rounding of its value at that temperature, or inside the jump it makes there.
void CheckRoundTrip(const FunctionBinding& forward, ArgumentValue* arguments, int valueAt, double value, double t) {
    const Around around = ForwardAround(forward, arguments, valueAt, t);
    Require(around.atT, "the forward function gives a number at the temperature found");
    const double rounding = 1e-12 * (std::fabs(value) + 1);
    Require(around.least - rounding <= value && value <= around.most + rounding,
            "the forward function gives the value back at the temperature found");
    arguments[valueAt].number = value;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
    FuzzedDataProvider data(bytes, size);
    Values values;
    HostReset();
    for (int cells = data.ConsumeIntegralInRange(0, 30); cells > 0; --cells) {
        const int row = data.ConsumeIntegralInRange(0, 25), column = data.ConsumeIntegralInRange(0, 8);
        if (data.ConsumeIntegralInRange(0, 15) == 0) {
            HostSetUncalculated(row, column);
        } else {
            const XLOPER value = AnyValue(data, values, 2);
            HostSetCell(row, column, &value);
        }
    }
    const FunctionBinding& function = FunctionBindings[data.ConsumeIntegralInRange(0, FunctionCount - 1)];
    const double t = data.ConsumeBool() ? data.ConsumeFloatingPointInRange(50.0, 21000.0) : data.ConsumeFloatingPoint<double>();
    const double p = data.ConsumeBool() ? data.ConsumeFloatingPointInRange(0.0, 1000.0) : data.ConsumeFloatingPoint<double>();
    XLOPER names, fractions;
    if (data.ConsumeBool()) {
        MixtureLists(data, values, &names, &fractions);
    } else {
        names = AnyValue(data, values, 0), fractions = AnyValue(data, values, 0);
    }
    const char* name = Name(data, values);
    const int16_t number = data.ConsumeIntegral<int16_t>();
    // Arguments by their registered letters: the lists names then fractions, the numbers
    // temperature then pressure.
    ArgumentValue arguments[MaxArguments];
    int lists = 0, numbers = 0, valueAt = -1;
    for (int k = 0; k < function.record->arguments.count; ++k) {
        switch (function.record->arguments[k].type) {
            case 'I': arguments[k].integer = number; break;
            case 'C': arguments[k].text = name; break;
            case 'B':
                if (numbers == 0) valueAt = k;
                arguments[k].number = numbers++ == 0 ? t : p;
                break;
            case 'R': arguments[k].oper = lists++ == 0 ? &names : &fractions; break;
        }
    }
    // An inverse is often asked for a value its forward function gives at the drawn
    // temperature, so that its answers are numbers as often as texts.
    const FunctionBinding* forward = ForwardOf(*function.record);
    if (forward != nullptr && data.ConsumeBool()) {
        const LPXLOPER value = forward->invoke(arguments);
        CheckResult(*forward->record, value);
        if (value->xltype == xltypeNum) arguments[valueAt].number = value->val.num;
    }
    const LPXLOPER result = function.invoke(arguments);
    CheckResult(*function.record, result);
    if (forward != nullptr && result->xltype == xltypeNum) {
        CheckRoundTrip(*forward, arguments, valueAt, arguments[valueAt].number, result->val.num);
    }
    Require(HostOutstanding() == 0, "every block the host handed out came back through xlFree");
    Require(HostProblemCount() == 0, "no misuse of the host");
    return 0;
}
