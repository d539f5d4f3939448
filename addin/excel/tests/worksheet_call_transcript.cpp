// Writes the transcript of the worksheet calls as the native build answers them, the
// reference that the Windows builds' transcripts must equal line by line.
//   worksheet_call_transcript FILE
#include <cstdio>

#include "addin/shared/host/host_api.h"
#include "worksheet_calls.h"

namespace {

LPXLOPER CallThroughBinding(const FunctionRecord& function, const ArgumentValue* arguments) {
    return BindingOf(function).invoke(arguments);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: worksheet_call_transcript FILE\n");
        return 2;
    }
    std::FILE* out = std::fopen(argv[1], "wb");
    if (out == nullptr) {
        std::perror(argv[1]);
        return 1;
    }
    HostReset();
    const std::string uncalled = WriteCallTranscript(CallThroughBinding, out);
    const bool written = std::fclose(out) == 0;
    if (!uncalled.empty()) std::fprintf(stderr, "no call of %s\n", uncalled.c_str());
    for (int i = 0; i < HostProblemCount(); ++i) std::fprintf(stderr, "%s\n", HostProblem(i));
    if (HostOutstanding() != 0) std::fprintf(stderr, "%d blocks handed out and never freed\n", HostOutstanding());
    return written && uncalled.empty() && HostProblemCount() == 0 && HostOutstanding() == 0 ? 0 : 1;
}
