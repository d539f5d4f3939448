// What the installer should show and leave behind, and the checks that compare it.
#pragma once

#include <string>
#include <vector>

#include "environment.h"
#include "installer_process.h"

// Where the driver finds the programs and the files the installer carries.
struct Context {
    int systemBits = 64;     // the Windows the driver runs on: 64, or 32
    std::string installer;   // the 64-bit twin on a 64-bit Windows, the shipped installer on a 32-bit one
    std::string probe;       // the failure-report probe
    std::string payloads;    // the folder of the files the installer was built from
    StandIns standIns;
    std::string screenshots;  // where to save pictures of the window; empty for none
    // The trust group's: the library it plants beside the installer, and the installer built
    // without the restriction of the library search, which must load what Wine asks for
    // (empty: those runs are left out).
    std::string plantedLibrary;
    std::string unrestrictedInstaller;
};

// The texts of the rows at creation, in display order.
extern const char* const RowCaptions[10];

// What detection shows in the first seven rows. The two texts that depend on the version
// settings are given by the caller.
struct DetectionRows {
    std::string operatingSystem = "Operating System: Windows-7";
    std::string officeVersion = "Microsoft Office Version: 2016";
};
std::vector<std::string> ExpectedDetectionRows(const Setup& setup, const DetectionRows& rows);

// The add-in file that Install writes on that machine: "Kelvaran32.xll" or "Kelvaran64.xll".
std::string AddInFileFor(const Setup& setup);

// The rows from `from` on still show their captions.
void CheckRows(InstallerProcess& installer, const std::vector<std::string>& expected, int setRows);
void CheckStatusRows(InstallerProcess& installer, const char* status, const char* advice, const char* prompt);

// Waits for the error box, checks caption and text, closes it, checks exit code 1. A
// message ending in "Win Err Code " gets the code as shown and its text checked.
void CheckFatalReport(InstallerProcess& installer, int report, const std::string& message);

void CheckSameFile(const std::string& written, const std::string& payload);
void CheckAbsent(const std::string& path);
void CheckLink(const std::string& link, const std::string& target, const std::string& workingDirectory,
               const std::string& description);

// Row and button rectangles and the fitted window height, from the measured system font.
void CheckLayout(InstallerProcess& installer, const std::string& banner);
// Keeps the window on the screen at its size when moved or resized from outside.
void CheckStaysOnScreen(InstallerProcess& installer);
// While the window is minimised a size notification changes nothing; it is restored after.
void CheckMinimisedLayout(InstallerProcess& installer);

// Rows are black on the window's white, not on the controls' usual grey.
void CheckColours(InstallerProcess& installer);

// Classes, captions, styles and control ids of the fourteen windows, and the main
// window's minimum tracking size.
void CheckWindowMakeUp(InstallerProcess& installer);

// The logo window shows the banner pixel for pixel.
void CheckLogo(InstallerProcess& installer, const std::string& banner);

void SaveScreenshot(InstallerProcess& installer, const std::string& path);
