// What start-up finds and Install uses: set once, never recomputed.
#pragma once

#include <windows.h>

#include "installer/payload.h"

struct InstallerState {
    HINSTANCE instance;
    int systemBitness;  // 32 or 64
    // Registry data is read into this buffer, first the "CurVer" data and then the Office
    // path, which is what it holds after detection.
    char officePath[MAX_PATH];
    int officeBitness;           // 32 or 64
    char addInFolder[MAX_PATH];  // always ends with a backslash
};

struct CarriedFiles {
    const BITMAPINFOHEADER* logo;
    Payload addIn32;
    Payload addIn64;
    Payload refPaper;
    Payload sheet;
};

extern InstallerState Installer;
extern CarriedFiles Carried;
