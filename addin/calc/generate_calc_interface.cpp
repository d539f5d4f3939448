// generate_calc_interface: writes the Calc add-in's interface from FunctionTable, so
// that the function and argument names live in that one table. Two files come out:
//   - the IDL of XKelvaranFunctions, one method per worksheet function;
//   - the C++ class that implements those methods, each handing its arguments to the
//     add-in base in registration order.
// An argument's IDL type lets Calc convert it as Excel converts the registered type:
// a number for a 16-bit integer ('I') or a double ('B'), which makes Calc pick the cell of
// a range that meets the formula and refuse a text that is no number; a text for a
// string ('C'); and any value, range or array for an XLOPER ('R').
//   generate_calc_interface OUTPUT.idl OUTPUT.cpp
#include <cstdio>
#include <cstdlib>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

#include "addin/shared/function_table.h"

namespace {

const char* IdlType(char letter) {
    return letter == 'C' ? "string" : letter == 'R' ? "any" : "double";
}

const char* CppType(char letter) {
    return letter == 'C' ? "const rtl::OUString&" : letter == 'R' ? "const css::uno::Any&" : "double";
}

const char* ArgumentMaker(char letter) {
    return letter == 'C' ? "CalcArgument::Text" : letter == 'R' ? "CalcArgument::Value" : "CalcArgument::Number";
}

std::string Idl() {
    std::string out =
        "// Generated from FunctionTable by generate_calc_interface; do not edit.\n"
        "#include <com/sun/star/uno/XInterface.idl>\n\n"
        "module org { module kelvaran { module properties {\n\n"
        "interface XKelvaranFunctions : com::sun::star::uno::XInterface\n{\n";
    for (const FunctionRecord& f : FunctionTable) {
        out += std::string("    any ") + f.name + "(";
        for (const ArgumentRecord& a : f.arguments) {
            out += std::string(&a != f.arguments.begin() ? ", " : "") + "[in] " + IdlType(a.type) + " " + a.name;
        }
        out += ");\n";
    }
    return out + "};\n\n}; }; };\n";
}

std::string Cpp() {
    std::string out =
        "// Generated from FunctionTable by generate_calc_interface; do not edit.\n"
        "#include \"addin/calc/calc_addin_base.h\"\n\n"
        "namespace {\n\n"
        "class KelvaranFunctions final : public CalcAddInBase {\n"
        "public:\n";
    for (int index = 0; index < FunctionCount; ++index) {
        const FunctionRecord& f = FunctionTable[index];
        out += std::string("    css::uno::Any SAL_CALL ") + f.name + "(";
        std::string arguments;
        for (const ArgumentRecord& a : f.arguments) {
            const char* separator = &a != f.arguments.begin() ? ", " : "";
            out += std::string(separator) + CppType(a.type) + " " + a.name;
            arguments += std::string(separator) + ArgumentMaker(a.type) + "(" + a.name + ")";
        }
        out += ") override {\n";
        out += "        const CalcArgument arguments[] = {" + arguments + "};\n";
        out += "        return Call(" + std::to_string(index) + ", arguments);\n    }\n";
    }
    out +=
        "};\n\n"
        "}  // namespace\n\n"
        "css::uno::Reference<css::uno::XInterface> CreateKelvaranFunctions() {\n"
        "    return static_cast<cppu::OWeakObject*>(new KelvaranFunctions);\n"
        "}\n";
    return out;
}

// Writes under a name of its own beside path, then renames over path: a reader (a second
// build of the same tree compiling the IDL) sees the old file or the whole new one, never
// an empty or half-written one.
bool Write(const char* path, const std::string& text) {
    std::string part = std::string(path) + ".XXXXXX";
    const int descriptor = mkstemp(&part[0]);
    if (descriptor < 0) return false;
    close(descriptor);
    FILE* file = std::fopen(part.c_str(), "wb");
    bool written = file != nullptr && std::fwrite(text.data(), 1, text.size(), file) == text.size();
    if (file != nullptr) written = std::fclose(file) == 0 && written;
    written = written && chmod(part.c_str(), 0644) == 0 && std::rename(part.c_str(), path) == 0;
    if (!written) std::remove(part.c_str());
    return written;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: generate_calc_interface OUTPUT.idl OUTPUT.cpp\n");
        return 2;
    }
    for (int k = 1; k <= 2; ++k) {
        if (!Write(argv[k], k == 1 ? Idl() : Cpp())) {
            std::fprintf(stderr, "generate_calc_interface: cannot write %s\n", argv[k]);
            return 1;
        }
    }
    return 0;
}
