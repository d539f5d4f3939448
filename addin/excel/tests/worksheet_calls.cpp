/*
 * Runs a fixed sequence of worksheet calls through whatever WorksheetCall the caller passes, and
 * writes one text line per call so two runs can be compared line by line. WriteCallTranscript
 * fills the host's sheet and then runs five groups in order: single substances, mixtures,
 * inverses, elementary functions and equilibria. Every line is built from Argument for the inputs
 * and Show for the result. A Transcript holds an ExcelValues store that keeps every built XLOPER
 * alive for the whole run, and records which table functions were reached. Several groups feed
 * numbers from forward calls into inverse calls, so the calls must stay in this order.
 */
#include "worksheet_calls.h"

#include <cinttypes>
#include <cmath>
#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "addin/engine/elementary_functions.h"
#include "addin/engine/float_bits.h"
#include "addin/engine/thermo_constants.h"
#include "addin/shared/excel_values.h"
#include "addin/shared/host/host_api.h"

namespace {

// Names of substances and elements as users type them, then names meant to trip the add-in.
const std::string KnownNames[] = {
    "H2O", "wAtEr", "N2", "CH4", "Air", "e-", "Ar", "Al(cr)", "ZrO2(L)", "C8H18, isooctane", "Hg", "N", "Uuo",
};
// These are namespace-scope statics, so the pointers that Text() borrows from them stay valid for
// every call that uses them.
const std::string HostileNames[] = {
    "", "Xyz", " H2O", "H2O ",                                             // empty, unknown, blanks around
    "%s%s%s%n", "%i%c%%", "[H2O]",                                        // the messages' format directives
    "\x80\xC4\xE9\xFF", "\x01\x7F", "N2;O2",                               // bytes outside ASCII, a list
    std::string(240, 'n'), std::string(254, 'y'), std::string(255, 'x'),  // the longest texts Excel hands over
};

// Inside and at the edges of the intervals, then beyond them.
const double Temperatures[] = {
    200, 298.15, 300, 999.999, 1000, 1000.0000000000002, 2500, 6000, 20000,
    100, 6000.5, 0, -0.0, -300, 1e308, 5e-324,
};
// The same list serves single-substance entropy, mixture entropy and both entropy inverses, so
// each pressure shows up under every function that takes one.
const double Pressures[] = {101.325, 1, 1e-9, 99999999, 9.9999999999999e-10, 100000000, 0, -1};

// Escapes control bytes, bytes from 0x7F up, the quote and the backslash as \xHH in uppercase, so
// every transcript line is plain ASCII and an escape cannot be mistaken for a literal backslash.
// For example, the byte 0x80 becomes \x80 and a quote becomes \x22.
std::string Quoted(const std::string& bytes) {
    std::string text = "\"";
    for (const char c : bytes) {
        // The cast matters where char is signed: 0x80 would otherwise read as negative and slip
        // past the >= 0x7F test.
        const unsigned char byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte >= 0x7F || c == '"' || c == '\\') {
            char escaped[8];
            // Four characters and a terminator fit in the 8-byte buffer.
            std::snprintf(escaped, sizeof escaped, "\\x%02X", byte);
            text += escaped;
        } else {
            text += c;
        }
    }
    return text + "\"";
}

// Seventeen significant digits are enough to tell any two distinct doubles apart, so results that
// print alike are the same value; -0.0 prints as "-0".
std::string NumberText(double number) {
    char text[32];
    std::snprintf(text, sizeof text, "%.17g", number);
    return text;
}

// A number of a result, also by its bits.
std::string ExactNumberText(double number) {
    // memcpy copies the bytes without breaking aliasing rules; 1.0 prints as "1
    // [3FF0000000000000]".
    uint64_t bits;
    std::memcpy(&bits, &number, sizeof bits);
    char text[24];
    // " [", sixteen hex digits, "]" and the terminator take 20 bytes of the 24.
    std::snprintf(text, sizeof text, " [%016" PRIX64 "]", bits);
    return NumberText(number) + text;
}

// XLREF holds rows and columns counted from 0; they print counted from 1 in R1C1 form, so rows
// 0..2 of column 1 give "R1C2:R3C2".
std::string Reference(const XLREF& ref) {
    return "R" + std::to_string(ref.rwFirst + 1) + "C" + std::to_string(ref.colFirst + 1) + ":R" +
           std::to_string(ref.rwLast + 1) + "C" + std::to_string(ref.colLast + 1);
}

