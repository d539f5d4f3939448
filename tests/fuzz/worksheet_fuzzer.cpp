// Feeds arbitrary Excel values to every worksheet function through the substitute host:
// any type, odd shapes, long strings, nested arrays of mixed types, references into a
// sheet with uncalculated cells. Every call must give a number, a row, an array of its
// list's shape or a text (never an Excel error value, never a crash) and give back all
// the memory the host handed out. A temperature found from a value must be one at which
// the forward function gives the value back; the values are often the forward function's
// own, the names those of the catalogue. An equilibrium, often of species that burn, must
// keep every element's atoms and give fractions from 0 to 1 that sum to 1; a flame
// temperature must keep the enthalpy. The test's time limit per input catches a hang.
#include <fuzzer/FuzzedDataProvider.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <string>
#include <vector>

#include "addin/engine/elementary_functions.h"
#include "addin/engine/engine_status.h"
#include "addin/engine/equilibrium_system.h"
#include "addin/engine/standard_state_terms.h"
#include "addin/shared/excel_values.h"
#include "addin/shared/function_binding.h"
#include "addin/shared/host/host_api.h"

namespace {

// Storage for the values of one input; cleared before the next.
struct Values {
    ExcelValues excel;
    std::deque<std::string> names;
    std::deque<XLMREF> areas;
};

void Require(bool condition, const char* what) {
    if (!condition) {
        std::fprintf(stderr, "broken promise: %s\n", what);
        std::abort();
    }
}

// The label of a substance of the catalogue, as Substance gives it; empty for an index
// beyond the catalogue.
std::string SubstanceLabel(int16_t index) {
    ArgumentValue argument;
    argument.integer = index;
    const LPXLOPER row = FindFunction("Substance")->invoke(&argument);
    return row->xltype == xltypeMulti ? CountedText(row->val.array.lparray[0].val.str) : "";
}

// A name of the catalogue or any text.
std::string AnyName(FuzzedDataProvider& data, size_t longest) {
    if (data.ConsumeBool()) return SubstanceLabel(data.ConsumeIntegralInRange<int16_t>(1, 2100));
    return data.ConsumeRandomLengthString(longest);
}

XLOPER Text(FuzzedDataProvider& data, Values& values) {
    return values.excel.Text(AnyName(data, 255));
}

XLOPER AnyValue(FuzzedDataProvider& data, Values& values, int depth) {
    XLOPER value{};
    switch (data.ConsumeIntegralInRange(0, 9)) {
        case 0:
            value.xltype = xltypeNum;
            value.val.num = data.ConsumeFloatingPoint<double>();
            break;
        case 1:
            return Text(data, values);
        case 2:
            value.xltype = xltypeBool;
            value.val.xbool = data.ConsumeIntegral<uint16_t>();
            break;
        case 3:
            value.xltype = xltypeErr;
            value.val.err = data.ConsumeIntegral<uint16_t>();
            break;
        case 4:
            value.xltype = data.ConsumeBool() ? xltypeMissing : xltypeNil;
            break;
        case 5:
            value.xltype = xltypeInt;
            value.val.w = data.ConsumeIntegral<int16_t>();
            break;
        case 6:
        case 7: {
            const int rows = data.ConsumeIntegralInRange(0, depth > 1 ? 3 : 40);
            const int columns = data.ConsumeIntegralInRange(0, depth > 1 ? 3 : 40);
            std::vector<XLOPER> cells(size_t(rows * columns) + 1);
            for (int k = 0; k < rows * columns; ++k) cells[k] = depth < 3 ? AnyValue(data, values, depth + 1) : Text(data, values);
            value = values.excel.Array(rows, columns, std::move(cells));
            break;
        }
        case 8:
            value.xltype = xltypeSRef;
            value.val.sref.count = 1;
            value.val.sref.ref.rwFirst = data.ConsumeIntegralInRange<uint16_t>(0, 20);
            value.val.sref.ref.rwLast = data.ConsumeBool() ? value.val.sref.ref.rwFirst + data.ConsumeIntegralInRange(0, 20)
                                                           : data.ConsumeIntegral<uint16_t>();
            value.val.sref.ref.colFirst = data.ConsumeIntegralInRange<uint8_t>(0, 5);
            value.val.sref.ref.colLast = data.ConsumeIntegral<uint8_t>();
            break;
        case 9: {
            XLMREF& area = values.areas.emplace_back();
            area.count = data.ConsumeIntegralInRange<uint16_t>(0, 1);
            area.reftbl[0].rwFirst = data.ConsumeIntegralInRange<uint16_t>(0, 20);
            area.reftbl[0].rwLast = area.reftbl[0].rwFirst + data.ConsumeIntegralInRange(0, 20);
            area.reftbl[0].colFirst = data.ConsumeIntegralInRange<uint8_t>(0, 5);
            area.reftbl[0].colLast = area.reftbl[0].colFirst + data.ConsumeIntegralInRange(0, 5);
            value.xltype = xltypeRef;
            value.val.mref.lpmref = &area;
            break;
        }
    }
    return value;
}

// Names of the catalogue with as many fractions, a row or a column of each: the lists
// that reach the engine.
void MixtureLists(FuzzedDataProvider& data, Values& values, XLOPER* names, XLOPER* fractions) {
    const int members = data.ConsumeIntegralInRange(2, 6);
    std::vector<XLOPER> nameCells, fractionCells;
    for (int k = 0; k < members; ++k) {
        nameCells.push_back(values.excel.Text(SubstanceLabel(data.ConsumeIntegralInRange<int16_t>(1, 2035))));
        XLOPER fraction{};
        fraction.xltype = xltypeNum;
        fraction.val.num = data.ConsumeBool() ? data.ConsumeFloatingPointInRange(0.0, 1.0) : data.ConsumeFloatingPoint<double>();
        fractionCells.push_back(fraction);
    }
    const bool row = data.ConsumeBool();
    *names = values.excel.Array(row ? 1 : members, row ? members : 1, std::move(nameCells));
    *fractions = values.excel.Array(row ? 1 : members, row ? members : 1, std::move(fractionCells));
}

// A name as Excel passes a "C" argument: zero-terminated, here up to 300 bytes.
const char* Name(FuzzedDataProvider& data, Values& values) {
    return values.names.emplace_back(AnyName(data, 300)).c_str();
}

void CheckResult(const FunctionRecord& function, LPXLOPER result) {
    Require(result != nullptr, "a result record");
    Require(result->xltype == xltypeNum || result->xltype == xltypeStr || result->xltype == xltypeMulti,
            "a number, a text, a row or an array");
    if (result->xltype == xltypeMulti) {
        Require(function.row != nullptr || function.shapeOf >= 0, "an array only from a function that gives one");
    }
    if (result->xltype == xltypeNum) Require(std::isfinite(result->val.num), "a finite number");
    if (result->xltype == xltypeStr) {
        Require(result->val.str != nullptr, "text storage");
        Require(IsMessageOf(function, CountedText(result->val.str)), "one of the function's own messages");
    }
    if (result->xltype == xltypeMulti) {
        const XLOPER* cells = result->val.array.lparray;
        for (int k = 0; k < result->val.array.rows * result->val.array.columns; ++k) {
            Require(cells[k].xltype == xltypeNum || cells[k].xltype == xltypeStr, "row cells are numbers or texts");
        }
    }
}

// Each function that finds a temperature from a value, and the forward function that
// gives the value: the same arguments, the value where the temperature stands.
const char* const Inverses[][2] = {
    {"TemperatureFromEnthalpy", "Enthalpy"},
    {"MixTemperatureFromEnthalpy", "MixEnthalpy"},
    {"TemperatureFromEntropy", "Entropy"},
    {"MixTemperatureFromEntropy", "MixEntropy"},
};

const FunctionBinding* ForwardOf(const FunctionRecord& function) {
    for (const auto& pair : Inverses) {
        if (std::strcmp(pair[0], function.name) == 0) return FindFunction(pair[1]);
    }
    return nullptr;
}

// The forward function's numbers at a temperature and a hair either side of it, which
// hold between them whatever it jumps over there; NaN and false where it gives none.
struct Around {
    double least = INFINITY, most = -INFINITY;
    bool atT = false;
};

Around ForwardAround(const FunctionBinding& forward, ArgumentValue* arguments, int valueAt, double t) {
    Around around;
    for (double x : {t * (1 - 1e-9), t, t * (1 + 1e-9)}) {
        arguments[valueAt].number = x;
        const LPXLOPER result = forward.invoke(arguments);
        CheckResult(*forward.record, result);
        if (result->xltype != xltypeNum) continue;
        around.atT |= x == t;
        around.least = std::fmin(around.least, result->val.num);
        around.most = std::fmax(around.most, result->val.num);
    }
    return around;
}

// Where the inverse found a temperature, the forward function gives the value back there:
// within rounding of its value at that temperature, or inside the jump it makes there.
void CheckRoundTrip(const FunctionBinding& forward, ArgumentValue* arguments, int valueAt, double value, double t) {
    const Around around = ForwardAround(forward, arguments, valueAt, t);
    Require(around.atT, "the forward function gives a number at the temperature found");
    const double rounding = 1e-12 * (std::fabs(value) + 1);
    Require(around.least - rounding <= value && value <= around.most + rounding,
            "the forward function gives the value back at the temperature found");
    arguments[valueAt].number = value;
}

// The starting amounts of an equilibrium as the fuzzer drew them, to check its answer.
struct EquilibriumProblem {
    std::vector<std::string> names;
    std::vector<double> moles;
    bool drawn = false;
};

const char* const BurningSpecies[] = {
    "CH4", "C3H8", "H2", "CO", "C2H4", "CH3OH(L)", "NH3", "C(gr)", "O2", "N2", "Ar", "CO2", "H2O", "OH", "H", "O",
    "NO", "N", "HO2", "NO2", "N2O", "HCO", "H2O2", "CH3OH", "C2H6", "HCN", "CN", "C", "H2O(L)", "H2O(cr)", "e-",
    "N+", "O+", "NO+", "O-", "He", "Al2O3(a)", "AlO", "Al", "S", "SO2", "Cl", "HCl", "n2", "Nitrogen", "Xyz",
};

// The label of a substance of the catalogue, as Substance gives it; empty beyond it.
std::string CatalogueLabel(int16_t index) {
    ArgumentValue argument;
    argument.integer = index;
    const LPXLOPER row = FindFunction("Substance")->invoke(&argument);
    return row->xltype == xltypeMulti ? CountedText(row->val.array.lparray[0].val.str) : "";
}

// Names, mostly of species that burn and their products, with as many starting moles:
// mostly 0, else from tiny to huge, now and then negative or not finite; a row, a
// column or a block of each.
void EquilibriumLists(FuzzedDataProvider& data, Values& values, XLOPER* names, XLOPER* moles,
                      EquilibriumProblem* problem) {
    const int rows = data.ConsumeIntegralInRange(1, 20), columns = data.ConsumeIntegralInRange(1, 3);
    std::vector<XLOPER> nameCells, moleCells;
    for (int k = 0; k < rows * columns; ++k) {
        const int pick = data.ConsumeIntegralInRange(0, 40);
        problem->names.push_back(pick < 36 ? BurningSpecies[data.ConsumeIntegralInRange<size_t>(
                                                 0, sizeof BurningSpecies / sizeof BurningSpecies[0] - 1)]
                                           : CatalogueLabel(data.ConsumeIntegralInRange<int16_t>(1, 2100)));
        double amount = 0;
        switch (data.ConsumeIntegralInRange(0, 12)) {
            case 0: case 1: case 2: case 3: case 4: case 5: break;
            case 6: case 7: case 8: amount = data.ConsumeFloatingPointInRange(0.0, 10.0); break;
            case 9: case 10: amount = std::pow(10.0, data.ConsumeFloatingPointInRange(-300.0, 300.0)); break;
            default: amount = data.ConsumeFloatingPoint<double>(); break;
        }
        problem->moles.push_back(amount);
        nameCells.push_back(values.excel.Text(problem->names.back()));
        moleCells.push_back(ExcelValues::Number(amount));
    }
    *names = values.excel.Array(rows, columns, std::move(nameCells));
    *moles = values.excel.Array(rows, columns, std::move(moleCells));
    problem->drawn = true;
}

// The system of the drawn problem: its species and element balances.
void BuildSystem(const EquilibriumProblem& problem, EquilibriumSystem* system) {
    std::vector<const char*> names;
    for (const std::string& name : problem.names) names.push_back(name.c_str());
    names.push_back(nullptr);
    int32_t member;
    Require(BuildEquilibriumSystem(names.data(), problem.moles.data(), system, &member) == StatusOk,
            "an answer only for a list that makes a system");
}

// An equilibrium of the drawn problem: fractions from 0 to 1 that sum to 1 over the
// distinct substances, a repeated name showing its substance's fraction, and the atoms
// of each element in the proportions of the starting moles. Returns the amounts on the
// scale of the system's moles, 0 at each repeat of a substance.
std::vector<double> CheckEquilibrium(const EquilibriumSystem& system, const XLOPER& result) {
    Require(int(result.val.array.rows) * result.val.array.columns == system.speciesCount, "a fraction per name");
    const XLOPER* cells = result.val.array.lparray;
    std::vector<double> amounts(size_t(system.speciesCount), 0.0);
    double sum = 0, held[MaxEquilibriumElements] = {}, largest = 0;
    for (int32_t i = 0; i < system.speciesCount; ++i) {
        const SystemSpecies& s = system.species[i];
        Require(cells[i].xltype == xltypeNum, "fractions are numbers");
        const double x = cells[i].val.num;
        Require(x >= 0 && x <= 1, "a fraction from 0 to 1");
        Require(x == cells[s.same].val.num, "a repeated name shows its substance's fraction");
        if (s.same != i) continue;
        amounts[i] = x;
        sum += x;
        for (int32_t p = 0; p < s.places; ++p) {
            if (s.column[p] >= 0) held[s.column[p]] += s.atoms[p] * x;
        }
    }
    Require(std::fabs(sum - 1) <= 1e-12, "fractions that sum to 1");
    int32_t most = 0;
    for (int32_t e = 0; e < system.elementCount; ++e) {
        if (std::fabs(system.elementMoles[e]) > largest) largest = std::fabs(system.elementMoles[most = e]);
    }
    const double scale = system.elementMoles[most] / held[most];
    for (int32_t e = 0; e < system.elementCount; ++e) {
        Require(std::fabs(held[e] * scale - system.elementMoles[e]) <= 1e-9 * largest, "every element's atoms kept");
    }
    for (double& amount : amounts) amount *= scale;
    return amounts;
}

// H/R of the amounts at the temperature, in K times moles, and their heat capacity
// Cp/R; NaN where a species with an amount has no data there.
struct Enthalpy {
    double value = 0, heat = 0;
};

Enthalpy EnthalpyOf(const EquilibriumSystem& system, const std::vector<double>& amounts, double temperature) {
    Enthalpy h;
    for (int32_t i = 0; i < system.speciesCount; ++i) {
        if (amounts[size_t(i)] == 0) continue;
        const SpeciesInterval* r = IntervalOf(system.species[i].records, temperature);
        if (r == nullptr) return {NAN, NAN};
        const StandardTerms terms = RecordStandardTerms(*r, temperature, NaturalLog(temperature));
        h.value += amounts[size_t(i)] * terms.enthalpy * temperature;
        h.heat += amounts[size_t(i)] * terms.specificHeat;
    }
    return h;
}

// A flame temperature of the drawn problem: the equilibrium there keeps its invariants
// and, among gases alone, the enthalpy of the starting moles at their temperature, as
// closely as the solver settles the temperature (a change of ln T of 1e-6 and less that
// goes back and forth counts as settled: the gap where two intervals of the data join);
// the frozen heat capacity, less than the equilibrium's, turns the enthalpy missing into
// a bound on the temperature's error. (With a
// condensed phase the equilibrium at a given temperature need not be one: where the
// gas is one species, a condensed species that trades with it forms to any extent at the
// flame's temperature, and the extent is the adiabatic problem's own.)
void CheckFlame(const EquilibriumProblem& problem, const ArgumentValue* arguments, double flame) {
    EquilibriumSystem system;
    BuildSystem(problem, &system);
    ArgumentValue at[4] = {arguments[0], arguments[1], arguments[2], arguments[3]};
    at[2].number = flame;
    const LPXLOPER result = FindFunction("Equilibrium")->invoke(at);
    if (result->xltype != xltypeMulti) return;  // a fresh start may fail to settle: that says so
    const std::vector<double> amounts = CheckEquilibrium(system, *result);
    for (int32_t i = 0; i < system.speciesCount; ++i) {
        if (system.species[i].condensed && system.species[i].active) return;
    }
    std::vector<double> moles;
    for (int32_t i = 0; i < system.speciesCount; ++i) moles.push_back(system.species[i].moles);
    const Enthalpy before = EnthalpyOf(system, moles, arguments[2].number), after = EnthalpyOf(system, amounts, flame);
    Require(std::fabs(before.value - after.value) <= 2e-6 * after.heat * flame, "the enthalpy kept");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
    FuzzedDataProvider data(bytes, size);
    Values values;
    HostReset();
    for (int cells = data.ConsumeIntegralInRange(0, 30); cells > 0; --cells) {
        const int row = data.ConsumeIntegralInRange(0, 25), column = data.ConsumeIntegralInRange(0, 8);
        if (data.ConsumeIntegralInRange(0, 15) == 0) {
            HostSetUncalculated(row, column);
        } else {
            const XLOPER value = AnyValue(data, values, 2);
            HostSetCell(row, column, &value);
        }
    }
    const FunctionBinding& function = FunctionBindings[data.ConsumeIntegralInRange(0, FunctionCount - 1)];
    const double t = data.ConsumeBool() ? data.ConsumeFloatingPointInRange(50.0, 21000.0) : data.ConsumeFloatingPoint<double>();
    const double p = data.ConsumeBool() ? data.ConsumeFloatingPointInRange(0.0, 1000.0) : data.ConsumeFloatingPoint<double>();
    XLOPER names, fractions;
    EquilibriumProblem problem;
    const bool equilibrium =
        function.record->shapeOf >= 0 || std::strcmp(function.record->name, "EquilibriumTemperature") == 0;
    if (equilibrium) {
        if (data.ConsumeBool()) EquilibriumLists(data, values, &names, &fractions, &problem);
        if (!problem.drawn) names = AnyValue(data, values, 0), fractions = AnyValue(data, values, 0);
    } else if (data.ConsumeBool()) {
        MixtureLists(data, values, &names, &fractions);
    } else {
        names = AnyValue(data, values, 0), fractions = AnyValue(data, values, 0);
    }
    const char* name = Name(data, values);
    const int16_t number = data.ConsumeIntegral<int16_t>();
    // Arguments by their registered letters: the lists names then fractions, the numbers
    // temperature then pressure.
    ArgumentValue arguments[MaxArguments];
    int lists = 0, numbers = 0, valueAt = -1;
    for (int k = 0; k < function.record->arguments.count; ++k) {
        switch (function.record->arguments[k].type) {
            case 'I': arguments[k].integer = number; break;
            case 'C': arguments[k].text = name; break;
            case 'B':
                if (numbers == 0) valueAt = k;
                arguments[k].number = numbers++ == 0 ? t : p;
                break;
            case 'R': arguments[k].oper = lists++ == 0 ? &names : &fractions; break;
        }
    }
    // An inverse is often asked for a value its forward function gives at the drawn
    // temperature, so that its answers are numbers as often as texts.
    const FunctionBinding* forward = ForwardOf(*function.record);
    if (forward != nullptr && data.ConsumeBool()) {
        const LPXLOPER value = forward->invoke(arguments);
        CheckResult(*forward->record, value);
        if (value->xltype == xltypeNum) arguments[valueAt].number = value->val.num;
    }
    const LPXLOPER result = function.invoke(arguments);
    CheckResult(*function.record, result);
    if (forward != nullptr && result->xltype == xltypeNum) {
        CheckRoundTrip(*forward, arguments, valueAt, arguments[valueAt].number, result->val.num);
    }
    if (result->xltype == xltypeMulti && function.record->shapeOf >= 0) {
        const XLOPER& list = *arguments[function.record->shapeOf].oper;
        if (list.xltype == xltypeMulti) {
            Require(result->val.array.rows == list.val.array.rows && result->val.array.columns == list.val.array.columns,
                    "an array of its list's shape");
        }
        if (problem.drawn) {
            EquilibriumSystem system;
            BuildSystem(problem, &system);
            CheckEquilibrium(system, *result);
        }
    }
    if (problem.drawn && result->xltype == xltypeNum) CheckFlame(problem, arguments, result->val.num);
    Require(HostOutstanding() == 0, "every block the host handed out came back through xlFree");
    Require(HostProblemCount() == 0, "no misuse of the host");
    return 0;
}
