// Sheet "S": entropy of one substance against temperature at six pressures, relative to
// 298 K and 101.325 kPa, the fuel-gas mixture at 101.325 kPa, and a check of the
// 101.325 kPa column against the trapezoidal integral of Cp/T.
#include "tools/workbook/example/example_sheets.h"
#include "tools/workbook/example/sheet_parts.h"

namespace {

const double Pressures[] = {1, 5, 10, 50, 101.325, 500};  // kPa
const char* const PressureColumns[] = {"B", "C", "D", "E", "F", "G"};

}  // namespace

void AddEntropySheet(Workbook& workbook, FixedDraws& draws) {
    SheetBuilder s = StartTemperatureSheet(
        workbook, draws, "S", {{"B1:G1", "Entropy [kJ/kg/°K] and Pressure [kPa]"}, {"H1:I1", "just checking"}}, "L", "M");
    s.Text("A1", "CH4");
    for (int p = 0; p < 6; ++p) s.Number(At(PressureColumns[p], 2), Pressures[p], StyleHeading);
    s.Text("H2", "Cp", StyleHeading);
    s.Text("I2", "∫CpdT/T", StyleHeading);
    s.Text("J2", "mix", StyleHeading);

    AddTableTemperatures(s);
    for (int row = TableFirstRow; row <= TableLastRow; ++row) {
        const std::string r = std::to_string(row);
        for (const char* column : PressureColumns) {
            s.Formula(column + r, "=Entropy($A$1,$A" + r + "," + column + "$2)-Entropy($A$1,$A$62,$A$63)");
        }
        s.Formula("H" + r, "=SpecificHeat($A$1,A" + r + ")");
        s.Formula("J" + r, "=MixEntropy($L$3:$L$14,$M$3:$M$14,$A" + r +
                               ",F$2)-MixEntropy($L$3:$L$14,$M$3:$M$14,$A$62,F$2)");
    }
    AddIntegralColumn(s, true);
    s.Number("A62", 298);
    s.Text("B62", "reference temperature [°K]");
    s.Number("A63", 101.325);
    s.Text("B63", "reference pressure [kPa]");

    FinishTemperatureSheet(s, {TemperatureChart("O2:X24", "Entropy [kJ/kg/°K]", "BCDEFGJ"), IntegralCheckChart("O26:X48", "F")},
                           "L");
}
