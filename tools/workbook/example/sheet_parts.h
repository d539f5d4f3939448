// What the sheets of the example workbook share: the cell styles, the fuel-gas block,
// the skeleton of the three temperature sheets ("Cp", "H", "S") and their charts; the
// layout that "H" and "S" share is relative_property_sheet.h. The sheets use these;
// example_workbook.cpp only puts the sheets together.
#pragma once

#include <string>
#include <vector>

#include "tools/workbook/example/sheet_builder.h"
#include "tools/workbook/model/workbook_model.h"

// Cell styles of the example, indexes into Workbook::styles. On "basic" the font colour
// says what a cell is: blue an input, violet an output or calculation, red a note.
enum ExampleStyle : int {
    StylePlain = 0,
    StyleTitle,    // bold
    StyleHeading,  // bold, centred over merged cells
    StyleInput,    // blue
    StyleOutput,   // violet
    StyleNote,     // red
};

void AddExampleStyles(Workbook& workbook);

// Landscape pages, one page wide.
void PrintOnePageWide(Sheet& sheet);

// The twelve fuel gases of "Molecular Weight of Mixture 3", which "Cp", "H" and "S" mix
// as well, and their fixed mole-fraction draws (thousandths, 50 to 250).
constexpr int FuelGasCount = 12;
extern const char* const FuelGasNames[FuelGasCount];
extern const int FuelGasDraws[FuelGasCount];

// The property tables of "Cp", "H" and "S" fill rows 3 to 61 below headings in row 2.
constexpr int TableFirstRow = 3, TableLastRow = 61;

// A title over merged cells of row 1.
struct SheetTitle {
    const char* range;
    const char* text;
};

// The skeleton of "Cp", "H" and "S": the sheet with its titles, "°K" over the
// temperatures of column A, and the fuel-gas block in the two columns given (names,
// fractions): a title merged over both in row 1, headings in row 2, the gases in rows 3
// to 14, their molecular weight in row 15. The sheet fills in its own columns.
SheetBuilder StartTemperatureSheet(Workbook& workbook, FixedDraws& draws, const char* name,
                                   const std::vector<SheetTitle>& titles, const std::string& fuelNames,
                                   const std::string& fuelFractions);

// Ends such a sheet: its charts, the fuel names' column wide enough, one page wide.
void FinishTemperatureSheet(SheetBuilder& sheet, std::vector<Chart> charts, const std::string& fuelNames);

// An XY scatter chart over the cells of anchor of the columns against the temperatures in
// column A, each series named by its heading in row 2.
Chart TemperatureChart(const std::string& anchor, const std::string& yAxisTitle, const std::string& columns);
// The check of an integral: column I against the column it should match.
Chart IntegralCheckChart(const std::string& anchor, const std::string& functionColumn);