// When the raw xltype differs from what TypeOf gives, the raw number is printed first, so extra
// flag bits on a result are visible in the transcript. Arrays recurse with the same exact setting.
// Only the first area of a multi-area reference is printed. A type outside the switch prints as
// "type N".
std::string Show(const XLOPER& value, bool exact) {
    std::string flags;
    if (value.xltype != TypeOf(value)) flags = "(xltype " + std::to_string(value.xltype) + ") ";
    switch (TypeOf(value)) {
        case xltypeNum: return flags + (exact ? ExactNumberText(value.val.num) : NumberText(value.val.num));
        case xltypeStr: return flags + Quoted(CountedText(value.val.str));
        case xltypeBool: return flags + (value.val.xbool ? "TRUE" : "FALSE");
        case xltypeErr: return flags + "#error " + std::to_string(value.val.err);
        case xltypeInt: return flags + "integer " + std::to_string(value.val.w);
        case xltypeMissing: return flags + "missing";
        case xltypeNil: return flags + "empty";
        case xltypeSRef: return flags + Reference(value.val.sref.ref);
        case xltypeRef: return flags + "first area " + Reference(value.val.mref.lpmref->reftbl[0]);
        case xltypeMulti: {
            std::string text = flags + "{";
            for (int r = 0; r < value.val.array.rows; ++r) {
                for (int c = 0; c < value.val.array.columns; ++c) {
                    // A new cell in the same row gets ", " and the first cell of a later row gets
                    // "; ", so a 2x2 array of 1..4 prints as {1, 2; 3, 4}.
                    if (r > 0 || c > 0) text += c > 0 ? ", " : "; ";
                    // Cells are stored row by row, so cell (r, c) sits at r * columns + c.
                    text += Show(value.val.array.lparray[r * value.val.array.columns + c], exact);
                }
            }
            return text + "}";
        }
    }
    return "type " + std::to_string(value.xltype);
}

// The letter comes from the function's registered arguments. XLOPER arguments use Show without
// bits, so only results carry the hex form. An unknown letter prints "?".
std::string Argument(char letter, const ArgumentValue& argument) {
    switch (letter) {
        case 'I': return std::to_string(argument.integer);
        case 'C': return Quoted(argument.text);
        case 'B': return NumberText(argument.number);
        case 'R': return Show(*argument.oper, false);
    }
    return "?";
}

ArgumentValue Integer(int16_t integer) {
    ArgumentValue argument;
    argument.integer = integer;
    return argument;
}

// The pointer borrows the string's buffer, so the string must outlive the call. A temporary made
// from a literal, as in Text("H2O"), lasts to the end of the full expression that holds the call.
ArgumentValue Text(const std::string& text) {
    ArgumentValue argument;
    argument.text = text.c_str();
    return argument;
}

ArgumentValue Double(double number) {
    ArgumentValue argument;
    argument.number = number;
    return argument;
}

// Owns the output stream, the call function, the store of argument values and the set of reached
// names; every group of calls goes through one instance.
class Transcript {
public:
    Transcript(WorksheetCall call, std::FILE* out) : call_(call), out_(out) {}

    // Writes the call's line; returns the number it gives, or NaN for any other result.
    double Call(const char* name, const std::vector<ArgumentValue>& arguments) {
        // The record's letters decide how each argument prints, so the line shows the arguments
        // the way the function was registered.
        const FunctionRecord& function = *FindFunctionRecord(name);
        std::string line = std::string(name) + "(";
        for (size_t k = 0; k < arguments.size(); ++k) {
            line += (k > 0 ? ", " : "") + Argument(function.arguments[int(k)].type, arguments[k]);
        }
        // The name is recorded before the call, so a function counts as reached even when its call
        // returns null.
        called_.insert(function.name);
        const LPXLOPER result = call_(function, arguments.data());
        line += ") -> " + (result == nullptr ? std::string("<null>") : Show(*result, true));
        std::fprintf(out_, "%s\n", line.c_str());
        // Callers test the returned value with isnan to skip or adjust the inverse calls that
        // would use it.
        return result != nullptr && TypeOf(*result) == xltypeNum ? result->val.num : NAN;
    }

    // A value kept for as long as the transcript, for an argument registered as an XLOPER.
    ArgumentValue Oper(const XLOPER& value) {
        ArgumentValue argument;
        // The pointer points into values_, so it stays valid after the caller's XLOPER, such as a
        // ListPair in a temporary vector, is gone.
        argument.oper = values_.Keep(value);
        return argument;
    }
    // FillSheet, ListPairs and the call groups build their texts and arrays here, so those values
    // live as long as the transcript.
    ExcelValues& Values() { return values_; }
    void Line(const std::string& line) { std::fprintf(out_, "%s\n", line.c_str()); }

