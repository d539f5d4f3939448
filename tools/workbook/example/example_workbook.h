// The example workbook of the add-in: five sheets that demonstrate every worksheet
// function with stored results ("basic", "fuels", "Cp", "H", "S"). This is the content;
// the generator evaluates it through the add-in and the BIFF8 writer encodes it.
#pragma once

#include "tools/workbook/example/sheet_builder.h"
#include <string>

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

// The eleven worksheet functions and RANDBETWEEN, the names of the add-in link.
void AddExampleFunctions(Workbook& workbook);

void AddBasicSheet(Workbook& workbook, FixedDraws& draws);
void AddFuelsSheet(Workbook& workbook, FixedDraws& draws);
void AddSpecificHeatSheet(Workbook& workbook, FixedDraws& draws);
void AddEnthalpySheet(Workbook& workbook, FixedDraws& draws);
void AddEntropySheet(Workbook& workbook, FixedDraws& draws);

// The whole example, sheets in order; formulas not yet evaluated.
void BuildExampleWorkbook(Workbook& workbook, FixedDraws& draws);

// The twelve fuel gases of "Molecular Weight of Mixture 3", which "Cp", "H" and "S" mix
// as well, and their fixed mole-fraction draws (thousandths, 50 to 250).
constexpr int FuelGasCount = 12;
extern const char* const FuelGasNames[FuelGasCount];
extern const int FuelGasDraws[FuelGasCount];

// The property tables of "Cp", "H" and "S" fill rows 3 to 61 below headings in row 2.
constexpr int TableFirstRow = 3, TableLastRow = 61;

// Column A of "H" and "S": 200, 298 (where the integrals start, row 4), then 400 to 6000
// by 100.
void AddTableTemperatures(SheetBuilder& sheet);
constexpr int IntegralStartRow = 4;

// Column I of "H" and "S": the trapezoidal integral from 298 K of the specific heat in
// column H, divided by the temperature when overTemperature (for entropy).
void AddIntegralColumn(SheetBuilder& sheet, bool overTemperature);

// An XY scatter chart over the cells of anchor of the columns against the temperatures in
// column A, each series named by its heading in row 2.
Chart TemperatureChart(const std::string& anchor, const std::string& yAxisTitle, const std::string& columns);
// The check of an integral: column I against the column it should match.
Chart IntegralCheckChart(const std::string& anchor, const std::string& functionColumn);

// Landscape pages, one page wide.
void PrintOnePageWide(Sheet& sheet);

// The mixture block of "Cp", "H" and "S": a title merged over both columns in row 1,
// headings in row 2, the fuel gases in rows 3 to 14, their molecular weight in row 15.
void AddFuelGasBlock(SheetBuilder& sheet, const std::string& nameColumn, const std::string& fractionColumn);

