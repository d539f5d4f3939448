/*
 * Calls each worksheet function as Excel would, through the substitute host of HostFixture, and
 * checks the exact number or text it returns. A call's result lives in a record that the next call
 * overwrites, so the helpers read each result before the next call. The cases cover the element
 * and substance rows, the single-substance properties and the order of their checks, the mixture
 * argument checks, ranges read through the host, overflowing sums, and how a typed name is
 * matched.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "addin/data/element_table.h"
#include "addin/data/substance_runs.h"
#include "addin/engine/inverse_temperature.h"
#include "addin/engine/thermo_constants.h"
#include "addin/shared/worksheet_functions.h"
#include "host_fixture.h"
#include "tests/fixtures/dry_air.h"

namespace {

// Each test starts from a reset host and fails if the add-in leaves host memory unreleased or the
// host recorded a problem.
class WorksheetFunctions : public HostFixture {};

// Exact equality with no tolerance. A result that is not a number fails before its value is read,
// and the message shows what came back.
void ExpectNumber(LPXLOPER result, double expected, const std::string& call) {
    ASSERT_NE(result, nullptr) << call;
    ASSERT_EQ(result->xltype, xltypeNum) << call << " gave " << Show(result);
    EXPECT_EQ(result->val.num, expected) << call;
}

void ExpectText(LPXLOPER result, const std::string& expected, const std::string& call) {
    ASSERT_NE(result, nullptr) << call;
    ASSERT_EQ(result->xltype, xltypeStr) << call << " gave " << Show(result);
    EXPECT_EQ(TextOf(result), expected) << call;
}

// A row result is one text cell followed by numbers.size() number cells; a wrong row or column
// count stops the check before any cell is read.
void ExpectRow(LPXLOPER result, const std::string& text, std::vector<double> numbers, const std::string& call) {
    ASSERT_NE(result, nullptr) << call;
    ASSERT_EQ(result->xltype, xltypeMulti) << call << " gave " << Show(result);
    ASSERT_EQ(result->val.array.rows, 1) << call;
    ASSERT_EQ(result->val.array.columns, 1 + numbers.size()) << call;
    EXPECT_EQ(TextOf(&result->val.array.lparray[0]), text) << call;
    for (size_t k = 0; k < numbers.size(); ++k) {
        ASSERT_EQ(result->val.array.lparray[1 + k].xltype, xltypeNum) << call << " column " << 2 + k;
        EXPECT_EQ(result->val.array.lparray[1 + k].val.num, numbers[k]) << call << " column " << 2 + k;
    }
}

// Calls that must give a text, each named as it would be typed.
struct TextCase {
    std::string call;
    // A callable rather than a result, so each call runs just before its text is read and no later
    // call can overwrite it first.
    std::function<LPXLOPER()> result;
    std::string text;
};

void ExpectTexts(const std::vector<TextCase>& cases) {
    for (const TextCase& c : cases) ExpectText(c.result(), c.text, c.call);
}

// The row is name, symbol, weight. Element 1 and the last element are checked, and every index
// outside 1..ElementCount, including the 16-bit extremes, gives the range text with the count in
// it.
TEST_F(WorksheetFunctions, ElementGivesNameSymbolAndWeight) {
    LPXLOPER row = Element(1);
    ASSERT_EQ(row->xltype, xltypeMulti);
    ASSERT_EQ(row->val.array.rows, 1);
    ASSERT_EQ(row->val.array.columns, 3);
    EXPECT_EQ(TextOf(&row->val.array.lparray[0]), "Hydrogen");
    EXPECT_EQ(TextOf(&row->val.array.lparray[1]), "H");
    EXPECT_EQ(row->val.array.lparray[2].val.num, 1.00784);
    row = Element(ElementCount);
    EXPECT_EQ(TextOf(&row->val.array.lparray[0]), "Ununoctium");
    EXPECT_EQ(TextOf(&row->val.array.lparray[1]), "Uuo");
    EXPECT_EQ(row->val.array.lparray[2].val.num, 294);
    const std::string outOfRange = "atomic number out of range (1-" + std::to_string(ElementCount) + ")";
    for (int16_t n : {0, ElementCount + 1, -1, 32767, -32768}) {
        ExpectText(Element(n), outOfRange, "Element(" + std::to_string(n) + ")");
    }
}

TEST_F(WorksheetFunctions, SubstanceGivesTheFirstIntervalOfTheNthSubstance) {
    // Each row is the formula followed by three numbers. Where the third is written as a quotient,
    // its divisor is the row's second number. Indices 609 and 610 are CO and Co, two entries whose
    // names differ only in letter case.
    struct { int16_t index; const char* formula; std::vector<double> numbers; } cases[] = {
        {1, "e-", {0, 0.00054858, 0}},
        {2, "Ag", {0, 107.8682, 284900 / 107.8682}},
        {589, "CI3", {0, 392.72411, 1033.7637559354328}},
        {609, "CO", {0, 28.0101, -110535.196 / 28.0101}},
        {610, "Co", {0, 58.9332, 428441.6 / 58.9332}},
        {1114, "Li(cr)", {1, 6.941, 0}},
        {1823, "SrCO3(L)", {4, 147.6289, -8304.607024776315}},
        {int16_t(SubstanceCount()), "ZrO2(L)", {4, 123.2228, -1100300 / 123.2228}},
    };
    for (const auto& c : cases) ExpectRow(Substance(c.index), c.formula, c.numbers, "Substance(" + std::to_string(c.index) + ")");
    const std::string outOfRange = "substance index out of range (1-" + std::to_string(SubstanceCount()) + ")";
    // Index 0, one past the last, a negative and the largest 16-bit value each give the range
    // text.
    for (int16_t n : {0, SubstanceCount() + 1, -3, 32767}) {
        ExpectText(Substance(n), outOfRange, "Substance(" + std::to_string(n) + ")");
    }
}

// The scan stops at the first row holding the 16-character formula whole; reaching the end of the
// table fails the test.
TEST_F(WorksheetFunctions, SubstanceRowHoldsSixteenCharacterFormulasWhole) {
    for (int16_t n = 1; n <= SubstanceCount(); ++n) {
        LPXLOPER row = Substance(n);
        ASSERT_EQ(row->xltype, xltypeMulti) << n;
        if (TextOf(&row->val.array.lparray[0]) == "C8H18, isooctane") return;
    }
    FAIL() << "no substance C8H18, isooctane";
}

TEST_F(WorksheetFunctions, SingleSubstanceFunctionsGiveNumbersOrTexts) {
    struct Case {
        std::string call;
        std::function<LPXLOPER()> result;
        const char* text;  // null: a number is expected
        double number;
    };
    // The texts fix the order of a single substance's checks. The pressure comes before the name:
    // Entropy(Xyz,300,0) gives the pressure text. The name comes before the temperature:
    // SpecificHeat(Xyz,100) gives not found. An unknown name is echoed in brackets as typed, even
    // when it is empty, and Formation does not find the element name Ununoctium.
    const Case cases[] = {
        {"Weight(N)", [] { return Weight("N"); }, nullptr, 14.00643},
        {"Weight(Air)", [] { return Weight("Air"); }, nullptr, 28.9651159},
        {"Weight(wAtEr)", [] { return Weight("wAtEr"); }, nullptr, 18.01528},
        {"Weight(UnKnown)", [] { return Weight("UnKnown"); }, "[UnKnown] not found", 0},
        {"Weight()", [] { return Weight(""); }, "[] not found", 0},
        {"Formation(H2O)", [] { return Formation("H2O"); }, nullptr, -241826 / 18.01528},
        {"Formation(Ununoctium)", [] { return Formation("Ununoctium"); }, "[Ununoctium] not found", 0},
        {"SpecificHeat(H2O,200)", [] { return SpecificHeat("H2O", 200); }, nullptr, 1.8511676489153197},
        {"SpecificHeat(H2O,100)", [] { return SpecificHeat("H2O", 100); }, "T out of range", 0},
        {"SpecificHeat(Xyz,100)", [] { return SpecificHeat("Xyz", 100); }, "[Xyz] not found", 0},
        {"Enthalpy(H2O,6000.5)", [] { return Enthalpy("H2O", 6000.5); }, "T out of range", 0},
        {"Enthalpy(Al(cr),1000)", [] { return Enthalpy("Al(cr)", 1000); }, "T out of range", 0},
        {"Entropy(H2O,300,0)", [] { return Entropy("H2O", 300, 0); }, "P out of range", 0},
        {"Entropy(Xyz,300,0)", [] { return Entropy("Xyz", 300, 0); }, "P out of range", 0},
        {"Entropy(H2O,100,100)", [] { return Entropy("H2O", 100, 100); }, "T out of range", 0},
        {"Entropy(Xyz,300,100)", [] { return Entropy("Xyz", 300, 100); }, "[Xyz] not found", 0},
    };
    for (const Case& c : cases) {
        if (c.text != nullptr) {
            ExpectText(c.result(), c.text, c.call);
        } else {
            ExpectNumber(c.result(), c.number, c.call);
        }
    }
    // The results share one record: each call overwrites the last.
    EXPECT_EQ(Weight("N"), Formation("H2O"));
}

// A 255-character name makes "[" + name + "] not found" 267 characters long. The result keeps the
// first 255, "[" and 254 letters, and its count byte is 255.
TEST_F(WorksheetFunctions, EchoedNamesAreCutAtTheLongestCountedString) {
    const std::string name(255, 'x');
    LPXLOPER result = Weight(name.c_str());
    ASSERT_EQ(result->xltype, xltypeStr);
    EXPECT_EQ(static_cast<unsigned char>(result->val.str[0]), 255);
    EXPECT_EQ(TextOf(result), ("[" + name + "] not found").substr(0, 255));
}

// The cases fix the order shared by all six mixture functions: what concerns the names is reported
// before the fractions, and the fractions before whether the shapes match. So too-long names win
// over fractions that are a number, and a single name wins over too-long fractions. A list read
// stops at the first cell of the wrong type and counts as empty, so a number among names gives "<2
// substances" and a text among fractions gives "<2 mol.frac".
TEST_F(WorksheetFunctions, MixtureArgumentsAreCheckedInOrder) {
    const XLOPER twoNames = Names({"N2", "O2"}), twoFractions = Fractions({0.79, 0.21});
    const XLOPER oneName = Names({"N2"}), number = Number(3), text = Text("N2"), missing = Typed(xltypeMissing);
    const XLOPER nameAndNumber = Row({Text("N2"), Number(1)}), nameAndEmpty = Row({Text("N2"), Typed(xltypeNil)});
    const XLOPER fractionAndText = Row({Number(1), Text("0.2")});
    const XLOPER column = Column({Text("N2"), Text("O2")}), columnFractions = Column({Number(1), Number(2)});
    const XLOPER threeFractions = Fractions({1, 2, 3});
    struct Case { const char* what; XLOPER names, fractions; const char* text; };
    const Case cases[] = {
        {"names a number", number, twoFractions, "name(s) not string"},
        {"names a text", text, twoFractions, "name(s) not string"},
        {"names missing", missing, twoFractions, "name(s) not string"},
        {"names an error value", Typed(xltypeErr), twoFractions, "name(s) not string"},
        {"names a boolean", Typed(xltypeBool), twoFractions, "name(s) not string"},
        {"names one cell of the sheet", Range(0, 0, 0, 0), twoFractions, "<2 substances"},
        {"one name", oneName, twoFractions, "<2 substances"},
        {"a number among names", nameAndNumber, twoFractions, "<2 substances"},
        {"an empty cell among names", nameAndEmpty, twoFractions, "<2 substances"},
        {"fractions a number", twoNames, number, "mol.frac. not value"},
        {"fractions missing", twoNames, missing, "mol.frac. not value"},
        {"a text among fractions", twoNames, fractionAndText, "<2 mol.frac"},
        {"names a column, fractions a row", column, twoFractions, "#rows<>match"},
        {"two names, three fractions", twoNames, threeFractions, "#cols<>match"},
        // A whole column of the old grid is one row more than a list takes.
        {"names 65536 rows", Range(0, 0, 65535, 0), twoFractions, ">65535 substances"},
        {"names 65536 rows, fractions a number", Range(0, 0, 65535, 0), number, ">65535 substances"},
        {"names and fractions 65536 rows", Range(0, 0, 65535, 0), Range(0, 1, 65535, 1), ">65535 substances"},
        {"names a block of 2 by 40000", Range(0, 0, 39999, 1), twoFractions, ">65535 substances"},
        {"fractions 65536 rows", twoNames, Range(0, 1, 65535, 1), ">65535 mol.frac"},
        {"one name, fractions 65536 rows", oneName, Range(0, 1, 65535, 1), "<2 substances"},
    };
    for (const Case& c : cases) {
        XLOPER names = c.names, fractions = c.fractions;
        ExpectText(MixWeight(&names, &fractions), c.text, c.what);
        ExpectText(MixSpecificHeat(&names, &fractions, 300), c.text, c.what);
        ExpectText(MixEnthalpy(&names, &fractions, 300), c.text, c.what);
        ExpectText(MixEntropy(&names, &fractions, 300, 100), c.text, c.what);
        ExpectText(MixTemperatureFromEnthalpy(&names, &fractions, 0), c.text, c.what);
        ExpectText(MixTemperatureFromEntropy(&names, &fractions, 7, 100), c.text, c.what);
    }
    // Fractions 1 and 2 are divided by their sum 3, so the weight is (28.0134 + 2 × 31.9988) / 3;
    // a column of names pairs with a column of fractions.
    XLOPER names = column, fractions = columnFractions;
    ExpectNumber(MixWeight(&names, &fractions), (28.0134 + 2 * 31.9988) / 3, "a column with a column");
}

// The pressure is checked before either list is read, even when both are numbers or whole columns.
TEST_F(WorksheetFunctions, MixEntropyChecksThePressureBeforeTheLists) {
    XLOPER names = Number(1), fractions = Number(1), column = Range(0, 0, 65535, 0);
    ExpectTexts({
        {"MixEntropy(1,1,300,0)", [&] { return MixEntropy(&names, &fractions, 300, 0); }, "P out of range"},
        {"MixEntropy(1,1,300,1e8)", [&] { return MixEntropy(&names, &fractions, 300, 1e8); }, "P out of range"},
        {"MixEntropy(A:A,B:B,300,0)", [&] { return MixEntropy(&column, &column, 300, 0); }, "P out of range"},
        {"MixTemperatureFromEntropy(1,1,7,0)", [&] { return MixTemperatureFromEntropy(&names, &fractions, 7, 0); },
         "P out of range"},
        {"TemperatureFromEntropy(Xyz,7,0)", [&] { return TemperatureFromEntropy("Xyz", 7, 0); }, "P out of range"},
    });
}

// Member texts carry the name as typed: with n2, O2 and AR, the negative second fraction reports
// mol.frac[O2]<0, and the too hot h2o reports T[h2o].
TEST_F(WorksheetFunctions, MixtureStatusesNameTheMemberAsTyped) {
    XLOPER names = Names({"n2", "O2", "AR"}), negative = Fractions({1, -0.5, 1}), zeros = Fractions({0, 0, 0});
    XLOPER unknown = Names({"N2", "Xyz"}), two = Fractions({1, 1}), steam = Names({"N2", "h2o"});
    ExpectTexts({
        {"MixWeight, negative second fraction", [&] { return MixWeight(&names, &negative); }, "mol.frac[O2]<0"},
        {"MixEntropy, negative second fraction", [&] { return MixEntropy(&names, &negative, 300, 100); },
         "mol.frac[O2]<0"},
        {"MixWeight, all zero", [&] { return MixWeight(&names, &zeros); }, "moles<=0"},
        {"MixEnthalpy, all zero", [&] { return MixEnthalpy(&names, &zeros, 300); }, "moles<=0"},
        {"MixWeight, unknown member", [&] { return MixWeight(&unknown, &two); }, "[Xyz] not found"},
        {"MixEntropy, unknown member", [&] { return MixEntropy(&unknown, &two, 300, 100); }, "[Xyz] not found"},
        {"MixSpecificHeat, second member too hot", [&] { return MixSpecificHeat(&steam, &two, 7000); },
         "T[h2o] out of range"},
        {"MixEnthalpy, first member too cold", [&] { return MixEnthalpy(&steam, &two, 100); }, "T[N2] out of range"},
        {"MixEntropy, second member too hot", [&] { return MixEntropy(&steam, &two, 6500, 100); },
         "T[h2o] out of range"},
        {"MixTemperatureFromEnthalpy, negative second fraction",
         [&] { return MixTemperatureFromEnthalpy(&names, &negative, 0); }, "mol.frac[O2]<0"},
        {"MixTemperatureFromEntropy, all zero", [&] { return MixTemperatureFromEntropy(&names, &zeros, 7, 100); },
         "moles<=0"},
        {"MixTemperatureFromEntropy, unknown member",
         [&] { return MixTemperatureFromEntropy(&unknown, &two, 7, 100); }, "[Xyz] not found"},
    });
    // Weight needs no temperature, so the h2o that is out of range at 7000 still gives (28.0134 +
    // 18.01528) / 2 with fractions 1 and 1.
    ExpectNumber(MixWeight(&steam, &two), (28.0134 + 18.01528) / 2, "MixWeight ignores temperature ranges");
}

// A temperature found from a value is the engine's, to the last bit; a value no
// temperature reaches gives its own text, and a mixture whose members share no
// temperature names the member that leaves none.
TEST_F(WorksheetFunctions, TemperaturesFromValuesGiveTheTemperatureOrSayWhyNot) {
    // Round trips: a value made by Enthalpy or Entropy is turned back into a temperature, which is
    // compared bit for bit with the engine function's answer rather than with the starting
    // temperature.
    const double h = Enthalpy("H2O", 1500)->val.num, s = Entropy("H2O", 700, 1000)->val.num;
    ExpectNumber(TemperatureFromEnthalpy("H2O", h), SpeciesTemperatureFromEnthalpy("H2O", h), "from Enthalpy(H2O,1500)");
    // The name water resolves to the same species as H2O, so the engine is called with H2O.
    ExpectNumber(TemperatureFromEntropy("water", s, 1000), SpeciesTemperatureFromEntropy("H2O", s, 1000),
                 "from Entropy(H2O,700,1000)");
    XLOPER air = Names({"N2", "O2"}), fractions = Fractions({0.79, 0.21}), steam = Names({"N2", "h2o"});
    XLOPER apart = Names({"Al(cr)", "ZrO2(L)"}), two = Fractions({1, 1});
    const char* const airNames[] = {"N2", "O2", nullptr};
    const double airFractions[] = {0.79, 0.21};
    const double mixH = MixEnthalpy(&air, &fractions, 1500)->val.num;
    const double mixS = MixEntropy(&air, &fractions, 700, 1000)->val.num;
    ExpectNumber(MixTemperatureFromEnthalpy(&air, &fractions, mixH),
                 MixtureTemperatureFromEnthalpy(airNames, airFractions, mixH), "from MixEnthalpy(air,1500)");
    ExpectNumber(MixTemperatureFromEntropy(&air, &fractions, mixS, 1000),
                 MixtureTemperatureFromEntropy(airNames, airFractions, mixS, 1000), "from MixEntropy(air,700,1000)");
    // Values that no temperature reaches give "enthalpy out of range" or "entropy out of range".
    // An unknown name or a pressure of 1e8 is reported instead, as for the other single-substance
    // functions.
    ExpectTexts({
        {"TemperatureFromEnthalpy(H2O,1e6)", [] { return TemperatureFromEnthalpy("H2O", 1e6); },
         "enthalpy out of range"},
        {"TemperatureFromEnthalpy(H2O,-1e6)", [] { return TemperatureFromEnthalpy("H2O", -1e6); },
         "enthalpy out of range"},
        {"TemperatureFromEntropy(H2O,100,101.325)", [] { return TemperatureFromEntropy("H2O", 100, 101.325); },
         "entropy out of range"},
        {"TemperatureFromEnthalpy(Xyz,0)", [] { return TemperatureFromEnthalpy("Xyz", 0); }, "[Xyz] not found"},
        {"TemperatureFromEntropy(Xyz,7,100)", [] { return TemperatureFromEntropy("Xyz", 7, 100); }, "[Xyz] not found"},
        {"TemperatureFromEntropy(H2O,7,1e8)", [] { return TemperatureFromEntropy("H2O", 7, 1e8); }, "P out of range"},
        {"MixTemperatureFromEnthalpy(air,1e6)", [&] { return MixTemperatureFromEnthalpy(&air, &fractions, 1e6); },
         "enthalpy out of range"},
        {"MixTemperatureFromEntropy(steam,0,100)", [&] { return MixTemperatureFromEntropy(&steam, &two, 0, 100); },
         "entropy out of range"},
        {"MixTemperatureFromEnthalpy(Al(cr),ZrO2(L))", [&] { return MixTemperatureFromEnthalpy(&apart, &two, 0); },
         "T[ZrO2(L)] out of range"},
        {"MixTemperatureFromEntropy(Al(cr),ZrO2(L))", [&] { return MixTemperatureFromEntropy(&apart, &two, 7, 100); },
         "T[ZrO2(L)] out of range"},
    });
}

// The composition and the weight both come from ReadDryAir, and the weight must match exactly.
TEST_F(WorksheetFunctions, MixWeightOfDryAirMatchesTheStoredResult) {
    const DryAirFixture air = ReadDryAir();
    ASSERT_FALSE(air.names.empty());
    std::vector<XLOPER> nameCells, fractionCells;
    for (size_t k = 0; k < air.names.size(); ++k) {
        nameCells.push_back(Text(air.names[k]));
        fractionCells.push_back(Number(air.fractions[k]));
    }
    XLOPER names = Column(nameCells), fractions = Column(fractionCells);
    ExpectNumber(MixWeight(&names, &fractions), air.weight, "MixWeight(dry air)");
}

// Cells A1:A2 hold N2 and O2, and B1:B2 hold the fractions 79 and 21, which are divided by their
// sum 100.
TEST_F(WorksheetFunctions, RangesAreReadThroughTheHost) {
    XLOPER n2 = Text("N2"), o2 = Text("O2");
    XLOPER x1 = Number(79), x2 = Number(21);
    HostSetCell(0, 0, &n2);
    HostSetCell(1, 0, &o2);
    HostSetCell(0, 1, &x1);
    HostSetCell(1, 1, &x2);
    XLOPER names = Range(0, 0, 1, 0), fractions = Range(0, 1, 1, 1);
    ExpectNumber(MixWeight(&names, &fractions), (79 * 28.0134 + 21 * 31.9988) / 100, "MixWeight(A1:A2,B1:B2)");

    // A multiple-area reference: Excel reads its first area.
    XLMREF areas{1, {{0, 1, 0, 0}}};
    // The one area runs over rows 0 to 1 of column 0, the same cells as names, so the same weight
    // is expected.
    XLOPER reference{};
    reference.xltype = xltypeRef;
    reference.val.mref.lpmref = &areas;
    ExpectNumber(MixWeight(&reference, &fractions), (79 * 28.0134 + 21 * 31.9988) / 100, "MixWeight(ref,B1:B2)");

    // Cells not yet calculated: Excel calls again later, the empty answer is discarded.
    HostSetUncalculated(1, 1);
    // With B2 uncalculated the fraction list reads as empty and fails its count. With A1
    // uncalculated as well, the names fail first.
    ExpectText(MixWeight(&names, &fractions), "<2 mol.frac", "uncalculated fractions");
    HostSetUncalculated(0, 0);
    ExpectText(MixWeight(&names, &fractions), "<2 substances", "uncalculated names");
}

// A failed read leaves nothing behind: the next call with good lists gives the plain average of N2
// and O2.
TEST_F(WorksheetFunctions, ListsStayUsableAfterFailures) {
    XLOPER names = Names({"N2", "O2"}), fractions = Fractions({0.5, 0.5});
    XLOPER bad = Row({Text("N2"), Number(3)});
    ExpectText(MixWeight(&bad, &fractions), "<2 substances", "bad names");
    ExpectNumber(MixWeight(&names, &fractions), (28.0134 + 31.9988) / 2, "the next call");
}

// 30000 rows alternating N2 and O2 with equal fractions average to the mean of the two weights;
// summing 30000 terms rounds, so the check allows 1e-9.
TEST_F(WorksheetFunctions, RangesOfTensOfThousandsOfCellsWork) {
    std::vector<XLOPER> nameCells, fractionCells;
    const XLOPER n2 = Text("N2"), o2 = Text("O2");
    for (int k = 0; k < 30000; ++k) {
        nameCells.push_back(k % 2 ? o2 : n2);
        fractionCells.push_back(Number(1));
    }
    XLOPER names = Column(nameCells), fractions = Column(fractionCells);
    LPXLOPER result = MixWeight(&names, &fractions);
    ASSERT_EQ(result->xltype, xltypeNum) << Show(result);
    EXPECT_NEAR(result->val.num, (28.0134 + 31.9988) / 2, 1e-9);
}

// Sums that overflow make no number a cell can hold: the result says so in words, for
// every mixture function, never as infinity or NaN.
TEST_F(WorksheetFunctions, MixturesWhoseSumsOverflowGiveAText) {
    // 9e307 + 9e307 exceeds the largest double, about 1.8e308. The element row gives Uuo a weight
    // of 294, and 294 × 1e307 overflows too. 1e300 + 1e300 fits and normalises to the plain
    // average.
    XLOPER air = Names({"N2", "O2"}), huge = Fractions({9e307, 9e307});
    XLOPER heavy = Names({"Uuo", "N2"}), lopsided = Fractions({1e307, 1});
    ExpectTexts({
        {"MixWeight N2,O2 9e307,9e307", [&] { return MixWeight(&air, &huge); }, "result out of range"},
        {"MixWeight Uuo,N2 1e307,1", [&] { return MixWeight(&heavy, &lopsided); }, "result out of range"},
        {"MixSpecificHeat 9e307,9e307", [&] { return MixSpecificHeat(&air, &huge, 300); }, "result out of range"},
        {"MixEnthalpy 9e307,9e307", [&] { return MixEnthalpy(&air, &huge, 300); }, "result out of range"},
        {"MixEntropy 9e307,9e307", [&] { return MixEntropy(&air, &huge, 300, 100); }, "result out of range"},
    });
    // Large fractions whose sums still fit give the mixture's value.
    XLOPER large = Fractions({1e300, 1e300});
    ExpectNumber(MixWeight(&air, &large), (28.0134 + 31.9988) / 2, "MixWeight 1e300,1e300");
}

// A member holding the whole mixture stands at the full pressure, so a valid pressure
// is valid for it however its fraction is written: the same number as Entropy, no text.
TEST_F(WorksheetFunctions, MixEntropyOfOneMemberMatchesEntropyAtTheLimits) {
    // At both pressure limits, the fraction of N2 takes 1, two values that are not round, a tiny
    // one and a huge one, with O2 at 0. Each must give Entropy(N2) at that pressure exactly.
    XLOPER names = Names({"N2", "O2"});
    for (double pressure : {HighestPressure, LowestPressure}) {
        const double entropy = Entropy("N2", 300, pressure)->val.num;
        for (double x : {1.0, 5.385249478582706, 7.7371933747188235, 3e-300, 1e300}) {
            XLOPER fractions = Fractions({x, 0});
            ExpectNumber(MixEntropy(&names, &fractions, 300, pressure), entropy,
                         "MixEntropy N2,O2 " + std::to_string(x) + ",0 300 " + std::to_string(pressure));
        }
    }
}

// A name typed in an entry's exact letter case is that entry; only a name that matches
// nothing exactly is looked up ignoring case. Weights are searched elements first.
TEST_F(WorksheetFunctions, NamesMatchExactlyBeforeIgnoringCase) {
    // CO, NO, HF and CS match an entry exactly; Co, Hf and Cs are element symbols. co and h2o
    // match nothing exactly, and co, searched among the elements first, takes cobalt's weight.
    // Each weight must hold for Weight and for a half-and-half mixture with N2.
    struct { const char* name; double weight; } weights[] = {
        {"CO", 28.0101}, {"Co", 58.9331955}, {"co", 58.9331955}, {"NO", 30.0061}, {"HF", 20.0063432},
        {"Hf", 178.492}, {"Hafnium", 178.492}, {"CS", 44.0757}, {"Cs", 132.9054519}, {"h2o", 18.01528},
    };
    for (const auto& c : weights) {
        ExpectNumber(Weight(c.name), c.weight, std::string("Weight(") + c.name + ")");
        XLOPER names = Column({Text(c.name), Text("N2")});
        XLOPER fractions = Column({Number(0.5), Number(0.5)});
        ExpectNumber(MixWeight(&names, &fractions), 0.5 * c.weight + 0.5 * 28.0134,
                     std::string("MixWeight(") + c.name + ";N2)");
    }
    // Properties: the same bits as the name that means the same species.
    struct { const char* name; const char* same; double t; } properties[] = {
        {"Co", "Cobalt", 300}, {"co", "CarbonMonoxide", 300}, {"CO", "CarbonMonoxide", 300},
        {"Cesium", "Cs", 300}, {"Tin", "Sn", 10000}, {"cs", "Cs", 10000},
    };
    // Properties do not search the elements: co falls back to carbon monoxide while Co is cobalt.
    // cs at 10000 matches Cs, but CS, an exact match, stays CS and is out of range there.
    for (const auto& c : properties) {
        const double same = SpecificHeat(c.same, c.t)->val.num;
        ExpectNumber(SpecificHeat(c.name, c.t), same, std::string("SpecificHeat(") + c.name + ")");
    }
    // Hafnium, which Weight finds, is not found by SpecificHeat.
    ExpectText(SpecificHeat("Hafnium", 300), "[Hafnium] not found", "SpecificHeat(Hafnium)");
    ExpectText(Formation("Nobelium"), "[Nobelium] not found", "Formation(Nobelium)");
    ExpectText(Enthalpy("CS", 10000), "T out of range", "Enthalpy(CS,10000)");  // no fall back to Cs
}

}  // namespace

