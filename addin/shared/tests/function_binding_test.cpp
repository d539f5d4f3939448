#include "addin/shared/function_binding.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "addin/shared/excel_values.h"
#include "addin/shared/worksheet_functions.h"
#include "host_fixture.h"

namespace {

// The letters of a function's group: its result, then its arguments.
std::string TypeText(const RegistrationEntry* function) {
    std::string letters(1, function->type);
    for (int k = 1; k <= ArgumentCount(function); ++k) letters += function[k].type;
    return letters;
}

// The binding has one call per group of the registration table, in its order, and each
// call's export takes the arguments its group registers.
TEST(FunctionBinding, FollowsTheRegistrationTable) {
    const RegistrationEntry* function = RegistrationTable;
    const FunctionBinding* binding = FunctionBindings;
    for (; function->type != 0 && binding->invoke != nullptr; function = NextFunction(function), ++binding) {
        EXPECT_EQ(RegistrationOf(binding), function);
        EXPECT_EQ(binding->letters, TypeText(function)) << function->name;
        ASSERT_NE(binding->messages, nullptr) << function->name;
        EXPECT_NE(binding->messages[0], MessageCount) << function->name << " gives no text";
    }
    EXPECT_EQ(function->type, 0) << function->name << " has no binding";
    EXPECT_EQ(binding->invoke, nullptr) << "a binding beyond the registration table";
}

TEST(FunctionBinding, FindsFunctionsInAnyLetterCase) {
    ASSERT_NE(FindFunction("mixentropy"), nullptr);
    EXPECT_STREQ(RegistrationOf(FindFunction("mixentropy"))->name, "MixEntropy");
    EXPECT_STREQ(RegistrationOf(FindFunction("WEIGHT"))->name, "Weight");
    EXPECT_EQ(FindFunction("Weigh"), nullptr);
    EXPECT_EQ(FindFunction(""), nullptr);
}

// The reference paper says that the mixtures check their arguments in the order of the
// message table: the checks that open each mixture's list come in the table's order.
TEST(FunctionMessages, ArgumentChecksFollowTheMessageTable) {
    for (const FunctionBinding* binding = FunctionBindings; binding->invoke != nullptr; ++binding) {
        for (int k = 1; k < ArgumentCheckCount(binding->messages); ++k) {
            EXPECT_LT(binding->messages[k - 1], binding->messages[k]) << RegistrationOf(binding)->name;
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
