#include "calc_arguments.h"

#include <vector>

#include <com/sun/star/uno/Sequence.hxx>

#include "calc_conversions.h"

using css::uno::Any;
using css::uno::Sequence;

CalcArgument CalcArgument::Number(double number) {
    CalcArgument argument;
    argument.number = number;
    return argument;
}

CalcArgument CalcArgument::Text(const rtl::OUString& text) {
    CalcArgument argument;
    argument.text = &text;
    return argument;
}

CalcArgument CalcArgument::Value(const Any& value) {
    CalcArgument argument;
    argument.value = &value;
    return argument;
}

namespace {

std::string Bytes(const rtl::OUString& text) {
    return Utf16ToWindows1252(reinterpret_cast<const char16_t*>(text.getStr()), size_t(text.getLength()));
}

// A cell of a range or inline array. Calc hands an empty cell over as an empty text or
// as no value, and calls no add-in with a range that holds an error value.
XLOPER CellValue(const Any& cell, ExcelValues& values) {
    rtl::OUString text;
    double number;
    bool truth;
    if (!cell.hasValue()) return ExcelValues::Typed(xltypeNil);
    if (cell >>= text) return text.isEmpty() ? ExcelValues::Typed(xltypeNil) : values.Text(Bytes(text));
    if (cell.getValueTypeClass() == css::uno::TypeClass_BOOLEAN && (cell >>= truth)) return ExcelValues::Boolean(truth);
    if (cell >>= number) return ExcelValues::Number(number);
    return ExcelValues::Error(xlerrValue);
}

XLOPER Block(const Sequence<Sequence<Any>>& rows, ExcelValues& values) {
    const int64_t rowCount = rows.getLength();
    const int64_t columnCount = rowCount > 0 ? rows[0].getLength() : 0;
    if (rowCount * columnCount == 0) return values.Array(0, 0, {});
    if (!FitsExcelArray(rowCount, columnCount)) return ExcelValues::RangeBeyondArrays(rowCount, columnCount);
    std::vector<XLOPER> cells;
    cells.reserve(size_t(rowCount * columnCount));
    for (const Sequence<Any>& row : rows) {
        for (int64_t c = 0; c < columnCount; ++c) {
            // Rows of unequal length are not what Calc makes; a missing cell counts as empty.
            cells.push_back(c < row.getLength() ? CellValue(row[sal_Int32(c)], values) : ExcelValues::Typed(xltypeNil));
        }
    }
    return values.Array(int(rowCount), int(columnCount), std::move(cells));
}

}  // namespace

XLOPER ToExcelValue(const Any& value, ExcelValues& values) {
    Sequence<Sequence<Any>> rows;
    if (value >>= rows) return Block(rows, values);
    if (!value.hasValue()) return ExcelValues::Typed(xltypeMissing);
    rtl::OUString text;
    if (value >>= text) return values.Text(Bytes(text));
    return CellValue(value, values);
}

bool ToArgumentValue(char letter, const CalcArgument& argument, ExcelValues& values, ArgumentValue* converted) {
    switch (letter) {
        case 'I': return ExcelInteger(argument.number, &converted->integer);
        case 'B': converted->number = argument.number; return true;
        case 'C': converted->text = values.Name(Bytes(*argument.text)); return true;
        case 'R': converted->oper = values.Keep(ToExcelValue(*argument.value, values)); return true;
    }
    return false;
}
