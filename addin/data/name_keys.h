// The layout that the lookups' linear scans read, and the scan itself.
//
// Every lookup walks a table from the front and takes the first match in table order.
// Comparing names means following two string pointers per record; instead the scan
// reads two bytes of a digest per name, kept in compact arrays beside the table and built
// from it at compile time, and compares whole names only where both agree: one byte is
// read for every record, 16 records at a time, the other only where the first agrees.
//
// What the filter may skip: the digest reads a name's length and bytes with bit 5 set.
// Names equal under SameName have equal lengths and bytes that differ at most in bit 5,
// so their digests are equal: a record whose names both digest otherwise cannot match,
// not even ignoring letter case, and skipping it changes no result. Records whose digest
// agrees by chance only cost a full comparison.
#pragma once

#include <emmintrin.h>

#include <array>
#include <cstddef>
#include <cstdint>

constexpr size_t NameLength(const char* name) {
    size_t length = 0;
    while (name[length] != '\0') ++length;
    return length;
}

// The length and seven bytes at places the length fixes (the first three, the middle, the
// last three), each with bit 5 set, mixed by one multiplication: the same few steps for a
// name of any length.
constexpr uint64_t NameDigest(const char* name, size_t length) {
    const auto at = [name, length](size_t i) -> uint64_t {
        return i < length ? (static_cast<uint8_t>(name[i]) | 0x20u) : 0;
    };
    // Places before the start wrap around to beyond the end and read as 0.
    const uint64_t packed = (length & 0xFF) | at(0) << 8 | at(1) << 16 | at(2) << 24 | at(length / 2) << 32 |
                            at(length - 3) << 40 | at(length - 2) << 48 | at(length - 1) << 56;
    const uint64_t mixed = packed * 0x9E3779B97F4A7C15u;
    return mixed ^ (mixed >> 29);
}

struct NameKey {
    uint8_t scan;   // compared for every record
    uint8_t check;  // compared where scan agrees
};

constexpr NameKey NameKeyOf(const char* name) {
    const uint64_t digest = NameDigest(name, NameLength(name));
    return {static_cast<uint8_t>(digest >> 56), static_cast<uint8_t>(digest >> 48)};
}

// The bytes of 16 consecutive records, one SSE2 register per name. A record without a
// second name repeats its first, which adds no candidate.
struct alignas(16) KeyBlock {
    uint8_t first[16];
    uint8_t second[16];
};

struct NameKeys {
    const KeyBlock* scan;
    const KeyBlock* check;
    int32_t count;  // records; the last block's unused places are never reported
};

// Blocks come in pairs: the scan tests 32 records at a time.
constexpr size_t KeyBlocksFor(size_t records) { return (records + 31) / 32 * 2; }

template <size_t Records>
struct KeyArrays {
    std::array<KeyBlock, KeyBlocksFor(Records)> scan{}, check{};
};

// Keys of rows[0] to rows[Records - 1]; firstName and secondName pick a row's two names,
// secondName null or "" where there is only one.
template <size_t Records, class Row, class FirstName, class SecondName>
constexpr KeyArrays<Records> BuildKeyArrays(const Row* rows, FirstName firstName, SecondName secondName) {
    KeyArrays<Records> keys{};
    for (size_t i = 0; i < Records; ++i) {
        const char* second = secondName(rows[i]);
        const NameKey a = NameKeyOf(firstName(rows[i]));
        const NameKey b = second == nullptr || second[0] == '\0' ? a : NameKeyOf(second);
        keys.scan[i / 16].first[i % 16] = a.scan, keys.check[i / 16].first[i % 16] = a.check;
        keys.scan[i / 16].second[i % 16] = b.scan, keys.check[i / 16].second[i % 16] = b.check;
    }
    return keys;
}

// Where in a block either name's scan byte equals wanted: 0xFF there, else 0.
inline __m128i BlockMatches(const KeyBlock& block, __m128i wanted) {
    const __m128i first = _mm_cmpeq_epi8(_mm_load_si128(reinterpret_cast<const __m128i*>(block.first)), wanted);
    const __m128i second = _mm_cmpeq_epi8(_mm_load_si128(reinterpret_cast<const __m128i*>(block.second)), wanted);
    return _mm_or_si128(first, second);
}

// Calls visit(i) for every record i with a name whose key equals key, in table order,
// until visit returns true.
template <class Visit>
inline void ScanKeys(const NameKeys& keys, NameKey key, Visit visit) {
    const __m128i wanted = _mm_set1_epi8(static_cast<char>(key.scan));
    const KeyBlock* const end = keys.scan + KeyBlocksFor(static_cast<size_t>(keys.count));
    for (const KeyBlock* scan = keys.scan; scan != end; scan += 2) {
        const __m128i low = BlockMatches(scan[0], wanted), high = BlockMatches(scan[1], wanted);
        if (_mm_movemask_epi8(_mm_or_si128(low, high)) == 0) continue;  // the usual case: one test
        uint32_t hits = static_cast<uint32_t>(_mm_movemask_epi8(low)) | static_cast<uint32_t>(_mm_movemask_epi8(high)) << 16;
        const int32_t base = static_cast<int32_t>(scan - keys.scan) * 16;
        if (keys.count - base < 32) hits &= (1u << (keys.count - base)) - 1;
        const KeyBlock* check = keys.check + (scan - keys.scan);
        for (; hits != 0; hits &= hits - 1) {  // lowest bit first: table order
            const int32_t j = __builtin_ctz(hits), b = j / 16, k = j % 16;
            const bool agrees = (scan[b].first[k] == key.scan && check[b].first[k] == key.check) ||
                                (scan[b].second[k] == key.scan && check[b].second[k] == key.check);
            if (agrees && visit(base + j)) return;
        }
    }
}

constexpr bool SameBytes(const char* a, const char* b) {
    for (; *a == *b; ++a, ++b) {
        if (*a == '\0') return true;
    }
    return false;
}

// A set of records as one bit per record, record i at bit i % 64 of words[i / 64].
struct RecordSet {
    const uint64_t* words;
    int32_t count;  // records
};

inline bool InRecordSet(const RecordSet& set, int32_t i) {
    return (set.words[i / 64] >> (i % 64) & 1) != 0;
}

template <size_t Records>
using RecordBits = std::array<uint64_t, (Records + 63) / 64>;
