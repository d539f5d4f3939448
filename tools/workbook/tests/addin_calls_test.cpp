#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "addin/data/substance_runs.h"
#include "tests/fixtures/dry_air.h"
#include "tools/workbook/example/addin_calls.h"

namespace {

FormulaArgument Value(const CellValue& v) {
    FormulaArgument a;
    a.value = v;
    return a;
}

FormulaArgument Range(const std::vector<CellValue>& column) {
    FormulaArgument a;
    a.reference = true;
    a.value.kind = CellValue::Array;
    a.value.rows = static_cast<int>(column.size());
    a.value.columns = 1;
    a.value.items = column;
    return a;
}

CellValue Call(const char* function, const std::vector<FormulaArgument>& arguments) {
    Sheet sheet;
    sheet.name = "s";
    ExternalCall call;
    call.sheet = &sheet;
    call.function = function;
    call.arguments = arguments;
    CellValue result;
    std::string error;
    EXPECT_TRUE(CallWorksheetFunction(call, &result, &error)) << function << ": " << error;
    return result;
}

CellValue Num(double x) {
    return CellValue::OfNumber(x);
}

CellValue Txt(const char* t) {
    return CellValue::OfText(t);
}

TEST(AddInCalls, ConvertArgumentsAsExcelDoesForTheRegisteredTypes) {
    EXPECT_EQ(Call("Weight", {Value(Txt("N2"))}).number, 28.0134);
    EXPECT_EQ(Call("weight", {Value(Txt("O2"))}).number, 31.9988) << "any letter case";
    EXPECT_EQ(Call("Weight", {Value(Num(14))}).text, "[14] not found") << "a number passed as its text";
    EXPECT_EQ(Call("SpecificHeat", {Value(Txt("H2O")), Value(Txt("200"))}).number, 1.8511676489153197)
        << "a text that reads as a number";
    EXPECT_EQ(Call("SpecificHeat", {Value(Txt("H2O")), Value(Txt("hot"))}).error, ErrorValue)
        << "Excel answers #VALUE! without calling";
    EXPECT_EQ(Call("Weight", {Value(CellValue::OfError(ErrorNotAvailable))}).error, ErrorNotAvailable);
    EXPECT_EQ(Call("Element", {Value(Num(95.7))}).At(0, 0).text, "Americium") << "truncated to 16 bits";
}

TEST(AddInCalls, CopyRowsAndMessageTexts) {
    const CellValue radium = Call("Element", {Value(Num(88))});
    ASSERT_EQ(radium.kind, CellValue::Array);
    EXPECT_EQ(radium.columns, 3);
    EXPECT_EQ(radium.At(0, 0).text, "Radium");
    EXPECT_EQ(radium.At(0, 1).text, "Ra");
    EXPECT_EQ(radium.At(0, 2).number, 226);
    EXPECT_EQ(Call("Substance", {Value(Num(0))}).text,
              "substance index out of range (1-" + std::to_string(SubstanceCount()) + ")");
}

TEST(AddInCalls, PassRangesOfMixturesAsArraysAndTypedValuesAsTheyAre) {
    const DryAirFixture air = ReadDryAir();
    ASSERT_FALSE(air.names.empty());
    std::vector<CellValue> nameCells, fractionCells;
    for (size_t k = 0; k < air.names.size(); ++k) {
        nameCells.push_back(CellValue::OfText(air.names[k]));
        fractionCells.push_back(Num(air.fractions[k]));
    }
    const FormulaArgument names = Range(nameCells), fractions = Range(fractionCells);
    EXPECT_EQ(Call("MixWeight", {names, fractions}).number, air.weight);
    EXPECT_EQ(Call("MixWeight", {Value(Txt("N2")), fractions}).text, "name(s) not string");
    EXPECT_EQ(Call("MixWeight", {Range({Txt("N2"), CellValue()}), Range({Num(1), Num(2)})}).text, "<2 substances")
        << "an empty cell ends the names";
}

TEST(AddInCalls, RefuseCallsThatNoWorksheetFunctionTakes) {
    Sheet sheet;
    ExternalCall call;
    call.sheet = &sheet;
    CellValue result;
    std::string error;
    call.function = "Weight";
    EXPECT_FALSE(CallWorksheetFunction(call, &result, &error));
    EXPECT_EQ(error, "Weight takes 1 arguments, not 0");
    call.function = "Density";
    EXPECT_FALSE(CallWorksheetFunction(call, &result, &error));
    EXPECT_EQ(error, "unknown function Density");
    call.function = "Weight";
    call.arguments = {Value(Txt("\u222B"))};
    EXPECT_FALSE(CallWorksheetFunction(call, &result, &error));
    EXPECT_NE(error.find("outside Windows-1252"), std::string::npos) << error;
}

TEST(FixedRandomDraws, GiveTheCellsDrawWithinTheFormulasBounds) {
    Sheet sheet;
    sheet.name = "basic";
    ExternalCall call;
    call.sheet = &sheet;
    call.row = 7;
    call.column = 6;
    call.function = "RANDBETWEEN";
    call.arguments = {Value(Num(1)), Value(Num(118))};
    CellValue result;
    std::string error;
    ASSERT_TRUE(FixedRandomDraw({{"basic!G8", 95}}, call, &result, &error)) << error;
    EXPECT_EQ(result.number, 95);
    EXPECT_FALSE(FixedRandomDraw({{"basic!G8", 119}}, call, &result, &error));
    EXPECT_EQ(error, "the fixed draw 119 lies outside RANDBETWEEN's bounds");
    EXPECT_FALSE(FixedRandomDraw({{"basic!G9", 5}}, call, &result, &error));
    EXPECT_EQ(error, "RANDBETWEEN without a fixed draw");
}

}  // namespace
