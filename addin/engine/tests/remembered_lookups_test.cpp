#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "addin/engine/equilibrium_system.h"
#include "addin/engine/remembered_lookups.h"

namespace {

void ExpectSameMatches(const SpeciesMatches& got, const SpeciesMatches& expected, const std::string& what) {
    ASSERT_EQ(got.count, expected.count) << what;
    for (int32_t k = 0; k < got.count; ++k) EXPECT_EQ(got.records[k], expected.records[k]) << what << " record " << k;
    EXPECT_EQ(got.provenRising, expected.provenRising) << what;
}

// Names that follow each other at one place of the list: the same name again, another
// letter case that finds another substance or a loose match, a name that is in no
// table, and names longer than a cell holds, one a prefix of the next.
TEST(RememberedLookups, GiveWhatALookupGivesWhateverCameBefore) {
    const std::string longName(300, 'C'), longerName = longName + "O";
    const std::vector<std::string> sequence = {"CO",  "CO",    "Co",       "co",     "CO",     "H2O", "Water",
                                               "H2O", "XYZZY", "CO",       longName, longName, longerName,
                                               "CO",  "",      "H2O(L)",   "h2o(l)", "CO"};
    for (const int32_t place : {0, 1, MaxEquilibriumSpecies - 1, MaxEquilibriumSpecies, -1}) {
        for (size_t k = 0; k < sequence.size(); ++k) {
            SpeciesMatches got, expected;
            ResolveSpeciesAt(place, sequence[k].c_str(), &got);
            ResolveSpecies(sequence[k].c_str(), &expected);
            ExpectSameMatches(got, expected, "place " + std::to_string(place) + ", step " + std::to_string(k));
        }
    }
}

}  // namespace
