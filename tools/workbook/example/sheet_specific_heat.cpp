// Sheet "Cp": specific heat of six gases and of the fuel-gas mixture from 200 K to
// 6000 K, with a chart of all seven.
#include "tools/workbook/example/example_sheets.h"
#include "tools/workbook/example/sheet_parts.h"

namespace {

const char* const Gases[] = {"H2O", "CH4", "CO2", "SO2", "N2", "O2"};
const char* const GasColumns[] = {"B", "C", "D", "E", "F", "G"};

}  // namespace

void AddSpecificHeatSheet(Workbook& workbook, FixedDraws& draws) {
    SheetBuilder s = StartTemperatureSheet(workbook, draws, "Cp", {{"A1:H1", "Specific Heat [kJ/kg/°K]"}}, "J", "K");
    for (int g = 0; g < 6; ++g) s.Text(At(GasColumns[g], 2), Gases[g], StyleHeading);
    s.Text("H2", "mix", StyleHeading);

    // 200 K to 6000 K by 100 K.
    s.Number(At("A", TableFirstRow), 200);
    for (int row = TableFirstRow; row <= TableLastRow; ++row) {
        const std::string r = std::to_string(row);
        if (row > TableFirstRow) s.Formula("A" + r, "=" + At("A", row - 1) + "+100");
        for (const char* column : GasColumns) {
            s.Formula(column + r, "=SpecificHeat(" + std::string(column) + "$2,$A" + r + ")");
        }
        s.Formula("H" + r, "=MixSpecificHeat($J$3:$J$14,$K$3:$K$14,$A" + r + ")");
    }
    FinishTemperatureSheet(s, {TemperatureChart("M2:V24", "Cp [kJ/kg/°K]", "BCDEFGH")}, "J");
}
