#include "registration.h"

#include <cstdlib>
#include <cstring>

#include "alerts.h"
#include "addin/shared/counted_string.h"
#include "registration_strings.h"
#include "addin/shared/xlcall.h"

namespace {

constexpr int FixedRegisterArguments = 9;  // procedure ... function_help

char** RegistrationStrings;

// Number of entries of the largest group: name, texts and argument helps.
int LargestGroup(char** strings) {
    int largest = 0;
    for (char** entry = strings; *entry != nullptr;) {
        int size = 0;
        while (entry[size] != nullptr) ++size;
        if (size > largest) largest = size;
        entry += size + 1;
    }
    return largest;
}

void ReleaseRecords(XLOPER* records, int filled) {
    for (int k = 0; k < filled; ++k) std::free(records[k].val.str);
}

bool FillRecord(XLOPER& record, const char* text) {
    record.xltype = xltypeStr;
    record.val.str = NewCounted(text);
    return record.val.str != nullptr;
}

// Registers one function from its group of texts. Returns Excel's code, or -1 when
// memory ran out.
int RegisterGroup(char** group, XLOPER* records, LPXLOPER* pointers) {
    const char* fixed[FixedRegisterArguments] = {
        group[0], group[1], group[0], group[2], "1", AddinTitle + 1, "", "", group[3],
    };
    int filled = 0;
    bool complete = true;
    for (int k = 0; k < FixedRegisterArguments && complete; ++k) complete = FillRecord(records[filled++], fixed[k]);
    for (char** help = group + 4; *help != nullptr && complete; ++help) complete = FillRecord(records[filled++], *help);
    int code = -1;
    if (complete) {
        XLOPER registered;
        std::memset(&registered, 0, sizeof registered);
        code = Excel4v(xlfRegister, &registered, filled + 1, pointers);
    }
    ReleaseRecords(records, filled);
    return code;
}

}  // namespace

int RegisterFunctions(const RegistrationEntry* table) {
    FreeRegistrationStrings(RegistrationStrings);
    RegistrationStrings = BuildRegistrationStrings(table);
    if (RegistrationStrings == nullptr) {
        ShowStoredAlert(AlertCantBuildParams);
        return 0;
    }
    const int largest = LargestGroup(RegistrationStrings);
    XLOPER* records = static_cast<XLOPER*>(std::calloc(size_t(largest) + 5, sizeof(XLOPER)));
    LPXLOPER* pointers = static_cast<LPXLOPER*>(std::calloc(size_t(largest) + 6, sizeof(LPXLOPER)));
    if (records == nullptr || pointers == nullptr) {
        std::free(records);
        std::free(pointers);
        ShowStoredAlert(AlertCantBuildParams);
        return 0;
    }

    XLOPER modulePath;
    std::memset(&modulePath, 0, sizeof modulePath);
    Excel4(xlGetName, &modulePath, 0);
    pointers[0] = &modulePath;
    for (int k = 0; k < largest + 5; ++k) pointers[k + 1] = &records[k];

    int result = 1;
    for (char** group = RegistrationStrings; *group != nullptr;) {
        const int code = RegisterGroup(group, records, pointers);
        if (code != xlretSuccess) {
            ShowStoredAlert(code < 0 ? AlertCantBuildParams : AlertRegistrationFailed);
            result = 0;
            break;
        }
        while (*group != nullptr) ++group;
        ++group;
    }
    Excel4(xlFree, nullptr, 1, &modulePath);
    std::free(records);
    std::free(pointers);
    // Excel keeps its own copies of every text.
    FreeRegistrationStrings(RegistrationStrings);
    RegistrationStrings = nullptr;
    return result;
}

