#include "function_binding.h"

#include <cctype>
#include <cstring>

#include "addin/engine/same_name.h"
#include "counted_string.h"
#include "worksheet_functions.h"
#include "worksheet_messages.h"

namespace {

LPXLOPER CallElement(const ArgumentValue* a) { return Element(a[0].integer); }
LPXLOPER CallSubstance(const ArgumentValue* a) { return Substance(a[0].integer); }
LPXLOPER CallWeight(const ArgumentValue* a) { return Weight(a[0].text); }
LPXLOPER CallMixWeight(const ArgumentValue* a) { return MixWeight(a[0].oper, a[1].oper); }
LPXLOPER CallFormation(const ArgumentValue* a) { return Formation(a[0].text); }
LPXLOPER CallSpecificHeat(const ArgumentValue* a) { return SpecificHeat(a[0].text, a[1].number); }
LPXLOPER CallMixSpecificHeat(const ArgumentValue* a) { return MixSpecificHeat(a[0].oper, a[1].oper, a[2].number); }
LPXLOPER CallEnthalpy(const ArgumentValue* a) { return Enthalpy(a[0].text, a[1].number); }
LPXLOPER CallMixEnthalpy(const ArgumentValue* a) { return MixEnthalpy(a[0].oper, a[1].oper, a[2].number); }
LPXLOPER CallEntropy(const ArgumentValue* a) { return Entropy(a[0].text, a[1].number, a[2].number); }
LPXLOPER CallMixEntropy(const ArgumentValue* a) {
    return MixEntropy(a[0].oper, a[1].oper, a[2].number, a[3].number);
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

const FunctionBinding FunctionBindings[] = {
    {"Element", CallElement, function_messages::Element},
    {"Substance", CallSubstance, function_messages::Substance},
    {"Weight", CallWeight, function_messages::Lookup},
    {"MixWeight", CallMixWeight, function_messages::MixWeight},
    {"Formation", CallFormation, function_messages::Lookup},
    {"SpecificHeat", CallSpecificHeat, function_messages::Temperature},
    {"MixSpecificHeat", CallMixSpecificHeat, function_messages::MixTemperature},
    {"Enthalpy", CallEnthalpy, function_messages::Temperature},
    {"MixEnthalpy", CallMixEnthalpy, function_messages::MixTemperature},
    {"Entropy", CallEntropy, function_messages::Entropy},
    {"MixEntropy", CallMixEntropy, function_messages::MixEntropy},
    {nullptr, nullptr, nullptr},
};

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
    for (const FunctionBinding* b = FunctionBindings; b->name != nullptr; ++b) {
        if (SameName(b->name, name)) return b;
    }
    return nullptr;
}

bool IsMessageOf(const FunctionBinding* binding, const std::string& text) {
    for (const Message* message = binding->messages; *message != MessageCount; ++message) {
        if (FillsFormat(text, DescriptionOf(*message).text)) return true;
    }
    return false;
}