    // The functions of the table that no call reached, separated by blanks.
    std::string Uncalled() const {
        std::string names;
        for (const FunctionRecord& function : FunctionTable) {
            if (called_.count(function.name) == 0) names += std::string(names.empty() ? "" : " ") + function.name;
        }
        return names;
    }

private:
    // The function that actually makes each call, supplied by the program that writes the
    // transcript.
    WorksheetCall call_;
    std::FILE* out_;
    ExcelValues values_;
    // Names of the functions already called, checked against FunctionTable by Uncalled.
    std::set<std::string> called_;
};

XLOPER Row(ExcelValues& values, std::vector<XLOPER> cells) {
    // The count is read before the move because the order in which a call's arguments are
    // evaluated is not fixed.
    const int n = static_cast<int>(cells.size());
    return values.Array(1, n, std::move(cells));
}

XLOPER Column(ExcelValues& values, std::vector<XLOPER> cells) {
    const int n = static_cast<int>(cells.size());
    return values.Array(n, 1, std::move(cells));
}

// Builds a one-area reference to the host's sheet, counted from 0 and narrowed to XLREF's 16-bit
// rows and 8-bit columns. Range(0, 1, 2, 1) is B1:B3, printed R1C2:R3C2, and row 65535 still fits.
XLOPER Range(int firstRow, int firstColumn, int lastRow, int lastColumn) {
    XLOPER value = ExcelValues::Typed(xltypeSRef);
    value.val.sref.count = 1;
    value.val.sref.ref = {uint16_t(firstRow), uint16_t(lastRow), uint8_t(firstColumn), uint8_t(lastColumn)};
    return value;
}

// The sheet that references point into, rows and columns from 0:
//   A1:A3 N2, O2, Ar      B1:B3 0.78, 0.21, 0.01   C1:C2 79, 21
//   D1:D2 h2o, not yet calculated                  E1:E2 N2, 3
//   F1:F2 empty           G1:G2 1, "0.2"           H1:I1 N2, O2
void FillSheet(ExcelValues& values) {
    const struct {
        int row, column;
        XLOPER value;
    } cells[] = {
        {0, 0, values.Text("N2")},         {1, 0, values.Text("O2")},         {2, 0, values.Text("Ar")},
        {0, 1, ExcelValues::Number(0.78)}, {1, 1, ExcelValues::Number(0.21)}, {2, 1, ExcelValues::Number(0.01)},
        {0, 2, ExcelValues::Number(79)},   {1, 2, ExcelValues::Number(21)},   {0, 3, values.Text("h2o")},
        {0, 4, values.Text("N2")},         {1, 4, ExcelValues::Number(3)},    {0, 6, ExcelValues::Number(1)},
        {1, 6, values.Text("0.2")},        {0, 7, values.Text("N2")},         {0, 8, values.Text("O2")},
    };
    // The texts were made in values, so the cells the host holds point at storage that lasts as
    // long as the transcript.
    for (const auto& cell : cells) HostSetCell(cell.row, cell.column, &cell.value);
    // Row 1, column 3 is D2, the cell that the sheet's comment calls not yet calculated.
    HostSetUncalculated(1, 3);
}

void SingleSubstanceCalls(Transcript& t) {
    // The integers include 0, negatives and both int16_t limits alongside ordinary values.
    for (int16_t n : {1, 2, 80, 117, 118, 0, 119, -1, 32767, -32768}) t.Call("Element", {Integer(n)});
    for (int16_t n : {1, 2, 589, 609, 610, 1114, 1823, 2034, 2035, 0, 2036, -3, 32767, -32768}) {
        t.Call("Substance", {Integer(n)});
    }
    // Known and hostile names together go through each of the five text functions at one fixed
    // temperature and pressure; only the known names then sweep every temperature.
    std::vector<std::string> names(std::begin(KnownNames), std::end(KnownNames));
    names.insert(names.end(), std::begin(HostileNames), std::end(HostileNames));
    for (const std::string& name : names) {
        t.Call("Weight", {Text(name)});
        t.Call("Formation", {Text(name)});
        t.Call("SpecificHeat", {Text(name), Double(300)});
        t.Call("Enthalpy", {Text(name), Double(1000)});
        t.Call("Entropy", {Text(name), Double(300), Double(101.325)});
    }
    for (const std::string& name : KnownNames) {
        for (double temperature : Temperatures) {
            t.Call("SpecificHeat", {Text(name), Double(temperature)});
            t.Call("Enthalpy", {Text(name), Double(temperature)});
            t.Call("Entropy", {Text(name), Double(temperature), Double(101.325)});
        }
    }
    // Xyz gives an unknown name with each pressure, so the transcript shows what comes back when
    // the name and the pressure are both in question.
    for (const char* name : {"H2O", "CH4", "Al(cr)", "Xyz"}) {
        for (double pressure : Pressures) t.Call("Entropy", {Text(name), Double(298.15), Double(pressure)});
        // 100 comes from the part of Temperatures beyond the intervals, paired here with pressure
        // 0.
        t.Call("Entropy", {Text(name), Double(100), Double(0)});
    }
}

