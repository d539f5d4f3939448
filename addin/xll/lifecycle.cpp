// The exports Excel calls to open, close, add, remove and describe the add-in.
#include <cstring>

#include "alerts.h"
#include "registration.h"
#include "registration_table.h"
#include "xlcall.h"

XLEXPORT int XLAPI xlAutoOpen();
XLEXPORT int XLAPI xlAutoClose();
XLEXPORT int XLAPI xlAutoAdd();
XLEXPORT int XLAPI xlAutoRemove();
XLEXPORT LPXLOPER XLAPI xlAutoRegister(LPXLOPER name);
XLEXPORT LPXLOPER XLAPI xlAddInManagerInfo(LPXLOPER action);

int XLAPI xlAutoOpen() {
    return RegisterFunctions(RegistrationTable);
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
        info.val.str = const_cast<char*>(AddinTitle);
    } else {
        info.xltype = xltypeErr;
        info.val.err = xlerrValue;
    }
    return &info;
}
