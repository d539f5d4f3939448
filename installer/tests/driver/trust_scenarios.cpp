// What a user trusts the installer not to do: ask for rights it does not need, or load a
// library that a web page left beside it in the Downloads folder.
#include <algorithm>
#include <cstdlib>
#include <string>

#include "check.h"
#include "scenarios.h"

namespace {

// Libraries that Windows' own code loads by bare name while the installer runs (themes,
// COM for the shell link, the user profile), and so from the program's folder unless the
// search leaves that folder out; with what Wine's own code does with each, as measured with
// Wine 8. A planted library leaves a mark that says how it was loaded: "dynamic" by name
// while the program runs, which the restriction of the search governs; "static" as the
// import of another library at the start of the process, before the program's first
// instruction, which no program can govern: Windows resolves its KnownDLLs' imports, and so
// those of every library the installer imports, from its own folder, Wine through the
// program's folder.
struct PlantedCase {
    const char* library;
    const char* markWithoutRestriction;  // "" where Wine never asks for the library
    const char* markWithRestriction;
};
const PlantedCase PlantedCases[] = {
    // Wine's user32 loads it for the themes of the windows: the case that shows the restriction.
    {"uxtheme.dll", "dynamic", ""},
    // Wine's user32 imports it, so Wine loads it at the start of every program, restricted or
    // not; Windows' user32 is a KnownDLL, whose imports come from the system folder.
    {"version.dll", "static", "static"},
    // Wine's code asks for none of these while the installer starts and installs; on Windows,
    // themes, the shell and the user profile do.
    {"dwmapi.dll", "", ""},
    {"cryptbase.dll", "", ""},
    {"userenv.dll", "", ""},
    {"profapi.dll", "", ""},
};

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

// Whether Wine takes a library of that name from the search path first: WINEDLLOVERRIDES of
// this run has an entry "<names>=n,b" ("version=n,b", "version,uxtheme=n,b") that names it.
// By default Wine would take its own built-in library whatever lies beside the program, and
// the test would prove nothing.
bool PrefersPlanted(const std::string& library) {
    const char* variable = std::getenv("WINEDLLOVERRIDES");
    const std::string overrides = variable != nullptr ? variable : "";
    const std::string name = library.substr(0, library.size() - 4);
    size_t start = 0;
    while (start <= overrides.size()) {
        const size_t end = std::min(overrides.find(';', start), overrides.size());
        const std::string entry = overrides.substr(start, end - start);
        const size_t equals = entry.find('=');
        if (equals != std::string::npos && entry.substr(equals + 1) == "n,b" &&
            ("," + entry.substr(0, equals) + ",").find("," + name + ",") != std::string::npos) {
            return true;
        }
        start = end + 1;
    }
    return false;
}

// The installer, downloaded into the Downloads folder beside a planted library, started from
// there and driven through Install, which it must finish unless the library was loaded (the
// library then ends the process). restricted is false for the installer built without the
// restriction of the search: that it loads what Wine asks for shows that the test can see
// the fault.
void PlantedLibrary(const Context& context, const PlantedCase& planted, bool restricted) {
    const std::string library = planted.library;
    const std::string expected = restricted ? planted.markWithRestriction : planted.markWithoutRestriction;
    BeginScenario("planted " + library + (restricted ? "" : ", search not restricted") + ": " +
                  (expected.empty() ? "not loaded through Install" : "loaded (" + expected + ")"));
    const std::string name = library.substr(0, library.size() - 4);
    if (!Check(PrefersPlanted(library), "Wine runs without WINEDLLOVERRIDES=%s=n,b", name.c_str())) return;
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
    {
        InstallerProcess installer;
        if (!installer.Start(installerFile, "", setup.profile.c_str(), downloads)) return;
        installer.WaitForStartUp();
        installer.Click(installer.InstallButton());
        const bool installed = installer.WaitForInstall();
        if (expected.empty() && Check(installed, "Install did not finish")) {
            CheckInstalledStatus(installer);
            installer.Click(installer.ExitButton());
            CheckNumber("exit code after Exit", installer.WaitForExit(), 0);
        }
    }
    std::string mark = "";
    ReadWholeFile(downloads + library + ".loaded", &mark);
    if (expected.empty()) {
        Check(mark.empty(), "the installer loaded the %s planted beside it (%s)", library.c_str(), mark.c_str());
    } else if (!restricted) {
        Check(mark == expected, "without the restriction the planted %s was loaded \"%s\", expected \"%s\": "
              "the test no longer sees what it was made to see", library.c_str(), mark.c_str(), expected.c_str());
    } else {
        CheckText("how the planted library was loaded", mark, expected);
    }
}

}  // namespace

void RunTrustScenarios(const Context& context) {
    ManifestAsWindowsReadsIt(context);
    for (const PlantedCase& planted : PlantedCases) {
        if (!context.unrestrictedInstaller.empty()) PlantedLibrary(context, planted, false);
        PlantedLibrary(context, planted, true);
    }
}
