#include "tools/workbook/example/addin_calls.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <map>
#include <vector>

#include "addin/engine/same_name.h"
#include "addin/xll/registration_table.h"
#include "addin/xll/worksheet_functions.h"

namespace {

// Windows-1252 bytes 0x80 to 0x9F; the others are Latin-1.
const char16_t Cp1252High[32] = {0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                 0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
                                 0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

std::string Cp1252ToUtf8(const std::string& bytes) {
    std::string out;
    for (unsigned char b : bytes) {
        char32_t c = b < 0x80 || b >= 0xA0 ? b : Cp1252High[b - 0x80];
        if (c == 0) c = 0xFFFD;
        if (c < 0x80) {
            out += static_cast<char>(c);
        } else if (c < 0x800) {
            out += static_cast<char>(0xC0 | (c >> 6));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else {
            out += static_cast<char>(0xE0 | (c >> 12));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return out;
}

// The add-in takes ANSI strings; a character outside Windows-1252 cannot reach it.
bool Utf8ToCp1252(const std::string& utf8, std::string* bytes) {
    bytes->clear();
    for (size_t i = 0; i < utf8.size();) {
        const unsigned char lead = static_cast<unsigned char>(utf8[i]);
        char32_t c;
        size_t length;
        if (lead < 0x80) {
            c = lead;
            length = 1;
        } else if ((lead & 0xE0) == 0xC0 && i + 1 < utf8.size()) {
            c = ((lead & 0x1F) << 6) | (utf8[i + 1] & 0x3F);
            length = 2;
        } else if ((lead & 0xF0) == 0xE0 && i + 2 < utf8.size()) {
            c = ((lead & 0x0F) << 12) | ((utf8[i + 1] & 0x3F) << 6) | (utf8[i + 2] & 0x3F);
            length = 3;
        } else {
            return false;
        }
        i += length;
        if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) {
            *bytes += static_cast<char>(c);
            continue;
        }
        int found = -1;
        for (int k = 0; k < 32; ++k) {
            if (Cp1252High[k] == c && c != 0) found = k;
        }
        if (found < 0) return false;
        *bytes += static_cast<char>(0x80 + found);
    }
    return true;
}

bool ReadNumber(const std::string& text, double* number) {
    char* end = nullptr;
    *number = std::strtod(text.c_str(), &end);
    if (end == text.c_str()) return false;
    while (*end == ' ') ++end;
    return *end == '\0' && std::isfinite(*number);
}

std::string NumberText(double value) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.15g", value);
    return buffer;
}

// Storage for one call's converted arguments, alive until the call returns.
struct CallArguments {
    std::deque<std::string> counted;  // counted strings, and zero-terminated names
    std::deque<std::vector<XLOPER>> arrays;
    std::deque<XLOPER> opers;

    const char* Name(const std::string& bytes) {
        counted.push_back(bytes);
        return counted.back().c_str();
    }

    XLOPER Scalar(const CellValue& v) {
        XLOPER x{};
        switch (v.kind) {
            case CellValue::Empty: x.xltype = xltypeNil; break;
            case CellValue::Number:
                x.xltype = xltypeNum;
                x.val.num = v.number;
                break;
            case CellValue::Text: {
                std::string bytes;
                if (!Utf8ToCp1252(v.text, &bytes)) bytes = "?";
                if (bytes.size() > 255) bytes.resize(255);
                counted.push_back(std::string(1, static_cast<char>(bytes.size())) + bytes);
                x.xltype = xltypeStr;
                x.val.str = &counted.back()[0];
                break;
            }
            case CellValue::Error:
                x.xltype = xltypeErr;
                x.val.err = v.error;
                break;
            case CellValue::Array: return Scalar(v.At(0, 0));
        }
        return x;
    }

    // An 'R' argument: a range arrives as the array of its values, the form Excel's
    // xlCoerce makes of it; anything typed directly arrives as it is.
    LPXLOPER Oper(const FormulaArgument& argument) {
        XLOPER x{};
        if (argument.reference || argument.value.kind == CellValue::Array) {
            arrays.emplace_back();
            for (const CellValue& item : argument.value.items) arrays.back().push_back(Scalar(item));
            x.xltype = xltypeMulti;
            x.val.array.lparray = arrays.back().data();
            x.val.array.rows = static_cast<uint16_t>(argument.value.rows);
            x.val.array.columns = static_cast<uint16_t>(argument.value.columns);
        } else {
            x = Scalar(argument.value);
        }
        opers.push_back(x);
        return &opers.back();
    }
};

// One argument in the form its type letter asks for; false with the error value Excel
// shows when it cannot convert the value.
struct Converted {
    int16_t integer = 0;
    const char* name = nullptr;
    double number = 0;
    LPXLOPER oper = nullptr;
};

bool Convert(char type, const FormulaArgument& argument, CallArguments& storage, Converted* out, CellValue* failure,
             std::string* error) {
    if (type == 'R') {
        out->oper = storage.Oper(argument);
        return true;
    }
    const CellValue v = argument.value.At(0, 0);
    if (v.kind == CellValue::Error) {
        *failure = v;
        return false;
    }
    if (type == 'C') {
        std::string bytes;
        const std::string text = v.kind == CellValue::Number ? NumberText(v.number) : v.text;
        if (!Utf8ToCp1252(text, &bytes)) {
            *error = "\"" + text + "\" has characters outside Windows-1252";
            *failure = CellValue::OfError(ErrorValue);
            return false;
        }
        out->name = storage.Name(bytes);
        return true;
    }
    double number = 0;
    if (v.kind == CellValue::Number) {
        number = v.number;
    } else if (v.kind == CellValue::Text && !ReadNumber(v.text, &number)) {
        *failure = CellValue::OfError(ErrorValue);
        return false;
    }
    if (type == 'I') {
        // Excel truncates to a 16-bit integer and refuses what does not fit.
        if (number < -32768 || number >= 32768) {
            *failure = CellValue::OfError(ErrorValue);
            return false;
        }
        out->integer = static_cast<int16_t>(std::trunc(number));
        return true;
    }
    out->number = number;
    return true;
}

CellValue ResultValue(const XLOPER& x) {
    switch (x.xltype & ~(xlbitXLFree | xlbitDLLFree)) {
        case xltypeNum: return CellValue::OfNumber(x.val.num);
        case xltypeStr:
            return CellValue::OfText(
                Cp1252ToUtf8(std::string(x.val.str + 1, static_cast<unsigned char>(x.val.str[0]))));
        case xltypeErr: return CellValue::OfError(static_cast<ErrorCode>(x.val.err));
        case xltypeMulti: {
            CellValue array;
            array.kind = CellValue::Array;
            array.rows = x.val.array.rows;
            array.columns = x.val.array.columns;
            for (int k = 0; k < array.rows * array.columns; ++k) array.items.push_back(ResultValue(x.val.array.lparray[k]));
            return array;
        }
        default: return CellValue();
    }
}

using Invoke = LPXLOPER (*)(const Converted* a);

struct Binding {
    const char* name;
    Invoke invoke;
};

const Binding Bindings[] = {
    {"Element", [](const Converted* a) { return Element(a[0].integer); }},
    {"Substance", [](const Converted* a) { return Substance(a[0].integer); }},
    {"Weight", [](const Converted* a) { return Weight(a[0].name); }},
    {"MixWeight", [](const Converted* a) { return MixWeight(a[0].oper, a[1].oper); }},
    {"Formation", [](const Converted* a) { return Formation(a[0].name); }},
    {"SpecificHeat", [](const Converted* a) { return SpecificHeat(a[0].name, a[1].number); }},
    {"MixSpecificHeat", [](const Converted* a) { return MixSpecificHeat(a[0].oper, a[1].oper, a[2].number); }},
    {"Enthalpy", [](const Converted* a) { return Enthalpy(a[0].name, a[1].number); }},
    {"MixEnthalpy", [](const Converted* a) { return MixEnthalpy(a[0].oper, a[1].oper, a[2].number); }},
    {"Entropy", [](const Converted* a) { return Entropy(a[0].name, a[1].number, a[2].number); }},
    {"MixEntropy",
     [](const Converted* a) { return MixEntropy(a[0].oper, a[1].oper, a[2].number, a[3].number); }},
};

// The registration entry of a function: its type letters follow it, one per argument.
const RegistrationEntry* Registration(const char* name) {
    const RegistrationEntry* f = RegistrationTable;
    while (f->type != 0) {
        if (SameName(f->name, name)) return f;
        while (f->type != 0) ++f;  // past the arguments to the closing entry
        ++f;
    }
    return nullptr;
}

}  // namespace

bool CallWorksheetFunction(const ExternalCall& call, CellValue* result, std::string* error) {
    for (const Binding& binding : Bindings) {
        if (!SameName(binding.name, call.function.c_str())) continue;
        const RegistrationEntry* entry = Registration(binding.name);
        if (entry == nullptr) {
            *error = std::string(binding.name) + " is not in the registration table";
            return false;
        }
        size_t expected = 0;
        while (entry[1 + expected].type != 0) ++expected;
        if (call.arguments.size() != expected) {
            *error = call.function + " takes " + std::to_string(expected) + " arguments, not " +
                     std::to_string(call.arguments.size());
            return false;
        }
        CallArguments storage;
        Converted converted[8];
        for (size_t k = 0; k < expected; ++k) {
            std::string problem;
            if (!Convert(entry[1 + k].type, call.arguments[k], storage, &converted[k], result, &problem)) {
                if (!problem.empty()) {
                    *error = problem;
                    return false;
                }
                return true;  // Excel shows the conversion's error value without calling
            }
        }
        *result = ResultValue(*binding.invoke(converted));
        return true;
    }
    *error = "unknown function " + call.function;
    return false;
}

bool FixedRandomDraw(const std::map<std::string, int>& draws, const ExternalCall& call, CellValue* result,
                     std::string* error) {
    const std::string cell = QualifiedCellName(*call.sheet, call.row, call.column);
    const auto found = draws.find(cell);
    if (found == draws.end()) {
        *error = "RANDBETWEEN without a fixed draw";
        return false;
    }
    if (call.arguments.size() != 2 || call.arguments[0].value.kind != CellValue::Number ||
        call.arguments[1].value.kind != CellValue::Number) {
        *error = "RANDBETWEEN takes two numbers";
        return false;
    }
    const double low = std::ceil(call.arguments[0].value.number), high = std::floor(call.arguments[1].value.number);
    if (found->second < low || found->second > high) {
        *error = "the fixed draw " + std::to_string(found->second) + " lies outside RANDBETWEEN's bounds";
        return false;
    }
    *result = CellValue::OfNumber(found->second);
    return true;
}
