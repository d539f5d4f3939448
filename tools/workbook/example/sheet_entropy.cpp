// Sheet "S": entropy of one substance against temperature at six pressures, relative to
// 298 K and 101.325 kPa, the fuel-gas mixture at 101.325 kPa, and a check of the
// 101.325 kPa column against the trapezoidal integral of Cp/T.
#include "tools/workbook/example/example_sheets.h"
#include "tools/workbook/example/relative_property_sheet.h"

namespace {

const double Pressures[PropertyColumnCount] = {1, 5, 10, 50, 101.325, 500};  // kPa

std::string EntropyAtPressure(const std::string& column, const std::string& row) {
    return "=Entropy($A$1,$A" + row + "," + column + "$2)-Entropy($A$1,$A$62,$A$63)";
}

std::string MixtureEntropy(const std::string& row) {
    return "=MixEntropy($L$3:$L$14,$M$3:$M$14,$A" + row + ",F$2)-MixEntropy($L$3:$L$14,$M$3:$M$14,$A$62,F$2)";
}

const RelativePropertySheet Layout = {"S",
                                      {"B1:G1", "Entropy [kJ/kg/°K] and Pressure [kPa]"},
                                      "Entropy [kJ/kg/°K]",
                                      EntropyAtPressure,
                                      MixtureEntropy,
                                      "$A$1",
                                      true,
                                      "F"};

}  // namespace

void AddEntropySheet(Workbook& workbook, FixedDraws& draws) {
    SheetBuilder s = AddRelativePropertySheet(workbook, draws, Layout);
    s.Text("A1", "CH4");
    for (int p = 0; p < PropertyColumnCount; ++p) s.Number(At(PropertyColumns[p], 2), Pressures[p], StyleHeading);
    s.Number("A63", 101.325);
    s.Text("B63", "reference pressure [kPa]");
}
