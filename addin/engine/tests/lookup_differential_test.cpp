// The keyed scans, and a name resolved once, against a plain record-by-record scan that
// follows the lookup rules directly: every name and formula of both tables in three letter cases, at, inside and
// outside each interval, and names that are in no table.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <climits>
#include <cmath>
#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "addin/data/element_table.h"
#include "addin/data/species_table.h"
#include "addin/data/substance_runs.h"
#include "addin/engine/engine_status.h"
#include "addin/engine/same_name.h"
#include "addin/engine/species_lookup.h"
#include "addin/engine/species_properties.h"

namespace {

// 0 no match, 1 ignoring case, 2 byte for byte; an empty entry matches nothing.
int Match(const char* entry, const char* name) {
    if (entry[0] == '\0' || !SameName(entry, name)) return 0;
    return std::strcmp(entry, name) == 0 ? 2 : 1;
}

int MatchRecord(const SpeciesInterval& r, const char* name) {
    return std::max(Match(r.formula, name), Match(r.name, name));
}

// The records a name counts on, in table order, as the rules read: those that match
// byte for byte when there are any, else those that match ignoring case.
struct ReferenceMatches {
    std::vector<const SpeciesInterval*> records;
    bool exact = false;

    explicit ReferenceMatches(const char* name) {
        int wanted = 0;
        for (const SpeciesInterval* r = SpeciesTable; r->name; ++r) wanted = std::max(wanted, MatchRecord(*r, name));
        exact = wanted == 2;
        for (const SpeciesInterval* r = SpeciesTable; r->name && wanted > 0; ++r) {
            if (MatchRecord(*r, name) == wanted) records.push_back(r);
        }
    }
    const SpeciesInterval* First() const { return records.empty() ? nullptr : records.front(); }
    const SpeciesInterval* Containing(double t, int32_t* code) const {
        *code = records.empty() ? StatusNotFound : StatusTemperatureOutOfRange;
        for (const SpeciesInterval* r : records) {
            if (r->tmin <= t && t <= r->tmax) {
                *code = StatusOk;
                return r;
            }
        }
        return nullptr;
    }
};

const ElementRecord* ReferenceFindElement(const char* name, bool* exact) {
    int wanted = 0;
    for (const ElementRecord* e = ElementTable; e->name; ++e) {
        wanted = std::max({wanted, Match(e->name, name), Match(e->symbol, name)});
    }
    *exact = wanted == 2;
    for (const ElementRecord* e = ElementTable; e->name && wanted > 0; ++e) {
        if (std::max(Match(e->name, name), Match(e->symbol, name)) == wanted) return e;
    }
    return nullptr;
}

std::string Cased(const char* text, int (*change)(int)) {
    std::string s(text);
    for (char& c : s) c = static_cast<char>(change(static_cast<unsigned char>(c)));
    return s;
}

// Every entry of both tables as written, in lower and in upper case, and names in no table.
std::vector<std::string> Names() {
    std::set<std::string> entries;
    for (const SpeciesInterval* r = SpeciesTable; r->name; ++r) entries.insert({r->formula, r->name});
    for (const ElementRecord* e = ElementTable; e->name; ++e) entries.insert({e->symbol, e->name});
    std::vector<std::string> names;
    for (const std::string& entry : entries) {
        names.push_back(entry);
        names.push_back(Cased(entry.c_str(), std::tolower));
        names.push_back(Cased(entry.c_str(), std::toupper));
    }
    for (const char* unknown : {"Unobtainium", "H2O ", " H2O", "H2", "H2O2x", "Wat\xE9r", "[", "@", "e", "E-",
                                "ZrO2(L", "C8H18, isooctanes", "Ununoctiu"}) {
        names.push_back(unknown);
    }
    names.push_back(std::string(255, 'A'));
    return names;
}

// At both ends of each interval of the substance and between them, and just outside.
std::vector<double> Temperatures(const SpeciesInterval* first) {
    std::vector<double> ts = {0, -1, 1e300, std::nan("")};
    for (const SpeciesInterval* r = first; r != SubstanceEnd(first); ++r) {
        ts.insert(ts.end(), {r->tmin, r->tmax, (r->tmin + r->tmax) / 2, std::nextafter(r->tmin, 0.0),
                             std::nextafter(r->tmax, 1e300)});
    }
    return ts;
}

TEST(KeyedLookups, GiveWhatThePlainScanGives) {
    const std::vector<std::string> names = Names();
    ASSERT_GT(names.size(), 3 * 2035u);
    for (const std::string& text : names) {
        const char* name = text.c_str();
        const ReferenceMatches reference(name);
        bool exact, referenceExact;
        ASSERT_EQ(FindSpecies(name, &exact), reference.First()) << name;
        ASSERT_EQ(exact, reference.exact) << name;
        ASSERT_EQ(FindElement(name, &exact), ReferenceFindElement(name, &referenceExact)) << name;
        ASSERT_EQ(exact, referenceExact) << name;
        // Resolved once, a name keeps every record it counts on, and no name counts on
        // more than the resolution holds.
        SpeciesMatches matches;
        ResolveSpecies(name, &matches);
        ASSERT_EQ(std::vector<const SpeciesInterval*>(matches.records, matches.records + matches.count),
                  reference.records)
            << name;
        for (double t : Temperatures(reference.First() ? reference.First() : SpeciesTable)) {
            int32_t code = -1, referenceCode = -2;
            const SpeciesInterval* found = FindInterval(name, t, &code);
            ASSERT_EQ(found, reference.Containing(t, &referenceCode)) << name << " at " << t;
            ASSERT_EQ(code, referenceCode) << name << " at " << t;
            ASSERT_EQ(IntervalOf(matches, t), found) << name << " at " << t;
        }
    }
}

// A scan that collects every record of a name stops after a record that no later record
// shares a formula or common name with (LastOfTheirNames): record by record, the marks
// are what a comparison with every later record says.
TEST(KeyedLookups, StopWhereNoLaterRecordSharesAName) {
    const auto shares = [](const SpeciesInterval& a, const SpeciesInterval& b) {
        for (const char* x : {a.formula, a.name}) {
            for (const char* y : {b.formula, b.name}) {
                if (x[0] != '\0' && std::strcmp(x, y) == 0) return true;
            }
        }
        return false;
    };
    int32_t marked = 0;
    for (int32_t i = 0; SpeciesTable[i].name; ++i) {
        bool later = false;
        for (int32_t j = i + 1; SpeciesTable[j].name && !later; ++j) later = shares(SpeciesTable[i], SpeciesTable[j]);
        ASSERT_EQ(InRecordSet(LastOfTheirNames, i), !later) << SpeciesTable[i].formula << " from " << SpeciesTable[i].tmin;
        marked += !later;
    }
    EXPECT_LT(marked, SubstanceCount());  // names that two substances share: Octane, Benzene, ...
}

// Weights take an exact match from either table before a loose one, elements first.
TEST(KeyedLookups, WeighWhatThePlainScansFind) {
    for (const std::string& text : Names()) {
        const char* name = text.c_str();
        bool elementExact;
        const ElementRecord* element = ReferenceFindElement(name, &elementExact);
        const ReferenceMatches reference(name);
        const SpeciesInterval* species = reference.First();
        const bool speciesExact = reference.exact;
        const double weight = MolecularWeight(name);
        if (element && (elementExact || !speciesExact)) {
            ASSERT_EQ(weight, element->weight) << name;
        } else if (species) {
            ASSERT_EQ(weight, species->weight) << name;
        } else {
            ASSERT_EQ(EngineStatus.code, StatusNotFound) << name;
        }
    }
}

TEST(KeyedLookups, NumberSubstancesAsTheFormulasChange) {
    std::vector<const SpeciesInterval*> opening;
    for (const SpeciesInterval* r = SpeciesTable; r->name; ++r) {
        if (r == SpeciesTable || std::strcmp(r->formula, r[-1].formula) != 0) opening.push_back(r);
    }
    for (size_t n = 1; n <= opening.size(); ++n) {
        int32_t count = -1;
        ASSERT_EQ(SubstanceNumber(static_cast<int32_t>(n), &count), opening[n - 1]) << n;
    }
    for (int32_t n : {0, -1, static_cast<int32_t>(opening.size()) + 1, INT32_MAX, INT32_MIN}) {
        int32_t count = -1;
        EXPECT_EQ(SubstanceNumber(n, &count), nullptr) << n;
        EXPECT_EQ(count, static_cast<int32_t>(opening.size())) << n;
    }
}

}  // namespace
