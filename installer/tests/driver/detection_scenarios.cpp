// Start-up under many machine states: each either fills the seven detection rows or ends in
// one fatal report, with the rows found before it still showing.
#include <cstring>
#include <string>

#include "check.h"
#include "scenarios.h"

namespace {

struct DetectionCase {
    const char* name;
    void (*arrange)(Setup& setup, DetectionRows& rows);
    int setRows;         // detection rows filled before the report; 7 when there is none
    int report;          // 0 when start-up succeeds
    std::string message;
};

const std::string OfficeFolder = "C:\\Program Files\\Microsoft Office\\root\\Office16";
const std::string NotRegistered = "Excel has not been properly registered";

// 250 characters: it fits the registry buffer, but not with "\EXCEL.EXE" after it.
const std::string LongOffice = "C:\\" + std::string(247, 'o');

// On a 64-bit Windows, with the 64-bit twin.
const DetectionCase Cases[] = {
    {"Windows 2000", [](Setup& s, DetectionRows& r) { s.windowsVersion = "win2k"; r.operatingSystem = "Operating System: Windows-2K"; }, 7, 0, ""},
    {"Windows XP", [](Setup& s, DetectionRows& r) { s.windowsVersion = "winxp"; r.operatingSystem = "Operating System: Windows-XP"; }, 7, 0, ""},
    {"Windows Vista", [](Setup& s, DetectionRows& r) { s.windowsVersion = "vista"; r.operatingSystem = "Operating System: Windows-Vista"; }, 7, 0, ""},
    {"Windows 8", [](Setup& s, DetectionRows& r) { s.windowsVersion = "win8"; r.operatingSystem = "Operating System: Windows-8"; }, 7, 0, ""},
    {"Windows 10 reads 6.2 without a manifest", [](Setup& s, DetectionRows& r) { s.windowsVersion = "win10"; r.operatingSystem = "Operating System: Windows-8"; }, 7, 0, ""},
    {"Windows Server 2003 (5.2)", [](Setup& s, DetectionRows&) { s.windowsVersion = "win2003"; }, 0, 216, "unsupported windows version"},
    {"class name in other letter case", [](Setup& s, DetectionRows&) { s.curVer = {{"", REG_SZ, "eXCEL.aPPLICATION.16"}}; }, 7, 0, ""},
    {"version after blanks and sign", [](Setup& s, DetectionRows& r) { s.curVer = {{"", REG_SZ, "Excel.Application.  +12"}}; r.officeVersion = "Microsoft Office Version: 2007"; }, 7, 0, ""},
    {"versioned class in a later value", [](Setup& s, DetectionRows& r) { s.curVer = {{"", REG_SZ, "Excel.Sheet"}, {"Other", REG_SZ, "Excel.Application.7"}}; r.officeVersion = "Microsoft Office Version: 97"; }, 7, 0, ""},
    {"Office 2010", [](Setup& s, DetectionRows& r) { s.curVer = {{"", REG_SZ, "Excel.Application.14"}}; r.officeVersion = "Microsoft Office Version: 2010"; }, 7, 0, ""},
    {"Office version 13", [](Setup& s, DetectionRows&) { s.curVer = {{"", REG_SZ, "Excel.Application.13"}}; }, 2, 320, "no supported Microsoft Office version found"},
    {"Office version 17", [](Setup& s, DetectionRows&) { s.curVer = {{"", REG_SZ, "Excel.Application.17"}}; }, 2, 320, "no supported Microsoft Office version found"},
    {"Office version without a number", [](Setup& s, DetectionRows&) { s.curVer = {{"", REG_SZ, "Excel.Application."}}; }, 2, 320, "no supported Microsoft Office version found"},
    {"no versioned class in CurVer", [](Setup& s, DetectionRows&) { s.curVer = {{"", REG_SZ, "Excel.Application"}}; }, 2, 255, NotRegistered},
    {"CurVer data longer than its buffer", [](Setup& s, DetectionRows&) { s.curVer = {{"", REG_SZ, "Excel.Application.16" + std::string(300, ' ')}}; }, 2, 255, NotRegistered},
    {"CurVer data filling its buffer unterminated", [](Setup& s, DetectionRows&) { s.curVer = {{"", REG_BINARY, "Excel.Application.16" + std::string(240, 'x')}}; }, 2, 256, "Excel registration value too long"},
    {"Excel.Application not registered", [](Setup& s, DetectionRows&) { s.registerApplication = false; }, 2, 245, NotRegistered},
    {"CurVer not registered", [](Setup& s, DetectionRows&) { s.registerCurVer = false; }, 2, 248, NotRegistered},
    {"excel.exe in neither registry view", [](Setup& s, DetectionRows&) { s.registerAppPath = false; }, 3, 345, NotRegistered},
    // The shipped 32-bit installer reads the 64-bit view when its own lacks the key; this
    // 64-bit twin reads the 32-bit view the same way.
    {"excel.exe only in the other registry view", [](Setup& s, DetectionRows&) { s.registerAppPath = false; s.otherViewAppPath = {{"", REG_SZ, OfficeFolder + "\\EXCEL.EXE"}, {"Path", REG_SZ, OfficeFolder}}; }, 7, 0, ""},
    {"excel.exe in both registry views", [](Setup& s, DetectionRows&) { s.otherViewAppPath = {{"Path", REG_SZ, "C:\\Program Files (x86)\\Microsoft Office\\root\\Office16"}}; }, 7, 0, ""},
    {"other registry view without a Path value", [](Setup& s, DetectionRows&) { s.registerAppPath = false; s.otherViewAppPath = {{"useURL", REG_SZ, "1"}}; }, 3, 352, NotRegistered},
    {"other values before Path", [](Setup& s, DetectionRows&) { s.appPath = {{"", REG_SZ, OfficeFolder + "\\EXCEL.EXE"}, {"Aardvark", REG_SZ, "zzz"}, {"Path", REG_SZ, OfficeFolder}, {"useURL", REG_SZ, "1"}}; }, 7, 0, ""},
    {"no Path value", [](Setup& s, DetectionRows&) { s.appPath = {{"", REG_SZ, OfficeFolder + "\\EXCEL.EXE"}, {"useURL", REG_SZ, "1"}}; }, 3, 352, NotRegistered},
    {"empty Path value", [](Setup& s, DetectionRows&) { s.appPath = {{"Path", REG_SZ, ""}}; }, 3, 371, "can't get Microsoft Office path"},
    {"Path data filling its buffer unterminated", [](Setup& s, DetectionRows&) { s.appPath = {{"Path", REG_BINARY, std::string(260, 'P')}}; }, 3, 353, "Excel registration value too long"},
    {"Path ending in a backslash", [](Setup& s, DetectionRows&) { s.officeFolder = OfficeFolder + "\\"; }, 7, 0, ""},
    {"Office path too long for EXCEL.EXE", [](Setup& s, DetectionRows&) { s.officeFolder = LongOffice; s.appPath = {{"Path", REG_SZ, LongOffice}}; s.makeOfficeFolder = false; }, 4, 392, "Microsoft Office path too long\n" + LongOffice},
    {"no EXCEL.EXE in the Office path", [](Setup& s, DetectionRows&) { s.excel = ProgramFile::None; }, 4, 391, "did not find EXCEL.EXE where expected\n" + OfficeFolder + "\\EXCEL.EXE"},
    {"EXCEL.EXE is no program", [](Setup& s, DetectionRows&) { s.excel = ProgramFile::Text; }, 4, 394, "can't get EXCEL.EXE bitness\nWin Err Code "},
    {"EXCEL.EXE is an MS-DOS program", [](Setup& s, DetectionRows&) { s.excel = ProgramFile::DosProgram; }, 4, 407, "unsupported EXCEL.EXE bitness"},
    {"32-bit Excel on 64-bit Windows", [](Setup& s, DetectionRows&) { s.excel = ProgramFile::Bits32; }, 7, 0, ""},
    {"32-bit Windows needs no EXCEL.EXE", [](Setup& s, DetectionRows&) { s.notepad = ProgramFile::Bits32; s.excel = ProgramFile::None; }, 7, 0, ""},
    {"notepad is an MS-DOS program", [](Setup& s, DetectionRows&) { s.notepad = ProgramFile::DosProgram; }, 1, 235, "unsupported architecture"},
    {"no notepad", [](Setup& s, DetectionRows&) { s.notepad = ProgramFile::None; }, 1, 223, "can't get architecture\nWin Err Code "},
    {"profile in lower case", [](Setup& s, DetectionRows&) { s.profile = "c:\\users\\kelvaran"; }, 7, 0, ""},
    {"profile ending in a backslash", [](Setup& s, DetectionRows&) { s.profile = "C:\\users\\kelvaran\\"; }, 7, 0, ""},
    {"Documents and Settings profile", [](Setup& s, DetectionRows&) { s.profile = "C:\\Documents and Settings\\kelvaran"; }, 7, 0, ""},
    {"profile on another drive", [](Setup& s, DetectionRows&) { s.profile = "D:\\Profiles\\kelvaran"; s.makeProfile = false; }, 6, 439, "unexpected user profile\nD:\\Profiles\\kelvaran\\"},
    {"no user profile", [](Setup& s, DetectionRows&) { s.profile = ""; s.makeProfile = false; }, 6, 431, "can't get user profile\nWin Err Code "},
    // The add-in folder is the profile and 34 more characters, the add-in file 14 more: a
    // path fits when it has at most 259 characters.
    {"profile of 260 characters", [](Setup& s, DetectionRows&) { s.profile = "C:\\Users\\" + std::string(251, 'p'); s.makeProfile = false; }, 6, 432, "user profile path too long"},
    {"profile of 259 characters", [](Setup& s, DetectionRows&) { s.profile = "C:\\Users\\" + std::string(250, 'p'); s.makeProfile = false; }, 6, 440, "Add-In folder path too long\nC:\\Users\\" + std::string(250, 'p')},
    {"add-in folder of 260 characters", [](Setup& s, DetectionRows&) { s.profile = "C:\\Users\\" + std::string(217, 'p'); s.makeProfile = false; }, 6, 441, "Add-In folder path too long\nC:\\Users\\" + std::string(217, 'p') + "\\"},
    // "Application Data\Microsoft\AddIns\" is one character longer than the other subfolder.
    {"Documents and Settings add-in folder of 260 characters", [](Setup& s, DetectionRows&) { s.profile = "C:\\Documents and Settings\\" + std::string(199, 'p'); s.makeProfile = false; }, 6, 441, "Add-In folder path too long\nC:\\Documents and Settings\\" + std::string(199, 'p') + "\\"},
    {"add-in file path of 260 characters", [](Setup& s, DetectionRows&) { s.profile = "C:\\Users\\" + std::string(203, 'p'); s.makeProfile = false; }, 7, 455, "Add-In file path too long\nC:\\Users\\" + std::string(203, 'p') + "\\AppData\\Roaming\\Microsoft\\AddIns\\"},
    {"add-in file path of 259 characters", [](Setup& s, DetectionRows&) { s.profile = "C:\\Users\\" + std::string(202, 'p'); }, 7, 0, ""},
};

// On a 32-bit Windows, with the shipped installer itself: Excel is 32-bit there, so the
// installer neither reads EXCEL.EXE nor has another registry view to fall back on.
const DetectionCase Cases32[] = {
    {"32-bit Windows 7, Office 2016", [](Setup&, DetectionRows&) {}, 7, 0, ""},
    {"32-bit Windows XP, Office 2003, Documents and Settings profile", [](Setup& s, DetectionRows& r) { s.windowsVersion = "winxp"; s.curVer = {{"", REG_SZ, "Excel.Application.11"}}; s.profile = "C:\\Documents and Settings\\kelvaran"; s.profileFolders = {"Application Data\\Microsoft", "Desktop"}; r.operatingSystem = "Operating System: Windows-XP"; r.officeVersion = "Microsoft Office Version: 2003"; }, 7, 0, ""},
    {"no EXCEL.EXE in the Office path", [](Setup& s, DetectionRows&) { s.excel = ProgramFile::None; }, 7, 0, ""},
    {"Office path too long for EXCEL.EXE", [](Setup& s, DetectionRows&) { s.officeFolder = LongOffice; s.appPath = {{"Path", REG_SZ, LongOffice}}; s.makeOfficeFolder = false; }, 7, 0, ""},
    {"Excel.Application not registered", [](Setup& s, DetectionRows&) { s.registerApplication = false; }, 2, 245, NotRegistered},
    {"excel.exe not registered, and no other registry view", [](Setup& s, DetectionRows&) { s.registerAppPath = false; }, 3, 345, NotRegistered},
    {"Path data filling its buffer unterminated", [](Setup& s, DetectionRows&) { s.appPath = {{"Path", REG_BINARY, std::string(260, 'P')}}; }, 3, 353, "Excel registration value too long"},
    {"profile of 260 characters", [](Setup& s, DetectionRows&) { s.profile = "C:\\Users\\" + std::string(251, 'p'); s.makeProfile = false; }, 6, 432, "user profile path too long"},
    {"add-in folder of 260 characters", [](Setup& s, DetectionRows&) { s.profile = "C:\\Users\\" + std::string(217, 'p'); s.makeProfile = false; }, 6, 441, "Add-In folder path too long\nC:\\Users\\" + std::string(217, 'p') + "\\"},
    {"add-in file path of 260 characters", [](Setup& s, DetectionRows&) { s.profile = "C:\\Users\\" + std::string(203, 'p'); s.makeProfile = false; }, 7, 455, "Add-In file path too long\nC:\\Users\\" + std::string(203, 'p') + "\\AppData\\Roaming\\Microsoft\\AddIns\\"},
};

void RunDetection(const Context& context, const DetectionCase& detection) {
    BeginScenario(std::string("detection: ") + detection.name);
    Setup setup = SetupOf(context.systemBits);
    DetectionRows rows;
    detection.arrange(setup, rows);
    if (!Arrange(setup, context.standIns)) return;
    InstallerProcess installer;
    if (!installer.Start(context.installer, "", setup.profile.empty() ? nullptr : setup.profile.c_str())) return;
    installer.WaitForStartUp();
    CheckRows(installer, ExpectedDetectionRows(setup, rows), detection.setRows);
    if (detection.report != 0) {
        // The status rows are set only after detection.
        CheckStatusRows(installer, "Status", "", "");
        CheckFatalReport(installer, detection.report, detection.message);
        return;
    }
    CheckStatusRows(installer, "Push the button below to install the Add-In.", "", "");
    installer.Click(installer.ExitButton());
    CheckNumber("exit code after Exit", installer.WaitForExit(), 0);
}

}  // namespace

