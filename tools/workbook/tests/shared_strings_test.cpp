#include <gtest/gtest.h>

#include <string>

#include "tools/workbook/biff/biff_records.h"
#include "tools/workbook/biff/shared_strings.h"
#include "tools/workbook/tests/byte_matchers.h"

namespace {

TEST(SharedStrings, CountsUsesAndKeepsEachTextOnce) {
    SharedStringTable table;
    EXPECT_EQ(AddSharedString(table, u"name"), 0u);
    EXPECT_EQ(AddSharedString(table, u"\u00B0K"), 1u);
    EXPECT_EQ(AddSharedString(table, u"name"), 0u);
    const Bytes records = SharedStringRecords(table, 1000);
    // SST: 3 uses, 2 strings, "name", "°K" in one byte a character; then EXTSST with the
    // first string's absolute position 1000 + 4 + 8 and its offset in the record, 12.
    EXPECT_TRUE(SameBytes(records, Hex("FC 00 14 00  03 00 00 00 02 00 00 00  04 00 00 6E 61 6D 65  02 00 00 B0 4B"
                                       "FF 00 0A 00  08 00  F4 03 00 00 0C 00 00 00")));
}

TEST(SharedStrings, ContinueAStringThatOutgrowsTheRecordWithItsFlagsRepeated) {
    SharedStringTable table;
    AddSharedString(table, std::u16string(5000, u'a'));
    AddSharedString(table, std::u16string(3000, u'\u222B'));  // needs two bytes a character
    AddSharedString(table, u"tail");
    const std::vector<BiffRecord> records = SplitRecords(SharedStringRecords(table, 0));
    ASSERT_EQ(records.size(), 3u);
    EXPECT_EQ(records[0].type, RecordSst);
    EXPECT_EQ(records[1].type, RecordContinue);
    EXPECT_EQ(records[2].type, RecordExtSst);
    // The first record is full: 8 bytes of counts, 5003 of the first string, then the
    // second string's header and as many whole characters as fit.
    EXPECT_EQ(records[0].body.size(), 8 + 5003 + 3 + 2 * ((MaxRecordBody - 8 - 5003 - 3) / 2));
    const size_t written = (records[0].body.size() - 8 - 5003 - 3) / 2;
    EXPECT_EQ(records[1].body[0], 1) << "the continued part repeats the UTF-16 flag";
    EXPECT_EQ(records[1].body.size(), 1 + 2 * (3000 - written) + 3 + 4);
    EXPECT_EQ(ReadU16(records[1].body, 1), 0x222Bu);
    // "tail" starts whole after it; EXTSST's one bucket starts at the first string.
    EXPECT_EQ(ReadU16(records[2].body, 0), 8u);
    EXPECT_EQ(ReadU32(records[2].body, 2), 4u + 8u) << "first string";
}

}  // namespace
