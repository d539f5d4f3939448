// Start-up of KelvaranSetup: the library search restricted before any Windows call that may
// load a library; resources first, so that a damaged program file is reported before any
// window exists; then the window, detection, and the message loop.
#include <windows.h>

#include "installer/detection.h"
#include "installer/dll_search.h"
#include "installer/installer_state.h"
#include "installer/payload.h"
#include "installer/window.h"

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int) {
    RestrictDllSearch();
    Installer.instance = instance;
    Carried.logo = reinterpret_cast<const BITMAPINFOHEADER*>(LoadPayload(instance, "BITMAP", RT_BITMAP).data);
    Carried.addIn32 = LoadPayload(instance, "ADDIN32", RT_RCDATA);
    Carried.addIn64 = LoadPayload(instance, "ADDIN64", RT_RCDATA);
    Carried.refPaper = LoadPayload(instance, "REFPAP", RT_RCDATA);
    Carried.sheet = LoadPayload(instance, "Sheet1", RT_RCDATA);

    RegisterWindowClasses();
    CreateInstallerWindows();
    LayoutWindow();

    DetectWindowsVersion();
    DetectSystemBitness();
    DetectOfficeVersion();
    DetectOfficePath();
    DetectOfficeBitness();
    DetectAddInName();
    DetectAddInFolder();

    // Usually there already; a missing parent shows up when Install cannot create the file.
    CreateDirectoryA(Installer.addInFolder, nullptr);
    ReportEarlierInstall();
    return static_cast<int>(RunMessageLoop());
}
