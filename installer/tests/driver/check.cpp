#include "check.h"

#include <cstdarg>
#include <cstdio>

namespace {

std::string currentScenario;
bool currentFailed = false;
int passedScenarios = 0;
int failedScenarios = 0;

void CloseScenario() {
    if (currentScenario.empty()) return;
    if (currentFailed) {
        ++failedScenarios;
    } else {
        ++passedScenarios;
        std::printf("ok   %s\n", currentScenario.c_str());
    }
    std::fflush(stdout);
}

}  // namespace

void BeginScenario(const std::string& name) {
    CloseScenario();
    currentScenario = name;
    currentFailed = false;
}

bool Check(bool condition, const char* format, ...) {
    if (condition) return true;
    currentFailed = true;
    std::printf("FAIL %s: ", currentScenario.c_str());
    va_list arguments;
    va_start(arguments, format);
    std::vprintf(format, arguments);
    va_end(arguments);
    std::printf("\n");
    std::fflush(stdout);
    return false;
}

bool CheckText(const char* what, const std::string& actual, const std::string& expected) {
    return Check(actual == expected, "%s is \"%s\", expected \"%s\"", what, actual.c_str(), expected.c_str());
}

bool CheckNumber(const char* what, long long actual, long long expected) {
    return Check(actual == expected, "%s is %lld, expected %lld", what, actual, expected);
}

int FinishRun() {
    CloseScenario();
    currentScenario.clear();
    std::printf("%d passed, %d failed\n", passedScenarios, failedScenarios);
    return failedScenarios == 0 ? 0 : 1;
}