// Names and fractions as Excel hands them over: arrays, references into the sheet, values
// typed directly; each pair meant for one answer, from the mixture's number to each of the
// checks in their order.
struct ListPair {
    // Each member is any XLOPER (an array, a reference, a scalar, missing or an error), because
    // the lists test what the functions accept as names and as fractions.
    XLOPER names;
    XLOPER fractions;
};

// Each call builds a fresh set of values in v. MixtureCalls and EquilibriumCalls both call this,
// so the store holds two copies.
std::vector<ListPair> ListPairs(ExcelValues& v) {
    auto names = [&v](std::vector<std::string> texts) {
        std::vector<XLOPER> cells;
        for (const std::string& text : texts) cells.push_back(v.Text(text));
        return Row(v, cells);
    };
    auto fractions = [&v](std::vector<double> numbers) {
        std::vector<XLOPER> cells;
        for (double number : numbers) cells.push_back(ExcelValues::Number(number));
        return Row(v, cells);
    };
    // Static, because multipleAreas only points at it and must still do so after the return; its
    // one area is A1:A2, which Show prints as the first area R1C1:R2C1.
    static XLMREF firstArea = {1, {{0, 1, 0, 0}}};
    XLOPER multipleAreas = ExcelValues::Typed(xltypeRef);
    multipleAreas.val.mref.lpmref = &firstArea;
    // air and airFractions are reused as the well-formed half of many pairs, so each pair changes
    // one side at a time.
    const XLOPER air = names({"N2", "O2"}), airFractions = fractions({0.79, 0.21});
    // The sheet references point at FillSheet's cells: A1:A3 with B1:B3, H1:I1 holding N2 and O2,
    // E1:E2 mixing a text and a number, F1:F2 empty, D1:D2 with the uncalculated D2, and G1:G2
    // holding a number and a text. A1:B40000 spans 40000 x 2 = 80000 cells.
    return {
        {air, airFractions},
        {Column(v, {v.Text("N2"), v.Text("O2"), v.Text("Ar")}),
         Column(v, {ExcelValues::Number(0.78), ExcelValues::Number(0.21), ExcelValues::Number(0.01)})},
        {v.Array(2, 2, {v.Text("N2"), v.Text("O2"), v.Text("Ar"), v.Text("CO2")}),
         v.Array(2, 2,
                 {ExcelValues::Number(0.7), ExcelValues::Number(0.2), ExcelValues::Number(0.05),
                  ExcelValues::Number(0.05)})},
        {names({"CH4", "C2H6", "C3H8", "N2", "CO2", "H2O", "H2", "CO", "O2", "Ar", "He", "H2S"}),
         fractions({0.9, 0.05, 0.02, 0.01, 0.005, 0.004, 0.003, 0.002, 0.002, 0.002, 0.001, 0.001})},
        {Range(0, 0, 2, 0), Range(0, 1, 2, 1)},
        {Range(0, 0, 1, 0), Range(0, 2, 1, 2)},
        {multipleAreas, Range(0, 2, 1, 2)},
        {Range(0, 7, 0, 8), airFractions},
        {names({"N2", "O2"}), fractions({1e300, 1e300})},
        {names({"N2", "O2"}), fractions({1, 0})},
        {ExcelValues::Number(3), airFractions},
        {v.Text("N2"), airFractions},
        {ExcelValues::Typed(xltypeMissing), airFractions},
        {ExcelValues::Error(xlerrValue), airFractions},
        {ExcelValues::Boolean(true), airFractions},
        {Range(0, 0, 0, 0), Range(0, 2, 1, 2)},
        // A list takes at most 65535 cells: a whole column of the old grid is one too many,
        // and is refused before any cell is read; one fewer is read (and holds empty cells).
        {Range(0, 0, 65535, 0), Range(0, 1, 65535, 1)},
        {Range(0, 0, 39999, 1), airFractions},
        {Range(0, 0, 65534, 0), Range(0, 1, 65534, 1)},
        {air, Range(0, 1, 65535, 1)},
        {names({"N2"}), fractions({1})},
        {Row(v, {v.Text("N2"), ExcelValues::Number(1)}), airFractions},
        {Row(v, {v.Text("N2"), ExcelValues::Typed(xltypeNil)}), airFractions},
        {Range(0, 4, 1, 4), Range(0, 2, 1, 2)},
        {Range(0, 5, 1, 5), Range(0, 2, 1, 2)},
        {Range(0, 3, 1, 3), Range(0, 2, 1, 2)},
        {air, ExcelValues::Number(3)},
        {air, ExcelValues::Typed(xltypeMissing)},
        {air, Row(v, {ExcelValues::Number(1), v.Text("0.2")})},
        {Range(0, 0, 1, 0), Range(0, 6, 1, 6)},
        {Range(0, 0, 1, 0), Range(0, 3, 1, 3)},
        {Column(v, {v.Text("N2"), v.Text("O2")}), airFractions},
        {Range(0, 7, 0, 8), Range(0, 2, 1, 2)},
        {air, fractions({1, 2, 3})},
        {names({"n2", "O2", "AR"}), fractions({1, -0.5, 1})},
        {names({"n2", "O2", "AR"}), fractions({0, 0, 0})},
        {names({"N2", "Xyz"}), fractions({1, 1})},
        {names({"N2", "%s%n", "\x80\xC4"}), fractions({1, 1, 1})},
        {names({"N2", std::string(255, 'x')}), fractions({1, 1})},
        {names({"N2", "h2o"}), fractions({1, 1})},
        {names({"Al(cr)", "N2"}), fractions({1, 1})},
        {names({"N2", "O2"}), fractions({9e307, 9e307})},
        {names({"Uuo", "N2"}), fractions({1e307, 1})},
        {names({"Al(cr)", "ZrO2(L)"}), fractions({1, 1})},
    };
}

