// Loads the real add-in file the way Excel does, with LoadLibrary next to a stand-in
// XLCall32.dll, registers its functions and calls them through their exports.
// Usage: xll_host PATH_OF_XLL. Exit status 0 when every check holds.
#include <windows.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "addin/excel/tests/expected_registrations.h"
#include "addin/shared/excel_values.h"
#include "addin/shared/host/host_api.h"
#include "addin/shared/registration_table.h"

namespace {

int failures = 0;

#define CHECK(condition, ...)                                        \
    do {                                                             \
        if (!(condition)) {                                          \
            ++failures;                                              \
            std::printf("FAILED line %d: %s: ", __LINE__, #condition); \
            std::printf(__VA_ARGS__);                                \
            std::printf("\n");                                       \
        }                                                            \
    } while (0)

using Lifecycle = int(XLAPI*)();
using ByOperand = LPXLOPER(XLAPI*)(LPXLOPER);
using ByNumber = LPXLOPER(XLAPI*)(int16_t);
using ByName = LPXLOPER(XLAPI*)(const char*);
using ByNameT = LPXLOPER(XLAPI*)(const char*, double);
using ByNameTP = LPXLOPER(XLAPI*)(const char*, double, double);
using ByLists = LPXLOPER(XLAPI*)(LPXLOPER, LPXLOPER);

// Excel's fixed names; the worksheet functions' come from the registration table.
const char* const LifecycleExports[] = {
    "xlAutoOpen", "xlAutoClose", "xlAutoAdd", "xlAutoRemove", "xlAutoRegister", "xlAddInManagerInfo",
};

std::string Counted(const char* counted) {
    return counted == nullptr ? "<not a text>" : CountedText(counted);
}

std::string Describe(LPXLOPER result) {
    if (result == nullptr) return "<null>";
    if (result->xltype == xltypeNum) return "number " + std::to_string(result->val.num);
    if (result->xltype == xltypeStr) return "text " + Counted(result->val.str);
    return "type " + std::to_string(result->xltype);
}

void CheckNumber(LPXLOPER result, double expected, const char* call) {
    CHECK(result != nullptr && result->xltype == xltypeNum && result->val.num == expected, "%s gave %s, want %.17g",
          call, Describe(result).c_str(), expected);
}

void CheckText(LPXLOPER result, const char* expected, const char* call) {
    CHECK(result != nullptr && result->xltype == xltypeStr && Counted(result->val.str) == expected,
          "%s gave %s, want text %s", call, Describe(result).c_str(), expected);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: xll_host PATH_OF_XLL\n");
        return 2;
    }
    HMODULE addin = LoadLibraryA(argv[1]);
    if (addin == nullptr) {
        std::printf("FAILED: LoadLibrary(%s): error %lu\n", argv[1], GetLastError());
        return 1;
    }
    for (const char* name : LifecycleExports) CHECK(GetProcAddress(addin, name) != nullptr, "export %s", name);
    for (const RegistrationEntry* f = RegistrationTable; f->type != 0; f = NextFunction(f)) {
        CHECK(GetProcAddress(addin, f->name) != nullptr, "export %s", f->name);
    }
    auto proc = [&](const char* name) { return reinterpret_cast<void*>(GetProcAddress(addin, name)); };

    // Registration, every text byte for byte.
    HostReset();
    HostSetModulePath(argv[1]);
    CHECK(reinterpret_cast<Lifecycle>(proc("xlAutoOpen"))() == 1, "xlAutoOpen");
    std::vector<std::vector<std::string>> calls(HostRegistrationCount());
    for (int i = 0; i < HostRegistrationCount(); ++i) {
        for (int k = 0; k < HostRegistrationArgumentCount(i); ++k) calls[i].push_back(Counted(HostRegistrationText(i, k)));
    }
    const std::string path = argv[1];
    const auto expected = [&path](const std::vector<std::string>& row) { return RegisterCall(path, row); };
    for (const std::string& problem : RegistrationProblems(calls, 1, expected)) CHECK(false, "%s", problem.c_str());

    // Worksheet functions through their exports.
    const auto weight = reinterpret_cast<ByName>(proc("Weight"));
    const auto specificHeat = reinterpret_cast<ByNameT>(proc("SpecificHeat"));
    const auto enthalpy = reinterpret_cast<ByNameT>(proc("Enthalpy"));
    const auto entropy = reinterpret_cast<ByNameTP>(proc("Entropy"));
    const auto mixWeight = reinterpret_cast<ByLists>(proc("MixWeight"));
    CheckNumber(weight("H2O"), 18.01528, "Weight(H2O)");
    CheckText(weight("Xyz"), "[Xyz] not found", "Weight(Xyz)");
    CheckNumber(specificHeat("H2O", 200), 1.8511676489153197, "SpecificHeat(H2O,200)");
    CheckText(specificHeat("H2O", 100), "T out of range", "SpecificHeat(H2O,100)");
    CheckText(entropy("H2O", 300, 0), "P out of range", "Entropy(H2O,300,0)");

    // Differences of logarithms: Windows' log may differ from glibc's in the last bit, so
    // the stored results are met to within a few units in the last place.
    const double rise = enthalpy("H2O", 1000)->val.num - enthalpy("H2O", 298)->val.num;
    CHECK(std::fabs(rise - 1443.6763086162482) <= 4 * 2.3e-13, "enthalpy rise %.17g", rise);
    const double drop = entropy("CH4", 298, 1)->val.num - entropy("CH4", 298, 101.325)->val.num;
    CHECK(std::fabs(drop - 2.393582809271054) <= 4 * 4.5e-16, "entropy change %.17g", drop);

    LPXLOPER row = reinterpret_cast<ByNumber>(proc("Substance"))(1823);
    CHECK(row->xltype == xltypeMulti && row->val.array.columns == 4 && Counted(row->val.array.lparray[0].val.str) ==
          "SrCO3(L)" && row->val.array.lparray[3].val.num == -8304.607024776315, "Substance(1823)");
    row = reinterpret_cast<ByNumber>(proc("Element"))(80);
    CHECK(row->xltype == xltypeMulti && row->val.array.columns == 3 && Counted(row->val.array.lparray[1].val.str) ==
          "Hg" && row->val.array.lparray[2].val.num == 200.592, "Element(80)");

    // An array constant, a range, and a range whose cells are not yet calculated.
    ExcelValues values;
    XLOPER nameCells[] = {values.Text("N2"), values.Text("O2")};
    XLOPER fractionCells[] = {ExcelValues::Number(0.79), ExcelValues::Number(0.21)};
    XLOPER names = values.Array(1, 2, {nameCells[0], nameCells[1]});
    XLOPER fractions = values.Array(1, 2, {fractionCells[0], fractionCells[1]});
    const double air = 0.79 * 28.0134 + 0.21 * 31.9988;
    CheckNumber(mixWeight(&names, &fractions), air, "MixWeight({N2,O2},{0.79,0.21})");
    for (int r = 0; r < 2; ++r) {
        HostSetCell(r, 0, &nameCells[r]);
        HostSetCell(r, 1, &fractionCells[r]);
    }
    XLOPER nameRange{}, fractionRange{};
    nameRange.xltype = fractionRange.xltype = xltypeSRef;
    nameRange.val.sref = {1, {0, 1, 0, 0}};
    fractionRange.val.sref = {1, {0, 1, 1, 1}};
    CheckNumber(mixWeight(&nameRange, &fractionRange), air, "MixWeight(A1:A2,B1:B2)");
    HostSetUncalculated(1, 0);
    CheckText(mixWeight(&nameRange, &fractionRange), "<2 substances", "MixWeight(uncalculated,B1:B2)");

    XLOPER one = ExcelValues::Number(1);
    LPXLOPER title = reinterpret_cast<ByOperand>(proc("xlAddInManagerInfo"))(&one);
    CHECK(title->xltype == xltypeStr && Counted(title->val.str) == "Kelvaran Properties V1.00", "xlAddInManagerInfo(1)");
    CHECK(reinterpret_cast<Lifecycle>(proc("xlAutoAdd"))() == 1, "xlAutoAdd");
    CHECK(HostAlertCount() == 1 && Counted(HostAlertText(0)).rfind("Kelvaran Properties V1.00 Loaded!\nbuilt on ", 0) == 0,
          "xlAutoAdd alert");

    CHECK(HostOutstanding() == 0, "%d blocks handed out and never freed", HostOutstanding());
    for (int i = 0; i < HostProblemCount(); ++i) CHECK(false, "%s", HostProblem(i));
    FreeLibrary(addin);
    std::printf("%s: %d failures\n", argv[1], failures);
    return failures == 0 ? 0 : 1;
}
