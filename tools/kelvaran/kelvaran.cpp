// kelvaran: the add-in's worksheet functions on the command line, through the same code
// and a substitute Excel host, so that anyone can get the exact results without Excel.
//   kelvaran FUNCTION ARGUMENT...     kelvaran --help
// Prints a number with 17 significant digits, a text as it stands, a row as cells
// separated by tabs, an array (Equilibrium) a cell a line. Exit status 0 for a number, a
// row or an array, 1 for a message text, 2 for a usage error. Arguments arrive in the terminal's UTF-8 and become Windows-1252 bytes, as
// Excel hands texts to the add-in ("?" for what the code page lacks); everything printed
// goes back to UTF-8, so the terminal shows what the cell shows.
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "addin/shared/counted_string.h"
#include "addin/shared/function_binding.h"
#include "addin/shared/windows_1252.h"
#include "list_argument.h"

namespace {

constexpr int ExitNumber = 0, ExitText = 1, ExitUsage = 2;

void PrintHelp() {
    std::printf(
        "usage: kelvaran FUNCTION ARGUMENT...\n"
        "       kelvaran --help\n\n"
        "Gives the result of one worksheet function of the Kelvaran Properties add-in.\n"
        "FUNCTION is one of the names below, in any letter case.\n\n");
    for (const FunctionRecord& f : FunctionTable) {
        std::printf("  %-45s %s\n", Signature(f).c_str(), Windows1252ToUtf8(f.help).c_str());
        for (const ArgumentRecord& a : f.arguments) {
            std::printf("      %-41s %s\n", a.name, Windows1252ToUtf8(a.help).c_str());
        }
    }
    std::printf(
        "\nLists (names, mfrac, moles) are written like Excel array constants without braces:\n"
        "N2,O2 is one row, N2;O2 one column, a,b;c,d a 2x2 block, \"C2H2, acetylene\" quotes\n"
        "a text. A lone value where a list belongs is passed as it is, as when it is typed\n"
        "into the formula.\n\n"
        "Prints a number with 17 significant digits, a message text as it stands, a row\n"
        "as tab-separated cells, an array of the shape of a list (Equilibrium) a cell a\n"
        "line, row by row. Exit status: 0 number, row or array, 1 message text, 2 usage\n"
        "error.\n");
}

// problem is in Windows-1252, like the arguments it quotes.
int Usage(const std::string& problem) {
    std::fprintf(stderr, "kelvaran: %s\nusage: kelvaran FUNCTION ARGUMENT... (kelvaran --help lists the functions)\n",
                 Windows1252ToUtf8(problem).c_str());
    return ExitUsage;
}

// One argument converted by its registered type letter; texts and lists are kept in values.
// The limit of 255 counts code-page characters, as Excel's does.
bool Convert(const ArgumentRecord& argument, const char* text, ExcelValues& values, ArgumentValue& out,
             std::string& problem) {
    const std::string what = std::string(argument.name) + " \"" + text + "\"";
    switch (argument.type) {
        case 'I': {
            char* end = nullptr;
            errno = 0;
            const long value = std::strtol(text, &end, 10);
            if (*text == '\0' || *end != '\0' || errno != 0 || value < -32768 || value > 32767) {
                problem = what + " is not a whole number from -32768 to 32767";
                return false;
            }
            out.integer = static_cast<int16_t>(value);
            return true;
        }
        case 'C':
            if (std::strlen(text) > MaxCountedLength) {
                problem = what.substr(0, 40) + "... is longer than 255 characters";
                return false;
            }
            out.text = text;
            return true;
        case 'B':
            if (!ReadNumber(text, out.number)) {
                problem = what + " is not a number";
                return false;
            }
            return true;
        case 'R': {
            XLOPER list;
            if (!ParseList(text, values, &list, problem)) return false;
            out.oper = values.Keep(list);
            return true;
        }
    }
    problem = "unknown argument type";
    return false;
}

void PrintCell(const XLOPER& cell) {
    if (cell.xltype == xltypeNum) {
        std::printf("%.17g", cell.val.num);
    } else if (cell.xltype == xltypeStr) {
        const std::string text(cell.val.str + 1, static_cast<unsigned char>(cell.val.str[0]));
        std::fputs(Windows1252ToUtf8(text).c_str(), stdout);
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 2 && (std::strcmp(argv[1], "--help") == 0 || std::strcmp(argv[1], "-h") == 0)) {
        PrintHelp();
        return ExitNumber;
    }
    if (argc < 2) return Usage("no function given");
    std::vector<std::string> texts(argc);
    for (int k = 1; k < argc; ++k) Utf8ToWindows1252(argv[k], &texts[k]);
    const FunctionBinding* binding = FindFunction(texts[1].c_str());
    if (binding == nullptr) return Usage("no function named " + texts[1]);
    const FunctionRecord& function = *binding->record;
    const int expected = function.arguments.count;
    if (argc - 2 != expected) {
        return Usage(Signature(function) + " takes " + std::to_string(expected) + " argument" +
                     (expected == 1 ? "" : "s") + ", not " + std::to_string(argc - 2));
    }
    ExcelValues values;
    std::vector<ArgumentValue> arguments(expected);
    for (int k = 1; k <= expected; ++k) {
        std::string problem;
        if (!Convert(function.arguments[k - 1], texts[1 + k].c_str(), values, arguments[k - 1], problem)) {
            return Usage(problem);
        }
    }

    const LPXLOPER result = binding->invoke(arguments.data());
    if (result->xltype == xltypeMulti) {
        // A row on one line; an array of a list's shape a cell a line, row by row.
        const char between = function.shapeOf >= 0 ? '\n' : '\t';
        const int cells = result->val.array.rows * result->val.array.columns;
        for (int k = 0; k < cells; ++k) {
            if (k > 0) std::putchar(between);
            PrintCell(result->val.array.lparray[k]);
        }
        std::putchar('\n');
        return ExitNumber;
    }
    PrintCell(*result);
    std::putchar('\n');
    return result->xltype == xltypeStr ? ExitText : ExitNumber;
}
