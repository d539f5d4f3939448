// Sheet "S": entropy of one substance against temperature at six pressures, relative to
// 298 K and 101.325 kPa, the fuel-gas mixture at 101.325 kPa, and a check of the
// 101.325 kPa column against the trapezoidal integral of Cp/T.
#include "tools/workbook/example/example_workbook.h"

namespace {

const double Pressures[] = {1, 5, 10, 50, 101.325, 500};  // kPa
const char* const PressureColumns[] = {"B", "C", "D", "E", "F", "G"};
constexpr int FirstRow = 3, LastRow = 61, ReferenceRow = 62, ReferencePressureRow = 63;
constexpr int ZeroRow = 4;  // 298 K, where the integral starts

std::string Previous(const char* column, int row) {
    return column + std::to_string(row - 1);
}

}  // namespace

void AddEntropySheet(Workbook& workbook, FixedDraws& draws) {
    SheetBuilder s = AddSheet(workbook, draws, "S");
    s.Text("A1", "CH4");
    s.MergedTitle("B1:G1", "Entropy [kJ/kg/°K] and Pressure [kPa]", StyleHeading);
    s.MergedTitle("H1:I1", "just checking", StyleHeading);
    s.Text("A2", "°K", StyleHeading);
    for (int p = 0; p < 6; ++p) s.Number(At(PressureColumns[p], 2), Pressures[p], StyleHeading);
    s.Text("H2", "Cp", StyleHeading);
    s.Text("I2", "∫CpdT/T", StyleHeading);
    s.Text("J2", "mix", StyleHeading);
    AddFuelGasBlock(s, "L", "M");

    for (int row = FirstRow; row <= LastRow; ++row) {
        const std::string r = std::to_string(row);
        s.Number("A" + r, TableTemperature(row - FirstRow));
        for (const char* column : PressureColumns) {
            s.Formula(column + r, "=Entropy($A$1,$A" + r + "," + column + "$2)-Entropy($A$1,$A$62,$A$63)");
        }
        s.Formula("H" + r, "=SpecificHeat($A$1,A" + r + ")");
        if (row == ZeroRow) {
            s.Number("I" + r, 0);
        } else if (row < ZeroRow) {
            s.Formula("I" + r, "=I4-(A4-A3)*AVERAGE(H3:H4)/AVERAGE(A3:A4)");
        } else {
            const std::string previous = Previous("A", row);
            s.Formula("I" + r, "=" + Previous("I", row) + "+(A" + r + "-" + previous + ")*AVERAGE(" +
                                   Previous("H", row) + ":H" + r + ")/AVERAGE(" + previous + ":A" + r + ")");
        }
        s.Formula("J" + r, "=MixEntropy($L$3:$L$14,$M$3:$M$14,$A" + r +
                               ",F$2)-MixEntropy($L$3:$L$14,$M$3:$M$14,$A$62,F$2)");
    }
    s.Number(At("A", ReferenceRow), 298);
    s.Text(At("B", ReferenceRow), "reference temperature [°K]");
    s.Number(At("A", ReferencePressureRow), 101.325);
    s.Text(At("B", ReferencePressureRow), "reference pressure [kPa]");

    Chart entropy;
    ParseRangeName("O2:X24", &entropy.anchor);
    entropy.xAxisTitle = "Temperature [°K]";
    entropy.yAxisTitle = "Entropy [kJ/kg/°K]";
    for (const char* column : {"B", "C", "D", "E", "F", "G", "J"}) {
        entropy.series.push_back(ColumnSeries("A", column, FirstRow, LastRow, 2));
    }
    Chart check;
    ParseRangeName("O26:X48", &check.anchor);
    check.xAxisTitle = "Function";
    check.yAxisTitle = "Integration";
    check.series.push_back(ColumnSeries("F", "I", FirstRow, LastRow, 2));
    s.sheet().charts = {entropy, check};
    s.Width("L", 11);
    s.sheet().landscape = true;
    s.sheet().fitToWidth = true;
}
