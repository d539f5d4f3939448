// Built twice: with every argument help, as the 64-bit add-in registers them, and with
// at most 20, as the 32-bit one does (KELVARAN_HELP_LIMIT=20).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "addin/excel/registration_texts.h"
#include "addin/shared/excel_values.h"
#include "expected_registrations.h"

namespace {

// Reads the first texts.count counted strings, as ComposeRegistration left them, into plain
// strings.
std::vector<std::string> Texts(const RegistrationTexts& texts) {
    std::vector<std::string> strings;
    for (int k = 0; k < texts.count; ++k) strings.push_back(CountedText(texts.counted[k]));
    return strings;
}

// A function of n arguments named a1, a2, ... with helps h1, h2, ...
struct WideFunction {
    std::vector<std::string> names, helps;
    std::vector<ArgumentRecord> arguments;
    FunctionRecord record{"Wide", "wide", "many arguments", {}, {}};
    explicit WideFunction(int n) {
        for (int k = 1; k <= n; ++k) {
            names.push_back("a" + std::to_string(k));
            helps.push_back("h" + std::to_string(k));
        }
        // The name and help strings are all made before their c_str pointers are taken, since
        // growing the vectors could move them.
        for (int k = 0; k < n; ++k) arguments.push_back({'B', names[k].c_str(), helps[k].c_str(), "x"});
        record.arguments = {arguments.data(), n};
    }
};

TEST(ComposeRegistration, DescribesEveryFunctionOfTheShippedTable) {
    std::vector<std::vector<std::string>> made;
    for (const FunctionRecord& function : FunctionTable) {
        RegistrationTexts texts;
        ASSERT_TRUE(ComposeRegistration(function, texts)) << function.name;
        made.push_back(Texts(texts));
    }
    // Without the path in front, the name is text ProcedureText, and RegisterTexts gives the
    // expected texts.
    EXPECT_EQ(RegistrationProblems(made, ProcedureText, RegisterTexts), std::vector<std::string>());
}

TEST(ComposeRegistration, CutsArgumentHelpsOnlyWhereTheBuildDoes) {
    // Each case gives the argument count, the helps registered, and whether the last help ends in
    // ", etc.". Twenty arguments are never cut; from 21 on, the limited build stops at 20.
    struct { int arguments; int helps; bool etc; } cases[] = {
#if defined(KELVARAN_HELP_LIMIT)
        {20, 20, false}, {21, 20, true}, {25, 20, true}, {30, 20, true},
#else
        {20, 20, false}, {21, 21, false}, {25, 25, false}, {30, 30, false},
#endif
    };
    for (const auto& c : cases) {
        // A fresh WideFunction per case keeps each record's pointers to its own strings.
        WideFunction wide(c.arguments);
        RegistrationTexts texts;
        ASSERT_TRUE(ComposeRegistration(wide.record, texts)) << c.arguments;
        const std::vector<std::string> made = Texts(texts);
        ASSERT_EQ(made.size(), size_t(FirstArgumentHelp) + c.helps) << c.arguments;
        // The type text keeps a letter for every argument even when helps are cut: 'R' then one
        // 'B' per argument.
        EXPECT_EQ(made[TypeText], "R" + std::string(c.arguments, 'B'));
        EXPECT_EQ(made.back(), "h" + std::to_string(c.helps) + (c.etc ? ", etc." : "")) << c.arguments;
    }
}

TEST(ComposeRegistration, RefusesMoreThanThirtyArguments) {
    WideFunction wide(31);
    RegistrationTexts texts;
    // Refused at the MaxArguments check, before any text is written.
    EXPECT_FALSE(ComposeRegistration(wide.record, texts));
}

TEST(ComposeRegistration, RefusesArgumentNamesLongerThanExcelTakes) {
    WideFunction wide(3);
    const std::string longName(130, 'n');
    wide.arguments[0].name = longName.c_str();
    wide.arguments[1].name = longName.c_str();
    RegistrationTexts texts;
    EXPECT_FALSE(ComposeRegistration(wide.record, texts));  // 130 + 1 + 130 + 1 + 2 > 255
    // With "b" the names take 130 + 1 + 1 + 1 + 2 = 135 characters and fit.
    wide.arguments[1].name = "b";
    ASSERT_TRUE(ComposeRegistration(wide.record, texts));
    // The third name keeps the a3 that WideFunction gave it.
    EXPECT_EQ(Texts(texts).at(ArgumentText), longName + ",b,a3");
}

// Texts beyond what a counted string holds are cut, as Excel would cut them.
TEST(ComposeRegistration, CutsLongHelpsAt255Characters) {
    WideFunction wide(1);
    const std::string longHelp(300, 'h');
    wide.record.help = longHelp.c_str();
    wide.arguments[0].help = longHelp.c_str();
    RegistrationTexts texts;
    ASSERT_TRUE(ComposeRegistration(wide.record, texts));
    // Helps are cut rather than refused, unlike argument names, so the call still succeeds.
    EXPECT_EQ(Texts(texts).at(FunctionHelpText), longHelp.substr(0, 255));
    EXPECT_EQ(Texts(texts).at(FirstArgumentHelp), longHelp.substr(0, 255));
}

}  // namespace
