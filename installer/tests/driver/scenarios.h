// The groups of scenarios the driver runs, one CTest test each.
#pragma once

#include "expectations.h"

void RunErrorTextScenarios(const Context& context);
void RunDetectionScenarios(const Context& context);
void RunInstallScenarios(const Context& context);
// The first Install of the install group alone, for the signed build.
void RunFirstInstallScenario(const Context& context);
void RunInstallFailureScenarios(const Context& context);
void RunTrustScenarios(const Context& context);

// The usual machine of the driver's bitness, with a profile of the install scenarios' own.
Setup InstallSetup(const Context& context);
// The three status rows after a successful Install.
void CheckInstalledStatus(InstallerProcess& installer);
