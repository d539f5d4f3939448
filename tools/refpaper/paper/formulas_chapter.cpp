// The polynomial form of the data, the conversion to unit mass and the mixing rules,
// with the constants the engine uses.
#include <cstdint>

#include "addin/engine/elementary_functions.h"
#include "addin/engine/species_lookup.h"
#include "addin/engine/species_properties.h"
#include "addin/engine/thermo_constants.h"
#include "chapters.h"
#include "formula_markup.h"
#include "table_layout.h"
#include "text_format.h"

namespace {

void Formula(Paper& paper, const std::string& markup) {
    PangoLayout* layout = MarkupLayout(paper, FormulaFont, markup, ContentWidth, PANGO_ALIGN_CENTER);
    const double height = LayoutHeight(layout);
    NeedSpace(paper, height);
    ShowLayoutAt(paper, layout, MarginLeft, paper.y);
    paper.y += height + 6;
    g_object_unref(layout);
}

std::string A(int i) {
    return Coefficient('a', i);
}

std::string B(int i) {
    return Coefficient('b', i);
}

const char T[] = "<i>T</i>";
const char Minus[] = " \u2212 ";

void ConstantsTable(Paper& paper) {
    Table table;
    table.font = TextTableFont;
    table.headerFont = TextTableHeaderFont;
    table.columns = {{"Constant", 150, PANGO_ALIGN_LEFT},
                     {"Value", 90, PANGO_ALIGN_RIGHT},
                     {"Unit", 70, PANGO_ALIGN_LEFT},
                     {"Use", ContentWidth - 310, PANGO_ALIGN_LEFT}};
    TableHeader(paper, table);
    TableRow(paper, table, {"gas constant <i>R</i>", ShortestNumber(GasConstant), "J/(mol\u00b7K)",
                            "factor of every property"});
    TableRow(paper, table, {"standard pressure <i>P</i>\u00b0", ShortestNumber(ReferencePressure), "kPa",
                            "pressure term of the entropy"});
    TableRow(paper, table, {"lowest pressure", ShortestNumber(LowestPressure), "kPa",
                            "accepted by the functions that take a pressure"});
    TableRow(paper, table, {"highest pressure", ShortestNumber(HighestPressure), "kPa",
                            "accepted by the functions that take a pressure"});
    TableEnd(paper, table);
}

// The standard-state pressure of the polynomials, 1 bar; the functions' P° is one atmosphere.
constexpr double PolynomialStandardPressure = 100;  // kPa

void StandardStateNote(Paper& paper) {
    const double ratio = ReferencePressure / PolynomialStandardPressure;
    const std::string oneBar = "1 bar (" + ShortestNumber(PolynomialStandardPressure) + " kPa)";
    NoteBox(paper,
            "<b>Standard state.</b> The polynomials give <i>S</i>\u00b0 at the database's standard "
            "pressure of " + Unbroken(oneBar) + ", while the functions take <i>P</i>\u00b0 = " +
                ShortestNumber(ReferencePressure) + " kPa in the pressure term. Their absolute entropies "
                "therefore lie <i>R</i>\u00b7ln(" + FixedNumber(ratio, 5) + ") = " +
                FixedNumber(GasConstant * NaturalLog(ratio), 4) +
                " J/(mol\u00b7K), divided by <i>M</i> per unit mass, above those of 1-bar tables at "
                "the same pressure; at " + ShortestNumber(ReferencePressure) + " kPa they return the "
                "1-bar value itself. Differences of entropy, such as those of the example workbook, are "
                "unaffected.");
}

void WorkedExample(Paper& paper, const char* name, double temperature, double pressure) {
    int32_t code = 0;
    const SpeciesInterval* record = FindInterval(name, temperature, &code);
    if (!record) return;
    Paragraph(paper,
              "For <tt>" + Escaped(name) + "</tt> at " + ShortestNumber(temperature) + " K the "
              "interval " + ShortestNumber(record->tmin) + " K to " + ShortestNumber(record->tmax) +
              " K is used (" + ShortestNumber(temperature) + " K also begins the next interval; the "
              "lower one comes first). Its record holds:");
    // The ten numbers in two rows of five, each under its name.
    const std::string names[10] = {A(1), A(2), A(3), A(4), A(5), A(6), A(7), B(1) + " (K)", B(2), "<i>M</i> (g/mol)"};
    const double values[10] = {record->a1, record->a2, record->a3, record->a4, record->a5,
                               record->a6, record->a7, record->b1, record->b2, record->weight};
    Table table;
    table.shadeEveryOther = false;
    table.font = "DejaVu Sans Mono 7.6";
    for (int row = 0; row < 2; ++row) {
        table.columns.clear();
        std::vector<std::string> cells;
        for (int i = 5 * row; i < 5 * row + 5; ++i) {
            table.columns.push_back({names[i].c_str(), ContentWidth / 5, PANGO_ALIGN_RIGHT});
            cells.push_back(ShortestNumber(values[i]));
        }
        TableHeader(paper, table);
        TableRow(paper, table, cells);
    }
    TableEnd(paper, table);
    const std::string at = Escaped(name) + "\", " + ShortestNumber(temperature);
    Paragraph(paper,
              "and the functions give <tt>SpecificHeat(\"" + at + ")</tt> = " +
                  SignificantNumber(SpeciesSpecificHeat(name, temperature), 10) + " kJ/(kg\u00b7K), " +
                  "<tt>Enthalpy(\"" + at + ")</tt> = " +
                  SignificantNumber(SpeciesEnthalpy(name, temperature), 10) + " kJ/kg and <tt>Entropy(\"" +
                  at + ", " + ShortestNumber(pressure) + ")</tt> = " +
                  SignificantNumber(SpeciesEntropy(name, temperature, pressure), 10) +
                  " kJ/(kg\u00b7K). The enthalpy counts from the elements at 298.15 K, so it is negative "
                  "for water vapour; its heat of formation is <tt>Formation(\"" + Escaped(name) + "\")</tt> = " +
                  SignificantNumber(HeatOfFormation(name), 10) + " kJ/kg.");
}

}  // namespace

