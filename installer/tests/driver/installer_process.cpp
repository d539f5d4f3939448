#include "installer_process.h"

#include <cstring>

#include "check.h"

namespace {

constexpr DWORD PollMilliseconds = 20;
constexpr DWORD kPatience = 30000;  // Wine's first start of a program can be slow

struct TopLevelSearch {
    DWORD processId;
    const char* className;
    HWND found;
};

BOOL CALLBACK MatchTopLevel(HWND window, LPARAM parameter) {
    TopLevelSearch* search = reinterpret_cast<TopLevelSearch*>(parameter);
    DWORD owner = 0;
    GetWindowThreadProcessId(window, &owner);
    if (owner != search->processId || ClassName(window) != search->className) return TRUE;
    search->found = window;
    return FALSE;
}

HWND FindTopLevel(DWORD processId, const char* className) {
    TopLevelSearch search = {processId, className, nullptr};
    EnumWindows(MatchTopLevel, reinterpret_cast<LPARAM>(&search));
    return search.found;
}

BOOL CALLBACK CollectChild(HWND window, LPARAM parameter) {
    reinterpret_cast<std::vector<HWND>*>(parameter)->push_back(window);
    return TRUE;
}

std::vector<HWND> DirectChildren(HWND parent) {
    std::vector<HWND> all;
    EnumChildWindows(parent, CollectChild, reinterpret_cast<LPARAM>(&all));
    std::vector<HWND> direct;
    for (HWND child : all) {
        if (GetParent(child) == parent) direct.push_back(child);
    }
    return direct;
}

// Whether entry ("NAME=value") sets the variable that assignment sets.
bool SameVariable(const char* entry, const std::string& assignment) {
    return _strnicmp(entry, assignment.c_str(), assignment.find('=') + 1) == 0;
}

// The environment block of this process with the variables given as "NAME=value" set, and
// USERPROFILE set to profile or removed when profile is null.
std::vector<char> EnvironmentWith(const char* profile, const std::vector<std::string>& variables) {
    std::vector<std::string> changed = variables;
    changed.push_back("USERPROFILE=" + std::string(profile != nullptr ? profile : ""));
    std::vector<char> block;
    char* strings = GetEnvironmentStringsA();
    for (const char* entry = strings; *entry != '\0'; entry += std::strlen(entry) + 1) {
        bool kept = true;
        for (const std::string& variable : changed) kept = kept && !SameVariable(entry, variable);
        if (kept) block.insert(block.end(), entry, entry + std::strlen(entry) + 1);
    }
    FreeEnvironmentStringsA(strings);
    if (profile == nullptr) changed.pop_back();
    for (const std::string& variable : changed) block.insert(block.end(), variable.c_str(), variable.c_str() + variable.size() + 1);
    block.push_back('\0');
    return block;
}

}  // namespace

std::string WindowText(HWND window) {
    char text[2048] = "";
    GetWindowTextA(window, text, sizeof text);
    return text;
}

std::string ClassName(HWND window) {
    char name[256] = "";
    GetClassNameA(window, name, sizeof name);
    return name;
}

RECT ChildRect(HWND child, HWND parent) {
    RECT rect = {};
    GetWindowRect(child, &rect);
    MapWindowPoints(nullptr, parent, reinterpret_cast<POINT*>(&rect), 2);
    return rect;
}

bool InstallerProcess::Start(const std::string& program, const std::string& arguments, const char* profile,
                             const std::string& folder, const std::vector<std::string>& variables) {
    std::vector<char> environment = EnvironmentWith(profile, variables);
    std::string commandLine = "\"" + program + "\"" + (arguments.empty() ? "" : " " + arguments);
    STARTUPINFOA startup = {};
    startup.cb = sizeof startup;
    return Check(CreateProcessA(program.c_str(), &commandLine[0], nullptr, nullptr, FALSE, 0, environment.data(),
                                folder.empty() ? nullptr : folder.c_str(), &startup, &process_) != 0,
                 "cannot start %s (error %lu)", program.c_str(), GetLastError());
}

InstallerProcess::~InstallerProcess() {
    if (process_.hProcess == nullptr) return;
    if (Running()) {
        TerminateProcess(process_.hProcess, 99);
        WaitForSingleObject(process_.hProcess, kPatience);
    }
    CloseHandle(process_.hThread);
    CloseHandle(process_.hProcess);
}

bool InstallerProcess::Running() {
    return process_.hProcess != nullptr && WaitForSingleObject(process_.hProcess, 0) == WAIT_TIMEOUT;
}

