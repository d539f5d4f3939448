// generate_export_list: writes the library's export list (a .def file) from
// FunctionTable: Excel's lifecycle functions, then every worksheet function under its
// registered name, which is the name the export has in the code. Built with the build
// machine's own compiler in the Windows trees, before the add-in is linked.
//   generate_export_list OUTPUT.def
#include <cstdio>
#include <string>

#include "addin/shared/function_table.h"

namespace {

const char* const LifecycleExports[] = {
    "xlAutoOpen", "xlAutoClose", "xlAutoAdd", "xlAutoRemove", "xlAutoRegister", "xlAddInManagerInfo",
};

std::string ExportList() {
    std::string out =
        "; Generated from FunctionTable by generate_export_list; do not edit.\n"
        "; The add-in's exports under their plain names in both builds.\n"
        "EXPORTS\n";
    for (const char* name : LifecycleExports) out += std::string("    ") + name + "\n";
    for (const FunctionRecord& function : FunctionTable) out += std::string("    ") + function.name + "\n";
    return out;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: generate_export_list OUTPUT.def\n");
        return 2;
    }
    const std::string text = ExportList();
    FILE* file = std::fopen(argv[1], "wb");
    const bool written = file != nullptr && std::fwrite(text.data(), 1, text.size(), file) == text.size();
    if (file == nullptr || std::fclose(file) != 0 || !written) {
        std::fprintf(stderr, "generate_export_list: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
