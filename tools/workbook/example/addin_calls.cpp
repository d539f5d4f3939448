#include "tools/workbook/example/addin_calls.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <vector>

#include "addin/shared/excel_values.h"
#include "addin/shared/function_binding.h"
#include "addin/shared/windows_1252.h"

namespace {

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

XLOPER ScalarOper(const CellValue& v, ExcelValues& values) {
    switch (v.kind) {
        case CellValue::Empty: return ExcelValues::Typed(xltypeNil);
        case CellValue::Number: return ExcelValues::Number(v.number);
        case CellValue::Text: {
            std::string bytes;
            Utf8ToWindows1252(v.text, &bytes);  // "?" for what the code page lacks, as Excel does
            return values.Text(bytes);
        }
        case CellValue::Error: return ExcelValues::Error(v.error);
        case CellValue::Array: return ScalarOper(v.At(0, 0), values);
    }
    return ExcelValues::Typed(xltypeNil);
}

// An 'R' argument: a range arrives as the array of its values, the form Excel's xlCoerce
// makes of it; anything typed directly arrives as it is.
LPXLOPER Oper(const FormulaArgument& argument, ExcelValues& values) {
    if (argument.reference || argument.value.kind == CellValue::Array) {
        std::vector<XLOPER> cells;
        for (const CellValue& item : argument.value.items) cells.push_back(ScalarOper(item, values));
        return values.Keep(values.Array(argument.value.rows, argument.value.columns, std::move(cells)));
    }
    return values.Keep(ScalarOper(argument.value, values));
}

// One argument in the form its type letter asks for; false with the error value Excel
// shows when it cannot convert the value.
bool Convert(char type, const FormulaArgument& argument, ExcelValues& values, ArgumentValue* out, CellValue* failure,
             std::string* error) {
    if (type == 'R') {
        out->oper = Oper(argument, values);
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
        if (!Utf8ToWindows1252(text, &bytes)) {
            *error = "\"" + text + "\" has characters outside Windows-1252";
            *failure = CellValue::OfError(ErrorValue);
            return false;
        }
        out->text = values.Name(bytes);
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
        if (!ExcelInteger(number, &out->integer)) {
            *failure = CellValue::OfError(ErrorValue);
            return false;
        }
        return true;
    }
    out->number = number;
    return true;
}

CellValue ResultValue(const XLOPER& x) {
    switch (TypeOf(x)) {
        case xltypeNum: return CellValue::OfNumber(x.val.num);
        case xltypeStr: return CellValue::OfText(Windows1252ToUtf8(CountedText(x.val.str)));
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

}  // namespace

bool CallWorksheetFunction(const ExternalCall& call, CellValue* result, std::string* error) {
    const FunctionBinding* binding = FindFunction(call.function.c_str());
    if (binding == nullptr) {
        *error = "unknown function " + call.function;
        return false;
    }
    const FunctionRecord& function = *binding->record;
    const size_t expected = size_t(function.arguments.count);
    if (call.arguments.size() != expected) {
        *error = call.function + " takes " + std::to_string(expected) + " arguments, not " +
                 std::to_string(call.arguments.size());
        return false;
    }
    ExcelValues values;
    std::vector<ArgumentValue> arguments(expected);
    for (size_t k = 0; k < expected; ++k) {
        std::string problem;
        if (!Convert(function.arguments[int(k)].type, call.arguments[k], values, &arguments[k], result, &problem)) {
            if (!problem.empty()) {
                *error = problem;
                return false;
            }
            return true;  // Excel shows the conversion's error value without calling
        }
    }
    *result = ResultValue(*binding->invoke(arguments.data()));
    return true;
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
