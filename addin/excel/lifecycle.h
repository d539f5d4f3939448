// The exports Excel calls to open, close, add, remove and describe the add-in.
#pragma once

#include "addin/shared/xlcall.h"

XLEXPORT int XLAPI xlAutoOpen();
XLEXPORT int XLAPI xlAutoClose();
XLEXPORT int XLAPI xlAutoAdd();
XLEXPORT int XLAPI xlAutoRemove();
XLEXPORT LPXLOPER XLAPI xlAutoRegister(LPXLOPER name);
XLEXPORT LPXLOPER XLAPI xlAddInManagerInfo(LPXLOPER action);
