#include "environment.h"

#include <cstdio>

#include "check.h"

// Deletes a key, and alone among the registry calls a link key itself.
extern "C" LONG NTAPI NtDeleteKey(HANDLE key);

namespace {

constexpr char Notepad[] = "C:\\windows\\notepad.exe";
constexpr char NotepadKept[] = "C:\\windows\\notepad.exe.kelvaran-original";
constexpr char AppPaths[] = "SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\App Paths";

// The registry view the installer reads when its own has no "excel.exe" key.
constexpr REGSAM OtherView = KEY_WOW64_32KEY;

// view is 0 for this process's own registry view, or a view flag.
bool SetValues(HKEY root, const std::string& path, const std::vector<RegistryValue>& values, REGSAM view = 0) {
    HKEY key = nullptr;
    if (RegCreateKeyExA(root, path.c_str(), 0, nullptr, 0, KEY_ALL_ACCESS | view, nullptr, &key, nullptr) != ERROR_SUCCESS) {
        return Check(false, "cannot create registry key %s", path.c_str());
    }
    bool ok = true;
    for (const RegistryValue& value : values) {
        std::string data = value.data;
        if (value.type == REG_SZ) data.push_back('\0');
        ok = RegSetValueExA(key, value.name.c_str(), 0, value.type, reinterpret_cast<const BYTE*>(data.data()),
                            static_cast<DWORD>(data.size())) == ERROR_SUCCESS &&
             ok;
    }
    RegCloseKey(key);
    return Check(ok, "cannot set the values of registry key %s", path.c_str());
}

// Wine's prefix makes "App Paths" of the 32-bit view a link to the 64-bit one, where Windows
// keeps one key for each view. The link gives way to a key of its own, so that the views can
// differ as they do on Windows.
bool SeparateOtherViewAppPaths() {
    HKEY key = nullptr;
    if (RegOpenKeyExA(HKEY_LOCAL_MACHINE, AppPaths, REG_OPTION_OPEN_LINK, KEY_QUERY_VALUE | DELETE | OtherView,
                      &key) == ERROR_SUCCESS) {
        const bool link = RegQueryValueExA(key, "SymbolicLinkValue", nullptr, nullptr, nullptr, nullptr) == ERROR_SUCCESS;
        const bool deleted = !link || NtDeleteKey(key) == 0;
        RegCloseKey(key);
        if (!Check(deleted, "cannot remove the link of the 32-bit view's App Paths")) return false;
    }
    return SetValues(HKEY_LOCAL_MACHINE, AppPaths, {}, OtherView);
}

void DeleteKey(HKEY root, const std::string& path, REGSAM view = 0) {
    HKEY key = nullptr;
    if (RegOpenKeyExA(root, path.c_str(), 0, KEY_ALL_ACCESS | view, &key) != ERROR_SUCCESS) return;
    RegDeleteTreeA(key, nullptr);
    RegCloseKey(key);
    RegDeleteKeyExA(root, path.c_str(), view, 0);
}

bool PlaceProgram(const std::string& path, ProgramFile kind, const StandIns& standIns) {
    SetFileAttributesA(path.c_str(), FILE_ATTRIBUTE_NORMAL);
    DeleteFileA(path.c_str());
    switch (kind) {
        case ProgramFile::None: return true;
        case ProgramFile::Bits32: return Check(CopyFileA(standIns.excel32.c_str(), path.c_str(), FALSE) != 0, "cannot copy to %s", path.c_str());
        case ProgramFile::Bits64: return Check(CopyFileA(standIns.excel64.c_str(), path.c_str(), FALSE) != 0, "cannot copy to %s", path.c_str());
        case ProgramFile::DosProgram: {
            // An MS-DOS header and nothing after it: a program, but not a Windows one.
            std::string dos(128, '\0');
            dos[0] = 'M';
            dos[1] = 'Z';
            return WriteWholeFile(path, dos);
        }
        case ProgramFile::Text: return WriteWholeFile(path, "not a program\r\n");
    }
    return false;
}

bool ArrangeNotepad(ProgramFile kind, const StandIns& standIns) {
    if (GetFileAttributesA(NotepadKept) == INVALID_FILE_ATTRIBUTES &&
        !Check(CopyFileA(Notepad, NotepadKept, TRUE) != 0, "cannot keep the original notepad")) {
        return false;
    }
    if (kind == ProgramFile::Bits64) return Check(CopyFileA(NotepadKept, Notepad, FALSE) != 0, "cannot restore notepad");
    return PlaceProgram(Notepad, kind, standIns);
}

bool ArrangeRegistry(const Setup& setup) {
    if (!SeparateOtherViewAppPaths()) return false;
    DeleteKey(HKEY_CURRENT_USER, "Software\\Classes\\Excel.Application");
    DeleteKey(HKEY_LOCAL_MACHINE, "Software\\Classes\\Excel.Application");
    DeleteKey(HKEY_LOCAL_MACHINE, std::string(AppPaths) + "\\excel.exe");
    DeleteKey(HKEY_LOCAL_MACHINE, std::string(AppPaths) + "\\excel.exe", OtherView);
    if (setup.registerApplication) {
        const std::string key = setup.registerCurVer ? "Software\\Classes\\Excel.Application\\CurVer"
                                                     : "Software\\Classes\\Excel.Application";
        if (!SetValues(HKEY_LOCAL_MACHINE, key, setup.registerCurVer ? setup.curVer : std::vector<RegistryValue>{})) {
            return false;
        }
    }
    if (setup.registerAppPath) {
        std::vector<RegistryValue> values = setup.appPath;
        if (values.empty()) {
            values = {{"", REG_SZ, setup.officeFolder + "\\EXCEL.EXE"}, {"Path", REG_SZ, setup.officeFolder}};
        }
        if (!SetValues(HKEY_LOCAL_MACHINE, std::string(AppPaths) + "\\excel.exe", values)) return false;
    }
    if (!setup.otherViewAppPath.empty() &&
        !SetValues(HKEY_LOCAL_MACHINE, std::string(AppPaths) + "\\excel.exe", setup.otherViewAppPath, OtherView)) {
        return false;
    }
    return SetValues(HKEY_CURRENT_USER, "Software\\Wine", {{"Version", REG_SZ, setup.windowsVersion}});
}

}  // namespace

