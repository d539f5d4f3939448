#include "species_lookup.h"

#include "addin/data/substance_runs.h"
#include "engine_status.h"
#include "same_name.h"

namespace {

// The first-byte key rejects almost every record before any whole name is compared,
// so a scan of the table costs little more than reading its pointers.
struct SearchName {
    explicit SearchName(const char* name) : text(name), key(NameKey(name)) {}
    const char* text;
    unsigned key;
};

inline bool Matches(const SpeciesInterval& record, const SearchName& search) {
    return (NameKey(record.formula) == search.key && SameName(record.formula, search.text)) ||
           (NameKey(record.name) == search.key && record.name[0] != '\0' && SameName(record.name, search.text));
}

}  // namespace

const SpeciesInterval* FindSpecies(const char* name) {
    if (name == nullptr) return nullptr;
    const SearchName search(name);
    for (const SpeciesInterval* record = SpeciesTable; record->name != nullptr; ++record) {
        if (Matches(*record, search)) return record;
    }
    return nullptr;
}

const SpeciesInterval* FindInterval(const char* name, double temperature, int32_t* code) {
    bool nameMatched = false;
    if (name != nullptr) {
        const SearchName search(name);
        for (const SpeciesInterval* record = SpeciesTable; record->name != nullptr; ++record) {
            if (!Matches(*record, search)) continue;
            nameMatched = true;
            if (record->tmin <= temperature && temperature <= record->tmax) {
                *code = StatusOk;
                return record;
            }
        }
    }
    *code = nameMatched ? StatusTemperatureOutOfRange : StatusNotFound;
    return nullptr;
}

const SpeciesInterval* SubstanceNumber(int32_t n, int32_t* substanceCount) {
    int32_t opened = 0;
    const char* previousFormula = nullptr;
    for (const SpeciesInterval* record = SpeciesTable; record->name != nullptr; ++record) {
        if (OpensSubstance(record, previousFormula)) {
            ++opened;
            if (opened == n) return record;
        }
        previousFormula = record->formula;
    }
    *substanceCount = opened;
    return nullptr;
}
