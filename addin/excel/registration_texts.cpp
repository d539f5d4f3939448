/*
 * Fills a RegistrationTexts with the xlfRegister arguments for one FunctionRecord, each a counted
 * string whose first byte holds its length. The argument names are joined first, since they alone
 * can refuse the function. The other texts are then written through Set, which cuts silently at
 * MaxCountedLength.
 */
#include "registration_texts.h"

#include <cstddef>


namespace {

constexpr const char* HelpsCutMark = ", etc.";

int RegisteredHelps(int arguments) {
#if defined(KELVARAN_HELP_LIMIT)
    return arguments < KELVARAN_HELP_LIMIT ? arguments : KELVARAN_HELP_LIMIT;
#else
    return arguments;
#endif
}

// Appends text to the counted string, cutting it at 255 characters; false when it had to
// cut.
bool Append(char* counted, const char* text) {
    // The length byte is read unsigned, so lengths above 127 do not turn negative.
    size_t length = static_cast<unsigned char>(counted[0]);
    bool whole = true;
    for (; *text != '\0'; ++text) {
        if (length == MaxCountedLength) {
            whole = false;
            break;
        }
        counted[1 + length++] = *text;
    }
    counted[0] = static_cast<char>(length);
    return whole;
}

void Set(RegistrationTexts& texts, int k, const char* text, const char* suffix = "") {
    texts.counted[k][0] = 0;
    Append(texts.counted[k], text);
    Append(texts.counted[k], suffix);
}

}  // namespace

bool ComposeRegistration(const FunctionRecord& function, RegistrationTexts& texts) {
    const int arguments = function.arguments.count;
    if (arguments > MaxArguments) return false;
    // Zero-initialized past the result letter 'R', so the letters stay zero-terminated for Set.
    char letters[1 + MaxArguments + 1] = {'R'};
    texts.counted[ArgumentText][0] = 0;
    for (int k = 0; k < arguments; ++k) {
        letters[1 + k] = function.arguments[k].type;
        if (k > 0 && !Append(texts.counted[ArgumentText], ",")) return false;
        if (!Append(texts.counted[ArgumentText], function.arguments[k].name)) return false;
    }
    Set(texts, ProcedureText, function.name);
    Set(texts, TypeText, letters);
    Set(texts, FunctionText, function.name);
    Set(texts, MacroTypeText, "1");
    Set(texts, CategoryText, AddinTitle);
    Set(texts, ShortcutText, "");
    Set(texts, HelpTopicText, "");
    Set(texts, FunctionHelpText, function.help);
    const int helps = RegisteredHelps(arguments);
    for (int k = 0; k < helps; ++k) {
        // With a limit of 20 and 25 arguments, helps is 20 and only k = 19 gets the mark.
        const bool cut = k == helps - 1 && helps < arguments;
        Set(texts, FirstArgumentHelp + k, function.arguments[k].help, cut ? HelpsCutMark : "");
    }
    texts.count = FirstArgumentHelp + helps;
    return true;
}
