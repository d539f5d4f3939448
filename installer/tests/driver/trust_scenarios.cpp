// What a user trusts the installer not to do: ask for rights it does not need, or load a
// library that a web page left beside it in the Downloads folder.
#include <cstdlib>
#include <string>

#include "check.h"
#include "scenarios.h"

namespace {

// Libraries that Windows' own code loads by bare name while the installer runs (themes,
// COM for the shell link, the user profile), and so from the program's folder unless the
// search leaves that folder out.
const char* const PlantedLibraries[] = {"version.dll", "uxtheme.dll", "dwmapi.dll",
                                        "cryptbase.dll", "userenv.dll", "profapi.dll"};

// The manifest as Windows reads it when it starts the program: resource 1, run level
// "asInvoker" without UI access, and no compatibility entries, so that the version query
// answers as it answers a program without a manifest.
void ManifestAsWindowsReadsIt(const Context& context) {
    BeginScenario("manifest: runs as the user who starts it, declares no Windows version");
    ACTCTXA request = {};
    request.cbSize = sizeof request;
    request.dwFlags = ACTCTX_FLAG_RESOURCE_NAME_VALID;
    request.lpSource = context.installer.c_str();
    request.lpResourceName = MAKEINTRESOURCEA(1);
    HANDLE manifest = CreateActCtxA(&request);
    if (!Check(manifest != INVALID_HANDLE_VALUE, "Windows reads no manifest from %s (error %lu)", context.installer.c_str(),
               GetLastError())) {
        return;
    }
    ACTIVATION_CONTEXT_RUN_LEVEL_INFORMATION level = {};
    if (Check(QueryActCtxW(0, manifest, nullptr, RunlevelInformationInActivationContext, &level, sizeof level, nullptr) != 0,
              "cannot read the run level (error %lu)", GetLastError())) {
        CheckNumber("run level", level.RunLevel, ACTCTX_RUN_LEVEL_AS_INVOKER);
        CheckNumber("UI access", level.UiAccess, 0);
    }
    union {
        ACTIVATION_CONTEXT_COMPATIBILITY_INFORMATION information;
        char room[sizeof(ACTIVATION_CONTEXT_COMPATIBILITY_INFORMATION) + 16 * sizeof(COMPATIBILITY_CONTEXT_ELEMENT)];
    } compatibility = {};
    if (Check(QueryActCtxW(0, manifest, nullptr, CompatibilityInformationInActivationContext, &compatibility,
                           sizeof compatibility, nullptr) != 0,
              "cannot read the compatibility entries (error %lu)", GetLastError())) {
        CheckNumber("compatibility entries", compatibility.information.ElementCount, 0);
    }
    ReleaseActCtx(manifest);
}

// The overrides this driver runs under, with one more: Wine takes the library of that name
// from the search path first ("n,b"), as Windows does; by default it would take its own
// built-in library whatever lies beside the program, and the test would prove nothing.
std::string PreferPlanted(const std::string& library) {
    const char* inherited = std::getenv("WINEDLLOVERRIDES");
    const std::string name = library.substr(0, library.size() - 4);
    return "WINEDLLOVERRIDES=" + std::string(inherited != nullptr ? inherited : "") + ";" + name + "=n,b";
}

// The installer, downloaded into the Downloads folder beside a planted library, started from
// there and driven through Install. restricted is false for the installer built without the
// restriction of the search, which must load the library: that shows the test can see it.
void PlantedLibrary(const Context& context, const std::string& library, bool restricted) {
    BeginScenario("planted " + library + (restricted ? ": not loaded through Install" : ": loaded without the search restriction"));
    Setup setup = InstallSetup(context);
    setup.profileFolders.push_back("Downloads");
    if (!Arrange(setup, context.standIns)) return;
    const std::string downloads = setup.profile + "\\Downloads\\";
    const std::string installerFile = downloads + "KelvaranSetup.exe";
    const std::string& built = restricted ? context.installer : context.unrestrictedInstaller;
    if (!Check(CopyFileA(built.c_str(), installerFile.c_str(), FALSE) != 0 &&
                   CopyFileA(context.plantedLibrary.c_str(), (downloads + library).c_str(), FALSE) != 0,
               "cannot put the installer and %s into %s", library.c_str(), downloads.c_str())) {
        return;
    }
    const std::string mark = downloads + library + ".loaded";
    {
        InstallerProcess installer;
        if (!installer.Start(installerFile, "", setup.profile.c_str(), downloads, {PreferPlanted(library)})) return;
        installer.WaitForStartUp();
        installer.Click(installer.InstallButton());
        const bool installed = installer.WaitForInstall();
        if (restricted && Check(installed, "Install did not finish")) {
            CheckInstalledStatus(installer);
            installer.Click(installer.ExitButton());
            CheckNumber("exit code after Exit", installer.WaitForExit(), 0);
        }
    }
    const bool loaded = GetFileAttributesA(mark.c_str()) != INVALID_FILE_ATTRIBUTES;
    if (restricted) {
        Check(!loaded, "the installer loaded the %s planted beside it", library.c_str());
    } else {
        Check(loaded, "without the restriction the installer did not load the planted %s: the test cannot see the fault",
              library.c_str());
    }
}

}  // namespace

void RunTrustScenarios(const Context& context) {
    ManifestAsWindowsReadsIt(context);
    for (const char* library : PlantedLibraries) {
        PlantedLibrary(context, library, false);
        PlantedLibrary(context, library, true);
    }
}
