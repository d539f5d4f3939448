// Built twice: with every argument help, as the 64-bit add-in registers them, and with
// at most 20, as the 32-bit one does (KELVARAN_HELP_LIMIT=20).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "addin/xll/registration_strings.h"

namespace {

std::vector<std::vector<std::string>> Groups(char** strings) {
    std::vector<std::vector<std::string>> groups;
    for (char** entry = strings; *entry != nullptr; ++entry) {
        groups.emplace_back();
        for (; *entry != nullptr; ++entry) groups.back().push_back(*entry);
    }
    return groups;
}

// A table with one function of n arguments named a1, a2, ... with helps h1, h2, ...
struct WideTable {
    std::vector<std::string> names, helps;
    std::vector<RegistrationEntry> entries;
    explicit WideTable(int n) {
        for (int k = 1; k <= n; ++k) {
            names.push_back("a" + std::to_string(k));
            helps.push_back("h" + std::to_string(k));
        }
        entries.push_back({'R', "Wide", "many arguments"});
        for (int k = 0; k < n; ++k) entries.push_back({'B', names[k].c_str(), helps[k].c_str()});
        entries.push_back({0, nullptr, nullptr});
        entries.push_back({0, nullptr, nullptr});
    }
};

TEST(BuildRegistrationStrings, DescribesEveryFunctionOfTheShippedTable) {
    char** strings = BuildRegistrationStrings(RegistrationTable);
    ASSERT_NE(strings, nullptr);
    const std::vector<std::vector<std::string>> expected = {
        {"Element", "RI", "number", "name, symbol and atomic weight [g/mol] of an element", "atomic number (1-118)"},
        {"Substance", "RI", "index",
         "label, phase, molecular weight [g/mol] and heat of formation [kJ/kg] of a substance", "index (1-2035)"},
        {"Weight", "RC", "name", "molecular weight [g/mol] of an element or a substance",
         "element name or symbol, common name or formula; exact letter case first, else any case"},
        {"MixWeight", "RRR", "names,mfrac", "molecular weight of mixture [g/mol]", "array of names", "array of mole fractions"},
        {"Formation", "RC", "name", "heat of formation [kJ/kg]", "common name or formula; exact letter case first, else any case"},
        {"SpecificHeat", "RCB", "name,temperature", "specific heat [kJ/kg/\xB0K]", "common name or formula; exact letter case first, else any case",
         "temperature [\xB0K]"},
        {"MixSpecificHeat", "RRRB", "names,mfrac,temperature", "specific heat of mixture [kJ/kg/\xB0K]",
         "array of names", "array of mole fractions", "temperature [\xB0K]"},
        {"Enthalpy", "RCB", "name,temperature", "enthalpy [kJ/kg]", "common name or formula; exact letter case first, else any case", "temperature [\xB0K]"},
        {"MixEnthalpy", "RRRB", "names,mfrac,temperature", "enthalpy of mixture [kJ/kg]", "array of names",
         "array of mole fractions", "temperature [\xB0K]"},
        {"Entropy", "RCBB", "name,temperature,pressure", "entropy [kJ/kg/\xB0K]", "common name or formula; exact letter case first, else any case",
         "temperature [\xB0K]", "pressure [kPa]"},
        {"MixEntropy", "RRRBB", "names,mfrac,temperature,pressure", "entropy of mixture [kJ/kg/\xB0K]",
         "array of names", "array of mole fractions", "temperature [\xB0K]", "pressure [kPa]"},
    };
    EXPECT_EQ(Groups(strings), expected);
    FreeRegistrationStrings(strings);
}

TEST(BuildRegistrationStrings, CutsArgumentHelpsOnlyWhereTheBuildDoes) {
    struct { int arguments; int helps; bool etc; } cases[] = {
#if defined(KELVARAN_HELP_LIMIT)
        {20, 20, false}, {21, 20, true}, {25, 20, true}, {30, 20, true},
#else
        {20, 20, false}, {21, 21, false}, {25, 25, false}, {30, 30, false},
#endif
    };
    for (const auto& c : cases) {
        WideTable table(c.arguments);
        char** strings = BuildRegistrationStrings(table.entries.data());
        ASSERT_NE(strings, nullptr) << c.arguments;
        const std::vector<std::string> group = Groups(strings).at(0);
        ASSERT_EQ(group.size(), 4u + c.helps) << c.arguments;
        EXPECT_EQ(group[1], "R" + std::string(c.arguments, 'B'));
        EXPECT_EQ(group.back(), "h" + std::to_string(c.helps) + (c.etc ? ", etc." : "")) << c.arguments;
        FreeRegistrationStrings(strings);
    }
}

TEST(BuildRegistrationStrings, RefusesMoreThanThirtyArguments) {
    WideTable table(31);
    EXPECT_EQ(BuildRegistrationStrings(table.entries.data()), nullptr);
}

TEST(BuildRegistrationStrings, RefusesArgumentNamesLongerThanExcelTakes) {
    WideTable table(3);
    const std::string longName(130, 'n');
    table.entries[1].name = longName.c_str();
    table.entries[2].name = longName.c_str();
    EXPECT_EQ(BuildRegistrationStrings(table.entries.data()), nullptr);  // 130 + 1 + 130 + 1 + 2 > 255
    table.entries[2].name = "b";
    char** strings = BuildRegistrationStrings(table.entries.data());
    ASSERT_NE(strings, nullptr);
    EXPECT_EQ(Groups(strings).at(0).at(2), longName + ",b,a3");
    FreeRegistrationStrings(strings);
}

// A table without functions gives an empty list, which is released without reading
// past its end (the sanitizer build checks the reads).
TEST(BuildRegistrationStrings, TableWithoutFunctionsGivesAnEmptyList) {
    const RegistrationEntry empty[] = {{0, nullptr, nullptr}};
    char** strings = BuildRegistrationStrings(empty);
    ASSERT_NE(strings, nullptr);
    EXPECT_TRUE(Groups(strings).empty());
    FreeRegistrationStrings(strings);
}

}  // namespace
