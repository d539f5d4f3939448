#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>

#include "addin/shared/argument_lists.h"
#include "host_fixture.h"

namespace {

class ArgumentLists : public HostFixture {
protected:
    // Lists of their own, so that capacities start from nothing.
    NameListRecord names{};
    FractionListRecord fractions{};
    void TearDown() override {
        std::free(names.pointers);
        std::free(names.slots);
        std::free(fractions.values);
        HostFixture::TearDown();
    }
    XLOPER NameColumn(int n) {
        std::vector<XLOPER> cells;
        for (int k = 0; k < n; ++k) cells.push_back(Text("S" + std::to_string(k)));
        return Column(cells);
    }
    XLOPER FractionColumn(int n) {
        std::vector<XLOPER> cells;
        for (int k = 0; k < n; ++k) cells.push_back(Number(k));
        return Column(cells);
    }
};

TEST_F(ArgumentLists, StartAtAThousandEntriesAndAtLeastDoubleWhenGrowing) {
    struct { int cells, nameCapacity, fractionCapacity; } steps[] = {
        {3, 1000, 1000},      // first storage: at least a thousand
        {999, 1000, 1000},    // 999 names and the closing null still fit
        {1000, 2002, 1000},   // the names need 1001 entries: 2n + 2
        {1500, 2002, 3000},   // the fractions grow to 2n
        {10, 2002, 3000},     // never shrinks
        {5000, 10002, 10000},
    };
    for (const auto& step : steps) {
        XLOPER nameArgument = NameColumn(step.cells), fractionArgument = FractionColumn(step.cells);
        EXPECT_EQ(ReadNameList(&nameArgument, names), step.cells);
        EXPECT_EQ(ReadFractionList(&fractionArgument, fractions), step.cells);
        EXPECT_EQ(names.capacity, step.nameCapacity) << step.cells << " cells";
        EXPECT_EQ(fractions.capacity, step.fractionCapacity) << step.cells << " cells";
        EXPECT_EQ(names.rows, step.cells);
        EXPECT_EQ(names.columns, 1);
        EXPECT_STREQ(names.pointers[step.cells - 1], ("S" + std::to_string(step.cells - 1)).c_str());
        EXPECT_EQ(names.pointers[step.cells], nullptr) << "the list must end in a null entry";
        EXPECT_EQ(fractions.values[step.cells - 1], step.cells - 1);
    }
}

TEST_F(ArgumentLists, ReadRowByRowKeepingTheUsersLetters) {
    XLOPER block = Array(2, 2, {Text("n2"), Text("O2"), Text("Water"), Text("")});
    ASSERT_EQ(ReadNameList(&block, names), 4);
    EXPECT_EQ(names.rows, 2);
    EXPECT_EQ(names.columns, 2);
    const char* expected[] = {"n2", "O2", "Water", ""};
    for (int k = 0; k < 4; ++k) EXPECT_STREQ(names.pointers[k], expected[k]) << k;
}

TEST_F(ArgumentLists, HoldNamesOfTheLongestCountedString) {
    const std::string longest(255, '\xB0');
    XLOPER row = Row({Text(longest), Text("N2")});
    ASSERT_EQ(ReadNameList(&row, names), 2);
    EXPECT_EQ(std::string(names.pointers[0]), longest);
}

TEST_F(ArgumentLists, RefuseWhatIsNeitherAReferenceNorAnArray) {
    for (uint16_t type : {xltypeNum, xltypeStr, xltypeBool, xltypeErr, xltypeMissing, xltypeNil, xltypeInt}) {
        XLOPER argument = Typed(type);
        if (type == xltypeStr) argument = Text("N2");
        names.rows = fractions.rows = 7;
        EXPECT_EQ(ReadNameList(&argument, names), -1) << type;
        EXPECT_EQ(ReadFractionList(&argument, fractions), -1) << type;
        EXPECT_EQ(names.rows, 0);
        EXPECT_EQ(fractions.rows, 0);
    }
    EXPECT_EQ(ReadNameList(nullptr, names), -1);
}

TEST_F(ArgumentLists, StopAtTheFirstCellOfTheWrongType) {
    XLOPER mixed = Row({Text("N2"), Number(1), Text("O2")});
    EXPECT_EQ(ReadNameList(&mixed, names), 0);
    EXPECT_EQ(names.rows * names.columns, 0);
    EXPECT_EQ(ReadFractionList(&mixed, fractions), 0);
    EXPECT_EQ(fractions.rows * fractions.columns, 0);
}

}  // namespace
