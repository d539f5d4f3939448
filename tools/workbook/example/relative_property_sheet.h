// The layout of "H" and "S", a property relative to its value at 298 K. Column A holds
// the temperatures (200 K, 298 K, then 400 K to 6000 K by 100 K); each row holds the
// property in B to G, the specific heat of one substance in H, its integral from 298 K in
// I (the check), the fuel-gas mixture of L and M in J; row 2 heads the columns; A62 holds
// the reference temperature, 298 K. Two charts: B to G and J against the temperature, and
// the integral against the column it should match.
#pragma once

#include <string>

#include "tools/workbook/example/sheet_parts.h"

// The columns of the property, each headed in row 2 by what it is computed for.
constexpr int PropertyColumnCount = 6;
extern const char* const PropertyColumns[PropertyColumnCount];

struct RelativePropertySheet {
    const char* name;
    SheetTitle title;       // over the property's columns; "just checking" covers H1:I1
    const char* axisTitle;  // the property and its unit
    // The formulas of a table row (as written in A1 names): the property in one of the
    // columns B to G, and the fuel-gas mixture in J.
    std::string (*property)(const std::string& column, const std::string& row);
    std::string (*mixture)(const std::string& row);
    const char* specificHeatOf;    // the name whose specific heat column H integrates
    bool integralOverTemperature;  // the integral of Cp/T (entropy) rather than of Cp (enthalpy)
    const char* checkedColumn;     // the column the integral should match
};

// Adds the sheet: everything but row 2's headings of B to G, what they name, and any
// reference below A62, which the sheet adds itself.
SheetBuilder AddRelativePropertySheet(Workbook& workbook, FixedDraws& draws, const RelativePropertySheet& layout);
