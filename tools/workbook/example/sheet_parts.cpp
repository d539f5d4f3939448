/*
 * Holds the shared fuel-gas data, the style table and the start and end of the temperature sheets.
 * StartTemperatureSheet adds the sheet, its merged titles, the °K heading and the fuel-gas block.
 * The caller then writes its own columns before FinishTemperatureSheet attaches the charts, widens
 * the names column and sets printing. Chart series are built from column letters: each spans rows
 * TableFirstRow to TableLastRow and is named by the heading cell one row above.
 */
#include "tools/workbook/example/sheet_parts.h"

#include <utility>

const char* const FuelGasNames[FuelGasCount] = {"Methane",    "Ethane",  "Propane", "isoButane",
                                                "Butane",     "isoPentane", "Pentane", "Hexane",
                                                "Benzene",    "Heptane", "Octane",  "isoOctane"};
// Indexed like FuelGasNames: each entry is the fixed RANDBETWEEN(50,250) result for the gas at the
// same position. It is used both on "basic" and in AddFuelGasBlock.
const int FuelGasDraws[FuelGasCount] = {212, 187, 143, 66, 121, 58, 97, 83, 51, 74, 129, 62};

namespace {

// For columns A and C the series is x = A3:A61 and y = C3:C61, named by C2.
ChartSeries ColumnSeries(const std::string& xColumn, const std::string& yColumn) {
    ChartSeries series;
    ParseRangeName(At(xColumn, TableFirstRow) + ":" + At(xColumn, TableLastRow), &series.x);
    ParseRangeName(At(yColumn, TableFirstRow) + ":" + At(yColumn, TableLastRow), &series.y);
    series.named = true;
    ParseCellName(At(yColumn, TableFirstRow - 1), &series.name);
    return series;
}

}  // namespace

Chart TemperatureChart(const std::string& anchor, const std::string& yAxisTitle, const std::string& columns) {
    Chart chart;
    ParseRangeName(anchor, &chart.anchor);
    chart.xAxisTitle = "Temperature [°K]";
    chart.yAxisTitle = yAxisTitle;
    // Each character is one column letter, so "BCDEFGH" gives seven series against column A.
    for (char column : columns) chart.series.push_back(ColumnSeries("A", std::string(1, column)));
    return chart;
}

Chart IntegralCheckChart(const std::string& anchor, const std::string& functionColumn) {
    Chart chart;
    ParseRangeName(anchor, &chart.anchor);
    chart.xAxisTitle = "Function";
    chart.yAxisTitle = "Integration";
    chart.series.push_back(ColumnSeries(functionColumn, "I"));
    return chart;
}

void PrintOnePageWide(Sheet& sheet) {
    sheet.landscape = true;
    sheet.fitToWidth = true;
}

void AddExampleStyles(Workbook& workbook) {
    // assign drops any earlier styles and leaves the plain default at index 0. The pushes below
    // must stay in ExampleStyle order, since cells hold these positions as plain ints.
    workbook.styles.assign(1, CellStyle());
    workbook.styles.push_back(CellStyle{FontColour::Automatic, true, Alignment::General});
    workbook.styles.push_back(CellStyle{FontColour::Automatic, true, Alignment::Centre});
    workbook.styles.push_back(CellStyle{FontColour::Blue, false, Alignment::General});
    workbook.styles.push_back(CellStyle{FontColour::Violet, false, Alignment::General});
    workbook.styles.push_back(CellStyle{FontColour::Red, false, Alignment::General});
}

namespace {

void AddFuelGasBlock(SheetBuilder& s, const std::string& nameColumn, const std::string& fractionColumn) {
    s.MergedTitle(At(nameColumn, 1) + ":" + At(fractionColumn, 1), "mixture of fuel gases", StyleHeading);
    s.Text(At(nameColumn, 2), "name", StyleHeading);
    s.Text(At(fractionColumn, 2), "mol.frac", StyleHeading);
    for (int i = 0; i < FuelGasCount; ++i) {
        s.Text(At(nameColumn, 3 + i), FuelGasNames[i]);
        s.Random(At(fractionColumn, 3 + i), 50, 250, 1000, FuelGasDraws[i]);
    }
    s.Text(At(nameColumn, 15), "mol. wt.");
    // With names in J and fractions in K this is =MixWeight(J3:J14,K3:K14), over exactly the
    // twelve gas rows.
    s.Formula(At(fractionColumn, 15), "=MixWeight(" + At(nameColumn, 3) + ":" + At(nameColumn, 14) + "," +
                                          At(fractionColumn, 3) + ":" + At(fractionColumn, 14) + ")");
}

}  // namespace

SheetBuilder StartTemperatureSheet(Workbook& workbook, FixedDraws& draws, const char* name,
                                   const std::vector<SheetTitle>& titles, const std::string& fuelNames,
                                   const std::string& fuelFractions) {
    SheetBuilder s = AddSheet(workbook, draws, name);
    for (const SheetTitle& title : titles) s.MergedTitle(title.range, title.text, StyleHeading);
    s.Text("A2", "°K", StyleHeading);
    AddFuelGasBlock(s, fuelNames, fuelFractions);
    return s;
}

void FinishTemperatureSheet(SheetBuilder& s, std::vector<Chart> charts, const std::string& fuelNames) {
    // The charts passed in replace any the sheet already had.
    s.sheet().charts = std::move(charts);
    s.Width(fuelNames, 11);
    PrintOnePageWide(s.sheet());
}
