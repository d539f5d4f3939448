// A running installer (or any program that ends in a fatal report), seen from outside
// through its windows, as a user would see it.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

struct ErrorBox {
    bool shown = false;
    std::string caption;
    std::string text;
    bool topmost = false;         // as a system-modal box is
    std::vector<int> buttonIds;   // the box's buttons
    bool icon = false;            // shows an icon
};

class InstallerProcess {
public:
    // Starts program with USERPROFILE set to profile, or removed when profile is null; in
    // folder (the driver's own when empty), with the variables given as "NAME=value" set in
    // place of the driver's.
    bool Start(const std::string& program, const std::string& arguments, const char* profile,
               const std::string& folder = "", const std::vector<std::string>& variables = {});
    ~InstallerProcess();

    // Waits until start-up has finished: the message loop runs, an error box is up, or the
    // process has ended.
    void WaitForStartUp();
    // Waits for an error box of this process; false if none came up in time.
    bool WaitForErrorBox();
    ErrorBox ReadErrorBox();
    // Presses OK on the error box.
    void CloseErrorBox();
    // Waits for the end of the process; its exit code, or -1 if it did not end in time.
    long WaitForExit();
    bool Running();

    HWND Main() const { return main_; }
    // The main window's children: the logo, the ten rows in display order, the buttons.
    HWND Logo() const { return logo_; }
    HWND Row(int index) const { return rows_.size() > static_cast<size_t>(index) ? rows_[index] : nullptr; }
    HWND InstallButton() const { return installButton_; }
    HWND ExitButton() const { return exitButton_; }
    std::vector<std::string> RowTexts();

    // Clicks a button the way the mouse does, through the installer's message queue.
    void Click(HWND button);
    // Clicks the middle of a window with the mouse pointer itself, so that Windows decides
    // which window gets the click, as for a user: a disabled window gets none.
    void ClickWithPointer(HWND window);
    // Waits until Install has finished; false if it did not, or ended in an error box.
    bool WaitForInstall();

private:
    bool FindMainWindow();
    HWND FindErrorBox();

    PROCESS_INFORMATION process_ = {};
    HWND main_ = nullptr;
    HWND logo_ = nullptr;
    std::vector<HWND> rows_;
    HWND installButton_ = nullptr;
    HWND exitButton_ = nullptr;
};

std::string WindowText(HWND window);
std::string ClassName(HWND window);
// A child's rectangle in the client coordinates of its parent.
RECT ChildRect(HWND child, HWND parent);
