// The one translation from the values Calc hands to the add-in's methods to the
// arguments of the worksheet functions, in the form Excel hands them over.
#pragma once

#include <com/sun/star/uno/Any.hxx>
#include <rtl/ustring.hxx>

#include "addin/shared/excel_values.h"
#include "addin/shared/function_binding.h"

// One argument of a method call, as the method's IDL type received it: a number for an
// argument registered as a 16-bit integer or a double, a text for a string, any value for
// an XLOPER. Points into the call's own arguments.
struct CalcArgument {
    double number = 0;
    const rtl::OUString* text = nullptr;
    const css::uno::Any* value = nullptr;

    static CalcArgument Number(double number);
    static CalcArgument Text(const rtl::OUString& text);
    static CalcArgument Value(const css::uno::Any& value);
};

// Converts an argument for its registered type letter, keeping texts and arrays in
// values. False when Excel would refuse the value with #VALUE! without calling the
// function: a number out of the 16-bit range where an integer is registered.
bool ToArgumentValue(char letter, const CalcArgument& argument, ExcelValues& values, ArgumentValue* converted);

// An XLOPER argument as Excel hands it over: a range or inline array (rows of cells) as
// an xltypeMulti array of its values, an empty cell as xltypeNil, a single value as it
// is. A block too large for an XLOPER array arrives without cells, as after a failed
// xlCoerce.
XLOPER ToExcelValue(const css::uno::Any& value, ExcelValues& values);
