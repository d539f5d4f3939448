// Values for calling the add-in as Excel would, and a fixture that checks after each test
// that the add-in gave back through xlFree everything the substitute host handed out.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "addin/shared/excel_values.h"
#include "addin/shared/host/host_api.h"
#include "addin/shared/xlcall.h"

class HostFixture : public ::testing::Test {
protected:
    void SetUp() override { HostReset(); }
    void TearDown() override {
        EXPECT_EQ(HostOutstanding(), 0) << "memory handed out by the host was not released";
        for (int i = 0; i < HostProblemCount(); ++i) ADD_FAILURE() << HostProblem(i);
    }

    // Texts and arrays stay alive as long as the fixture.
    XLOPER Text(const std::string& text) { return values_.Text(text); }
    static XLOPER Number(double number) { return ExcelValues::Number(number); }
    static XLOPER Typed(uint16_t type) { return ExcelValues::Typed(type); }
    XLOPER Array(int rows, int columns, std::vector<XLOPER> cells) {
        return values_.Array(rows, columns, std::move(cells));
    }
    XLOPER Row(std::vector<XLOPER> cells) {
        const int n = int(cells.size());
        return Array(1, n, std::move(cells));
    }
    XLOPER Column(std::vector<XLOPER> cells) {
        const int n = int(cells.size());
        return Array(n, 1, std::move(cells));
    }
    XLOPER Names(const std::vector<std::string>& names) {
        std::vector<XLOPER> cells;
        for (const std::string& name : names) cells.push_back(Text(name));
        return Row(cells);
    }
    XLOPER Fractions(const std::vector<double>& fractions) {
        std::vector<XLOPER> cells;
        for (double x : fractions) cells.push_back(Number(x));
        return Row(cells);
    }
    // A reference to cells of the host's sheet, rows and columns from 0.
    static XLOPER Range(int firstRow, int firstColumn, int lastRow, int lastColumn) {
        XLOPER value{};
        value.xltype = xltypeSRef;
        value.val.sref.count = 1;
        value.val.sref.ref = {uint16_t(firstRow), uint16_t(lastRow), uint8_t(firstColumn), uint8_t(lastColumn)};
        return value;
    }

private:
    ExcelValues values_;
};

// The result of a worksheet function as a readable value.
inline std::string TextOf(LPXLOPER result) {
    if (result == nullptr || result->xltype != xltypeStr) return "<not a text>";
    return CountedText(result->val.str);
}

inline std::string Show(LPXLOPER result) {
    if (result == nullptr) return "<null>";
    if (result->xltype == xltypeNum) return "number " + std::to_string(result->val.num);
    if (result->xltype == xltypeStr) return "text \"" + TextOf(result) + "\"";
    return "type " + std::to_string(result->xltype);
}
