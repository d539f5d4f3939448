// The shared string table: every cell text of the workbook once, referred to by index
// from LABELSST records. Written as an SST record (continued in CONTINUE records when it
// outgrows one record) and the EXTSST index into it.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "tools/workbook/biff/byte_writer.h"

struct SharedStringTable {
    std::vector<std::u16string> strings;  // in order of first use
    std::map<std::u16string, uint32_t> indexes;
    uint32_t references = 0;              // uses, counting repeats
};

// The index of the text, added on first use.
uint32_t AddSharedString(SharedStringTable& table, const std::u16string& text);

// SST, its CONTINUE records and EXTSST, for an SST record that starts at byte
// streamPosition of the workbook stream (EXTSST holds absolute positions).
Bytes SharedStringRecords(const SharedStringTable& table, size_t streamPosition);
