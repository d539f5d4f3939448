/*
 * Registers a list of worksheet functions with Excel in two passes that share one RegisterCall.
 * The first pass composes every function's texts into its scratch space and registers nothing if
 * any of them fails. The second fetches the add-in's path with xlGetName and, per function,
 * composes the texts again and hands them with the path to xlfRegister. The first call that does
 * not succeed ends the loop, and earlier functions stay registered.
 */
#include "registration.h"

#include <cstring>

#include "addin/shared/xlcall.h"
#include "alerts.h"
#include "registration_texts.h"

namespace {

// One xlfRegister call: the add-in's path and the function's texts, owned here.
struct RegisterCall {
    RegistrationTexts texts;
    XLOPER records[MostRegistrationTexts];
    LPXLOPER arguments[1 + MostRegistrationTexts];
};

bool AllCanBeRegistered(FunctionList functions, RegistrationTexts& scratch) {
    for (const FunctionRecord& function : functions) {
        if (!ComposeRegistration(function, scratch)) return false;
    }
    return true;
}

int Register(const FunctionRecord& function, LPXLOPER modulePath, RegisterCall& call) {
    // The result can be ignored: the first pass already composed this same function without
    // failure.
    ComposeRegistration(function, call.texts);
    call.arguments[0] = modulePath;
    for (int k = 0; k < call.texts.count; ++k) {
        call.records[k].xltype = xltypeStr;
        call.records[k].val.str = call.texts.counted[k];
        call.arguments[1 + k] = &call.records[k];
    }
    XLOPER registered;
    std::memset(&registered, 0, sizeof registered);
    return Excel4v(xlfRegister, &registered, 1 + call.texts.count, call.arguments);
}

}  // namespace

int RegisterFunctions(FunctionList functions) {
    RegisterCall call;
    if (!AllCanBeRegistered(functions, call.texts)) {
        ShowStoredAlert(AlertCantBuildParams);
        return 0;
    }
    XLOPER modulePath;
    std::memset(&modulePath, 0, sizeof modulePath);
    Excel4(xlGetName, &modulePath, 0);
    int result = 1;
    for (const FunctionRecord& function : functions) {
        if (Register(function, &modulePath, call) != xlretSuccess) {
            ShowStoredAlert(AlertRegistrationFailed);
            result = 0;
            break;
        }
    }
    // Excel keeps its own copies of every text.
    Excel4(xlFree, nullptr, 1, &modulePath);
    return result;
}