void RunMissingResourceScenarios(const Context& context);

void RunDetectionScenarios(const Context& context) {
    RunMissingResourceScenarios(context);
    if (context.systemBits == 32) {
        for (const DetectionCase& detection : Cases32) RunDetection(context, detection);
    } else {
        for (const DetectionCase& detection : Cases) RunDetection(context, detection);
    }
}

namespace {

// A copy of the installer in which one resource goes by another name: the last letter of
// the name, stored in the resource directory as a counted UTF-16 string, becomes 'X'.
bool MakeInstallerWithout(const std::string& installer, const std::string& copy, const char* name) {
    std::string bytes;
    if (!Check(ReadWholeFile(installer, &bytes), "cannot read %s", installer.c_str())) return false;
    std::string counted(1, static_cast<char>(std::strlen(name)));
    counted.push_back('\0');
    for (const char* letter = name; *letter != '\0'; ++letter) {
        counted.push_back(*letter);
        counted.push_back('\0');
    }
    const size_t at = bytes.find(counted);
    if (!Check(at != std::string::npos && bytes.find(counted, at + 1) == std::string::npos,
               "resource name %s is not in the installer once", name)) {
        return false;
    }
    bytes[at + counted.size() - 2] = 'X';
    return MakeFolders("C:\\kelvaran-tests") && WriteWholeFile(copy, bytes);
}

}  // namespace

void RunMissingResourceScenarios(const Context& context) {
    const struct {
        const char* stored;
        const char* lookedUp;
    } resources[] = {{"BITMAP", "BITMAP"}, {"ADDIN64", "ADDIN64"}, {"SHEET1", "Sheet1"}};
    for (const auto& resource : resources) {
        BeginScenario(std::string("start-up: no resource ") + resource.stored);
        Setup setup = SetupOf(context.systemBits);
        const std::string copy = std::string("C:\\kelvaran-tests\\without_") + resource.stored + ".exe";
        if (!Arrange(setup, context.standIns) || !MakeInstallerWithout(context.installer, copy, resource.stored)) {
            continue;
        }
        InstallerProcess installer;
        if (!installer.Start(copy, "", setup.profile.c_str())) continue;
        installer.WaitForStartUp();
        // Resources are loaded before any window is made.
        Check(installer.Main() == nullptr, "the main window exists although a resource is missing");
        CheckFatalReport(installer, 721,
                         std::string("can't find resource ") + resource.lookedUp + "\nWin Err Code 1814: resource name not found");
    }
}
