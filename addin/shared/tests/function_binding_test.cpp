#include "addin/shared/function_binding.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "addin/shared/excel_values.h"
#include "addin/shared/worksheet_functions.h"
#include "host_fixture.h"

namespace {

// The binding pairs each function of the registration table with its call, function for
// function, and nothing else.
TEST(FunctionBinding, FollowsTheRegistrationTable) {
    const RegistrationEntry* function = RegistrationTable;
    const FunctionBinding* binding = FunctionBindings;
    for (; function->type != 0 && binding->name != nullptr; function = NextFunction(function), ++binding) {
        EXPECT_STREQ(binding->name, function->name);
        EXPECT_EQ(RegistrationOf(binding), function);
        ASSERT_NE(binding->invoke, nullptr) << binding->name;
        ASSERT_NE(binding->messages, nullptr) << binding->name;
        EXPECT_NE(binding->messages[0], MessageCount) << binding->name << " gives no text";
    }
    EXPECT_EQ(function->type, 0) << function->name << " has no binding";
    EXPECT_EQ(binding->name, nullptr) << binding->name << " is not in the registration table";
}

TEST(FunctionBinding, FindsFunctionsInAnyLetterCase) {
    ASSERT_NE(FindFunction("mixentropy"), nullptr);
    EXPECT_STREQ(FindFunction("mixentropy")->name, "MixEntropy");
    EXPECT_STREQ(FindFunction("WEIGHT")->name, "Weight");
    EXPECT_EQ(FindFunction("Weigh"), nullptr);
    EXPECT_EQ(FindFunction(""), nullptr);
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