// A number a forward call gave, else the stand-in: a call of the inverse is made either way.
double Or(double number, double standIn) {
    // Or(NaN, 0) is 0, while Or(-5.2, 0) stays -5.2.
    return std::isnan(number) ? standIn : number;
}

// In the loop over pairs each inverse runs once per pair even when the forward call gave no
// number, with 0 for enthalpy and 7 for entropy; the later sweeps call an inverse only after a
// numeric forward result.
void MixtureCalls(Transcript& t) {
    for (const ListPair& pair : ListPairs(t.Values())) {
        // Oper keeps copies, so the pointers survive the vector that ListPairs returned.
        const ArgumentValue names = t.Oper(pair.names), fractions = t.Oper(pair.fractions);
        t.Call("MixWeight", {names, fractions});
        t.Call("MixSpecificHeat", {names, fractions, Double(300)});
        const double h = t.Call("MixEnthalpy", {names, fractions, Double(300)});
        const double s = t.Call("MixEntropy", {names, fractions, Double(300), Double(100)});
        t.Call("MixTemperatureFromEnthalpy", {names, fractions, Double(Or(h, 0))});
        t.Call("MixTemperatureFromEntropy", {names, fractions, Double(Or(s, 7)), Double(100)});
    }
    ExcelValues& v = t.Values();
    // The name is given in lower case, as the sheet's D1 also holds it.
    const ArgumentValue steam = t.Oper(Row(v, {v.Text("N2"), v.Text("h2o")}));
    const ArgumentValue halves = t.Oper(Row(v, {ExcelValues::Number(0.5), ExcelValues::Number(0.5)}));
    for (double temperature : Temperatures) {
        t.Call("MixSpecificHeat", {steam, halves, Double(temperature)});
        const double h = t.Call("MixEnthalpy", {steam, halves, Double(temperature)});
        const double s = t.Call("MixEntropy", {steam, halves, Double(temperature), Double(101.325)});
        // Here an inverse runs only on a numeric forward result, so each line is a round trip at
        // that temperature.
        if (!std::isnan(h)) t.Call("MixTemperatureFromEnthalpy", {steam, halves, Double(h)});
        if (!std::isnan(s)) t.Call("MixTemperatureFromEntropy", {steam, halves, Double(s), Double(101.325)});
    }
    for (double pressure : Pressures) {
        t.Call("MixEntropy", {steam, halves, Double(500), Double(pressure)});
        t.Call("MixTemperatureFromEntropy", {steam, halves, Double(9), Double(pressure)});
    }
    // Values no temperature of the common range reaches; the pressure before the lists.
    for (double value : {-1e308, -1e6, 1e6, 1e308}) {
        t.Call("MixTemperatureFromEnthalpy", {steam, halves, Double(value)});
        // The entropy targets are the same values divided by 1000, so 1e6 becomes 1000 and -1e308
        // becomes -1e305.
        t.Call("MixTemperatureFromEntropy", {steam, halves, Double(value / 1000), Double(101.325)});
    }
    // A lone number as the names together with pressure 0 puts two bad arguments in one call.
    t.Call("MixTemperatureFromEntropy", {t.Oper(ExcelValues::Number(3)), halves, Double(9), Double(0)});
    // Partial pressures below the lowest leave no member: every one, or all but one.
    const ArgumentValue tiny = t.Oper(Row(v, {ExcelValues::Number(1e-300), ExcelValues::Number(1)}));
    // With equal halves, each member's share of 1.5e-9 is 7.5e-10.
    t.Call("MixEntropy", {steam, halves, Double(500), Double(1.5e-9)});
    t.Call("MixEntropy", {steam, tiny, Double(500), Double(1e-9)});
    t.Call("MixEntropy", {steam, tiny, Double(500), Double(99999999)});
}

