// Excel's side of the C API as the Calc add-in and the Python module need it, and nothing
// more. Both hand every range, inline array or sequence to the worksheet functions as an
// xltypeMulti array of values, the form Excel's xlCoerce makes of a range; the functions
// still ask xlCoerce for that array and give it back with xlFree. So xlCoerce of an
// array to an array answers with the same cells, which stay owned by the caller, and
// xlFree has nothing to release. Every other request fails, as it would in Excel with a
// value it cannot convert.
//
// The substitute host used by the tests and the command line is not linked in its place:
// it records every call and keeps a sheet of cells, state that would only grow in a
// process that runs for days, and it exports its recording functions.
#include <cstdarg>

#include "addin/shared/xlcall.h"

namespace {

constexpr int MostArguments = 255;

int Coerce(LPXLOPER result, int count, LPXLOPER* arguments) {
    if (result == nullptr || count != 2 || arguments[0] == nullptr || arguments[1] == nullptr) return xlretInvCount;
    const XLOPER& source = *arguments[0];
    const XLOPER& wanted = *arguments[1];
    if (TypeOf(wanted) != xltypeInt || wanted.val.w != xltypeMulti) return xlretFailed;
    if (TypeOf(source) != xltypeMulti) return xlretFailed;
    *result = source;
    result->xltype = xltypeMulti;
    return xlretSuccess;
}

int Dispatch(int function, LPXLOPER result, int count, LPXLOPER* arguments) {
    if (count < 0 || count > MostArguments || (count > 0 && arguments == nullptr)) return xlretInvCount;
    switch (function) {
        case xlCoerce: return Coerce(result, count, arguments);
        case xlFree: return xlretSuccess;
        default: return xlretFailed;
    }
}

}  // namespace

extern "C" int XLCDECL Excel4(int function, LPXLOPER result, int count, ...) {
    LPXLOPER arguments[MostArguments];
    if (count < 0 || count > MostArguments) return xlretInvCount;
    va_list list;
    va_start(list, count);
    for (int k = 0; k < count; ++k) arguments[k] = va_arg(list, LPXLOPER);
    va_end(list);
    return Dispatch(function, result, count, arguments);
}

extern "C" int XLAPI Excel4v(int function, LPXLOPER result, int count, LPXLOPER arguments[]) {
    return Dispatch(function, result, count, arguments);
}
