// Specific heat against temperature for the gases of the example workbook, computed
// with the engine as the worksheet functions compute it.
#include <cmath>
#include <cstdint>
#include <cstring>

#include "addin/engine/engine_status.h"
#include "addin/engine/species_lookup.h"
#include "addin/engine/species_properties.h"
#include "chapters.h"
#include "plot.h"
#include "species_counts.h"
#include "table_layout.h"
#include "text_format.h"

namespace {

constexpr double LowestT = 200;
constexpr double HighestT = 6000;
constexpr double StepT = 5;

// The workbook's sheet Cp, and its mixture of fuel gases in two halves.
const char* const WorkbookGases[] = {"H2O", "CH4", "CO2", "SO2", "N2", "O2"};
const char* const LighterFuels[] = {"Methane", "Ethane", "Propane", "isoButane", "Butane", "isoPentane"};
const char* const HeavierFuels[] = {"Pentane", "Hexane", "Benzene", "Heptane", "Octane", "isoOctane"};

// The columns of the table of values.
const double TableTemperatures[] = {200, 298.15, 500, 1000, 2000, 3000, 6000};

// The label that a name selects at T, or null.
const char* LabelAt(const char* name, double temperature) {
    int32_t code = 0;
    const SpeciesInterval* record = FindInterval(name, temperature, &code);
    return record ? record->formula : nullptr;
}

// The curve of SpecificHeat(name, T). Where the name passes from one substance to
// another (a liquid listed before the gas) the line breaks.
PlotSeries SpecificHeatCurve(const char* name) {
    PlotSeries series;
    int32_t code = 0;
    const SpeciesInterval* gas = FindInterval(name, 1000, &code);
    series.label = "<tt>" + Escaped(name) + "</tt>";
    if (gas && std::strcmp(gas->formula, name) != 0) {
        series.label += "  (" + Escaped(gas->formula) + ")";
    }
    const char* previousFormula = nullptr;
    for (double t = LowestT; t <= HighestT; t += StepT) {
        const SpeciesInterval* record = FindInterval(name, t, &code);
        const double cp = SpeciesSpecificHeat(name, t);
        const bool known = EngineStatus.code == StatusOk && record;
        if (known && previousFormula && std::strcmp(previousFormula, record->formula) != 0) {
            series.x.push_back(t);
            series.y.push_back(NAN);
        }
        series.x.push_back(t);
        series.y.push_back(known ? cp : NAN);
        previousFormula = known ? record->formula : nullptr;
    }
    return series;
}

void SpecificHeatPlot(Paper& paper, const char* const* names, int count, double height) {
    std::vector<PlotSeries> series;
    double highest = 0;
    for (int i = 0; i < count; ++i) {
        series.push_back(SpecificHeatCurve(names[i]));
        for (double cp : series.back().y) {
            if (!std::isnan(cp) && cp > highest) highest = cp;
        }
    }
    PlotAxes axes;
    axes.xMin = 0;
    axes.xMax = HighestT;
    axes.xStep = 500;
    axes.yMin = 0;
    axes.yStep = NiceStep(highest, 8);
    axes.yMax = std::ceil(highest / axes.yStep) * axes.yStep;
    axes.xTitle = "temperature <i>T</i> in K";
    axes.yTitle = "specific heat <i>c</i><sub>p</sub> in kJ/(kg\u00b7K)";
    NeedSpace(paper, height + 90);
    DrawPlot(paper, height, axes, series);
}

void ValueRows(Paper& paper, Table& table, const char* const* names, int count) {
    for (int i = 0; i < count; ++i) {
        const char* gas = LabelAt(names[i], 1000);
        std::vector<std::string> cells = {"<tt>" + Escaped(names[i]) + "</tt>", gas ? Escaped(gas) : "?"};
        for (double t : TableTemperatures) {
            const double cp = SpeciesSpecificHeat(names[i], t);
            if (EngineStatus.code != StatusOk) {
                cells.push_back("\u2013");
                continue;
            }
            const char* label = LabelAt(names[i], t);
            const bool other = gas && label && std::strcmp(label, gas) != 0;
            cells.push_back(FixedNumber(cp, 4) + (other ? "*" : ""));
        }
        TableRow(paper, table, cells);
    }
}

void ValuesTable(Paper& paper) {
    Table table;
    table.font = TextTableFont;
    table.headerFont = TextTableHeaderFont;
    table.columns = {{"Name", 66, PANGO_ALIGN_LEFT}, {"Label at 1000 K", 94, PANGO_ALIGN_LEFT}};
    const double width = (ContentWidth - 160) / (sizeof TableTemperatures / sizeof TableTemperatures[0]);
    static std::string titles[sizeof TableTemperatures / sizeof TableTemperatures[0]];
    for (size_t i = 0; i < sizeof TableTemperatures / sizeof TableTemperatures[0]; ++i) {
        titles[i] = ShortestNumber(TableTemperatures[i]) + " K";
        table.columns.push_back({titles[i].c_str(), width, PANGO_ALIGN_RIGHT});
    }
    TableHeader(paper, table);
    ValueRows(paper, table, WorkbookGases, 6);
    ValueRows(paper, table, LighterFuels, 6);
    ValueRows(paper, table, HeavierFuels, 6);
    TableEnd(paper, table);
}

// Where on the plot a name that lists a liquid first selects that liquid: the whole
// plot starts with it, or the gas comes before it.
std::string LiquidSpan(const char* name) {
    const SpeciesInterval* liquid = FindSpecies(name);
    if (!liquid || liquid->phase == 0) return "?";
    double low, high;
    SubstanceRange(liquid, &low, &high);
    const std::string shown = "<tt>" + Escaped(name) + "</tt> ";
    if (low <= LowestT) {
        return shown + "is the liquid from " + ShortestNumber(LowestT) + " K to " + ShortestNumber(high) +
               " K";
    }
    return shown + "the gas below " + ShortestNumber(low) + " K and the liquid from " + ShortestNumber(low) +
           " K to " + ShortestNumber(high) + " K";
}

}  // namespace

void PlotsChapter(Paper& paper) {
    Heading(paper, 1, "Specific heat of the workbook's gases");
    Paragraph(paper,
              "The curves show <tt>SpecificHeat(name, T)</tt> from " + ShortestNumber(LowestT) + " K to " +
              ShortestNumber(HighestT) + " K in steps of " + ShortestNumber(StepT) + " K for the names "
              "used on the example workbook's sheet Cp, computed by the same code as the add-in. The "
              "kinks at 1000 K mark the joint of two fitted intervals.");
    SpecificHeatPlot(paper, WorkbookGases, 6, 270);
    Paragraph(paper,
              "The same function at a few temperatures, in kJ/(kg\u00b7K), for these gases and the "
              "fuel gases below. A star marks a value of another substance than the label shown: "
              "the liquid that the name selects there.");
    ValuesTable(paper);

    Heading(paper, 2, "The fuel gases", 330);
    Paragraph(paper,
              "The twelve names of the workbook's mixture of fuel gases, as they are typed there. "
              "<tt>Octane</tt> and <tt>isoOctane</tt> name the liquid where its interval contains the "
              "temperature, since the liquids come first in the catalogue, and the gas elsewhere; the "
              "curve breaks at each change. On the plot " + LiquidSpan("isoOctane") + ", " +
                  LiquidSpan("Octane") + "; both are the gas above.");
    SpecificHeatPlot(paper, LighterFuels, 6, 235);
    SpecificHeatPlot(paper, HeavierFuels, 6, 235);
}
