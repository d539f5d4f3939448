// What the Install button does: writes the add-in build that matches Excel, the reference
// paper and the example workbook, and puts desktop links to the last two.
#pragma once

#include "installer/payload.h"

// Runs the whole install, reports the result in the status rows and disables Install.
void InstallHandler();

// Writes the add-in file, replacing an old copy. Every failure is fatal, so it returns true.
bool DeployAddIn();

// Saves the desktop link linkName to the add-in folder's fileName, then writes the payload
// there. Every failure is fatal, so it returns true.
bool InstallDesktopFile(const Payload& payload, const char* fileName, const char* linkName);
