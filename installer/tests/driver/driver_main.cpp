// Drives the installer under Wine, one group of scenarios per run: the 64-bit twin on a
// 64-bit Windows, or the shipped 32-bit installer on a 32-bit one, each with the scenarios
// of its kind of system.
//   installer_driver GROUP INSTALLER PROBE PAYLOAD-FOLDER EXCEL32 EXCEL64 [SCREENSHOT-FOLDER]
//   installer_driver trust INSTALLER PROBE PAYLOAD-FOLDER EXCEL32 EXCEL64 PLANTED-LIBRARY [UNRESTRICTED-INSTALLER]
// GROUP is error-texts, detection, install, first-install (the first Install alone) or
// install-failures.
#include <windows.h>

#include <cstdio>
#include <cstring>

#include "check.h"
#include "scenarios.h"

int main(int argumentCount, char** arguments) {
    if (argumentCount < 7) {
        std::fprintf(stderr, "usage: installer_driver GROUP INSTALLER PROBE PAYLOADS EXCEL32 EXCEL64 [SCREENSHOTS]\n");
        return 2;
    }
    Context context;
    SYSTEM_INFO system;
    GetNativeSystemInfo(&system);
    context.systemBits = system.wProcessorArchitecture == PROCESSOR_ARCHITECTURE_INTEL ? 32 : 64;
    context.installer = arguments[2];
    context.probe = arguments[3];
    context.payloads = arguments[4];
    context.standIns = {arguments[5], arguments[6]};
    const char* group = arguments[1];
    const bool trust = std::strcmp(group, "trust") == 0;
    if (trust && argumentCount < 8) {
        std::fprintf(stderr, "the trust group takes the planted library\n");
        return 2;
    }
    if (trust) {
        context.plantedLibrary = arguments[7];
        if (argumentCount > 8) context.unrestrictedInstaller = arguments[8];
    } else if (argumentCount > 7) {
        context.screenshots = arguments[7];
    }

    if (std::strcmp(group, "error-texts") == 0) {
        RunErrorTextScenarios(context);
    } else if (std::strcmp(group, "detection") == 0) {
        RunDetectionScenarios(context);
    } else if (std::strcmp(group, "install") == 0) {
        RunInstallScenarios(context);
    } else if (std::strcmp(group, "first-install") == 0) {
        RunFirstInstallScenario(context);
    } else if (std::strcmp(group, "install-failures") == 0) {
        RunInstallFailureScenarios(context);
    } else if (trust) {
        RunTrustScenarios(context);
    } else {
        std::fprintf(stderr, "unknown group %s\n", group);
        return 2;
    }
    return FinishRun();
}
