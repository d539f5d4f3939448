/*
 * Tests the add-in's exported lifecycle functions and RegisterFunctions under HostFixture. Its
 * Host functions set the module path or make a registration fail, and report the registrations,
 * alerts and calls the add-in made. Registration texts are read back as strings through Counted
 * and compared with the rows of expected_registrations.h.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "addin/excel/lifecycle.h"
#include "addin/excel/registration.h"
#include "expected_registrations.h"
#include "addin/shared/tests/host_fixture.h"

namespace {

class Lifecycle : public HostFixture {};

std::string Counted(const char* counted) {
    return counted == nullptr ? "<not a text>" : CountedText(counted);
}

// Text 0 of each registration is the add-in's path, which is why names are checked at index 1.
std::vector<std::string> Registration(int i) {
    std::vector<std::string> texts;
    for (int k = 0; k < HostRegistrationArgumentCount(i); ++k) texts.push_back(Counted(HostRegistrationText(i, k)));
    return texts;
}

const char* const Path = "C:\\Program Files\\Kelvaran\\Kelvaran64.xll";
const char* const Category = "Kelvaran Properties V1.00";

TEST_F(Lifecycle, OpenRegistersEveryFunctionWithItsTexts) {
    HostSetModulePath(Path);
    ASSERT_EQ(xlAutoOpen(), 1);
    std::vector<std::vector<std::string>> calls;
    for (int i = 0; i < HostRegistrationCount(); ++i) calls.push_back(Registration(i));
    const auto expected = [](const std::vector<std::string>& row) { return RegisterCall(Path, row); };
    EXPECT_EQ(RegistrationProblems(calls, 1, expected), std::vector<std::string>());
    EXPECT_EQ(HostAlertCount(), 0);
    // The path is asked for once for the whole list, not once per function.
    EXPECT_EQ(HostCallCount(xlGetName), 1);
    EXPECT_EQ(HostCallCount(xlFree), 1);  // the path, given back
}

TEST_F(Lifecycle, AFailedRegistrationStopsWithOneAlert) {
    // The fourth registration is made to fail; it is still recorded, so the count is four with the
    // failed one last.
    HostFailRegistration(4);
    EXPECT_EQ(xlAutoOpen(), 0);
    ASSERT_EQ(HostRegistrationCount(), 4);  // the first three stay registered
    EXPECT_EQ(Registration(3).at(1), FunctionTable[3].name);
    ASSERT_EQ(HostAlertCount(), 1);
    // Thirty-five bytes: the length byte, then the 34 characters of the message after its stored
    // placeholder.
    EXPECT_EQ(std::string(HostAlertText(0), 35), "\x22" "Error: Failed to register the XLL!");
    EXPECT_EQ(HostAlertType(0), 2);
}

// A function of n arguments.
struct WideFunction {
    std::vector<std::string> helps;
    std::vector<ArgumentRecord> arguments;
    FunctionRecord record{"Wide", "wide", "help", {}, {}};
    explicit WideFunction(int n) {
        // All helps are made before any c_str is taken, because growing the vector could move the
        // strings the arguments point into.
        for (int k = 1; k <= n; ++k) helps.push_back("h" + std::to_string(k));
        for (int k = 0; k < n; ++k) arguments.push_back({'B', "x", helps[k].c_str(), "x"});
        // The record points into this object's vectors, so it is valid only while the object
        // lives.
        record.arguments = {arguments.data(), n};
    }
};

TEST_F(Lifecycle, ATableThatCannotBeRegisteredRegistersNothing) {
    // The first function could be registered, but the 31-argument one fails the check that runs
    // before any xlfRegister call.
    WideFunction wide(31);
    const FunctionRecord table[] = {FunctionTable[0], wide.record};
    EXPECT_EQ(RegisterFunctions({table, 2}), 0);
    EXPECT_EQ(HostRegistrationCount(), 0);
    ASSERT_EQ(HostAlertCount(), 1);
    EXPECT_EQ(Counted(HostAlertText(0)), "Error: can't build function params!");
}

TEST_F(Lifecycle, RegistersArgumentHelpsAsTheBuildAllows) {
    WideFunction wide(25);
    ASSERT_EQ(RegisterFunctions({&wide.record, 1}), 1);
    const std::vector<std::string> texts = Registration(0);
#if defined(KELVARAN_HELP_LIMIT)
    // Ten fixed texts: the path and the nine texts before FirstArgumentHelp.
    ASSERT_EQ(texts.size(), 10u + 20);
    EXPECT_EQ(texts.back(), "h20, etc.");
#else
    ASSERT_EQ(texts.size(), 10u + 25);
    EXPECT_EQ(texts.back(), "h25");
#endif
}

TEST_F(Lifecycle, AddAndRemoveAnnounceTheBuild) {
    EXPECT_EQ(xlAutoAdd(), 1);
    EXPECT_EQ(xlAutoRemove(), 1);
    ASSERT_EQ(HostAlertCount(), 2);
    const char* const heads[] = {"Kelvaran Properties V1.00 Loaded!\nbuilt on ",
                                 "Kelvaran Properties V1.00 Removed!\nbuilt on "};
    for (int i = 0; i < 2; ++i) {
        const std::string text = Counted(HostAlertText(i)), head = heads[i];
        ASSERT_EQ(text.substr(0, head.size()), head);
        // "Apr 29 2016 at 11:37:07", the day padded with a blank
        const std::string stamp = text.substr(head.size());
        char month[4] = {};
        int day = 0, year = 0, hours = 0, minutes = 0, seconds = 0, consumed = 0;
        ASSERT_EQ(std::sscanf(stamp.c_str(), "%3[A-Za-z] %2d %4d at %2d:%2d:%2d%n", month, &day, &year, &hours,
                              &minutes, &seconds, &consumed), 6) << stamp;
        EXPECT_EQ(size_t(consumed), stamp.size()) << stamp;
        // 23 characters: eleven for the date, four for " at " and eight for the time.
        EXPECT_EQ(stamp.size(), 23u) << stamp;
        EXPECT_EQ(HostAlertType(i), 2);
    }
    EXPECT_EQ(xlAutoClose(), 1);
}

TEST_F(Lifecycle, AddInManagerAsksForTheTitleWithActionOne) {
    XLOPER one = Number(1), two = Number(2), text = Text("1");
    LPXLOPER info = xlAddInManagerInfo(&one);
    ASSERT_EQ(info->xltype, xltypeStr);
    EXPECT_EQ(Counted(info->val.str), Category);
    // Anything but the number 1, here 2 or a text, answers #VALUE!.
    for (XLOPER* other : {&two, &text}) {
        info = xlAddInManagerInfo(other);
        ASSERT_EQ(info->xltype, xltypeErr);
        EXPECT_EQ(info->val.err, xlerrValue);
    }
}

TEST_F(Lifecycle, AutoRegisterAnswersValueError) {
    XLOPER name = Text("Weight");
    LPXLOPER result = xlAutoRegister(&name);
    EXPECT_EQ(result->xltype, xltypeErr);
    EXPECT_EQ(result->val.err, xlerrValue);
}

}  // namespace
