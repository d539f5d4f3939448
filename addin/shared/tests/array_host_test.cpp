// The worksheet functions as the Calc component and the Python module link them: against
// the array host, which answers xlCoerce of an array and xlFree only.
#include <gtest/gtest.h>

#include <string>

#include "addin/engine/mixture_properties.h"
#include "addin/shared/excel_values.h"
#include "addin/shared/function_binding.h"

namespace {

std::string TextOf(LPXLOPER result) {
    return result->xltype == xltypeStr ? CountedText(result->val.str) : "(not a text)";
}

LPXLOPER MixWeightOf(XLOPER names, XLOPER fractions) {
    ArgumentValue a[2];
    a[0].oper = &names;
    a[1].oper = &fractions;
    return FindFunction("MixWeight")->invoke(a);
}

TEST(ArrayHost, HandsArraysToTheMixtureFunctionsAsTheyAre) {
    ExcelValues values;
    const XLOPER names = values.Array(2, 1, {values.Text("N2"), values.Text("O2")});
    const XLOPER fractions = values.Array(2, 1, {ExcelValues::Number(0.79), ExcelValues::Number(0.21)});
    const char* list[] = {"N2", "O2", nullptr};
    const double shares[] = {0.79, 0.21};
    const LPXLOPER result = MixWeightOf(names, fractions);
    ASSERT_EQ(result->xltype, xltypeNum);
    EXPECT_EQ(result->val.num, MixtureWeight(list, shares));
    // The cells still belong to the caller and are unchanged.
    EXPECT_EQ(CountedText(names.val.array.lparray[1].val.str), "O2");
}

TEST(ArrayHost, ListRulesHoldForCellsThatAreNotTexts) {
    ExcelValues values;
    const XLOPER fractions = values.Array(1, 2, {ExcelValues::Number(0.5), ExcelValues::Number(0.5)});
    const XLOPER withEmpty = values.Array(1, 2, {values.Text("N2"), ExcelValues::Typed(xltypeNil)});
    const XLOPER withError = values.Array(1, 2, {values.Text("N2"), ExcelValues::Error(xlerrNA)});
    const XLOPER tooLarge = values.Array(0, 0, {});
    EXPECT_EQ(TextOf(MixWeightOf(withEmpty, fractions)), "<2 substances");
    EXPECT_EQ(TextOf(MixWeightOf(withError, fractions)), "<2 substances");
    EXPECT_EQ(TextOf(MixWeightOf(tooLarge, fractions)), "<2 substances");
    EXPECT_EQ(TextOf(MixWeightOf(values.Text("N2"), fractions)), "name(s) not string");
    const XLOPER names = values.Array(1, 2, {values.Text("N2"), values.Text("O2")});
    EXPECT_EQ(TextOf(MixWeightOf(names, ExcelValues::Typed(xltypeMissing))), "mol.frac. not value");
}

// Only an array can be converted; a reference, which Calc never hands over, fails as a
// failed conversion does in Excel.
TEST(ArrayHost, RefusesEverythingButArrays) {
    XLOPER reference{};
    reference.xltype = xltypeSRef;
    reference.val.sref.count = 1;
    XLOPER wanted = ExcelValues::Typed(xltypeInt);
    wanted.val.w = xltypeMulti;
    XLOPER result{};
    EXPECT_EQ(Excel4(xlCoerce, &result, 2, &reference, &wanted), xlretFailed);
    EXPECT_EQ(Excel4(xlGetName, &result, 0), xlretFailed);
    EXPECT_EQ(Excel4(xlfRegister, &result, 1, &wanted), xlretFailed);
    EXPECT_EQ(Excel4(xlFree, nullptr, 1, &result), xlretSuccess);
    EXPECT_EQ(Excel4(xlCoerce, &result, 1, &reference), xlretInvCount);

    ExcelValues values;
    XLOPER names = values.Array(1, 2, {values.Text("N2"), values.Text("O2")});
    wanted.val.w = xltypeNum;
    EXPECT_EQ(Excel4(xlCoerce, &result, 2, &names, &wanted), xlretFailed);
}

}  // namespace
