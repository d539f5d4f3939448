// Sheet "H": enthalpy relative to 298 K of six gases and of the fuel-gas mixture, and a
// check of water's column against the trapezoidal integral of its specific heat.
#include "tools/workbook/example/example_workbook.h"

namespace {

const char* const Gases[] = {"H2O", "Methane", "CO2", "SO2", "N2", "O2"};
const char* const GasColumns[] = {"B", "C", "D", "E", "F", "G"};
constexpr int FirstRow = 3, LastRow = 61, ReferenceRow = 62;
constexpr int ZeroRow = 4;  // 298 K, where the integral starts

std::string Previous(const char* column, int row) {
    return column + std::to_string(row - 1);
}

}  // namespace

void AddEnthalpySheet(Workbook& workbook, FixedDraws& draws) {
    SheetBuilder s = AddSheet(workbook, draws, "H");
    s.MergedTitle("A1:G1", "Enthalpy [kJ/kg]", StyleHeading);
    s.MergedTitle("H1:I1", "just checking", StyleHeading);
    s.Text("A2", "°K", StyleHeading);
    for (int g = 0; g < 6; ++g) s.Text(At(GasColumns[g], 2), Gases[g], StyleHeading);
    s.Text("H2", "Cp", StyleHeading);
    s.Text("I2", "∫CpdT", StyleHeading);
    s.Text("J2", "mix", StyleHeading);
    AddFuelGasBlock(s, "L", "M");

    for (int row = FirstRow; row <= LastRow; ++row) {
        const std::string r = std::to_string(row);
        s.Number("A" + r, TableTemperature(row - FirstRow));
        for (const char* column : GasColumns) {
            const std::string gas = std::string(column) + "$2";
            s.Formula(column + r, "=Enthalpy(" + gas + ",$A" + r + ")-Enthalpy(" + gas + ",$A$62)");
        }
        s.Formula("H" + r, "=SpecificHeat(B$2,A" + r + ")");
        if (row == ZeroRow) {
            s.Number("I" + r, 0);
        } else if (row < ZeroRow) {
            s.Formula("I" + r, "=I4-(A4-A3)*AVERAGE(H3:H4)");
        } else {
            s.Formula("I" + r, "=" + Previous("I", row) + "+(A" + r + "-" + Previous("A", row) + ")*AVERAGE(" +
                                   Previous("H", row) + ":H" + r + ")");
        }
        s.Formula("J" + r, "=MixEnthalpy($L$3:$L$14,$M$3:$M$14,$A" + r +
                               ")-MixEnthalpy($L$3:$L$14,$M$3:$M$14,$A$62)");
    }
    s.Number(At("A", ReferenceRow), 298);
    s.Text(At("B", ReferenceRow), "reference temperature [°K]");

    Chart enthalpy;
    ParseRangeName("O2:X24", &enthalpy.anchor);
    enthalpy.xAxisTitle = "Temperature [°K]";
    enthalpy.yAxisTitle = "Enthalpy [kJ/kg]";
    for (const char* column : {"B", "C", "D", "E", "F", "G", "J"}) {
        enthalpy.series.push_back(ColumnSeries("A", column, FirstRow, LastRow, 2));
    }
    Chart check;
    ParseRangeName("O26:X48", &check.anchor);
    check.xAxisTitle = "Function";
    check.yAxisTitle = "Integration";
    check.series.push_back(ColumnSeries("B", "I", FirstRow, LastRow, 2));
    s.sheet().charts = {enthalpy, check};
    s.Width("L", 11);
    s.sheet().landscape = true;
    s.sheet().fitToWidth = true;
}
