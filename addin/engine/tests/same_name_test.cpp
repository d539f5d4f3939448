#include <gtest/gtest.h>

#include "addin/engine/same_name.h"

namespace {

TEST(SameName, FoldsOnlyAsciiCapitals) {
    struct { const char* a; const char* b; bool same; } cases[] = {
        {"H2O", "h2o", true},
        {"Water", "wATER", true},
        {"", "", true},
        {"CO", "Co", true},
        {"H2O", "H2O ", false},          // a trailing blank is a different name
        {"H2O", "H2", false},
        {"", "a", false},
        {"[", "{", false},               // only A to Z fold
        {"@", "`", false},
        {"\xC4", "\xE4", false},         // bytes above 127 compare as they are
        {"\xC4x", "\xC4X", true},
        {"C2H2, acetylene", "c2h2, ACETYLENE", true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(SameName(c.a, c.b), c.same) << '"' << c.a << "\" vs \"" << c.b << '"';
        EXPECT_EQ(SameName(c.b, c.a), c.same) << '"' << c.b << "\" vs \"" << c.a << '"';
    }
}

}  // namespace
