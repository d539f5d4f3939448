// Feeds arbitrary Excel values to every worksheet function through the substitute host:
// any type, odd shapes, long strings, nested arrays of mixed types, references into a
// sheet with uncalculated cells. Every call must give a number, a row or a text (never an
// Excel error value, never a crash) and give back all the memory the host handed out.
#include <fuzzer/FuzzedDataProvider.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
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

XLOPER Text(FuzzedDataProvider& data, Values& values) {
    return values.excel.Text(data.ConsumeRandomLengthString(255));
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

// A name as Excel passes a "C" argument: zero-terminated, here up to 300 bytes.
const char* Name(FuzzedDataProvider& data, Values& values) {
    return values.names.emplace_back(data.ConsumeRandomLengthString(300)).c_str();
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
    XLOPER names = AnyValue(data, values, 0), fractions = AnyValue(data, values, 0);
    const char* name = Name(data, values);
    const int16_t number = data.ConsumeIntegral<int16_t>();
    // Arguments by their registered letters: the lists names then fractions, the numbers
    // temperature then pressure.
    ArgumentValue arguments[MaxArguments];
    int lists = 0, numbers = 0;
    for (int k = 0; k < function.record->arguments.count; ++k) {
        switch (function.record->arguments[k].type) {
            case 'I': arguments[k].integer = number; break;
            case 'C': arguments[k].text = name; break;
            case 'B': arguments[k].number = numbers++ == 0 ? t : p; break;
            case 'R': arguments[k].oper = lists++ == 0 ? &names : &fractions; break;
        }
    }
    const LPXLOPER result = function.invoke(arguments);
    CheckResult(*function.record, result);
    Require(HostOutstanding() == 0, "every block the host handed out came back through xlFree");
    Require(HostProblemCount() == 0, "no misuse of the host");
    return 0;
}
