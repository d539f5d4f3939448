// The prepared forms against the exports: every element of a call over many numbers gives
// the export's text, or its number to the bit, for the same arguments, whatever came
// before it in the run.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <deque>
#include <limits>
#include <string>
#include <vector>

#include "addin/shared/function_binding.h"
#include "addin/shared/prepared_calls.h"
#include "host_fixture.h"

namespace {

const double NaN = std::numeric_limits<double>::quiet_NaN();

// The result is turned into text at once because the next worksheet call overwrites the record. %a
// prints the double in hexadecimal, so equal strings mean equal bits, and a NaN result matches a
// NaN result although NaN != NaN.
std::string Shown(LPXLOPER result) {
    if (result->xltype == xltypeStr) return "text " + CountedText(result->val.str);
    if (result->xltype != xltypeNum) return "type " + std::to_string(result->xltype);
    char bits[40];
    std::snprintf(bits, sizeof bits, "number %a", result->val.num);
    return bits;
}

class PreparedCalls : public HostFixture {
protected:
    // Calls the function over the numbers, one element at a time, prepared once; each
    // element against the export called alone.
    void ExpectTheExportsResults(const char* function, std::vector<ArgumentValue> arguments,
                                 const std::vector<std::vector<double>>& elements) {
        const FunctionBinding& binding = *FindFunction(function);
        PreparedCall call;
        // Prepare reads the other arguments once; the loop below changes only the 'B' arguments,
        // in registration order, so a two-number function takes numbers[0] as temperature and
        // numbers[1] as pressure.
        ASSERT_TRUE(Prepare(*binding.record, arguments.data(), &call)) << function;
        for (const std::vector<double>& numbers : elements) {
            size_t next = 0;
            for (int k = 0; k < binding.record->arguments.count; ++k) {
                if (binding.record->arguments[k].type == 'B') arguments[size_t(k)].number = numbers[next++];
            }
            // The prepared result is shown before the export runs, since both write the same
            // shared record; the export is then called alone on identical arguments.
            const std::string prepared = Shown(CallPrepared(call, arguments.data()));
            const std::string exported = Shown(binding.invoke(arguments.data()));
            std::string at;
            for (double x : numbers) at += " " + std::to_string(x);
            ASSERT_EQ(prepared, exported) << function << " at" << at;
        }
    }
    ArgumentValue Name(const char* text) {
        ArgumentValue value;
        value.text = text;
        return value;
    }
    // A deque keeps earlier elements in place on push_back, so each oper pointer stays valid while
    // later lists are added.
    ArgumentValue List(XLOPER list) {
        kept_.push_back(list);
        ArgumentValue value;
        value.oper = &kept_.back();
        return value;
    }

private:
    std::deque<XLOPER> kept_;
};

// Values on either side of 1000, 6000 and 200, zero, a negative, NaN and a very high value, then
// 300 again, so a valid element follows failing ones in the same prepared call.
const std::vector<double> Temperatures = {300, 1000, 1000.5, 6000, 6000.5, 200, 199, 100, 0, -5, NaN, 20000, 300};
// Pressures beside 1e-9 and 1e8, with 0 and 1e8 among them, then NaN and 50 twice, so an element
// repeats the one before it.
const std::vector<double> Pressures = {101.325, 1e-9, 0.99e-9, 99999999, 1e8, 0, NaN, 50, 50, 101.325};

std::vector<std::vector<double>> OneNumber() {
    std::vector<std::vector<double>> elements;
    for (double t : Temperatures) elements.push_back({t});
    return elements;
}

// Every temperature with every pressure: 13 × 10 = 130 elements.
std::vector<std::vector<double>> TwoNumbers() {
    std::vector<std::vector<double>> elements;
    for (double t : Temperatures) {
        for (double p : Pressures) elements.push_back({t, p});
    }
    return elements;
}

TEST_F(PreparedCalls, SingleSubstancesGiveTheExportsResults) {
    // Exact and other-case spellings, an alternative name, the distinct CO and Co, an unknown name
    // and an empty one, so both found and not-found records are prepared.
    for (const char* name : {"H2O", "h2o", "water", "CO", "Co", "co", "Al(cr)", "Uuo", "Nitrogen", "Xyz", ""}) {
        ExpectTheExportsResults("SpecificHeat", {Name(name), {}}, OneNumber());
        ExpectTheExportsResults("Enthalpy", {Name(name), {}}, OneNumber());
        ExpectTheExportsResults("Entropy", {Name(name), {}, {}}, TwoNumbers());
    }
}

TEST_F(PreparedCalls, MixturesGiveTheExportsResults) {
    // Good lists and the failures the exports report: unknown or out-of-range members, negative,
    // zero and overflowing fractions, a single name, names that are not a list, mismatched
    // lengths, and lists longer than a column.
    const std::vector<std::pair<XLOPER, XLOPER>> lists = {
        {Names({"N2", "O2", "Ar"}), Fractions({0.78, 0.21, 0.01})},
        {Names({"N2", "h2o"}), Fractions({1, 1})},
        {Names({"N2", "Xyz"}), Fractions({1, 1})},
        {Names({"Uuo", "N2"}), Fractions({1, 1})},
        {Names({"N2", "Al(cr)"}), Fractions({1, 1e-12})},
        {Names({"N2", "O2"}), Fractions({1, -1})},
        {Names({"N2", "O2"}), Fractions({0, 0})},
        {Names({"N2", "O2"}), Fractions({9e307, 9e307})},
        {Names({"N2"}), Fractions({1})},
        {Number(1), Fractions({1, 1})},
        {Names({"N2", "O2"}), Fractions({1, 2, 3})},
        {Range(0, 0, 65535, 0), Fractions({1, 1})},
        {Names({"N2", "O2"}), Range(0, 1, 65535, 1)},
    };
    for (const auto& pair : lists) {
        ExpectTheExportsResults("MixSpecificHeat", {List(pair.first), List(pair.second), {}}, OneNumber());
        ExpectTheExportsResults("MixEnthalpy", {List(pair.first), List(pair.second), {}}, OneNumber());
        ExpectTheExportsResults("MixEntropy", {List(pair.first), List(pair.second), {}, {}}, TwoNumbers());
    }
}

// Functions without a prepared form are called through their exports.
TEST_F(PreparedCalls, OnlyFunctionsOfNumbersHaveForms) {
    // Weight and Element take no 'B' number, so Prepare refuses them and the caller calls the
    // export at each element.
    PreparedCall call;
    ArgumentValue name[1];
    name[0].text = "H2O";
    EXPECT_FALSE(Prepare(*FindFunctionRecord("Weight"), name, &call));
    EXPECT_FALSE(Prepare(*FindFunctionRecord("Element"), name, &call));
}

}  // namespace
