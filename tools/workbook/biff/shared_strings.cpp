/*
 * Collects each distinct cell text once, counting every use, and writes the table as an SST record
 * with CONTINUE records and an EXTSST index. AddSharedString runs while sheets are encoded.
 * SharedStringRecords runs afterwards, once the byte position of the SST in the stream is known.
 * It fills record bodies up to MaxRecordBody and notes where each string starts, then turns those
 * places into absolute stream positions for EXTSST.
 */
#include "tools/workbook/biff/shared_strings.h"

#include "tools/workbook/biff/biff_records.h"
#include "tools/workbook/biff/unicode_text.h"

namespace {

// Where a string starts: which record, and how far into that record's body.
struct StringPlace {
    // record indexes SstBuilder::bodies, and offset counts bytes into that body.
    size_t record, offset;
};

struct SstBuilder {
    // Starts with one empty body, which belongs to the SST record itself; each later body becomes
    // a CONTINUE.
    std::vector<Bytes> bodies{Bytes()};
    size_t Room() const { return MaxRecordBody - bodies.back().size(); }
    void StartContinue() { bodies.emplace_back(); }
};

// Appends one string; a string never splits inside its header or before its first
// character, and each continued part repeats the flags byte.
StringPlace AppendString(SstBuilder& sst, const std::u16string& text) {
    // A string is wide if any character exceeds 0xFF, because UnicodeCharacterBytes returns twice
    // the size in that case. Empty text is never wide.
    const bool wide = UnicodeCharacterBytes(text) != text.size();
    const size_t charSize = wide ? 2 : 1;
    const size_t headerSize = 3;
    // Keeps the 3-byte header and the first character in one record. For example, a wide string
    // with 4 bytes left needs 5, so it starts a CONTINUE.
    if (sst.Room() < headerSize + charSize) sst.StartContinue();
    // The place is taken before the header is written, so its offset points at the character
    // count.
    StringPlace place{sst.bodies.size() - 1, sst.bodies.back().size()};
    Bytes& first = sst.bodies.back();
    PutU16(first, static_cast<uint32_t>(text.size()));
    PutU8(first, wide ? 1 : 0);
    size_t next = 0;
    while (next < text.size()) {
        // Only whole characters are counted, so a two-byte character never splits across records.
        size_t fit = sst.Room() / charSize;
        if (fit == 0) {
            sst.StartContinue();
            // A continued string's part starts with its flags byte; the next pass recomputes the
            // room, which is one byte less.
            PutU8(sst.bodies.back(), wide ? 1 : 0);
            continue;
        }
        for (; fit > 0 && next < text.size(); --fit, ++next) {
            if (wide) {
                PutU16(sst.bodies.back(), text[next]);
            } else {
                PutU8(sst.bodies.back(), text[next]);
            }
        }
    }
    return place;
}

}  // namespace

uint32_t AddSharedString(SharedStringTable& table, const std::u16string& text) {
    // Every call counts, repeats included. For example, "a", "b", "a" returns 0, 1, 0 and leaves 3
    // references and 2 strings.
    ++table.references;
    auto found = table.indexes.find(text);
    if (found != table.indexes.end()) return found->second;
    const uint32_t index = static_cast<uint32_t>(table.strings.size());
    table.strings.push_back(text);
    table.indexes.emplace(text, index);
    return index;
}

Bytes SharedStringRecords(const SharedStringTable& table, size_t streamPosition) {
    SstBuilder sst;
    PutU32(sst.bodies[0], table.references);
    PutU32(sst.bodies[0], static_cast<uint32_t>(table.strings.size()));
    std::vector<StringPlace> places;
    for (const std::u16string& s : table.strings) places.push_back(AppendString(sst, s));

    Bytes out;
    std::vector<size_t> recordStarts;
    for (size_t k = 0; k < sst.bodies.size(); ++k) {
        recordStarts.push_back(streamPosition + out.size());
        PutBytes(out, Record(k == 0 ? RecordSst : RecordContinue, sst.bodies[k]));
    }

    // EXTSST: the position of every bucket's first string, buckets of at least 8.
    const size_t count = table.strings.size();
    // For example, 100 strings use buckets of 8, and 2000 strings use buckets of 1 + 15 = 16.
    const size_t bucket = count < 1024 ? 8 : 1 + count / 128;
    Bytes ext;
    PutU16(ext, static_cast<uint32_t>(bucket));
    for (size_t i = 0; i < count; i += bucket) {
        const StringPlace& p = places[i];
        // The absolute position is the record's start plus its 4-byte header plus the offset.
        PutU32(ext, static_cast<uint32_t>(recordStarts[p.record] + 4 + p.offset));
        PutU16(ext, static_cast<uint32_t>(4 + p.offset));  // counted from the record header
        // Reserved, always zero.
        PutU16(ext, 0);
    }
    PutBytes(out, Record(RecordExtSst, ext));
    return out;
}