bool InstallerProcess::FindMainWindow() {
    if (main_ != nullptr) return true;
    HWND main = FindTopLevel(process_.dwProcessId, "MAIN");
    if (main == nullptr) return false;
    std::vector<HWND> children = DirectChildren(main);
    // Rows are children of class Static, in creation order; the layout puts them in display
    // order, which swaps the Office-bitness and Office-path rows.
    std::vector<HWND> rows;
    HWND logo = nullptr;
    HWND install = nullptr;
    HWND exitButton = nullptr;
    for (HWND child : children) {
        const std::string name = ClassName(child);
        if (name == "LOGO") logo = child;
        if (_stricmp(name.c_str(), "Static") == 0) rows.push_back(child);
        if (_stricmp(name.c_str(), "Button") == 0) {
            if (GetDlgCtrlID(child) == 1025) install = child;
            if (GetDlgCtrlID(child) == 1026) exitButton = child;
        }
    }
    if (rows.size() != 10 || logo == nullptr || install == nullptr || exitButton == nullptr) return false;
    std::swap(rows[3], rows[4]);
    main_ = main;
    logo_ = logo;
    rows_ = rows;
    installButton_ = install;
    exitButton_ = exitButton;
    return true;
}

HWND InstallerProcess::FindErrorBox() { return FindTopLevel(process_.dwProcessId, "#32770"); }

void InstallerProcess::WaitForStartUp() {
    for (DWORD waited = 0; waited < kPatience; waited += PollMilliseconds) {
        if (!Running() || FindErrorBox() != nullptr) {
            FindMainWindow();
            return;
        }
        if (FindMainWindow()) {
            // A message sent from another thread is handled only once the installer asks
            // for messages: in its message loop after start-up, or in an error box.
            DWORD_PTR result = 0;
            Check(SendMessageTimeoutA(main_, WM_NULL, 0, 0, SMTO_NORMAL, kPatience, &result) != 0 || !Running(),
                  "the installer did not reach its message loop");
            return;
        }
        Sleep(PollMilliseconds);
    }
    Check(false, "start-up did not finish within %lu ms", kPatience);
}

bool InstallerProcess::WaitForErrorBox() {
    for (DWORD waited = 0; waited < kPatience; waited += PollMilliseconds) {
        HWND box = FindErrorBox();
        if (box != nullptr && IsWindowVisible(box)) {
            FindMainWindow();
            return true;
        }
        if (!Running()) return false;
        Sleep(PollMilliseconds);
    }
    return false;
}

ErrorBox InstallerProcess::ReadErrorBox() {
    ErrorBox box;
    HWND window = FindErrorBox();
    if (window == nullptr) return box;
    box.shown = true;
    box.caption = WindowText(window);
    box.topmost = (GetWindowLongA(window, GWL_EXSTYLE) & WS_EX_TOPMOST) != 0;
    for (HWND child : DirectChildren(window)) {
        const std::string name = ClassName(child);
        if (_stricmp(name.c_str(), "Button") == 0 && IsWindowVisible(child)) box.buttonIds.push_back(GetDlgCtrlID(child));
        if (_stricmp(name.c_str(), "Static") != 0) continue;
        if ((GetWindowLongA(child, GWL_STYLE) & SS_TYPEMASK) == SS_ICON) {
            box.icon = box.icon || (IsWindowVisible(child) && SendMessageA(child, STM_GETICON, 0, 0) != 0);
        } else if (!WindowText(child).empty()) {
            box.text = WindowText(child);
        }
    }
    return box;
}

void InstallerProcess::CloseErrorBox() {
    HWND window = FindErrorBox();
    if (window == nullptr) return;
    HWND ok = GetDlgItem(window, IDOK);
    if (ok != nullptr) {
        PostMessageA(ok, BM_CLICK, 0, 0);
    } else {
        PostMessageA(window, WM_COMMAND, IDOK, 0);
    }
}

long InstallerProcess::WaitForExit() {
    if (WaitForSingleObject(process_.hProcess, kPatience) != WAIT_OBJECT_0) return -1;
    DWORD code = 0;
    GetExitCodeProcess(process_.hProcess, &code);
    return static_cast<long>(code);
}

std::vector<std::string> InstallerProcess::RowTexts() {
    std::vector<std::string> texts;
    for (HWND row : rows_) texts.push_back(WindowText(row));
    return texts;
}

void InstallerProcess::Click(HWND button) { PostMessageA(button, BM_CLICK, 0, 0); }

void InstallerProcess::ClickWithPointer(HWND window) {
    RECT rect = {};
    GetWindowRect(window, &rect);
    SetCursorPos((rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2);
    INPUT press[2] = {};
    press[0].type = INPUT_MOUSE;
    press[0].mi.dwFlags = MOUSEEVENTF_LEFTDOWN;
    press[1].type = INPUT_MOUSE;
    press[1].mi.dwFlags = MOUSEEVENTF_LEFTUP;
    SendInput(2, press, sizeof press[0]);
}

bool InstallerProcess::WaitForInstall() {
    for (DWORD waited = 0; waited < kPatience; waited += PollMilliseconds) {
        if (FindErrorBox() != nullptr || !Running()) return false;
        // Disabling the button is the last thing Install does.
        if (!IsWindowEnabled(installButton_)) return true;
        Sleep(PollMilliseconds);
    }
    return false;
}
