// Sheet "H": enthalpy relative to 298 K of six gases and of the fuel-gas mixture, and a
// check of water's column against the trapezoidal integral of its specific heat.
#include "tools/workbook/example/example_sheets.h"
#include "tools/workbook/example/sheet_parts.h"

namespace {

const char* const Gases[] = {"H2O", "Methane", "CO2", "SO2", "N2", "O2"};
const char* const GasColumns[] = {"B", "C", "D", "E", "F", "G"};

}  // namespace

void AddEnthalpySheet(Workbook& workbook, FixedDraws& draws) {
    SheetBuilder s = StartTemperatureSheet(workbook, draws, "H",
                                           {{"A1:G1", "Enthalpy [kJ/kg]"}, {"H1:I1", "just checking"}}, "L", "M");
    for (int g = 0; g < 6; ++g) s.Text(At(GasColumns[g], 2), Gases[g], StyleHeading);
    s.Text("H2", "Cp", StyleHeading);
    s.Text("I2", "∫CpdT", StyleHeading);
    s.Text("J2", "mix", StyleHeading);

    AddTableTemperatures(s);
    for (int row = TableFirstRow; row <= TableLastRow; ++row) {
        const std::string r = std::to_string(row);
        for (const char* column : GasColumns) {
            const std::string gas = std::string(column) + "$2";
            s.Formula(column + r, "=Enthalpy(" + gas + ",$A" + r + ")-Enthalpy(" + gas + ",$A$62)");
        }
        s.Formula("H" + r, "=SpecificHeat(B$2,A" + r + ")");
        s.Formula("J" + r, "=MixEnthalpy($L$3:$L$14,$M$3:$M$14,$A" + r +
                               ")-MixEnthalpy($L$3:$L$14,$M$3:$M$14,$A$62)");
    }
    AddIntegralColumn(s, false);
    s.Number("A62", 298);
    s.Text("B62", "reference temperature [°K]");

    FinishTemperatureSheet(s, {TemperatureChart("O2:X24", "Enthalpy [kJ/kg]", "BCDEFGJ"), IntegralCheckChart("O26:X48", "B")},
                           "L");
}
