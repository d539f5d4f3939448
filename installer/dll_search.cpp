// Windows' own code loads helpers by bare name (themes, COM for the shell link, the user
// profile: uxtheme.dll, version.dll, userenv.dll...), and the standard search starts in the
// program's folder. A downloaded installer runs from the Downloads folder, where any web
// page can leave a library of such a name; the installer must load none of them. (What it
// imports is loaded before its first instruction, out of reach of this: KnownDLLs alone,
// which Windows takes from its own folder.)
#include "installer/dll_search.h"

#include <windows.h>

namespace {

using SetDefaultDllDirectoriesCall = BOOL(WINAPI*)(DWORD);
using SetDllDirectoryCall = BOOL(WINAPI*)(LPCSTR);

// Looked up rather than imported: a program that imports a function its Windows lacks does
// not start at all.
template <typename Call>
Call KernelFunction(const char* name) {
    return reinterpret_cast<Call>(reinterpret_cast<void (*)()>(GetProcAddress(GetModuleHandleA("kernel32.dll"), name)));
}

}  // namespace

// A call that fails leaves the standard search, which is all there was before it; there is
// nothing better to fall back on, so the results are not examined.
void RestrictDllSearch() {
    // Windows 8 and later, Vista and 7 with update KB2533623: the system folder alone.
    const auto setDefaultDllDirectories = KernelFunction<SetDefaultDllDirectoriesCall>("SetDefaultDllDirectories");
    if (setDefaultDllDirectories != nullptr) setDefaultDllDirectories(LOAD_LIBRARY_SEARCH_SYSTEM32);
    // Windows XP SP1 and later: the current folder leaves the search (where the call above is
    // missing, the program's folder stays in it). Windows 2000 has neither call.
    const auto setDllDirectory = KernelFunction<SetDllDirectoryCall>("SetDllDirectoryA");
    if (setDllDirectory != nullptr) setDllDirectory("");
}
