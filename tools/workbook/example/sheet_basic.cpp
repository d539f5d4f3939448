// Sheet "basic": molecular weights of substances and of three mixtures, and random
// elements and substances, with the colour convention stated at the top.
#include "addin/data/element_table.h"
#include "addin/data/substance_runs.h"
#include "tools/workbook/example/example_sheets.h"
#include "tools/workbook/example/sheet_parts.h"

namespace {

// One row of the first block: the name goes into column A and is also the argument of Weight in
// column B. The note, when not null, goes into column C.
struct NamedWeight {
    const char* name;
    const char* note;
};

// Block 1: a name may be an element symbol or name, a formula, or a predefined mixture.
const NamedWeight WeightExamples[] = {
    {"N", "element"},  {"Nitrogen", "element"}, {"N2", "diatomic gases"},
    {"O", "element"},  {"Oxygen", "element"},   {"O2", "diatomic gases"},
    {"O3", nullptr},   {"SO3", nullptr},        {"Air", "pre-defined mixture"},
};

// One row of the dry-air block: the component's name in column A and its fraction typed into
// column B as an input.
struct Fraction {
    const char* name;
    double moleFraction;
};

// Block 2: dry air. The fractions sum to slightly less than 1.
const Fraction DryAir[] = {
    {"N2", 0.78084},       {"O2", 0.209476},     {"Ar", 0.00934},  {"CO2", 0.000314},      {"Ne", 0.00001818},
    {"CH4", 0.000002},     {"He", 0.00000524},   {"Kr", 0.00000114}, {"H2", 0.0000005},    {"Xe", 0.000000087},
};

// Block 3: three random fractions (thousandths, 100 to 300) and butane for the rest.
const char* const NaturalGas[] = {"Methane", "Ethane", "Propane", "Butane"};
// These are the fixed results of RANDBETWEEN(100,300) for B35 to B37. Random divides the formula
// by 1000, so 184 shows as 0.184.
const int NaturalGasDraws[] = {184, 127, 262};

// Blocks 5 and 6: the fixed draws of the random atomic numbers and substance indexes.
const int SingleElementDraws[] = {95, 26, 6, 79, 47, 92, 8};
// The last element and the last substance are among them.
const int ElementRowDraws[] = {88, 80, 1, 29, 17, 54, 82, ElementCount};
// There are sixteen draws, one for each of rows 8 to 23; the loop in Substances reads exactly this
// many, as the element loops read seven and eight.
const int SubstanceDraws[] = {589, 1114, 1823, 1, 2, 609, 610, SubstanceCount(), 150, 420, 777, 1000, 1250, 1400, 1666, 1950};

void MixtureHeadings(SheetBuilder& s, int row) {
    s.Text(At("A", row), "name", StyleTitle);
    s.Text(At("B", row), "mole fraction", StyleTitle);
}

// The notes go in column C beside the first two fraction rows.
void FractionNotes(SheetBuilder& s, int firstRow) {
    s.Text(At("C", firstRow), "can't all be zero", StyleNote);
    s.Text(At("C", firstRow + 1), "can't be negative", StyleNote);
}

// The total and molecular weight rows under a mixture in rows first to last.
void MixtureTotals(SheetBuilder& s, int first, int last) {
    // Both ranges cover exactly the mixture's rows, so SUM and MixWeight see the same components.
    // With first 20 and last 29 they are B20:B29 and A20:A29, and the totals land in rows 30 and
    // 31.
    const std::string fractions = At("B", first) + ":" + At("B", last);
    const std::string names = At("A", first) + ":" + At("A", last);
    s.Text(At("A", last + 1), "total");
    s.Formula(At("B", last + 1), "=SUM(" + fractions + ")", StyleOutput);
    s.Text(At("C", last + 1), "doesn't have to be normalized", StyleNote);
    s.Text(At("A", last + 2), "mol. wt.");
    s.Formula(At("B", last + 2), "=MixWeight(" + names + "," + fractions + ")", StyleOutput);
}

// The nine examples fill rows 8 to 16, ending above the next title in A18. Each B cell calls
// Weight on the name beside it, so editing a name in column A changes its weight.
void MolecularWeights(SheetBuilder& s) {
    s.Text("A6", "Molecular Weight of a Substance", StyleTitle);
    s.Text("A7", "name", StyleTitle);
    s.Text("B7", "mol.wt.", StyleTitle);
    int row = 8;
    for (const NamedWeight& w : WeightExamples) {
        s.Text(At("A", row), w.name, StyleInput);
        s.Formula(At("B", row), "=Weight(" + At("A", row) + ")", StyleOutput);
        // Entries with a null note leave column C empty.
        if (w.note != nullptr) s.Text(At("C", row), w.note, StyleNote);
        ++row;
    }
}

void DryAirMixture(SheetBuilder& s) {
    s.Text("A18", "Molecular Weight of Mixture 1", StyleTitle);
    MixtureHeadings(s, 19);
    // The ten components fill rows 20 to 29. The 29 passed to MixtureTotals must match DryAir's
    // length, or the sums would miss or overrun rows.
    int row = 20;
    for (const Fraction& f : DryAir) {
        s.Text(At("A", row), f.name);
        s.Number(At("B", row), f.moleFraction, StyleInput);
        ++row;
    }
    FractionNotes(s, 20);
    MixtureTotals(s, 20, 29);
}

void NaturalGasMixture(SheetBuilder& s) {
    s.Text("A33", "Molecular Weight of Mixture 2", StyleTitle);
    MixtureHeadings(s, 34);
    for (int i = 0; i < 4; ++i) s.Text(At("A", 35 + i), NaturalGas[i]);
    // Each formula is =RANDBETWEEN(100,300)/1000 and takes the draw at the same index.
    for (int i = 0; i < 3; ++i) s.Random(At("B", 35 + i), 100, 300, 1000, NaturalGasDraws[i], StyleInput);
    // Butane takes whatever the three random fractions leave, so the four always sum to 1. With
    // the fixed draws, 0.184+0.127+0.262 = 0.573, which leaves 0.427.
    s.Formula("B38", "=1-SUM(B35:B37)", StyleInput);
    FractionNotes(s, 35);
    MixtureTotals(s, 35, 38);
}

void FuelGasMixture(SheetBuilder& s) {
    s.Text("A42", "Molecular Weight of Mixture 3", StyleTitle);
    MixtureHeadings(s, 43);
    // The twelve gases fill rows 44 to 55, matching the last row given to MixtureTotals. Their
    // fractions are RANDBETWEEN(50,250)/1000 and nothing forces them to sum to 1.
    for (int i = 0; i < FuelGasCount; ++i) {
        s.Text(At("A", 44 + i), FuelGasNames[i]);
        s.Random(At("B", 44 + i), 50, 250, 1000, FuelGasDraws[i], StyleInput);
    }
    FractionNotes(s, 44);
    MixtureTotals(s, 44, 55);
}

void Elements(SheetBuilder& s) {
    s.MergedTitle("G6:J6", "Elements", StyleHeading);
    s.Text("G7", "atomic#", StyleTitle);
    s.Text("H7", "name", StyleTitle);
    // Rows 8 to 14 show only a name per random atomic number. Rows 16 to 23 below use an array
    // formula over H:J, so one Element call spreads across the name, symbol and mol.wt. columns.
    for (int i = 0; i < 7; ++i) {
        const int row = 8 + i;
        // A divisor of 1 leaves a bare RANDBETWEEN(1,ElementCount), a whole atomic number.
        s.Random(At("G", row), 1, ElementCount, 1, SingleElementDraws[i]);
        s.Formula(At("H", row), "=Element(" + At("G", row) + ")", StyleOutput);
    }
    const char* const headings[] = {"atomic#", "name", "symbol", "mol.wt."};
    const char* const columns[] = {"G", "H", "I", "J"};
    for (int c = 0; c < 4; ++c) s.Text(At(columns[c], 15), headings[c], StyleTitle);
    for (int i = 0; i < 8; ++i) {
        const int row = 16 + i;
        s.Random(At("G", row), 1, ElementCount, 1, ElementRowDraws[i]);
        s.ArrayFormula(At("H", row) + ":" + At("J", row), "=Element(" + At("G", row) + ")", StyleOutput);
    }
}

void Substances(SheetBuilder& s) {
    s.MergedTitle("L6:P6", "Substances", StyleHeading);
    const char* const headings[] = {"index", "formula", "state", "mol.wt.", "Hf"};
    const char* const columns[] = {"L", "M", "N", "O", "P"};
    for (int c = 0; c < 5; ++c) s.Text(At(columns[c], 7), headings[c], StyleTitle);
    for (int i = 0; i < 16; ++i) {
        const int row = 8 + i;
        s.Random(At("L", row), 1, SubstanceCount(), 1, SubstanceDraws[i]);
        // Each array formula covers M to P, four cells under formula, state, mol.wt. and Hf, for
        // the index drawn in column L.
        s.ArrayFormula(At("M", row) + ":" + At("P", row), "=Substance(" + At("L", row) + ")", StyleOutput);
    }
}

}  // namespace

// The blocks write to fixed cells that keep apart: A to C from row 6 down, G to J for elements,
// and L to P for substances. The legend in A1 to A4 names the colours of StyleInput, StyleOutput
// and StyleNote.
void AddBasicSheet(Workbook& workbook, FixedDraws& draws) {
    SheetBuilder s = AddSheet(workbook, draws, "basic");
    s.Text("A1", "Kelvaran Property Functions", StyleTitle);
    s.Text("A2", "blue cells are user inputs", StyleInput);
    s.Text("A3", "violet cells are outputs or calculations", StyleOutput);
    s.Text("A4", "notes in red", StyleNote);
    MolecularWeights(s);
    DryAirMixture(s);
    NaturalGasMixture(s);
    FuelGasMixture(s);
    Elements(s);
    Substances(s);
    s.Width("A", 14);
    s.Width("B", 13);
    s.Width("C", 26);
    // D to F and K are narrow gaps between the column groups A–C, G–J and L–P.
    s.Width("D:F", 3);
    s.Width("H", 13);
    s.Width("K", 3);
    s.Width("M", 17);
    s.Width("O", 10);
    s.Width("P", 12);
    PrintOnePageWide(s.sheet());
}