// The temperatures found from what the forward calls give, a round trip through the
// exports; values that no temperature reaches; values inside the jump of a phase change
// within one name and of a joint between two records.
void InverseCalls(Transcript& t) {
    // Every name, hostile ones included, gets one enthalpy inverse and one entropy inverse at
    // fixed targets before the round trips.
    std::vector<std::string> names(std::begin(KnownNames), std::end(KnownNames));
    names.insert(names.end(), std::begin(HostileNames), std::end(HostileNames));
    for (const std::string& name : names) {
        t.Call("TemperatureFromEnthalpy", {Text(name), Double(-12000)});
        t.Call("TemperatureFromEntropy", {Text(name), Double(10), Double(101.325)});
    }
    for (const std::string& name : KnownNames) {
        for (double temperature : Temperatures) {
            const double h = t.Call("Enthalpy", {Text(name), Double(temperature)});
            if (!std::isnan(h)) t.Call("TemperatureFromEnthalpy", {Text(name), Double(h)});
            // Pressure 3000 keeps the round trip away from the reference pressure, so the pressure
            // term is part of what the inverse must undo.
            const double s = t.Call("Entropy", {Text(name), Double(temperature), Double(3000)});
            if (!std::isnan(s)) t.Call("TemperatureFromEntropy", {Text(name), Double(s), Double(3000)});
        }
    }
    // -0.0 is included so that a negative zero target appears next to the extreme values.
    for (double value : {-1e308, -1e6, -0.0, 1e6, 1e308}) {
        t.Call("TemperatureFromEnthalpy", {Text("H2O"), Double(value)});
        t.Call("TemperatureFromEntropy", {Text("H2O"), Double(value / 1000), Double(101.325)});
    }
    for (const char* name : {"H2O", "Xyz"}) {
        for (double pressure : Pressures) t.Call("TemperatureFromEntropy", {Text(name), Double(10), Double(pressure)});
    }
    // nextafter gives the next double upward, so each pair of calls straddles 380 or 1000 with no
    // double in between.
    const double above380 = std::nextafter(380.0, 1e9), above1000 = std::nextafter(1000.0, 1e9);
    const double liquid = t.Call("Enthalpy", {Text("Isooctane"), Double(380)});
    const double gas = t.Call("Enthalpy", {Text("Isooctane"), Double(above380)});
    // The target is the midpoint of the two values on either side of 380, a value that neither
    // call returned.
    t.Call("TemperatureFromEnthalpy", {Text("Isooctane"), Double((liquid + gas) / 2)});
    const double sLiquid = t.Call("Entropy", {Text("Isooctane"), Double(380), Double(200)});
    const double sGas = t.Call("Entropy", {Text("Isooctane"), Double(above380), Double(200)});
    t.Call("TemperatureFromEntropy", {Text("Isooctane"), Double((sLiquid + sGas) / 2), Double(200)});
    const double lower = t.Call("Enthalpy", {Text("CH4"), Double(1000)});
    const double upper = t.Call("Enthalpy", {Text("CH4"), Double(above1000)});
    // The midpoint of the values at 1000 and just above it, written as lower plus half the gap.
    t.Call("TemperatureFromEnthalpy", {Text("CH4"), Double(lower + (upper - lower) / 2)});
}

// The golden file of the engine's logarithm and exponential: each argument and the result
// that every build gives to the bit.
struct GoldenCase {
    // Chooses the function: true runs NaturalLog, false runs Exponential.
    bool log;
    // Both are bit patterns of doubles, turned into numbers with FromBits and compared as bits.
    uint64_t argument, result;
};
// The included fixture writes one LOG or EXP entry per case, and each macro expands to one
// initializer; undefining them afterwards keeps the names free for the rest of the file.
const GoldenCase GoldenCases[] = {
#define LOG(x, y) {true, x, y},
#define EXP(x, y) {false, x, y},
#include "tests/fixtures/elementary_functions_golden.inc"
#undef LOG
#undef EXP
};

