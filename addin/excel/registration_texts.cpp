#include "registration_texts.h"

#include <cstring>
#include <string>

namespace {

constexpr const char* HelpsCutMark = ", etc.";

int RegisteredHelps(int arguments) {
#if defined(KELVARAN_HELP_LIMIT)
    return arguments < KELVARAN_HELP_LIMIT ? arguments : KELVARAN_HELP_LIMIT;
#else
    return arguments;
#endif
}

void Set(RegistrationTexts& texts, int k, const std::string& text) {
    CopyCounted(texts.counted[k], text.c_str());
}

}  // namespace

bool ComposeRegistration(const FunctionRecord& function, RegistrationTexts& texts) {
    const int arguments = function.arguments.count;
    if (arguments > MaxArguments) return false;
    std::string letters(1, 'R'), names;
    for (const ArgumentRecord& argument : function.arguments) {
        letters += argument.type;
        names += (names.empty() ? "" : ",") + std::string(argument.name);
    }
    if (names.size() > MaxCountedLength) return false;

    Set(texts, ProcedureText, function.name);
    Set(texts, TypeText, letters);
    Set(texts, FunctionText, function.name);
    Set(texts, ArgumentText, names);
    Set(texts, MacroTypeText, "1");
    Set(texts, CategoryText, AddinTitle);
    Set(texts, ShortcutText, "");
    Set(texts, HelpTopicText, "");
    Set(texts, FunctionHelpText, function.help);
    const int helps = RegisteredHelps(arguments);
    for (int k = 0; k < helps; ++k) {
        const bool cut = k == helps - 1 && helps < arguments;
        Set(texts, FirstArgumentHelp + k, std::string(function.arguments[k].help) + (cut ? HelpsCutMark : ""));
    }
    texts.count = FirstArgumentHelp + helps;
    return true;
}
