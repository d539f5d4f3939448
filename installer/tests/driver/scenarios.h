// The groups of scenarios the driver runs, one CTest test each.
#pragma once

#include "expectations.h"

void RunErrorTextScenarios(const Context& context);
void RunDetectionScenarios(const Context& context);
void RunInstallScenarios(const Context& context);
void RunInstallFailureScenarios(const Context& context);
