// Loads the real add-in file the way Excel does, with LoadLibrary next to a stand-in
// XLCall32.dll, registers its functions, calls its lifecycle exports, and makes the
// worksheet calls through its exports, writing their transcript for comparison with the
// native build's. Usage: xll_host PATH_OF_XLL TRANSCRIPT. Exit status 0 when every check
// holds (the transcript is compared outside).
#include <windows.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "addin/excel/tests/expected_registrations.h"
#include "addin/excel/tests/worksheet_calls.h"
#include "addin/shared/excel_values.h"
#include "addin/shared/host/host_api.h"
#include "addin/shared/function_table.h"

namespace {

int failures = 0;

#define CHECK(condition, ...)                                          \
    do {                                                               \
        if (!(condition)) {                                            \
            ++failures;                                                \
            std::printf("FAILED line %d: %s: ", __LINE__, #condition); \
            std::printf(__VA_ARGS__);                                  \
            std::printf("\n");                                         \
        }                                                              \
    } while (0)

using Lifecycle = int(XLAPI*)();
using ByOperand = LPXLOPER(XLAPI*)(LPXLOPER);

// Excel's fixed names; the worksheet functions' come from the function table.
const char* const LifecycleExports[] = {
    "xlAutoOpen", "xlAutoClose", "xlAutoAdd", "xlAutoRemove", "xlAutoRegister", "xlAddInManagerInfo",
};

HMODULE addin = nullptr;

void* Export(const char* name) { return reinterpret_cast<void*>(GetProcAddress(addin, name)); }

std::string Counted(const char* counted) { return counted == nullptr ? "<not a text>" : CountedText(counted); }

bool IsValueError(LPXLOPER result) {
    return result != nullptr && result->xltype == xltypeErr && result->val.err == xlerrValue;
}

// The worksheet functions' signatures, by their registered argument letters.
using ByI = LPXLOPER(XLAPI*)(int16_t);
using ByC = LPXLOPER(XLAPI*)(const char*);
using ByCB = LPXLOPER(XLAPI*)(const char*, double);
using ByCBB = LPXLOPER(XLAPI*)(const char*, double, double);
using ByRR = LPXLOPER(XLAPI*)(LPXLOPER, LPXLOPER);
using ByRRB = LPXLOPER(XLAPI*)(LPXLOPER, LPXLOPER, double);
using ByRRBB = LPXLOPER(XLAPI*)(LPXLOPER, LPXLOPER, double, double);

// Calls a worksheet function's export with the signature that its registered letters give.
LPXLOPER CallExport(const FunctionRecord& function, const ArgumentValue* a) {
    void* address = Export(function.name);
    std::string letters;
    for (const ArgumentRecord& argument : function.arguments) letters += argument.type;
    if (letters == "I") return reinterpret_cast<ByI>(address)(a[0].integer);
    if (letters == "C") return reinterpret_cast<ByC>(address)(a[0].text);
    if (letters == "CB") return reinterpret_cast<ByCB>(address)(a[0].text, a[1].number);
    if (letters == "CBB") return reinterpret_cast<ByCBB>(address)(a[0].text, a[1].number, a[2].number);
    if (letters == "RR") return reinterpret_cast<ByRR>(address)(a[0].oper, a[1].oper);
    if (letters == "RRB") return reinterpret_cast<ByRRB>(address)(a[0].oper, a[1].oper, a[2].number);
    if (letters == "RRBB") return reinterpret_cast<ByRRBB>(address)(a[0].oper, a[1].oper, a[2].number, a[3].number);
    CHECK(false, "%s: no call for the argument letters %s", function.name, letters.c_str());
    return nullptr;
}

// Every text of the xlfRegister calls, byte for byte.
void CheckRegistrations(const char* path) {
    std::vector<std::vector<std::string>> calls(HostRegistrationCount());
    for (int i = 0; i < HostRegistrationCount(); ++i) {
        for (int k = 0; k < HostRegistrationArgumentCount(i); ++k) calls[i].push_back(Counted(HostRegistrationText(i, k)));
    }
    const std::string addin = path;
    const auto expected = [&addin](const std::vector<std::string>& row) { return RegisterCall(addin, row); };
    for (const std::string& problem : RegistrationProblems(calls, 1, expected)) CHECK(false, "%s", problem.c_str());
}

// The lifecycle exports after opening: the Add-in Manager's title, the announcements of
// adding and removing, and the answers that say no.
void CheckLifecycle() {
    ExcelValues values;
    XLOPER one = ExcelValues::Number(1), two = ExcelValues::Number(2), name = values.Text("Weight");
    const auto managerInfo = reinterpret_cast<ByOperand>(Export("xlAddInManagerInfo"));
    LPXLOPER title = managerInfo(&one);
    CHECK(title->xltype == xltypeStr && Counted(title->val.str) == "Kelvaran Properties V1.00",
          "xlAddInManagerInfo(1)");
    CHECK(IsValueError(managerInfo(&two)), "xlAddInManagerInfo(2)");
    CHECK(IsValueError(reinterpret_cast<ByOperand>(Export("xlAutoRegister"))(&name)), "xlAutoRegister(Weight)");

    const struct {
        const char* name;
        const char* alert;  // the beginning of the alert it shows, or null for none
    } calls[] = {
        {"xlAutoAdd", "Kelvaran Properties V1.00 Loaded!\nbuilt on "},
        {"xlAutoRemove", "Kelvaran Properties V1.00 Removed!\nbuilt on "},
        {"xlAutoClose", nullptr},
    };
    for (const auto& call : calls) {
        const int alerts = HostAlertCount();
        CHECK(reinterpret_cast<Lifecycle>(Export(call.name))() == 1, "%s", call.name);
        if (call.alert == nullptr) {
            CHECK(HostAlertCount() == alerts, "%s showed an alert", call.name);
        } else {
            CHECK(HostAlertCount() == alerts + 1 && Counted(HostAlertText(alerts)).rfind(call.alert, 0) == 0,
                  "%s alert", call.name);
        }
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: xll_host PATH_OF_XLL TRANSCRIPT\n");
        return 2;
    }
    addin = LoadLibraryA(argv[1]);
    if (addin == nullptr) {
        std::printf("FAILED: LoadLibrary(%s): error %lu\n", argv[1], GetLastError());
        return 1;
    }
    for (const char* name : LifecycleExports) CHECK(Export(name) != nullptr, "export %s", name);
    for (const FunctionRecord& function : FunctionTable) CHECK(Export(function.name) != nullptr, "export %s", function.name);
    if (failures > 0) return 1;

    HostReset();
    HostSetModulePath(argv[1]);
    CHECK(reinterpret_cast<Lifecycle>(Export("xlAutoOpen"))() == 1, "xlAutoOpen");
    CheckRegistrations(argv[1]);
    CheckLifecycle();

    std::FILE* transcript = std::fopen(argv[2], "wb");
    CHECK(transcript != nullptr, "cannot write %s", argv[2]);
    if (transcript != nullptr) {
        WriteCallTranscript(CallExport, transcript);
        CHECK(std::fclose(transcript) == 0, "cannot write %s", argv[2]);
    }

    CHECK(HostOutstanding() == 0, "%d blocks handed out and never freed", HostOutstanding());
    for (int i = 0; i < HostProblemCount(); ++i) CHECK(false, "%s", HostProblem(i));
    FreeLibrary(addin);
    std::printf("%s: %d failures\n", argv[1], failures);
    return failures == 0 ? 0 : 1;
}
