/*
 * Turns a RegistrationEntry table into a null-separated list of heap strings. The table is walked
 * twice, each function spanning ArgumentCount + 2 entries and an entry of type zero ending it:
 * first to size the list, then to fill it through ComposeTexts and Copy. Any refused function or
 * failed copy frees everything built so far and yields null.
 */
#include "registration_strings.h"

#include <cstdlib>
#include <cstring>

namespace {

constexpr size_t TypeTextSize = 32;        // the result letter and up to 30 argument letters
constexpr size_t ArgumentTextSize = 256;   // at most 255 characters
constexpr const char* HelpsCutMark = ", etc.";

// Helps kept per function: all of them, or at most KELVARAN_HELP_LIMIT; with a limit of 20, a
// function of 25 arguments keeps 20.
int RegisteredHelps(int arguments) {
#if defined(KELVARAN_HELP_LIMIT)
    return arguments < KELVARAN_HELP_LIMIT ? arguments : KELVARAN_HELP_LIMIT;
#else
    return arguments;
#endif
}

bool HelpsAreCut(int arguments) {
    return RegisteredHelps(arguments) < arguments;
}

char* Copy(const char* text, const char* suffix = "") {
    const size_t length = std::strlen(text), suffixLength = std::strlen(suffix);
    char* copy = static_cast<char*>(std::malloc(length + suffixLength + 1));
    if (copy == nullptr) return nullptr;
    std::memcpy(copy, text, length);
    std::memcpy(copy + length, suffix, suffixLength + 1);
    return copy;
}

// The group's type_text and argument_text; false when the group cannot be registered.
bool ComposeTexts(const RegistrationEntry* function, int arguments, char* typeText, char* argumentText) {
    if (arguments > MaxArguments) return false;
    std::memset(typeText, 0, TypeTextSize);
    std::memset(argumentText, 0, ArgumentTextSize);
    typeText[0] = function->type;
    size_t used = 0;
    for (int k = 1; k <= arguments; ++k) {
        typeText[k] = function[k].type;
        const size_t length = std::strlen(function[k].name) + (k > 1 ? 1 : 0);
        // The name plus its leading comma must fit in the 255 characters before the terminator;
        // otherwise the function is refused.
        if (used + length > ArgumentTextSize - 1) return false;
        if (k > 1) argumentText[used++] = ',';
        std::strcpy(argumentText + used, function[k].name);
        used = std::strlen(argumentText);
    }
    return true;
}

}  // namespace

char** BuildRegistrationStrings(const RegistrationEntry* table) {
    size_t entries = 2;  // the closing pair of nulls stays whole when the table holds no function
    for (const RegistrationEntry* function = table; function->type != 0;) {
        const int arguments = ArgumentCount(function);
        // Four texts, the helps and the group's null: one function of two arguments without a
        // limit needs 2 + 5 = 7 entries, and the list 9 with the initial two.
        entries += size_t(RegisteredHelps(arguments)) + 5;
        function += arguments + 2;
    }
    char** strings = static_cast<char**>(std::calloc(entries, sizeof(char*)));
    if (strings == nullptr) return nullptr;

    size_t next = 0;
    bool complete = true;
    char typeText[TypeTextSize], argumentText[ArgumentTextSize];
    for (const RegistrationEntry* function = table; function->type != 0 && complete;) {
        const int arguments = ArgumentCount(function);
        if (!ComposeTexts(function, arguments, typeText, argumentText)) {
            complete = false;
            break;
        }
        strings[next++] = Copy(function->name);
        strings[next++] = Copy(typeText);
        strings[next++] = Copy(argumentText);
        strings[next++] = Copy(function->help);
        const int helps = RegisteredHelps(arguments);
        for (int k = 1; k <= helps; ++k) {
            // Only the last registered help of a cut function carries HelpsCutMark.
            const bool last = k == helps && HelpsAreCut(arguments);
            strings[next++] = Copy(function[k].help, last ? HelpsCutMark : "");
        }
        // Checks the group's four texts and its helps, the entries this iteration wrote, for a
        // failed copy.
        for (size_t k = next - size_t(helps) - 4; k < next; ++k) complete = complete && strings[k] != nullptr;
        ++next;  // the group's null entry
        function += arguments + 2;
    }
    if (!complete) {
        // Slots not yet written are still null from calloc, and free ignores null, so freeing up
        // to next is enough.
        for (size_t k = 0; k < next; ++k) std::free(strings[k]);
        std::free(strings);
        return nullptr;
    }
    return strings;
}

void FreeRegistrationStrings(char** strings) {
    if (strings == nullptr) return;
    // Groups end in one null entry, the list in two.
    for (char** entry = strings; entry[0] != nullptr || entry[1] != nullptr; ++entry) std::free(entry[0]);
    std::free(strings);
}
