// Failure bookkeeping of the installer's test driver: every failed check prints one line
// naming the scenario and what differed, and the run goes on to the next check.
#pragma once

#include <string>

// The scenario that failed checks are reported under.
void BeginScenario(const std::string& name);

// Records a failure when condition is false; returns condition.
bool Check(bool condition, const char* format, ...) __attribute__((format(gnu_printf, 2, 3)));

// Records a failure when the texts differ, naming what was compared.
bool CheckText(const char* what, const std::string& actual, const std::string& expected);
bool CheckNumber(const char* what, long long actual, long long expected);

// Prints the "N passed, N failed" summary of scenarios; returns the process exit code.
int FinishRun();