void FormulasChapter(Paper& paper) {
    Heading(paper, 1, "Properties and formulas");
    Paragraph(paper,
              "Every substance is described over one or more temperature intervals by nine "
              "coefficients, seven for the specific heat (" + A(1) + " to " + A(7) + ") and two "
              "integration constants (" + B(1) + ", " + B(2) + ") for enthalpy and entropy, in the "
              "nine-coefficient polynomial form of the NASA Glenn database, together with the "
              "substance's molecular weight <i>M</i> and heat of formation. The intervals of a "
              "substance join without gaps; a temperature on a joint belongs to the lower interval.");

    Heading(paper, 2, "Molar properties");
    Paragraph(paper, "With " + std::string(T) + " in kelvin, the specific heat, enthalpy and "
              "standard entropy of one mole, divided by the gas constant <i>R</i>, are");
    for (const std::string& polynomial : MolarPolynomials()) Formula(paper, polynomial);
    Paragraph(paper,
              "<i>H</i>\u00b0 includes the heat of formation: at 298.15 K it equals the heat of "
              "formation to within the accuracy of the fit, and it is zero for the elements in "
              "their reference state, such as <tt>N2</tt>.");

    Heading(paper, 2, "Properties per unit mass");
    Paragraph(paper, "The functions divide by the molecular weight <i>M</i> in g/mol, and the entropy takes the "
                     "pressure <i>P</i> into account as for an ideal gas:");
    Formula(paper, "<i>c</i><sub>p</sub> = (<i>R</i>/<i>M</i>) \u00b7 <i>C</i><sub>p</sub>\u00b0/<i>R</i>"
                   "        <i>h</i> = (<i>R</i>/<i>M</i>) \u00b7 <i>H</i>\u00b0/<i>R</i>"
                   "        <i>s</i> = (<i>R</i>/<i>M</i>) \u00b7 (<i>S</i>\u00b0/<i>R</i>" +
                       std::string(Minus) + "ln(<i>P</i>/<i>P</i>\u00b0))");
    Paragraph(paper,
              "With <i>R</i> in J/(mol\u00b7K) and <i>M</i> in g/mol, <i>c</i><sub>p</sub> and <i>s</i> "
              "come out in J/(g\u00b7K) = kJ/(kg\u00b7K) and <i>h</i> in J/g = kJ/kg. The heat of "
              "formation of <tt>Formation</tt> is the database's molar value divided by <i>M</i> in "
              "the same way. The pressure term applies to condensed phases as well: they are treated "
              "like the gases.");
    ConstantsTable(paper);
    StandardStateNote(paper);

    Heading(paper, 2, "Ideal mixtures", 160);
    Paragraph(paper,
              "A mixture is given by its members' names and mole fractions <i>x</i><sub>i</sub>, which "
              "need not add up to 1. Each member is weighted by its mass share "
              "<i>w</i><sub>i</sub> = <i>x</i><sub>i</sub><i>M</i><sub>i</sub>, with "
              "<i>M</i><sub>i</sub> as <tt>Weight</tt> finds it:");
    Formula(paper, "<i>M</i> = \u03a3<i>x</i><sub>i</sub><i>M</i><sub>i</sub> / \u03a3<i>x</i><sub>i</sub>"
                   "        <i>c</i><sub>p</sub> = \u03a3<i>w</i><sub>i</sub><i>c</i><sub>p,i</sub>(<i>T</i>) / "
                   "\u03a3<i>w</i><sub>i</sub>"
                   "        <i>h</i> = \u03a3<i>w</i><sub>i</sub><i>h</i><sub>i</sub>(<i>T</i>) / \u03a3<i>w</i><sub>i</sub>");
    Formula(paper, "<i>s</i> = \u03a3<i>w</i><sub>i</sub><i>s</i><sub>i</sub>(<i>T</i>, <i>p</i><sub>i</sub>) / "
                   "\u03a3<i>w</i><sub>i</sub>    with    <i>p</i><sub>i</sub> = <i>P</i><i>x</i><sub>i</sub> / "
                   "\u03a3<i>x</i><sub>j</sub>");
    Paragraph(paper,
              "Evaluating each member at its partial pressure <i>p</i><sub>i</sub> brings in the ideal "
              "entropy of mixing. A member whose partial pressure is below " + ShortestNumber(LowestPressure) +
              " kPa, a zero fraction for instance, is left out of the entropy; in the other "
              "properties a member with fraction 0 adds nothing, but its name must still be found and "
              "its intervals must still contain the temperature. A member that is an element name or "
              "symbol is weighted with the element's atomic weight, while its property is that of "
              "the substance of that name per unit of its own mass: <tt>H</tt> is weighted with " +
                  ShortestNumber(MolecularWeight("H")) + " g/mol, the element's weight, and its "
                  "property is divided by " + ShortestNumber(FindSpecies("H")->weight) +
                  " g/mol, that of the species.");

    Heading(paper, 2, "A worked example", 160);
    WorkedExample(paper, "H2O", 1000, ReferencePressure);
}
