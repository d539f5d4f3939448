// A substitute for Excel's side of the C API, the add-in's test bench: it answers
// xlGetName, xlFree, xlCoerce, xlcAlert and xlfRegister, records every call, and keeps
// count of the memory it hands out so that a test can check that all of it came back
// through xlFree. The same code serves natively (linked into tests and tools) and as a
// test XLCall32.dll on Windows, where these functions are its exports beside Excel4
// (ordinal 2) and Excel4v (ordinal 3).
#pragma once

#include "addin/shared/xlcall.h"

extern "C" {

// Forgets every call, cell and setting. Memory still handed out stays counted.
void HostReset(void);

// The add-in's path that xlGetName answers.
void HostSetModulePath(const char* path);

// The k-th xlfRegister call from now (1-based) fails with xlretFailed; 0 for never.
void HostFailRegistration(int k);

// Cells of the one sheet that references point into (rows and columns from 0). The value
// is copied; a counted string keeps its length byte.
void HostSetCell(int row, int column, const XLOPER* value);
void HostSetUncalculated(int row, int column);

// xlfRegister calls as made: argument k of call i as a counted string (k = 0 is the
// module path), or null when that argument was not a string.
int HostRegistrationCount(void);
int HostRegistrationArgumentCount(int i);
const char* HostRegistrationText(int i, int k);

// xlcAlert calls: the counted text and the alert type.
int HostAlertCount(void);
const char* HostAlertText(int i);
int HostAlertType(int i);

// How often a callback function was called since the last reset.
int HostCallCount(int xlfn);

// Blocks handed out and not yet released with xlFree.
int HostOutstanding(void);

// Misuse seen since the last reset, such as xlFree of memory the host never handed out.
int HostProblemCount(void);
const char* HostProblem(int i);

}  // extern "C"
