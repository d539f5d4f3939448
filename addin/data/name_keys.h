// The layout that the lookups' linear scans read, and the scan itself.
//
// Every lookup walks a table from the front and takes the first match in table order.
// Comparing names means following two string pointers per record; instead the scan
// reads two bytes of a hash per name, kept in compact arrays beside the table and built
// from it at compile time, and compares whole names only where both agree: one byte is
// read for every record, 16 records at a time, the other only where the first agrees.
//
// What the filter may skip: the hash reads a name's length and its bytes with bit 5 set.
// Names equal under SameName have equal lengths and bytes that differ at most in bit 5,
// so their hashes are equal: a record whose names both hash otherwise cannot match, not
// even ignoring letter case, and skipping it changes no result. Records whose hash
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

// FNV-1a over the length, the first 16 bytes and the last byte, each with bit 5 set:
// bounded work for names of any length.
constexpr uint32_t NameHash(const char* name, size_t length) {
    uint32_t hash = 2166136261u ^ static_cast<uint32_t>(length);
    const size_t head = length < 16 ? length : 16;
    for (size_t i = 0; i < head; ++i) hash = (hash ^ (static_cast<uint8_t>(name[i]) | 0x20u)) * 16777619u;
    if (length > 0) hash = (hash ^ (static_cast<uint8_t>(name[length - 1]) | 0x20u)) * 16777619u;
    return hash;
}

struct NameKey {
    uint8_t scan;   // compared for every record
    uint8_t check;  // compared where scan agrees
};

constexpr NameKey NameKeyOf(const char* name) {
    const uint32_t hash = NameHash(name, NameLength(name));
    return {static_cast<uint8_t>(hash >> 24), static_cast<uint8_t>(hash >> 16)};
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

// The places of a block where either name's scan byte equals wanted, as bits.
inline uint32_t BlockHits(const KeyBlock& block, __m128i wanted) {
    const __m128i first = _mm_cmpeq_epi8(_mm_load_si128(reinterpret_cast<const __m128i*>(block.first)), wanted);
    const __m128i second = _mm_cmpeq_epi8(_mm_load_si128(reinterpret_cast<const __m128i*>(block.second)), wanted);
    return static_cast<uint32_t>(_mm_movemask_epi8(_mm_or_si128(first, second)));
}

// Calls visit(i) for every record i with a name whose key equals key, in table order,
// until visit returns true.
template <class Visit>
inline void ScanKeys(const NameKeys& keys, NameKey key, Visit visit) {
    const __m128i wanted = _mm_set1_epi8(static_cast<char>(key.scan));
    for (int32_t base = 0; base < keys.count; base += 32) {
        const KeyBlock* scan = &keys.scan[base / 16];
        uint32_t hits = BlockHits(scan[0], wanted) | BlockHits(scan[1], wanted) << 16;
        if (hits == 0) continue;
        if (keys.count - base < 32) hits &= (1u << (keys.count - base)) - 1;
        const KeyBlock* check = &keys.check[base / 16];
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

template <size_t Records>
using RecordBits = std::array<uint64_t, (Records + 63) / 64>;