Setup SetupOf(int systemBits) {
    Setup setup;
    if (systemBits == 32) {
        setup.notepad = ProgramFile::Bits32;
        setup.excel = ProgramFile::Bits32;
    }
    return setup;
}

std::string AddInFolderFor(const std::string& profile) {
    std::string folder = profile;
    if (folder.empty() || folder.back() != '\\') folder += '\\';
    if (_strnicmp(folder.c_str(), "C:\\Documents and Settings", 25) == 0) return folder + "Application Data\\Microsoft\\AddIns\\";
    return folder + "AppData\\Roaming\\Microsoft\\AddIns\\";
}

bool MakeFolders(const std::string& path) {
    for (size_t at = 3; at <= path.size(); ++at) {
        if (at == path.size() || path[at] == '\\') {
            const std::string part = path.substr(0, at);
            if (GetFileAttributesA(part.c_str()) == INVALID_FILE_ATTRIBUTES && !CreateDirectoryA(part.c_str(), nullptr)) {
                return Check(false, "cannot create folder %s", part.c_str());
            }
        }
    }
    return true;
}

bool RemoveTree(const std::string& path) {
    const DWORD attributes = GetFileAttributesA(path.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES) return true;
    SetFileAttributesA(path.c_str(), FILE_ATTRIBUTE_NORMAL);
    if ((attributes & FILE_ATTRIBUTE_DIRECTORY) == 0) return Check(DeleteFileA(path.c_str()) != 0, "cannot delete %s", path.c_str());
    WIN32_FIND_DATAA found;
    HANDLE search = FindFirstFileA((path + "\\*").c_str(), &found);
    if (search != INVALID_HANDLE_VALUE) {
        do {
            const std::string name = found.cFileName;
            if (name != "." && name != "..") RemoveTree(path + "\\" + name);
        } while (FindNextFileA(search, &found));
        FindClose(search);
    }
    return Check(RemoveDirectoryA(path.c_str()) != 0, "cannot remove folder %s", path.c_str());
}

bool ReadWholeFile(const std::string& path, std::string* content) {
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (file == nullptr) return false;
    content->clear();
    char chunk[65536];
    size_t got;
    while ((got = std::fread(chunk, 1, sizeof chunk, file)) > 0) content->append(chunk, got);
    std::fclose(file);
    return true;
}

bool WriteWholeFile(const std::string& path, const std::string& content) {
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (file == nullptr) return Check(false, "cannot write %s", path.c_str());
    const bool ok = std::fwrite(content.data(), 1, content.size(), file) == content.size();
    return Check(std::fclose(file) == 0 && ok, "cannot write %s", path.c_str());
}

bool Arrange(const Setup& setup, const StandIns& standIns) {
    if (!ArrangeRegistry(setup) || !ArrangeNotepad(setup.notepad, standIns)) return false;
    std::string office = setup.officeFolder;
    if (!office.empty() && office.back() == '\\') office.pop_back();
    if (setup.makeOfficeFolder) {
        if (!RemoveTree(office) || !MakeFolders(office)) return false;
        if (!PlaceProgram(office + "\\EXCEL.EXE", setup.excel, standIns)) return false;
    }
    if (!setup.makeProfile) return true;
    std::string profile = setup.profile;
    if (!profile.empty() && profile.back() == '\\') profile.pop_back();
    if (!RemoveTree(profile)) return false;
    if (!MakeFolders(profile)) return false;
    for (const std::string& folder : setup.profileFolders) {
        if (!MakeFolders(profile + "\\" + folder)) return false;
    }
    return true;
}
