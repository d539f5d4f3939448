/*
 * Pairs each record of FunctionTable with a call of the export of its name, built at compile time
 * from that export's declaration. Each ExportCalls entry holds the export's name, an Invoke that
 * hands each ArgumentValue to the parameter of its type, and letters read off the parameter types.
 * The static_asserts tie records and exports together by name and letters. MessageOf tells which
 * of a function's messages a text result is.
 */
#include "function_binding.h"

#include <cctype>
#include <utility>

#include "counted_string.h"
#include "worksheet_functions.h"

namespace {

// An argument as the parameter of that type takes it.
template <typename T>
T ArgumentAs(const ArgumentValue& argument);
template <>
int16_t ArgumentAs<int16_t>(const ArgumentValue& argument) { return argument.integer; }
template <>
const char* ArgumentAs<const char*>(const ArgumentValue& argument) { return argument.text; }
template <>
double ArgumentAs<double>(const ArgumentValue& argument) { return argument.number; }
template <>
LPXLOPER ArgumentAs<LPXLOPER>(const ArgumentValue& argument) { return argument.oper; }

// The registration letter of a parameter type.
template <typename T>
constexpr char LetterOf();
template <>
constexpr char LetterOf<int16_t>() { return 'I'; }
template <>
constexpr char LetterOf<const char*>() { return 'C'; }
template <>
constexpr char LetterOf<double>() { return 'B'; }
template <>
constexpr char LetterOf<LPXLOPER>() { return 'R'; }

// K runs over the parameter positions, so an export taking (const char*, double) is called with
// arguments[0].text and arguments[1].number.
template <typename... Parameter, size_t... K>
LPXLOPER CallWith(LPXLOPER (*function)(Parameter...), const ArgumentValue* arguments, std::index_sequence<K...>) {
    return function(ArgumentAs<Parameter>(arguments[K])...);
}

template <typename... Parameter>
LPXLOPER Call(LPXLOPER (*function)(Parameter...), const ArgumentValue* arguments) {
    return CallWith(function, arguments, std::index_sequence_for<Parameter...>());
}

// The call of one export over converted arguments.
template <auto function>
LPXLOPER Invoke(const ArgumentValue* arguments) {
    return Call(function, arguments);
}

template <typename... Parameter>
struct Letters {
    // The letters end in a zero byte: parameters (LPXLOPER, LPXLOPER, double) give "RRB".
    static constexpr char text[] = {LetterOf<Parameter>()..., '\0'};
};

// The registration letters of an export's arguments, read off its declaration.
template <typename... Parameter>
constexpr const char* LettersOf(LPXLOPER (*)(Parameter...)) {
    return Letters<Parameter...>::text;
}

struct ExportCall {
    const char* name;
    LPXLOPER (*invoke)(const ArgumentValue* arguments);
    const char* letters;
};

// The name is the export's identifier made text, which is what ExportNamed matches against
// FunctionTable's names.
#define KELVARAN_EXPORT_CALL(function) {#function, Invoke<function>, LettersOf(function)},
constexpr ExportCall ExportCalls[] = {KELVARAN_WORKSHEET_EXPORTS(KELVARAN_EXPORT_CALL)};
#undef KELVARAN_EXPORT_CALL
constexpr int ExportCount = int(sizeof ExportCalls / sizeof ExportCalls[0]);

// The export of that name, or -1.
constexpr int ExportNamed(const char* name) {
    for (int i = 0; i < ExportCount; ++i) {
        if (SameBytes(ExportCalls[i].name, name)) return i;
    }
    return -1;
}

constexpr bool TakesItsArguments(const ExportCall& call, const FunctionRecord& function) {
    int k = 0;
    for (; call.letters[k] != '\0'; ++k) {
        // Fails on a differing letter or a letter past the record's arguments; the final test
        // refuses a record with more arguments than the export takes.
        if (k >= function.arguments.count || function.arguments[k].type != call.letters[k]) return false;
    }
    return k == function.arguments.count;
}

constexpr bool EveryRecordHasItsExport() {
    for (const FunctionRecord& function : FunctionTable) {
        const int i = ExportNamed(function.name);
        if (i < 0 || !TakesItsArguments(ExportCalls[i], function)) return false;
    }
    return true;
}
static_assert(EveryRecordHasItsExport(),
              "a record of FunctionTable has no export of its name in KELVARAN_WORKSHEET_EXPORTS "
              "that takes the arguments the record registers");

constexpr bool EveryExportHasItsRecord() {
    for (const ExportCall& call : ExportCalls) {
        bool found = false;
        for (const FunctionRecord& function : FunctionTable) found = found || SameBytes(function.name, call.name);
        if (!found) return false;
    }
    // The equal counts make a second export of one name fail the build, which finding each export
    // by name would not.
    return ExportCount == FunctionCount;
}
static_assert(EveryExportHasItsRecord(),
              "an export of KELVARAN_WORKSHEET_EXPORTS has no record, or two, in FunctionTable");

template <size_t... I>
constexpr std::array<FunctionBinding, sizeof...(I)> BindingsInTableOrder(std::index_sequence<I...>) {
    // ExportNamed cannot give -1 here, since EveryRecordHasItsExport is asserted above.
    return {{{&FunctionTable[I], ExportCalls[ExportNamed(FunctionTable[I].name)].invoke}...}};
}

// The text must begin with what comes before the '%' and end with what follows its letter. %s
// takes any middle, even an empty one; %i takes an optional '-' followed by at least one digit, so
// with "row %i" the text "row -12" fits but "row -" and "row 1a" do not.
bool FillsFormat(const std::string& text, const std::string& format) {
    const size_t blank = format.find('%');
    if (blank == std::string::npos) return text == format;
    const std::string before = format.substr(0, blank), after = format.substr(blank + 2);
    if (text.compare(0, before.size(), before) != 0) return false;
    // A 255-character text may have been cut inside its blank or its ending, so a matching
    // beginning is enough for %s.
    if (text.size() == MaxCountedLength && format[blank + 1] == 's') return true;
    if (text.size() < before.size() + after.size()) return false;
    if (text.compare(text.size() - after.size(), after.size(), after) != 0) return false;
    if (format[blank + 1] != 'i') return true;
    const std::string number = text.substr(before.size(), text.size() - before.size() - after.size());
    size_t digits = number.size() > 0 && number[0] == '-' ? 1 : 0;
    if (digits == number.size()) return false;
    for (; digits < number.size(); ++digits) {
        if (!std::isdigit(static_cast<unsigned char>(number[digits]))) return false;
    }
    return true;
}

}  // namespace

constexpr std::array<FunctionBinding, FunctionCount> FunctionBindings =
    BindingsInTableOrder(std::make_index_sequence<FunctionCount>());

const FunctionBinding* FindFunction(const char* name) {
    const FunctionRecord* function = FindFunctionRecord(name);
    // BindingOf finds the binding by the record's offset in FunctionTable, which is where
    // FindFunctionRecord's records lie.
    return function == nullptr ? nullptr : &BindingOf(*function);
}

std::string Signature(const FunctionRecord& function) {
    std::string text = std::string(function.name) + "(";
    for (const ArgumentRecord& argument : function.arguments) {
        // For MixEntropy this gives "MixEntropy(names, mfrac, temperature, pressure)".
        text += (&argument != function.arguments.begin() ? ", " : "") + std::string(argument.name);
    }
    return text + ")";
}

Message MessageOf(const FunctionRecord& function, const std::string& text) {
    // The first message in the list's order that the text fits is returned.
    for (Message message : function.messages) {
        if (FillsFormat(text, MessageText(message))) return message;
    }
    return MessageCount;
}
