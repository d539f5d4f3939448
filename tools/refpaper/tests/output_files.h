// Where the files under test are: the folder the generator wrote into, and the
// generator itself for a second run. Set from the command line by output_test_main.cpp.
#pragma once

#include <string>

extern std::string OutputFolder;
extern std::string GeneratorPath;

inline std::string OutputFile(const char* name) {
    return OutputFolder + "/" + name;
}
