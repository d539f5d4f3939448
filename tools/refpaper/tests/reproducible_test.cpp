// A second run of the generator gives the same bytes.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include "command_output.h"
#include "output_files.h"

namespace {

// Compares each file that OutputFile names with the file a fresh generator run writes into a
// temporary folder.
TEST(Reproducible, SecondRunGivesTheSameBytes) {
    ASSERT_FALSE(GeneratorPath.empty());
    const std::string folder = testing::TempDir() + "refpaper_second_run";
    // The result of mkdir is ignored, so a folder that already exists is simply reused.
    mkdir(folder.c_str(), 0755);
    int status = 0;
    CommandOutput(Quote(GeneratorPath) + " " + Quote(folder), &status);
    ASSERT_EQ(status, 0);
    for (const char* name : {"Kelvaran_Refpaper.pdf", "kelvaran_banner.bmp", "kelvaran.ico"}) {
        const std::vector<unsigned char> first = ReadFileBytes(OutputFile(name));
        const std::vector<unsigned char> second = ReadFileBytes(folder + "/" + name);
        ASSERT_FALSE(first.empty()) << name;
        // at stops at the first differing byte or at the shorter length. Sizes 10 and 12 with
        // equal prefixes give at = 10, and the check fails.
        size_t at = 0;
        while (at < first.size() && at < second.size() && first[at] == second[at]) ++at;
        EXPECT_TRUE(at == first.size() && at == second.size())
            << name << ": first difference at byte " << at << " (sizes " << first.size() << " and "
            << second.size() << ")";
    }
}

}  // namespace
