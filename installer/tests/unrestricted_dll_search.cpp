// The installer as it would be without the restriction of the library search, built only
// for the planted-library tests: under the standard search order it loads a library planted
// beside it, which shows that those tests would see the fault.
#include "installer/dll_search.h"

void RestrictDllSearch() {}
