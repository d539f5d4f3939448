#include "species_lookup.h"

#include <cstring>

#include "engine_status.h"
#include "same_name.h"

namespace {

enum NameMatch { NoMatch, LooseMatch, ExactMatch };

struct SearchName {
    explicit SearchName(const char* name) : text(name), key(NameKeyOf(name)) {}
    const char* text;
    NameKey key;
};

// An empty entry (a record without common name) matches nothing.
NameMatch MatchEntry(const char* entry, const SearchName& search) {
    if (entry[0] == '\0' || !SameName(entry, search.text)) return NoMatch;
    return std::strcmp(entry, search.text) == 0 ? ExactMatch : LooseMatch;
}

NameMatch MatchPair(const char* first, const char* second, const SearchName& search) {
    const NameMatch a = MatchEntry(first, search);
    if (a == ExactMatch) return a;
    const NameMatch b = MatchEntry(second, search);
    return b > a ? b : a;
}

NameMatch MatchRecord(const SpeciesInterval& record, const SearchName& search) {
    return MatchPair(record.formula, record.name, search);
}

// The first entry that matches the name exactly, else the first that matches it ignoring
// case, else -1; matchAt(i) says how entry i matches.
template <class MatchAt>
int32_t FirstMatch(const NameKeys& keys, const SearchName& search, MatchAt matchAt, bool* exact) {
    int32_t found = -1;
    ScanKeys(keys, search.key, [&](int32_t i) {
        const NameMatch match = matchAt(i);
        if (match == ExactMatch) {
            *exact = true;
            found = i;
            return true;
        }
        if (match == LooseMatch && found < 0) found = i;
        return false;
    });
    return found;
}

}  // namespace

// The scans visit only the records whose keys agree with the name, in table order, which
// are all the records that can match (name_keys.h); the first exact match ends a scan.

const SpeciesInterval* FindSpecies(const char* name, bool* exact) {
    *exact = false;
    if (name == nullptr) return nullptr;
    const SearchName search(name);
    const int32_t i = FirstMatch(
        SpeciesKeys, search, [&](int32_t k) { return MatchRecord(SpeciesTable[k], search); }, exact);
    return i < 0 ? nullptr : &SpeciesTable[i];
}

const SpeciesInterval* FindSpecies(const char* name) {
    bool exact;
    return FindSpecies(name, &exact);
}

// One pass decides both ways: the first exact match with the temperature ends it; a loose
// one is only a candidate until the end shows that no exact match exists.
const SpeciesInterval* FindInterval(const char* name, double temperature, int32_t* code) {
    bool exactSeen = false;
    bool looseSeen = false;
    const SpeciesInterval* exact = nullptr;
    const SpeciesInterval* loose = nullptr;
    if (name != nullptr) {
        const SearchName search(name);
        ScanKeys(SpeciesKeys, search.key, [&](int32_t i) {
            const SpeciesInterval& record = SpeciesTable[i];
            const NameMatch match = MatchRecord(record, search);
            if (match == NoMatch) return false;
            const bool contains = record.tmin <= temperature && temperature <= record.tmax;
            if (match == ExactMatch) {
                exactSeen = true;
                if (contains) exact = &record;
                return contains;
            }
            looseSeen = true;
            if (contains && loose == nullptr) loose = &record;
            return false;
        });
    }
    const SpeciesInterval* found = exactSeen ? exact : loose;
    *code = found != nullptr                ? StatusOk
            : exactSeen || looseSeen        ? StatusTemperatureOutOfRange
                                            : StatusNotFound;
    return found;
}

void ResolveSpecies(const char* name, SpeciesMatches* matches) {
    SpeciesMatches exact{}, loose{};
    if (name != nullptr) {
        const SearchName search(name);
        ScanKeys(SpeciesKeys, search.key, [&](int32_t i) {
            const NameMatch match = MatchRecord(SpeciesTable[i], search);
            SpeciesMatches& kind = match == ExactMatch ? exact : loose;
            if (match == NoMatch || kind.count == MostMatches) return false;
            if (InRecordSet(HeatCapacityPositive, i)) kind.provenRising |= uint32_t{1} << kind.count;
            kind.records[kind.count++] = &SpeciesTable[i];
            // Past the last record that has the name the scan found byte for byte, no
            // record can match it so.
            return match == ExactMatch && InRecordSet(LastOfTheirNames, i);
        });
    }
    *matches = exact.count > 0 ? exact : loose;
}

const ElementRecord* FindElement(const char* name, bool* exact) {
    *exact = false;
    if (name == nullptr) return nullptr;
    const SearchName search(name);
    const int32_t i = FirstMatch(
        ElementKeys, search, [&](int32_t k) { return MatchPair(ElementTable[k].name, ElementTable[k].symbol, search); },
        exact);
    return i < 0 ? nullptr : &ElementTable[i];
}

// The bits set in x, in plain arithmetic: the shipped files may not assume a popcount
// instruction.
static int32_t CountBits(uint64_t x) {
    x -= (x >> 1) & 0x5555555555555555u;
    x = (x & 0x3333333333333333u) + ((x >> 2) & 0x3333333333333333u);
    x = (x + (x >> 4)) & 0x0F0F0F0F0F0F0F0Fu;
    return static_cast<int32_t>((x * 0x0101010101010101u) >> 56);
}

// Counts the openings a word of 64 records at a time.
const SpeciesInterval* SubstanceNumber(int32_t n, int32_t* substanceCount) {
    int32_t opened = 0;
    const int32_t words = (SubstanceOpenings.count + 63) / 64;
    for (int32_t w = 0; w < words; ++w) {
        uint64_t bits = SubstanceOpenings.words[w];
        const int32_t inWord = CountBits(bits);
        if (n > opened && n <= opened + inWord) {
            for (int32_t skip = n - opened - 1; skip > 0; --skip) bits &= bits - 1;
            return &SpeciesTable[w * 64 + __builtin_ctzll(bits)];
        }
        opened += inWord;
    }
    *substanceCount = opened;
    return nullptr;
}
