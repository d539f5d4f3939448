#include "lifecycle.h"

#include <cstring>

#include "alerts.h"
#include "registration.h"
#include "addin/shared/function_table.h"

int XLAPI xlAutoOpen() {
    return RegisterFunctions();
}

// Functions stay registered when the add-in closes or is removed.
int XLAPI xlAutoClose() {
    return 1;
}

int XLAPI xlAutoAdd() {
    ShowBuildAlert(AlertLoaded);
    return 1;
}

int XLAPI xlAutoRemove() {
    ShowBuildAlert(AlertRemoved);
    return 1;
}

LPXLOPER XLAPI xlAutoRegister(LPXLOPER) {
    static XLOPER valueError;
    valueError.xltype = xltypeErr;
    valueError.val.err = xlerrValue;
    return &valueError;
}

// Action 1 asks for the name that the Add-in Manager shows.
LPXLOPER XLAPI xlAddInManagerInfo(LPXLOPER action) {
    static XLOPER wantedInteger, actionCode, info;
    wantedInteger.xltype = xltypeInt;
    wantedInteger.val.w = xltypeInt;
    std::memset(&actionCode, 0, sizeof actionCode);  // no stale answer when Excel cannot convert
    Excel4(xlCoerce, &actionCode, 2, action, &wantedInteger);
    if (actionCode.xltype == xltypeInt && actionCode.val.w == 1) {
        info.xltype = xltypeStr;
        info.val.str = const_cast<char*>(CountedAddinTitle.bytes);
    } else {
        info.xltype = xltypeErr;
        info.val.err = xlerrValue;
    }
    return &info;
}
