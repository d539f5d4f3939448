#include "tools/workbook/example/example_workbook.h"

const char* const FuelGasNames[FuelGasCount] = {"Methane",    "Ethane",  "Propane", "isoButane",
                                                "Butane",     "isoPentane", "Pentane", "Hexane",
                                                "Benzene",    "Heptane", "Octane",  "isoOctane"};
const int FuelGasDraws[FuelGasCount] = {212, 187, 143, 66, 121, 58, 97, 83, 51, 74, 129, 62};

double TableTemperature(int index) {
    if (index == 0) return 200;
    if (index == 1) return 298;
    return 400 + 100 * (index - 2);
}

void AddExampleStyles(Workbook& workbook) {
    workbook.styles.assign(1, CellStyle());
    workbook.styles.push_back(CellStyle{FontColour::Automatic, true, Alignment::General});
    workbook.styles.push_back(CellStyle{FontColour::Automatic, true, Alignment::Centre});
    workbook.styles.push_back(CellStyle{FontColour::Blue, false, Alignment::General});
    workbook.styles.push_back(CellStyle{FontColour::Violet, false, Alignment::General});
    workbook.styles.push_back(CellStyle{FontColour::Red, false, Alignment::General});
}

void AddExampleFunctions(Workbook& workbook) {
    static const char* const names[] = {"Element",  "Enthalpy",        "Entropy",   "Formation",
                                        "MixEnthalpy", "MixEntropy",   "MixSpecificHeat", "MixWeight",
                                        "SpecificHeat", "Substance",   "Weight"};
    workbook.addInFunctions.clear();
    for (const char* name : names) workbook.addInFunctions.push_back(AddInFunction{name, false});
    // Excel 97-2003 keeps RANDBETWEEN in its Analysis ToolPak add-in and stores it as an
    // add-in function too.
    workbook.addInFunctions.push_back(AddInFunction{"RANDBETWEEN", true});
}

void BuildExampleWorkbook(Workbook& workbook, FixedDraws& draws) {
    workbook = Workbook();
    draws.clear();
    AddExampleStyles(workbook);
    AddExampleFunctions(workbook);
    AddBasicSheet(workbook, draws);
    AddFuelsSheet(workbook, draws);
    AddSpecificHeatSheet(workbook, draws);
    AddEnthalpySheet(workbook, draws);
    AddEntropySheet(workbook, draws);
}

void AddFuelGasBlock(SheetBuilder& s, const std::string& nameColumn, const std::string& fractionColumn) {
    s.MergedTitle(At(nameColumn, 1) + ":" + At(fractionColumn, 1), "mixture of fuel gases", StyleHeading);
    s.Text(At(nameColumn, 2), "name", StyleHeading);
    s.Text(At(fractionColumn, 2), "mol.frac", StyleHeading);
    for (int i = 0; i < FuelGasCount; ++i) {
        s.Text(At(nameColumn, 3 + i), FuelGasNames[i]);
        s.Random(At(fractionColumn, 3 + i), 50, 250, 1000, FuelGasDraws[i]);
    }
    s.Text(At(nameColumn, 15), "mol. wt.");
    s.Formula(At(fractionColumn, 15), "=MixWeight(" + At(nameColumn, 3) + ":" + At(nameColumn, 14) + "," +
                                          At(fractionColumn, 3) + ":" + At(fractionColumn, 14) + ")");
}

ChartSeries ColumnSeries(const std::string& xColumn, const std::string& yColumn, int first, int last, int nameRow) {
    ChartSeries series;
    ParseRangeName(At(xColumn, first) + ":" + At(xColumn, last), &series.x);
    ParseRangeName(At(yColumn, first) + ":" + At(yColumn, last), &series.y);
    series.named = nameRow > 0;
    if (series.named) ParseCellName(At(yColumn, nameRow), &series.name);
    return series;
}
