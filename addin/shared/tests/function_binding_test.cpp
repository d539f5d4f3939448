#include "addin/shared/function_binding.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "addin/shared/excel_values.h"
#include "addin/shared/worksheet_functions.h"
#include "host_fixture.h"

namespace {

// The generated binding has one call per record, in the table's order; the build itself
// checks that each call's export has the record's name and argument letters.
TEST(FunctionBinding, FollowsTheFunctionTable) {
    for (int i = 0; i < FunctionCount; ++i) {
        EXPECT_EQ(FunctionBindings[i].record, &FunctionTable[i]) << FunctionTable[i].name;
        EXPECT_NE(FunctionBindings[i].invoke, nullptr) << FunctionTable[i].name;
        EXPECT_EQ(&BindingOf(FunctionTable[i]), &FunctionBindings[i]);
        EXPECT_GT(FunctionTable[i].messages.count, 0) << FunctionTable[i].name << " gives no text";
    }
}

TEST(FunctionBinding, FindsFunctionsInAnyLetterCase) {
    ASSERT_NE(FindFunction("mixentropy"), nullptr);
    EXPECT_STREQ(FindFunction("mixentropy")->record->name, "MixEntropy");
    EXPECT_STREQ(FindFunction("WEIGHT")->record->name, "Weight");
    EXPECT_EQ(FindFunction("Weigh"), nullptr);
    EXPECT_EQ(FindFunction(""), nullptr);
}

// The reference paper says that the mixtures check their arguments in the order of the
// message table: the checks that open each mixture's list come in the table's order.
TEST(FunctionMessages, ArgumentChecksFollowTheMessageTable) {
    for (const FunctionRecord& function : FunctionTable) {
        for (int k = 1; k < ArgumentCheckCount(function.messages); ++k) {
            EXPECT_LT(function.messages[k - 1], function.messages[k]) << function.name;
        }
    }
}

// Every record says what Python needs: its names, and for a list what its cells hold.
TEST(FunctionTable, GivesPythonItsNamesAndTheListsTheirCells) {
    for (const FunctionRecord& function : FunctionTable) {
        EXPECT_NE(function.python[0], '\0') << function.name;
        for (const ArgumentRecord& argument : function.arguments) {
            EXPECT_NE(argument.python[0], '\0') << function.name << " " << argument.name;
            if (argument.type == 'R') {
                EXPECT_TRUE(argument.cells == 'C' || argument.cells == 'B') << function.name << " " << argument.name;
            } else {
                EXPECT_EQ(argument.cells, 0) << function.name << " " << argument.name;
            }
        }
    }
}

class BindingCalls : public HostFixture {};

// Each call hands its arguments, in registered order, to the export of that name.
TEST_F(BindingCalls, InvokeTheExportsWithTheirArguments) {
    ExcelValues values;
    ArgumentValue a[4];
    a[0].integer = 80;
    LPXLOPER row = FindFunction("Element")->invoke(a);
    ASSERT_EQ(row->xltype, xltypeMulti);
    EXPECT_EQ(CountedText(row->val.array.lparray[1].val.str), "Hg");

    a[0].text = "H2O";
    a[1].number = 1000;
    EXPECT_EQ(FindFunction("Enthalpy")->invoke(a)->val.num, Enthalpy("H2O", 1000)->val.num);
    a[2].number = 0;
    EXPECT_EQ(TextOf(FindFunction("Entropy")->invoke(a)), "P out of range");

    XLOPER names = values.Array(1, 2, {values.Text("N2"), values.Text("O2")});
    XLOPER fractions = values.Array(1, 2, {ExcelValues::Number(0.79), ExcelValues::Number(0.21)});
    a[0].oper = &names;
    a[1].oper = &fractions;
    a[2].number = 300;
    a[3].number = 101.325;
    const double expected = MixEntropy(&names, &fractions, 300, 101.325)->val.num;
    EXPECT_EQ(FindFunction("MixEntropy")->invoke(a)->val.num, expected);
}

}  // namespace
