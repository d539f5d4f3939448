// Shell links (.lnk files) through the Windows shell's link object.
#pragma once

#include <windows.h>

// Saves a link at linkPath to targetPath. Optional settings are left out when empty (or,
// for the show command, 0). Returns the COM result of the save, or E_INVALIDARG for bad
// arguments or when the link object cannot be made. COM must be initialised.
HRESULT CreateShellLink(const char* targetPath, const char* arguments, const char* linkPath, const char* description,
                        int showCommand, const char* workingDirectory, const char* iconPath, int iconIndex);
