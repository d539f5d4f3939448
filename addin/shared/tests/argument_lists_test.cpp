#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>

#include "addin/shared/argument_lists.h"
#include "host_fixture.h"

namespace {

class ArgumentLists : public HostFixture {
protected:
    XLOPER NameColumn(int n, size_t length) {
        std::vector<XLOPER> cells;
        for (int k = 0; k < n; ++k) {
            const std::string number = std::to_string(k);
            cells.push_back(Text(number + std::string(length > number.size() ? length - number.size() : 0, 'x')));
        }
        return Column(cells);
    }
    XLOPER NumberColumn(int n) {
        std::vector<XLOPER> cells;
        for (int k = 0; k < n; ++k) cells.push_back(Number(k));
        return Column(cells);
    }
};

// A list of ordinary size is held in its record; one beyond it, by count or by the
// length of its names, in a block of its own. Either way every name and number arrives
// (the sanitizer build checks that nothing is read or written beyond the storage).
TEST_F(ArgumentLists, HoldShortListsInTheRecordAndLongOnesOnTheHeap) {
    struct { int cells; size_t length; bool onHeap; } cases[] = {
        {2, 2, false},
        {ListCellsInRecord, 2, false},
        {ListCellsInRecord + 1, 2, true},
        {8, 255, false},  // eight of the longest names and their zeros fill the text storage
        {9, 227, true},   // 9 x 228 bytes: four too many
        {5000, 10, true},
    };
    for (const auto& c : cases) {
        NameList names;
        NumberList numbers;
        XLOPER nameArgument = NameColumn(c.cells, c.length), numberArgument = NumberColumn(c.cells);
        ASSERT_EQ(ReadNameList(&nameArgument, names), c.cells) << c.cells << " cells";
        ASSERT_EQ(ReadNumberList(&numberArgument, numbers), c.cells);
        EXPECT_EQ(names.block != nullptr, c.onHeap) << c.cells << " cells of " << c.length;
        EXPECT_EQ(numbers.block != nullptr, c.cells > ListCellsInRecord) << c.cells << " cells";
        EXPECT_EQ(names.rows, c.cells);
        EXPECT_EQ(names.columns, 1);
        for (int k = 0; k < c.cells; ++k) {
            ASSERT_EQ(std::string(names.pointers[k]).substr(0, std::to_string(k).size()), std::to_string(k));
            ASSERT_EQ(std::strlen(names.pointers[k]), std::max(c.length, std::to_string(k).size()));
            ASSERT_EQ(numbers.values[k], k);
        }
        EXPECT_EQ(names.pointers[c.cells], nullptr) << "the list must end in a null entry";
    }
}

// Read again, a list gives back the storage of the first reading.
TEST_F(ArgumentLists, ReadTwiceKeepsOnlyTheSecondList) {
    NameList names;
    XLOPER longList = NameColumn(ListCellsInRecord + 10, 3), shortList = NameColumn(2, 3);
    ASSERT_EQ(ReadNameList(&longList, names), ListCellsInRecord + 10);
    ASSERT_EQ(ReadNameList(&shortList, names), 2);
    EXPECT_EQ(names.block, nullptr);
    EXPECT_STREQ(names.pointers[1], "1xx");
}

TEST_F(ArgumentLists, ReadRowByRowKeepingTheUsersLetters) {
    NameList names;
    XLOPER block = Array(2, 2, {Text("n2"), Text("O2"), Text("Water"), Text("")});
    ASSERT_EQ(ReadNameList(&block, names), 4);
    EXPECT_EQ(names.rows, 2);
    EXPECT_EQ(names.columns, 2);
    const char* expected[] = {"n2", "O2", "Water", ""};
    for (int k = 0; k < 4; ++k) EXPECT_STREQ(names.pointers[k], expected[k]) << k;
}

TEST_F(ArgumentLists, HoldNamesOfTheLongestCountedString) {
    NameList names;
    const std::string longest(255, '\xB0');
    XLOPER row = Row({Text(longest), Text("N2")});
    ASSERT_EQ(ReadNameList(&row, names), 2);
    EXPECT_EQ(std::string(names.pointers[0]), longest);
}

TEST_F(ArgumentLists, RefuseWhatIsNeitherAReferenceNorAnArray) {
    NameList names;
    NumberList fractions;
    for (uint16_t type : {xltypeNum, xltypeStr, xltypeBool, xltypeErr, xltypeMissing, xltypeNil, xltypeInt}) {
        XLOPER argument = Typed(type);
        if (type == xltypeStr) argument = Text("N2");
        names.rows = fractions.rows = 7;
        EXPECT_EQ(ReadNameList(&argument, names), -1) << type;
        EXPECT_EQ(ReadNumberList(&argument, fractions), -1) << type;
        EXPECT_EQ(names.rows, 0);
        EXPECT_EQ(fractions.rows, 0);
    }
    EXPECT_EQ(ReadNameList(nullptr, names), -1);
}

TEST_F(ArgumentLists, StopAtTheFirstCellOfTheWrongType) {
    NameList names;
    NumberList fractions;
    XLOPER mixed = Row({Text("N2"), Number(1), Text("O2")});
    EXPECT_EQ(ReadNameList(&mixed, names), 0);
    EXPECT_EQ(names.rows * names.columns, 0);
    EXPECT_EQ(ReadNumberList(&mixed, fractions), 0);
    EXPECT_EQ(fractions.rows * fractions.columns, 0);
}

// A list takes at most one column of an array, 65535 cells, whatever its shape; a longer
// one is not read in part but counted as too long: a reference by its address, before
// the host is asked for a cell, an array by its size.
TEST_F(ArgumentLists, CountListsLongerThanAColumnOfAnArrayAsTooLong) {
    const XLOPER n2 = Text("N2");
    struct { const char* what; XLOPER argument; bool tooLong; } cases[] = {
        {"a reference of 65535 rows", Range(0, 0, 65534, 0), false},
        {"a reference of 65536 rows, a whole column of the old grid", Range(0, 0, 65535, 0), true},
        {"a reference of 2 columns by 40000 rows", Range(0, 0, 39999, 1), true},
        {"an array of 300 by 300", Array(300, 300, std::vector<XLOPER>(90000, n2)), true},
        {"a column of 65536 cells, a reference by its size", Column(std::vector<XLOPER>(65536, n2)), true},
        {"a column of 65535 cells", Column(std::vector<XLOPER>(65535, n2)), false},
    };
    for (auto& c : cases) {
        HostReset();
        NameList names;
        NumberList numbers;
        const int count = ReadNameList(&c.argument, names);
        EXPECT_EQ(count > MostListCells, c.tooLong) << c.what << ": " << count;
        EXPECT_EQ(ReadNumberList(&c.argument, numbers) > MostListCells, c.tooLong) << c.what;
        if (!c.tooLong) continue;
        EXPECT_EQ(names.rows * names.columns, 0) << c.what;
        EXPECT_EQ(numbers.rows * numbers.columns, 0) << c.what;
        if (TypeOf(c.argument) == xltypeSRef) {
            EXPECT_EQ(HostCallCount(xlCoerce), 0) << c.what;
        }
    }
}

}  // namespace
