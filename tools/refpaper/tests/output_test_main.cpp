// kelvaran_refpaper_output_tests [gtest options] <folder with the outputs> <generator>
#include <gtest/gtest.h>

#include "output_files.h"

std::string OutputFolder;
std::string GeneratorPath;

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    if (argc >= 3) {
        OutputFolder = argv[1];
        GeneratorPath = argv[2];
    }
    return RUN_ALL_TESTS();
}
