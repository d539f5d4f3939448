// Install from start to Exit: what the window shows, where it sits, what lands on disk.
#include <string>

#include "check.h"
#include "scenarios.h"

namespace {

const char InstalledStatus[] = "Add-In has been successfully installed.";
const char InstalledAdvice[] = "You will need to activate it from inside Excel to complete this process.";
const char ExitPrompt[] = "Push the button below to exit program.";

std::string WithoutTrailingBackslash(std::string path) {
    if (!path.empty() && path.back() == '\\') path.pop_back();
    return path;
}

// The add-in of Excel's bitness and no other, the paper, the workbook and both links, all as
// the payloads say.
void CheckInstalledFiles(const Context& context, const Setup& setup) {
    const std::string folder = AddInFolderFor(setup.profile);
    const std::string desktop = WithoutTrailingBackslash(setup.profile) + "\\Desktop\\";
    const std::string addIn = AddInFileFor(setup);
    CheckSameFile(folder + addIn, context.payloads + "\\" + addIn);
    CheckAbsent(folder + (addIn == "Kelvaran32.xll" ? "Kelvaran64.xll" : "Kelvaran32.xll"));
    CheckSameFile(folder + "Kelvaran_Refpaper.pdf", context.payloads + "\\Kelvaran_Refpaper.pdf");
    CheckSameFile(folder + "example_spreadsheet.xls", context.payloads + "\\example_spreadsheet.xls");
    CheckLink(desktop + "Kelvaran Properties.lnk", folder + "Kelvaran_Refpaper.pdf", folder, "Kelvaran Properties");
    CheckLink(desktop + "Example Spreadsheet.lnk", folder + "example_spreadsheet.xls", folder, "Example Spreadsheet");
}

// Key presses are translated and never dispatched, so the space bar does not press Install.
void CheckKeysDoNothing(InstallerProcess& installer) {
    const std::string status = installer.RowTexts()[7];
    PostMessageA(installer.InstallButton(), WM_KEYDOWN, VK_SPACE, 0x00390001);
    PostMessageA(installer.InstallButton(), WM_KEYUP, VK_SPACE, 0xC0390001);
    PostMessageA(installer.InstallButton(), WM_KEYDOWN, VK_RETURN, 0x001C0001);
    Sleep(500);
    CheckText("status row after key presses", installer.RowTexts()[7], status);
    Check(IsWindowEnabled(installer.InstallButton()) != 0, "Install is disabled after key presses");
}

void ClickInstall(InstallerProcess& installer) {
    installer.Click(installer.InstallButton());
    Check(installer.WaitForInstall(), "Install did not finish");
}

void FirstInstall(const Context& context, const Setup& setup, const std::string& machine) {
    BeginScenario("install: " + machine + ", first install");
    if (!Arrange(setup, context.standIns)) return;
    InstallerProcess installer;
    if (!installer.Start(context.installer, "", setup.profile.c_str())) return;
    installer.WaitForStartUp();
    CheckRows(installer, ExpectedDetectionRows(setup, {}), 7);
    CheckStatusRows(installer, "Push the button below to install the Add-In.", "", "");
    Check(GetFileAttributesA(AddInFolderFor(setup.profile).c_str()) != INVALID_FILE_ATTRIBUTES,
          "start-up did not create the add-in folder");
    CheckLayout(installer, context.payloads + "\\kelvaran_banner.bmp");
    CheckStaysOnScreen(installer);
    CheckMinimisedLayout(installer);
    CheckLayout(installer, context.payloads + "\\kelvaran_banner.bmp");
    CheckColours(installer);
    CheckWindowMakeUp(installer);
    CheckLogo(installer, context.payloads + "\\kelvaran_banner.bmp");
    CheckKeysDoNothing(installer);
    if (!context.screenshots.empty()) SaveScreenshot(installer, context.screenshots + "\\installer_after_detection.bmp");

    ClickInstall(installer);
    CheckStatusRows(installer, InstalledStatus, InstalledAdvice, ExitPrompt);
    CheckInstalledFiles(context, setup);
    if (!context.screenshots.empty()) SaveScreenshot(installer, context.screenshots + "\\installer_after_install.bmp");
    // A disabled button ignores clicks: a second Install cannot happen.
    installer.Click(installer.InstallButton());
    installer.Click(installer.ExitButton());
    CheckNumber("exit code after Exit", installer.WaitForExit(), 0);
}

void InstallAgain(const Context& context, const Setup& setup, const std::string& machine) {
    BeginScenario("install: " + machine + ", already installed");
    // The same profile as the first install, with older files in place: the add-in is
    // replaced, the paper and the workbook are overwritten and cut to their new length.
    const std::string folder = AddInFolderFor(setup.profile);
    if (!WriteWholeFile(folder + AddInFileFor(setup), "an older add-in") ||
        !WriteWholeFile(folder + "Kelvaran_Refpaper.pdf", "an older paper") ||
        !WriteWholeFile(folder + "example_spreadsheet.xls", std::string(4 << 20, 'w'))) {
        return;
    }
    InstallerProcess installer;
    if (!installer.Start(context.installer, "", setup.profile.c_str())) return;
    installer.WaitForStartUp();
    CheckStatusRows(installer, "Add-In has already been installed.",
                    "If it's not working, you may not have activated it from inside Excel.", ExitPrompt);
    Check(IsWindowEnabled(installer.InstallButton()) != 0, "Install is disabled although the add-in may be written again");
    ClickInstall(installer);
    CheckStatusRows(installer, InstalledStatus, InstalledAdvice, ExitPrompt);
    CheckInstalledFiles(context, setup);
    installer.Click(installer.ExitButton());
    CheckNumber("exit code after Exit", installer.WaitForExit(), 0);
}

void Install32(const Context& context) {
    BeginScenario("install: 32-bit Excel, Documents and Settings profile, double click, window closed");
    Setup setup;
    setup.excel = ProgramFile::Bits32;
    setup.profile = "C:\\Documents and Settings\\kelvaran32\\";
    setup.profileFolders = {"Application Data\\Microsoft", "Desktop"};
    if (!Arrange(setup, context.standIns)) return;
    InstallerProcess installer;
    if (!installer.Start(context.installer, "", setup.profile.c_str())) return;
    installer.WaitForStartUp();
    CheckRows(installer, ExpectedDetectionRows(setup, {}), 7);
    PostMessageA(installer.Main(), WM_COMMAND, MAKEWPARAM(1025, BN_DOUBLECLICKED),
                 reinterpret_cast<LPARAM>(installer.InstallButton()));
    Check(installer.WaitForInstall(), "Install did not finish after a double click");
    CheckStatusRows(installer, InstalledStatus, InstalledAdvice, ExitPrompt);
    CheckInstalledFiles(context, setup);
    PostMessageA(installer.Main(), WM_CLOSE, 0, 0);
    CheckNumber("exit code after closing the window", installer.WaitForExit(), 0);
}

std::string MachineName(const Context& context) { return context.systemBits == 32 ? "32-bit Windows" : "64-bit Excel"; }

}  // namespace

Setup InstallSetup(const Context& context) {
    Setup setup = SetupOf(context.systemBits);
    setup.profile = "C:\\users\\kelvaran" + std::to_string(context.systemBits);
    return setup;
}

void CheckInstalledStatus(InstallerProcess& installer) {
    CheckStatusRows(installer, InstalledStatus, InstalledAdvice, ExitPrompt);
}

void RunFirstInstallScenario(const Context& context) { FirstInstall(context, InstallSetup(context), MachineName(context)); }

void RunInstallScenarios(const Context& context) {
    const Setup setup = InstallSetup(context);
    const std::string machine = MachineName(context);
    FirstInstall(context, setup, machine);
    InstallAgain(context, setup, machine);
    // 32-bit Excel on a 64-bit Windows.
    if (context.systemBits == 64) Install32(context);
}
