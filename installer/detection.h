// The seven detection steps of start-up, each filling one row of the window and, where it
// finds something Install needs, the installer state. Any failure is a fatal report.
#pragma once

#include <windows.h>

void DetectWindowsVersion();   // step 1
void DetectSystemBitness();    // step 2
void DetectOfficeVersion();    // step 3
void DetectOfficePath();       // step 4
void DetectOfficeBitness();    // step 5
void DetectAddInName();        // step 6
void DetectAddInFolder();      // step 7

// Tells in the status rows whether an add-in file is already in the add-in folder.
void ReportEarlierInstall();

// A path exists when the file system has attributes for it; a directory counts.
bool PathExists(const char* path);

// The add-in folder followed by the file name that matches the Office bitness. A bitness
// other than 32 or 64 is report badBitnessReport, a path that does not fit tooLongReport.
void BuildAddInFilePath(char (&path)[MAX_PATH], int badBitnessReport, int tooLongReport);

// "Kelvaran32.xll" or "Kelvaran64.xll"; null for any other bitness.
const char* AddInFileName(int officeBitness);