// A pressure in the accepted range whose ratio to the reference pressure, as the entropy
// works it out, is the ratio given; 0 where there is none.
double PressureOfRatio(double ratio) {
    // Starts one double below ratio * ReferencePressure and tries that value and the two above it,
    // because the rounded product divided back may miss the ratio by one step. It returns the
    // first candidate that divides back exactly and is in range, else 0.
    double pressure = std::nextafter(ratio * ReferencePressure, 0.0);
    for (int step = 0; step < 3; ++step, pressure = std::nextafter(pressure, HUGE_VAL)) {
        if (pressure / ReferencePressure == ratio && PressureInRange(pressure)) return pressure;
    }
    return 0;
}

// Each golden result as the engine in this program gives it, then the worksheet functions
// whose logarithm gets a golden argument unchanged: Enthalpy and Entropy at the golden
// temperatures, Entropy at pressures whose ratio to 101.325 kPa is a golden argument.
void ElementaryFunctionCalls(Transcript& t) {
    // The result line is written even on a mismatch, with the golden value appended, so a
    // difference shows up in the transcript instead of stopping the run.
    for (const GoldenCase& c : GoldenCases) {
        const double x = FromBits(c.argument);
        const double y = c.log ? NaturalLog(x) : Exponential(x);
        std::string line = std::string(c.log ? "NaturalLog(" : "Exponential(") + ExactNumberText(x) + ") -> " +
                           ExactNumberText(y);
        // Comparing bytes tells 0 from -0 and one NaN from another, which == cannot do.
        if (std::memcmp(&y, &c.result, sizeof y) != 0) {
            line += ", not the golden file's " + ExactNumberText(FromBits(c.result));
        }
        t.Line(line);
    }
    for (const GoldenCase& c : GoldenCases) {
        const double x = FromBits(c.argument);
        if (!c.log) continue;
        // Only golden arguments between 200 and 20000, the span of the in-range Temperatures, are
        // used as N2 temperatures.
        if (x >= 200 && x <= 20000) {
            t.Call("Enthalpy", {Text("N2"), Double(x)});
            t.Call("Entropy", {Text("N2"), Double(x), Double(ReferencePressure)});
        }
        const double pressure = PressureOfRatio(x);
        if (pressure != 0) t.Call("Entropy", {Text("N2"), Double(1000), Double(pressure)});
    }
}

XLOPER TextColumn(ExcelValues& v, const std::vector<std::string>& texts) {
    std::vector<XLOPER> cells;
    for (const std::string& text : texts) cells.push_back(v.Text(text));
    return Column(v, cells);
}

XLOPER NumberColumn(ExcelValues& v, const std::vector<double>& numbers) {
    std::vector<XLOPER> cells;
    for (double number : numbers) cells.push_back(ExcelValues::Number(number));
    return Column(v, cells);
}

