// A worksheet function's result as Calc takes it from an add-in: a number, a text, or a
// row of values (rows of cells) for Element and Substance.
#pragma once

#include <com/sun/star/uno/Any.hxx>
#include <rtl/ustring.hxx>

#include "addin/shared/xlcall.h"

css::uno::Any ToCalcValue(const XLOPER& result);

// Calc's text for Windows-1252 bytes.
rtl::OUString CalcText(const char* windows1252, size_t length);
