#include "function_binding.h"

#include <cctype>
#include <cstring>
#include <utility>

#include "addin/engine/same_name.h"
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
    static constexpr char text[] = {'R', LetterOf<Parameter>()..., '\0'};
};

template <typename... Parameter>
constexpr const char* LettersOf(LPXLOPER (*)(Parameter...)) {
    return Letters<Parameter...>::text;
}

bool FillsFormat(const std::string& text, const std::string& format) {
    const size_t blank = format.find('%');
    if (blank == std::string::npos) return text == format;
    const std::string before = format.substr(0, blank), after = format.substr(blank + 2);
    if (text.compare(0, before.size(), before) != 0) return false;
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

#define KELVARAN_BINDING(function, ...) {Invoke<function>, function_messages::function, LettersOf(function)},
const FunctionBinding FunctionBindings[] = {
    KELVARAN_WORKSHEET_FUNCTIONS(KELVARAN_BINDING)
    {nullptr, nullptr, nullptr},
};
#undef KELVARAN_BINDING

const RegistrationEntry* RegistrationOf(const FunctionBinding* binding) {
    const RegistrationEntry* function = RegistrationTable;
    for (const FunctionBinding* b = FunctionBindings; b != binding && function->type != 0; ++b) {
        function = NextFunction(function);
    }
    return function;
}

std::string Signature(const RegistrationEntry* function) {
    std::string text = std::string(function->name) + "(";
    for (int k = 1; k <= ArgumentCount(function); ++k) text += (k > 1 ? ", " : "") + std::string(function[k].name);
    return text + ")";
}

const FunctionBinding* FindFunction(const char* name) {
    const RegistrationEntry* function = RegistrationTable;
    for (const FunctionBinding* b = FunctionBindings; b->invoke != nullptr && function->type != 0; ++b) {
        if (SameName(function->name, name)) return b;
        function = NextFunction(function);
    }
    return nullptr;
}

Message MessageOf(const FunctionBinding* binding, const std::string& text) {
    for (const Message* message = binding->messages; *message != MessageCount; ++message) {
        if (FillsFormat(text, MessageText(*message))) return *message;
    }
    return MessageCount;
}
