// A name or a mixture resolved once and evaluated at many temperatures and pressures gives
// what the operations by name give at each, to the bit, with the same status and member:
// every entry of the species table in three letter cases, names in no table, and
// mixtures that reach each of the mixture rules, at the joints of their intervals.
#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <cstring>
#include <limits>
#include <set>
#include <string>
#include <vector>

#include "addin/data/species_table.h"
#include "addin/engine/engine_status.h"
#include "addin/engine/mixture_properties.h"
#include "addin/engine/resolved_mixture.h"
#include "addin/engine/resolved_species.h"
#include "addin/engine/species_properties.h"

namespace {

const double NaN = std::numeric_limits<double>::quiet_NaN();
const double Inf = std::numeric_limits<double>::infinity();

// A result with the status it left.
struct Outcome {
    double value;
    EngineStatusRecord status;
};

Outcome Now(double value) {
    return {value, EngineStatus};
}

std::string Describe(const Outcome& o) {
    char text[80];
    std::snprintf(text, sizeof text, "%a (status %d, member %d)", o.value, o.status.code, o.status.member);
    return text;
}

bool Same(const Outcome& a, const Outcome& b) {
    return std::memcmp(&a.value, &b.value, sizeof a.value) == 0 && a.status.code == b.status.code &&
           a.status.member == b.status.member;
}

// Both ends of each interval, between them, just outside them, and values no interval
// holds; the records are those of the names given.
std::vector<double> Temperatures(const std::vector<const char*>& names) {
    std::vector<double> ts = {0, -1, 1e300, NaN, Inf, 50, 25000};
    for (const char* name : names) {
        SpeciesMatches matches;
        ResolveSpecies(name, &matches);
        for (int32_t k = 0; k < matches.count; ++k) {
            const SpeciesInterval* r = matches.records[k];
            ts.insert(ts.end(), {r->tmin, r->tmax, (r->tmin + r->tmax) / 2, std::nextafter(r->tmin, 0.0),
                                 std::nextafter(r->tmax, 1e300)});
        }
    }
    return ts;
}

const double Pressures[] = {101.325, 101.325, 1e-9, 1.5e-9, 20, 99999999, 0, -1, 1e8, NaN, Inf, 20};

std::set<std::string> SpeciesNames() {
    std::set<std::string> names;
    for (const SpeciesInterval* r = SpeciesTable; r->name; ++r) {
        for (const char* entry : {r->formula, r->name}) {
            std::string lower(entry), upper(entry);
            for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
            for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
            names.insert({entry, lower, upper});
        }
    }
    names.insert({"Unobtainium", "", "Nitrogen", "Ununoctium", "H2O ", std::string(255, 'A')});
    return names;
}

TEST(ResolvedSpecies, GivesWhatTheOperationsByNameGive) {
    for (const std::string& text : SpeciesNames()) {
        const char* name = text.c_str();
        ResolvedSpecies species;
        ResolveName(name, &species);
        for (double t : Temperatures({name})) {
            ASSERT_TRUE(Same(Now(ResolvedSpecificHeat(species, t)), Now(SpeciesSpecificHeat(name, t))))
                << name << " cp at " << t;
            ASSERT_TRUE(Same(Now(ResolvedEnthalpy(species, t)), Now(SpeciesEnthalpy(name, t)))) << name << " h at " << t;
            for (double p : Pressures) {
                const Outcome resolved = Now(ResolvedEntropy(&species, t, p));
                const Outcome byName = Now(SpeciesEntropy(name, t, p));
                ASSERT_TRUE(Same(resolved, byName))
                    << name << " s at " << t << ", " << p << ": " << Describe(resolved) << " against " << Describe(byName);
            }
        }
    }
}

struct Lists {
    std::vector<const char*> names;
    std::vector<double> fractions;
};

// Mixtures that reach every rule: plain ones, names matched ignoring case or only in the
// element table, unknown names, negative, zero, NaN and huge fractions, members left out
// for their partial pressure, condensed phases out of their range.
const Lists Mixtures[] = {
    {{"N2", "O2"}, {0.79, 0.21}},
    {{"Methane", "Ethane", "Propane", "isoButane", "Butane", "isoPentane", "Pentane", "Hexane", "Benzene", "Heptane",
      "Octane", "isoOctane"},
     {0.1, 0.2, 0.15, 0.05, 0.12, 0.08, 0.09, 0.11, 0.06, 0.07, 0.13, 0.14}},
    {{"co", "H2O", "Co", "water"}, {1, 2, 0, 0.5}},
    {{"H", "N2"}, {1, 1}},
    {{"Uuo", "N2"}, {1, 1}},
    {{"N2", "Uuo"}, {1, 0}},
    {{"N2", "Unobtainium"}, {1, 1}},
    {{"Unobtainium", "N2"}, {1, -1}},
    {{"N2", "Unobtainium"}, {1, -1}},
    {{"N2", "O2", "Ar"}, {1, -0.5, 1}},
    {{"N2", "O2"}, {0, 0}},
    {{"N2", "O2"}, {NaN, 0.21}},
    {{"N2", "O2"}, {1e300, 1e300}},
    {{"N2", "O2"}, {9e307, 9e307}},
    {{"N2", "Al(cr)"}, {1, 1e-12}},
    {{"N2", "Al(cr)"}, {1, 0}},
    {{"Al(cr)", "Al(L)", "H2O(L)"}, {1, 1, 1}},
    {{"N2", "H2O"}, {1, 1}},
    {{"N2"}, {0.3}},
    {{"N2", "O2"}, {1e-300, 1}},
};

TEST(ResolvedMixture, GivesWhatTheOperationsOnTheListsGive) {
    for (const Lists& lists : Mixtures) {
        std::vector<const char*> names = lists.names;
        const int32_t count = static_cast<int32_t>(names.size());
        names.push_back(nullptr);
        const double* x = lists.fractions.data();
        std::vector<MixtureMember> storage(names.size());
        ResolvedMixture mixture;
        ResolveMixture(names.data(), x, storage.data(), &mixture);
        const std::string what = std::string(lists.names[0]) + " and " + std::to_string(count - 1) + " more, x0 " +
                                 std::to_string(x[0]);
        for (double t : Temperatures(lists.names)) {
            ASSERT_TRUE(Same(Now(ResolvedMixtureSpecificHeat(&mixture, t)), Now(MixtureSpecificHeat(names.data(), x, t))))
                << what << " cp at " << t;
            ASSERT_TRUE(Same(Now(ResolvedMixtureEnthalpy(&mixture, t)), Now(MixtureEnthalpy(names.data(), x, t))))
                << what << " h at " << t;
            // Pressures in an order that repeats some and changes others, as the cached
            // logarithms of the partial pressures meet them.
            for (double p : Pressures) {
                const Outcome resolved = Now(ResolvedMixtureEntropy(&mixture, t, p));
                const Outcome byName = Now(MixtureEntropy(names.data(), x, t, p));
                ASSERT_TRUE(Same(resolved, byName))
                    << what << " s at " << t << ", " << p << ": " << Describe(resolved) << " against " << Describe(byName);
            }
        }
    }
}

}  // namespace
