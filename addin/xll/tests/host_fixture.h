// Values for calling the add-in as Excel would, and a fixture that checks after each test
// that the add-in gave back through xlFree everything the substitute host handed out.
#pragma once

#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

#include "addin/xll/host/host_api.h"
#include "addin/xll/xlcall.h"

class HostFixture : public ::testing::Test {
protected:
    void SetUp() override { HostReset(); }
    void TearDown() override {
        EXPECT_EQ(HostOutstanding(), 0) << "memory handed out by the host was not released";
        for (int i = 0; i < HostProblemCount(); ++i) ADD_FAILURE() << HostProblem(i);
    }

    // Counted strings stay alive as long as the fixture.
    XLOPER Text(const std::string& text) {
        std::string& counted = texts_.emplace_back(1, static_cast<char>(text.size()));
        counted += text;
        XLOPER value{};
        value.xltype = xltypeStr;
        value.val.str = &counted[0];
        return value;
    }
    static XLOPER Number(double number) {
        XLOPER value{};
        value.xltype = xltypeNum;
        value.val.num = number;
        return value;
    }
    static XLOPER Typed(uint16_t type) {
        XLOPER value{};
        value.xltype = type;
        return value;
    }
    XLOPER Array(int rows, int columns, std::vector<XLOPER> cells) {
        std::vector<XLOPER>& stored = arrays_.emplace_back(std::move(cells));
        XLOPER value{};
        value.xltype = xltypeMulti;
        value.val.array.lparray = stored.data();
        value.val.array.rows = static_cast<uint16_t>(rows);
        value.val.array.columns = static_cast<uint16_t>(columns);
        return value;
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
    std::deque<std::string> texts_;
    std::deque<std::vector<XLOPER>> arrays_;
};

// The result of a worksheet function as a readable value.
inline std::string TextOf(LPXLOPER result) {
    if (result == nullptr || result->xltype != xltypeStr) return "<not a text>";
    return std::string(result->val.str + 1, static_cast<unsigned char>(result->val.str[0]));
}

inline std::string Show(LPXLOPER result) {
    if (result == nullptr) return "<null>";
    if (result->xltype == xltypeNum) return "number " + std::to_string(result->val.num);
    if (result->xltype == xltypeStr) return "text \"" + TextOf(result) + "\"";
    return "type " + std::to_string(result->xltype);
}
