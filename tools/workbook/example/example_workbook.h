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

// The temperature column of "H" and "S": 200, 298, then 400 to 6000 by 100.
double TableTemperature(int index);
constexpr int TableTemperatureCount = 59;

// The mixture block of "Cp", "H" and "S": a title merged over both columns in row 1,
// headings in row 2, the fuel gases in rows 3 to 14, their molecular weight in row 15.
void AddFuelGasBlock(SheetBuilder& sheet, const std::string& nameColumn, const std::string& fractionColumn);

// A chart's series: column against x values in rows first to last, named by the cell in
// nameRow of the column.
ChartSeries ColumnSeries(const std::string& xColumn, const std::string& yColumn, int first, int last, int nameRow);
