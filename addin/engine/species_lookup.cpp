#include "species_lookup.h"

#include <cstring>

#include "engine_status.h"
#include "same_name.h"

namespace {

enum NameMatch { NoMatch, LooseMatch, ExactMatch };

// The first-byte key rejects almost every entry before any whole name is compared, so a
// scan costs little more than reading its pointers.
struct SearchName {
    explicit SearchName(const char* name) : text(name), key(NameKey(name)) {}
    const char* text;
    unsigned key;
};

// An empty entry (a record without common name) matches nothing.
NameMatch MatchEntry(const char* entry, const SearchName& search) {
    if (entry[0] == '\0' || NameKey(entry) != search.key || !SameName(entry, search.text)) return NoMatch;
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

}  // namespace

const SpeciesInterval* FindSpecies(const char* name, bool* exact) {
    *exact = false;
    if (name == nullptr) return nullptr;
    const SearchName search(name);
    const SpeciesInterval* loose = nullptr;
    for (const SpeciesInterval* record = SpeciesTable; record->name != nullptr; ++record) {
        const NameMatch match = MatchRecord(*record, search);
        if (match == ExactMatch) {
            *exact = true;
            return record;
        }
        if (match == LooseMatch && loose == nullptr) loose = record;
    }
    return loose;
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
    const SpeciesInterval* loose = nullptr;
    if (name != nullptr) {
        const SearchName search(name);
        for (const SpeciesInterval* record = SpeciesTable; record->name != nullptr; ++record) {
            const NameMatch match = MatchRecord(*record, search);
            if (match == NoMatch) continue;
            const bool contains = record->tmin <= temperature && temperature <= record->tmax;
            if (match == ExactMatch) {
                exactSeen = true;
                if (contains) {
                    *code = StatusOk;
                    return record;
                }
            } else {
                looseSeen = true;
                if (contains && loose == nullptr) loose = record;
            }
        }
    }
    if (!exactSeen && loose != nullptr) {
        *code = StatusOk;
        return loose;
    }
    *code = exactSeen || looseSeen ? StatusTemperatureOutOfRange : StatusNotFound;
    return nullptr;
}

const ElementRecord* FindElement(const char* name, bool* exact) {
    *exact = false;
    if (name == nullptr) return nullptr;
    const SearchName search(name);
    const ElementRecord* loose = nullptr;
    for (const ElementRecord* row = ElementTable; row->name != nullptr; ++row) {
        const NameMatch match = MatchPair(row->name, row->symbol, search);
        if (match == ExactMatch) {
            *exact = true;
            return row;
        }
        if (match == LooseMatch && loose == nullptr) loose = row;
    }
    return loose;
}

const SpeciesInterval* SubstanceNumber(int32_t n, int32_t* substanceCount) {
    int32_t opened = 0;
    const char* previousFormula = nullptr;
    for (const SpeciesInterval* record = SpeciesTable; record->name != nullptr; ++record) {
        if (previousFormula == nullptr || std::strcmp(record->formula, previousFormula) != 0) {
            ++opened;
            if (opened == n) return record;
        }
        previousFormula = record->formula;
    }
    *substanceCount = opened;
    return nullptr;
}
