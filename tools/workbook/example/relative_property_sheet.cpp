#include "tools/workbook/example/relative_property_sheet.h"

#include <algorithm>

const char* const PropertyColumns[PropertyColumnCount] = {"B", "C", "D", "E", "F", "G"};

namespace {

// Where the integrals start: the row of 298 K.
constexpr int IntegralStartRow = 4;

// 200, 298, then 400 to 6000 by 100.
void AddTableTemperatures(SheetBuilder& s) {
    s.Number(At("A", TableFirstRow), 200);
    s.Number(At("A", IntegralStartRow), 298);
    for (int row = IntegralStartRow + 1; row <= TableLastRow; ++row) {
        s.Number(At("A", row), 400 + 100 * (row - IntegralStartRow - 1));
    }
}

// Column I: the trapezoidal integral from 298 K of the specific heat in column H, divided
// by the temperature when overTemperature (for entropy).
void AddIntegralColumn(SheetBuilder& s, bool overTemperature) {
    // Each step adds (T - T before) times the mean of the two rows' Cp (over the mean T);
    // the row above the start steps backwards.
    auto step = [overTemperature](int from, int to) {
        const std::string rows = std::to_string(std::min(from, to)) + ":", last = std::to_string(std::max(from, to));
        std::string mean = "AVERAGE(H" + rows + "H" + last + ")";
        if (overTemperature) mean += "/AVERAGE(A" + rows + "A" + last + ")";
        return "(A" + std::to_string(std::max(from, to)) + "-A" + std::to_string(std::min(from, to)) + ")*" + mean;
    };
    s.Number(At("I", IntegralStartRow), 0);
    for (int row = TableFirstRow; row <= TableLastRow; ++row) {
        if (row < IntegralStartRow) s.Formula(At("I", row), "=" + At("I", row + 1) + "-" + step(row + 1, row));
        if (row > IntegralStartRow) s.Formula(At("I", row), "=" + At("I", row - 1) + "+" + step(row - 1, row));
    }
}

}  // namespace

SheetBuilder AddRelativePropertySheet(Workbook& workbook, FixedDraws& draws, const RelativePropertySheet& layout) {
    SheetBuilder s =
        StartTemperatureSheet(workbook, draws, layout.name, {layout.title, {"H1:I1", "just checking"}}, "L", "M");
    s.Text("H2", "Cp", StyleHeading);
    s.Text("I2", layout.integralOverTemperature ? "∫CpdT/T" : "∫CpdT", StyleHeading);
    s.Text("J2", "mix", StyleHeading);

    AddTableTemperatures(s);
    for (int row = TableFirstRow; row <= TableLastRow; ++row) {
        const std::string r = std::to_string(row);
        for (const char* column : PropertyColumns) s.Formula(column + r, layout.property(column, r));
        s.Formula("H" + r, "=SpecificHeat(" + std::string(layout.specificHeatOf) + ",A" + r + ")");
        s.Formula("J" + r, layout.mixture(r));
    }
    AddIntegralColumn(s, layout.integralOverTemperature);
    s.Number("A62", 298);
    s.Text("B62", "reference temperature [°K]");

    FinishTemperatureSheet(
        s,
        {TemperatureChart("O2:X24", layout.axisTitle, "BCDEFGJ"), IntegralCheckChart("O26:X48", layout.checkedColumn)},
        "L");
    return s;
}
