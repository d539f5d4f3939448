// The calls that every build of the add-in answers alike: every worksheet function, every
// message, arrays and references, hostile names; and the golden file of the engine's
// logarithm and exponential (tests/fixtures/elementary_functions_golden.inc). Each call is written out with its result
// exactly (a number also by its bits), one line per call, so that the transcripts of two
// builds can be compared line by line. The native build makes the calls through the
// binding, the Windows host program through the exports of the real .xll.
#pragma once

#include <cstdio>
#include <string>

#include "addin/shared/function_binding.h"

// Calls one worksheet function with arguments already converted to its registered types.
using WorksheetCall = LPXLOPER (*)(const FunctionRecord& function, const ArgumentValue* arguments);

// Puts into the host's sheet the cells that the calls' references read, makes every call
// through call and writes the transcript to out. Returns the names of the functions of
// the table that no call reached: each function needs its calls here.
std::string WriteCallTranscript(WorksheetCall call, std::FILE* out);
