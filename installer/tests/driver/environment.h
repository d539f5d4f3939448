// The machine state a scenario runs in: Excel's registration, the Windows version that
// Wine reports, the system's notepad, the user's profile folder.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

enum class ProgramFile { None, Bits32, Bits64, DosProgram, Text };

struct RegistryValue {
    std::string name;
    DWORD type;
    std::string data;  // the bytes as stored; REG_SZ data gets its terminator added
};

struct Setup {
    std::string windowsVersion = "win7";  // Wine's name for the version
    ProgramFile notepad = ProgramFile::Bits64;
    bool registerApplication = true;  // HKCR\Excel.Application
    bool registerCurVer = true;       // ...\CurVer
    std::vector<RegistryValue> curVer = {{"", REG_SZ, "Excel.Application.16"}};
    bool registerAppPath = true;  // HKLM\...\App Paths\excel.exe
    std::vector<RegistryValue> appPath;  // filled from officeFolder unless set
    // The same key in the registry view that the installer does not read by default (the
    // 32-bit one for this 64-bit twin); not registered there when empty.
    std::vector<RegistryValue> otherViewAppPath;
    std::string officeFolder = "C:\\Program Files\\Microsoft Office\\root\\Office16";
    ProgramFile excel = ProgramFile::Bits64;  // EXCEL.EXE in officeFolder
    bool makeOfficeFolder = true;
    // USERPROFILE as the installer gets it; empty for none.
    std::string profile = "C:\\users\\kelvaran";
    bool makeProfile = true;
    // The folders made below the profile before the run.
    std::vector<std::string> profileFolders = {"AppData\\Roaming\\Microsoft", "Desktop"};
};

// The usual machine of a bitness: a 64-bit Windows with a 64-bit Excel as Setup has it, or a
// 32-bit Windows, which runs 32-bit programs only, Excel among them.
Setup SetupOf(int systemBits);

struct StandIns {
    std::string excel32;  // a real 32-bit program
    std::string excel64;  // a real 64-bit program
};

// Puts the machine into the scenario's state, after undoing whatever an earlier scenario
// left. Returns false when that cannot be done.
bool Arrange(const Setup& setup, const StandIns& standIns);

// What the user's add-in folder is for a profile path (the installer's rule, written out).
std::string AddInFolderFor(const std::string& profile);

bool MakeFolders(const std::string& path);
bool RemoveTree(const std::string& path);
bool ReadWholeFile(const std::string& path, std::string* content);
bool WriteWholeFile(const std::string& path, const std::string& content);
