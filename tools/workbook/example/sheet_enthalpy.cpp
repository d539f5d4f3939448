// Sheet "H": enthalpy relative to 298 K of six gases and of the fuel-gas mixture, and a
// check of water's column against the trapezoidal integral of its specific heat.
#include "tools/workbook/example/example_sheets.h"
#include "tools/workbook/example/relative_property_sheet.h"

namespace {

const char* const Gases[PropertyColumnCount] = {"H2O", "Methane", "CO2", "SO2", "N2", "O2"};

std::string GasEnthalpy(const std::string& column, const std::string& row) {
    const std::string gas = column + "$2";
    return "=Enthalpy(" + gas + ",$A" + row + ")-Enthalpy(" + gas + ",$A$62)";
}

std::string MixtureEnthalpy(const std::string& row) {
    return "=MixEnthalpy($L$3:$L$14,$M$3:$M$14,$A" + row + ")-MixEnthalpy($L$3:$L$14,$M$3:$M$14,$A$62)";
}

const RelativePropertySheet Layout = {
    "H", {"A1:G1", "Enthalpy [kJ/kg]"}, "Enthalpy [kJ/kg]", GasEnthalpy, MixtureEnthalpy, "B$2", false, "B"};

}  // namespace

void AddEnthalpySheet(Workbook& workbook, FixedDraws& draws) {
    SheetBuilder s = AddRelativePropertySheet(workbook, draws, Layout);
    for (int g = 0; g < PropertyColumnCount; ++g) s.Text(At(PropertyColumns[g], 2), Gases[g], StyleHeading);
}
