// Sheet "fuels": lower heating values of fuels from an outside reference, recomputed
// from the heats of formation of the fuel and of its combustion products.
#include "tools/workbook/example/example_sheets.h"
#include "tools/workbook/example/sheet_parts.h"

namespace {

struct Fuel {
    const char* name;
    const char* formula;
    double lowerHeatingValue;  // BTU/lbm
    int atoms[7];              // C, H, N, O, S, Ar, He in one molecule
    bool burns;
};

const Fuel Fuels[] = {
    {"Methane", "CH4", 21511.9, {1, 4, 0, 0, 0, 0, 0}, true},
    {"Ethane", "C2H6", 20429.2, {2, 6, 0, 0, 0, 0, 0}, true},
    {"Propane", "C3H8", 19922.2, {3, 8, 0, 0, 0, 0, 0}, true},
    {"IsoButane", "C4H10", 19589.8, {4, 10, 0, 0, 0, 0, 0}, true},
    {"Butane", "C4H10", 19657.8, {4, 10, 0, 0, 0, 0, 0}, true},
    {"IsoPentane", "C5H12", 19455.9, {5, 12, 0, 0, 0, 0, 0}, true},
    {"Pentane", "C5H12", 19497.2, {5, 12, 0, 0, 0, 0, 0}, true},
    {"Hexane", "C6H14", 19392.9, {6, 14, 0, 0, 0, 0, 0}, true},
    {"Nitrogen", "N2", 0, {0, 0, 2, 0, 0, 0, 0}, false},
    {"CarbonMonoxide", "CO", 4342.2, {1, 0, 0, 1, 0, 0, 0}, true},
    {"CarbonDioxide", "CO2", 0, {1, 0, 0, 2, 0, 0, 0}, false},
    {"Water", "H2O", 0, {0, 2, 0, 1, 0, 0, 0}, false},
    {"HydrogenSulfide", "H2S", 6533.8, {0, 2, 0, 0, 1, 0, 0}, true},
    {"Hydrogen", "H2", 51566.7, {0, 2, 0, 0, 0, 0, 0}, true},
    {"Helium", "He", 0, {0, 0, 0, 0, 0, 0, 1}, false},
    {"Oxygen", "O2", 0, {0, 0, 0, 2, 0, 0, 0}, false},
    {"Argon", "Ar", 0, {0, 0, 0, 0, 0, 1, 0}, false},
};

const char* const AtomColumns[] = {"D", "E", "F", "G", "H", "I", "J"};

void Headings(SheetBuilder& s) {
    s.MergedTitle("A1:K3", "Properties of Fuels (from NIST)", StyleHeading);
    s.MergedTitle("M1:Z1", "Comparison to Kelvaran LHV [BTU/lbm]", StyleHeading);
    s.MergedTitle("M2:Q2", "reactants", StyleHeading);
    s.MergedTitle("R2:X2", "products", StyleHeading);
    s.Text("Y2", "Kelvaran", StyleHeading);
    s.Text("Z2", "NIST", StyleHeading);
    s.MergedTitle("M3:N3", "by mole", StyleHeading);
    s.MergedTitle("O3:P3", "by mass", StyleHeading);
    s.MergedTitle("R3:T3", "by mole", StyleHeading);
    s.MergedTitle("U3:W3", "by mass", StyleHeading);
    s.Text("Y3", "net", StyleHeading);
    s.Text("Z3", "Kelvaran", StyleHeading);
    const char* const row4[][2] = {
        {"A", "Name"}, {"B", "Formula"}, {"C", "LHV"}, {"D", "C"},    {"E", "H"},   {"F", "N"},   {"G", "O"},
        {"H", "S"},    {"I", "Ar"},      {"J", "He"},  {"K", "O2"},   {"M", "O2"},  {"N", "Fuel"}, {"O", "O2"},
        {"P", "Fuel"}, {"Q", "Hf"},      {"R", "H2O"}, {"S", "CO2"},  {"T", "SO2"}, {"U", "H2O"}, {"V", "CO2"},
        {"W", "SO2"},  {"X", "Hf"},      {"Y", "LHV"}, {"Z", "diff."},
    };
    for (const auto& heading : row4) s.Text(At(heading[0], 4), heading[1], StyleHeading);
}

// The products' mass fractions share one denominator.
std::string ProductMass(const std::string& r) {
    return "(R" + r + "*Weight(\"Water\")+S" + r + "*Weight(\"CarbonDioxide\")+T" + r + "*Weight(\"SulfurDioxide\"))";
}

// Columns M to Z: burn one mole of fuel with the oxygen it needs and compare the heat
// released per unit mass of fuel with the reference value.
void Comparison(SheetBuilder& s, int row, bool hydrogen) {
    const std::string r = std::to_string(row);
    // Weight("Hydrogen") would be the atom's; the molecule goes by its formula.
    const std::string fuelWeight = hydrogen ? "Weight(\"H2\")" : "Weight(A" + r + ")";
    const std::string fuelFormation = hydrogen ? "Formation(B" + r + ")" : "Formation(A" + r + ")";
    s.Formula("M" + r, "=-K" + r);
    s.Number("N" + r, 1);
    s.Formula("O" + r, "=M" + r + "*Weight(\"O2\")/(M" + r + "*Weight(\"O2\")+N" + r + "*" + fuelWeight + ")");
    s.Formula("P" + r, "=1-O" + r);
    s.Formula("Q" + r, "=P" + r + "*" + fuelFormation + "/2.326");
    s.Formula("R" + r, "=E" + r + "/2");
    s.Formula("S" + r, "=D" + r);
    s.Formula("T" + r, "=H" + r);
    s.Formula("U" + r, "=R" + r + "*Weight(\"Water\")/" + ProductMass(r));
    s.Formula("V" + r, "=S" + r + "*Weight(\"CarbonDioxide\")/" + ProductMass(r));
    s.Formula("W" + r, "=1-U" + r + "-V" + r);
    s.Formula("X" + r, "=(U" + r + "*Formation(\"Water\")+V" + r + "*Formation(\"CarbonDioxide\")+W" + r +
                           "*Formation(\"SulfurDioxide\"))/2.326");
    s.Formula("Y" + r, "=(Q" + r + "-X" + r + ")/P" + r);
    s.Formula("Z" + r, "=C" + r + "/Y" + r + "-1");
}

}  // namespace

void AddFuelsSheet(Workbook& workbook, FixedDraws& draws) {
    SheetBuilder s = AddSheet(workbook, draws, "fuels");
    Headings(s);
    int row = 5;
    for (const Fuel& fuel : Fuels) {
        const std::string r = std::to_string(row);
        s.Text("A" + r, fuel.name);
        s.Text("B" + r, fuel.formula);
        s.Number("C" + r, fuel.lowerHeatingValue);
        for (int a = 0; a < 7; ++a) s.Number(AtomColumns[a] + r, fuel.atoms[a]);
        // Oxygen balance per mole of fuel; negative means oxygen is needed.
        s.Formula("K" + r, "=-D" + r + "-E" + r + "/4+G" + r + "/2-H" + r);
        if (fuel.burns) Comparison(s, row, std::string(fuel.name) == "Hydrogen");
        ++row;
    }
    s.Width("A", 16);
    s.Width("B", 8);
    s.Width("D:K", 4);
    s.Width("L", 2);
    PrintOnePageWide(s.sheet());
}
