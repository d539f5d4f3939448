// Feeds arbitrary Excel values to every worksheet function through the substitute host:
// any type, odd shapes, long strings, nested arrays of mixed types, references into a
// sheet with uncalculated cells. Every call must give a number, a row or a text (never an
// Excel error value, never a crash) and give back all the memory the host handed out.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstdio>
#include <cstdlib>
#include <deque>
#include <string>
#include <vector>

#include "addin/xll/host/host_api.h"
#include "addin/xll/worksheet_functions.h"

namespace {

// Storage for the values of one input; cleared before the next.
struct Values {
    std::deque<std::string> texts;
    std::deque<std::vector<XLOPER>> arrays;
    std::deque<XLMREF> areas;
};

void Require(bool condition, const char* what) {
    if (!condition) {
        std::fprintf(stderr, "broken promise: %s\n", what);
        std::abort();
    }
}

XLOPER Text(FuzzedDataProvider& data, Values& values) {
    std::string& counted = values.texts.emplace_back(data.ConsumeRandomLengthString(255));
    counted.insert(counted.begin(), static_cast<char>(counted.size()));
    XLOPER value{};
    value.xltype = xltypeStr;
    value.val.str = &counted[0];
    return value;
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
            std::vector<XLOPER>& cells = values.arrays.emplace_back(size_t(rows * columns) + 1);
            for (int k = 0; k < rows * columns; ++k) cells[k] = depth < 3 ? AnyValue(data, values, depth + 1) : Text(data, values);
            value.xltype = xltypeMulti;
            value.val.array.lparray = cells.data();
            value.val.array.rows = static_cast<uint16_t>(rows);
            value.val.array.columns = static_cast<uint16_t>(columns);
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
    return values.texts.emplace_back(data.ConsumeRandomLengthString(300)).c_str();
}

void CheckResult(LPXLOPER result, bool rowAllowed) {
    Require(result != nullptr, "a result record");
    Require(result->xltype == xltypeNum || result->xltype == xltypeStr || (rowAllowed && result->xltype == xltypeMulti),
            "a number, a text or a row");
    if (result->xltype == xltypeStr) Require(result->val.str != nullptr, "text storage");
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
    const int function = data.ConsumeIntegralInRange(0, 10);
    const double t = data.ConsumeBool() ? data.ConsumeFloatingPointInRange(50.0, 21000.0) : data.ConsumeFloatingPoint<double>();
    const double p = data.ConsumeBool() ? data.ConsumeFloatingPointInRange(0.0, 1000.0) : data.ConsumeFloatingPoint<double>();
    XLOPER names = AnyValue(data, values, 0), fractions = AnyValue(data, values, 0);
    const char* name = Name(data, values);
    const int16_t number = data.ConsumeIntegral<int16_t>();
    LPXLOPER result = nullptr;
    switch (function) {
        case 0: result = Element(number); break;
        case 1: result = Substance(number); break;
        case 2: result = Weight(name); break;
        case 3: result = Formation(name); break;
        case 4: result = SpecificHeat(name, t); break;
        case 5: result = Enthalpy(name, t); break;
        case 6: result = Entropy(name, t, p); break;
        case 7: result = MixWeight(&names, &fractions); break;
        case 8: result = MixSpecificHeat(&names, &fractions, t); break;
        case 9: result = MixEnthalpy(&names, &fractions, t); break;
        case 10: result = MixEntropy(&names, &fractions, t, p); break;
    }
    CheckResult(result, function <= 1);
    Require(HostOutstanding() == 0, "every block the host handed out came back through xlFree");
    Require(HostProblemCount() == 0, "no misuse of the host");
    return 0;
}
