// function_summary: what the README says of the worksheet functions, written from the
// function table so that the README cannot miss a function or keep a removed one.
//   function_summary --functions   the tables of "The functions at a glance" (Markdown)
//   function_summary --messages    every message as a cell shows it, one a line
// readme_tables.py compares both with README.md and writes the first into it.
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "addin/data/substance_runs.h"
#include "addin/shared/function_binding.h"
#include "addin/shared/windows_1252.h"

namespace {

// A table cell: the texts are Windows-1252, and a bar would end the cell.
std::string Cell(const char* windows1252) {
    std::string cell;
    for (char c : Windows1252ToUtf8(windows1252)) {
        if (c == '|') cell += '\\';
        cell += c;
    }
    return cell;
}

std::string PythonParameter(const ArgumentRecord& argument) {
    return std::string(argument.python) + (argument.pythonDefault ? std::string("=") + argument.pythonDefault : "");
}

std::string PythonCall(const FunctionRecord& function) {
    std::string call = std::string(function.python) + "(";
    for (const ArgumentRecord& argument : function.arguments) {
        call += (&argument != function.arguments.begin() ? ", " : "") + PythonParameter(argument);
    }
    call += ")";
    if (function.row == nullptr) return call;
    // A row comes back as a named tuple of the function's name: "phase:int" is the cell phase.
    std::string fields;
    for (const char* cell = function.row; *cell != '\0';) {
        const size_t length = std::strcspn(cell, " :");
        fields += (fields.empty() ? "" : ", ") + std::string(cell, length);
        cell += std::strcspn(cell, " ");
        cell += std::strspn(cell, " ");
    }
    return call + "` → `" + function.name + "(" + fields + ")";
}

bool SameArgument(const ArgumentRecord& a, const ArgumentRecord& b) {
    return std::strcmp(a.name, b.name) == 0 && std::strcmp(a.help, b.help) == 0 && std::strcmp(a.python, b.python) == 0;
}

void PrintFunctions() {
    std::printf("| Function | Gives | In Python |\n|---|---|---|\n");
    std::vector<const ArgumentRecord*> arguments;  // each kind once, in order of first use
    for (const FunctionRecord& function : FunctionTable) {
        std::printf("| `%s` | %s | `%s` |\n", Signature(function).c_str(), Cell(function.help).c_str(),
                    PythonCall(function).c_str());
        for (const ArgumentRecord& argument : function.arguments) {
            bool known = false;
            for (const ArgumentRecord* seen : arguments) known = known || SameArgument(*seen, argument);
            if (!known) arguments.push_back(&argument);
        }
    }
    std::printf("\n| Argument | What it is | In Python |\n|---|---|---|\n");
    for (const ArgumentRecord* argument : arguments) {
        std::printf("| `%s` | %s | `%s` |\n", argument->name, Cell(argument->help).c_str(),
                    PythonParameter(*argument).c_str());
    }
}

// "%s" is the name the user typed, written X; "%i" the number of substances.
void PrintMessages() {
    for (const MessageRecord& message : MessageTable) {
        std::string text = Windows1252ToUtf8(message.text);
        for (size_t at; (at = text.find("%s")) != std::string::npos;) text.replace(at, 2, "X");
        for (size_t at; (at = text.find("%i")) != std::string::npos;)
            text.replace(at, 2, std::to_string(SubstanceCount()));
        std::printf("%s\n", text.c_str());
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 2 && std::strcmp(argv[1], "--functions") == 0) {
        PrintFunctions();
        return 0;
    }
    if (argc == 2 && std::strcmp(argv[1], "--messages") == 0) {
        PrintMessages();
        return 0;
    }
    std::fprintf(stderr, "usage: function_summary --functions | --messages\n");
    return 2;
}