// Equilibria: the mixtures' lists (their checks, shapes, references and hostile names),
// then solutions of fuel and air, dissociation, ions, graphite and liquid water at
// temperatures and pressures across the ranges, and each failure of the engine.
void EquilibriumCalls(Transcript& t) {
    // The mixture lists come back for equilibria, with the fractions used as moles, at 2000 and
    // 100 for Equilibrium and at 300 and 100 for EquilibriumTemperature.
    for (const ListPair& pair : ListPairs(t.Values())) {
        const ArgumentValue names = t.Oper(pair.names), moles = t.Oper(pair.fractions);
        t.Call("Equilibrium", {names, moles, Double(2000), Double(100)});
        t.Call("EquilibriumTemperature", {names, moles, Double(300), Double(100)});
    }
    ExcelValues& v = t.Values();
    // Seventeen names; each moles column below has seventeen entries in the same order.
    const std::vector<std::string> methaneAir = {"CH4", "CO2", "H2O", "N2", "O2", "CO", "H2", "OH", "H",
                                                 "O",   "NO",  "N",   "Ar", "HO2", "NO2", "N2O", "HCO"};
    const ArgumentValue fuelAir = t.Oper(TextColumn(v, methaneAir));
    for (double phi : {0.5, 1.0, 1.6}) {
        // Only CH4 (given by phi), N2, O2 and Ar are nonzero; every other species starts at 0.
        const ArgumentValue moles = t.Oper(NumberColumn(v, {phi, 0, 0, 7.4556, 2, 0, 0, 0, 0, 0, 0, 0, 0.0892, 0, 0, 0, 0}));
        for (double pressure : {101.325, 2026.5}) {
            t.Call("Equilibrium", {fuelAir, moles, Double(2200), Double(pressure)});
            t.Call("EquilibriumTemperature", {fuelAir, moles, Double(298.15), Double(pressure)});
        }
    }
    // The same column as phi 1.0, kept so the temperature and pressure sweeps vary only one
    // argument.
    const ArgumentValue stoichiometric = t.Oper(NumberColumn(v, {1, 0, 0, 7.4556, 2, 0, 0, 0, 0, 0, 0, 0, 0.0892, 0, 0, 0, 0}));
    for (double temperature : Temperatures) {
        t.Call("Equilibrium", {fuelAir, stoichiometric, Double(temperature), Double(101.325)});
        t.Call("EquilibriumTemperature", {fuelAir, stoichiometric, Double(temperature), Double(101.325)});
    }
    for (double pressure : Pressures) {
        t.Call("Equilibrium", {fuelAir, stoichiometric, Double(2500), Double(pressure)});
        t.Call("EquilibriumTemperature", {fuelAir, stoichiometric, Double(298.15), Double(pressure)});
    }
    struct Problem {
        std::vector<std::string> names;
        std::vector<double> moles;
        double temperature, pressure;
    };
    const double nan = std::nan(""), inf = HUGE_VAL;
    // many repeats N2 129 times, and elements lists 18 names, each given 1 mole below.
    std::vector<std::string> many(129, "N2"), elements = {"He", "Ne", "Ar", "Kr", "Xe", "H2", "O2", "N2", "F2",
                                                        "Cl2", "Br2", "I2", "Na", "K", "Li", "Cs", "Rb", "Hg"};
    // Besides the ordinary mixtures, the list holds names repeated under other cases and
    // spellings, a NaN, an infinite, a tiny negative and an all-zero (with -0.0) amount, an
    // unknown name, a NaN pressure, and 1e300 alongside a subnormal.
    const Problem problems[] = {
        {{"H2", "O2", "H2O", "OH", "H", "O", "HO2", "H2O2"}, {2, 1, 0, 0, 0, 0, 0, 0}, 4000, 101.325},
        {{"N2", "N"}, {1, 0}, 12000, 101.325},
        {{"N2", "O2", "Ar", "NO", "N", "O", "N+", "O+", "NO+", "N2+", "O2+", "Ar+", "e-", "O-"},
         {3.7278, 1, 0.0446, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 15000, 101.325},
        {{"C3H8", "O2", "N2", "CO2", "H2O", "CO", "H2", "CH4", "C(gr)"}, {3, 5, 18.639, 0, 0, 0, 0, 0, 0}, 1000, 101.325},
        {{"H2", "O2", "N2", "H2O", "H2O(L)", "OH", "H", "O"}, {1, 1, 3.7278, 0, 0, 0, 0, 0}, 330, 101.325},
        {{"CH3OH(L)", "CH3OH", "O2", "N2", "CO2", "H2O", "CO", "H2", "OH", "H", "O", "NO"},
         {1, 0, 1.5, 5.5917, 0, 0, 0, 0, 0, 0, 0, 0}, 298.15, 101.325},
        {{"N2", "N", "n2", "Nitrogen"}, {1, 0, 1, 0}, 7000, 100},
        {many, std::vector<double>(129, 1), 2000, 100},
        {elements, std::vector<double>(elements.size(), 1), 2000, 100},
        {{"N2", "O2", "NO"}, {1, nan, 0}, 2000, 100},
        {{"N2", "O2", "NO"}, {inf, 1, 0}, 2000, 100},
        {{"N2", "O2", "NO"}, {1, 1, -1e-300}, 2000, 100},
        {{"N2", "O2", "NO"}, {0, -0.0, 0}, 2000, 100},
        {{"N2", "O2", "Xyz"}, {1, 1, 0}, 2000, 100},
        {{"H2O(L)", "OH"}, {1, 0}, 1000, 100},
        {{"H2O(L)", "N2"}, {1, 1}, 1000, 100},
        {{"N2", "O2", "NO"}, {1, 1, 0}, 2000, nan},
        {{"N2", "O2", "NO"}, {1e300, 4.9e-324, 0}, 2000, 100},
    };
    for (const Problem& p : problems) {
        const ArgumentValue names = t.Oper(TextColumn(v, p.names)), moles = t.Oper(NumberColumn(v, p.moles));
        // Each problem's temperature is passed as the third argument of both functions, as the
        // sweeps above do with Temperatures.
        t.Call("Equilibrium", {names, moles, Double(p.temperature), Double(p.pressure)});
        t.Call("EquilibriumTemperature", {names, moles, Double(p.temperature), Double(p.pressure)});
    }
}

}  // namespace

// FillSheet runs first because reference arguments read its cells; the returned names are the
// table functions no call reached, empty when every one was called.
std::string WriteCallTranscript(WorksheetCall call, std::FILE* out) {
    Transcript transcript(call, out);
    FillSheet(transcript.Values());
    SingleSubstanceCalls(transcript);
    MixtureCalls(transcript);
    InverseCalls(transcript);
    ElementaryFunctionCalls(transcript);
    EquilibriumCalls(transcript);
    return transcript.Uncalled();
}
