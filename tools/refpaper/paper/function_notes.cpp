#include "function_notes.h"

#include <climits>
#include <cstring>
#include <vector>

#include "addin/data/constant_text.h"
#include "addin/data/element_table.h"
#include "addin/engine/equilibrium.h"
#include "addin/engine/inverse_temperature.h"
#include "addin/engine/mixture_properties.h"
#include "addin/engine/species_lookup.h"
#include "addin/engine/species_properties.h"
#include "addin/engine/thermo_constants.h"
#include "addin/shared/function_binding.h"
#include "text_format.h"

namespace {

// The mixture of the examples: air as nitrogen and oxygen.
const char* const AirNames[] = {"N2", "O2", nullptr};
const double AirFractions[] = {0.79, 0.21};

std::string Value(double value) {
    return SignificantNumber(value, 10);
}

std::string Quoted(const char* text) {
    return std::string("\"") + text + "\"";
}

std::string ElementExample() {
    const ElementRecord& iron = ElementTable[26 - 1];
    return Quoted(iron.name) + ", " + Quoted(iron.symbol) + ", " + ShortestNumber(iron.weight);
}

std::string SubstanceExample() {
    int32_t count = 0;
    const SpeciesInterval* record = SubstanceNumber(609, &count);
    if (!record) return "?";
    return Quoted(record->formula) + ", " + std::to_string(record->phase) + ", " +
           ShortestNumber(record->weight) + ", " + Value(record->formation / record->weight);
}

std::string WeightExample() { return Value(MolecularWeight("N2")); }
std::string MixWeightExample() { return Value(MixtureWeight(AirNames, AirFractions)); }
std::string FormationExample() { return Value(HeatOfFormation("H2O")); }
std::string SpecificHeatExample() { return Value(SpeciesSpecificHeat("H2O", 1000)); }
std::string MixSpecificHeatExample() { return Value(MixtureSpecificHeat(AirNames, AirFractions, 1000)); }
std::string EnthalpyExample() {
    return Value(SpeciesEnthalpy("H2O", 1000) - SpeciesEnthalpy("H2O", 298));
}
std::string MixEnthalpyExample() {
    return Value(MixtureEnthalpy(AirNames, AirFractions, 1000) - MixtureEnthalpy(AirNames, AirFractions, 298));
}
std::string EntropyExample() { return Value(SpeciesEntropy("CH4", 1000, 101.325)); }
std::string MixEntropyExample() { return Value(MixtureEntropy(AirNames, AirFractions, 1000, 101.325)); }

// The examples of the temperatures found from a value. Methane burnt with 25 % more air
// than it needs, per mole of methane: the mole numbers of the products follow from those
// of the reactants, and the mass of the two is the same, so that equal enthalpies per
// unit mass are the adiabatic flame temperature of the products frozen as they are.
const char* const Reactants[] = {"CH4", "O2", "N2", nullptr};
const double ReactantMoles[] = {1, 2.5, 9.4};
const char* const Products[] = {"CO2", "H2O", "O2", "N2", nullptr};
const double ProductMoles[] = {1, 2, 0.5, 9.4};

std::string TemperatureFromEnthalpyExample() { return Value(SpeciesTemperatureFromEnthalpy("H2O", -11000)); }
std::string MixTemperatureFromEnthalpyExample() {
    return Value(MixtureTemperatureFromEnthalpy(Products, ProductMoles, MixtureEnthalpy(Reactants, ReactantMoles, 298.15)));
}
// Air compressed without loss from 300 K and 100 kPa to 1000 kPa.
std::string TemperatureFromEntropyExample() {
    return Value(SpeciesTemperatureFromEntropy("N2", SpeciesEntropy("N2", 300, 100), 1000));
}
std::string MixTemperatureFromEntropyExample() {
    return Value(MixtureTemperatureFromEntropy(AirNames, AirFractions, MixtureEntropy(AirNames, AirFractions, 300, 100), 1000));
}

// The examples of the equilibria: air at 2000 K, where nitric oxide forms; methane burnt
// in air with its stoichiometric oxygen, among the products that matter in a flame.
const char* const AirReactionNames[] = {"N2", "O2", "NO", nullptr};
const double AirReactionMoles[] = {0.79, 0.21, 0};
const char* const FlameNames[] = {"CH4", "O2", "N2", "CO2", "H2O", "CO", "H2", "OH", "H", "O", "NO", nullptr};
const double FlameMoles[] = {1, 2, 7.52, 0, 0, 0, 0, 0, 0, 0, 0};

std::string EquilibriumExample() {
    double fractions[3];
    EquilibriumFractions(AirReactionNames, AirReactionMoles, 2000, 101.325, fractions);
    return Value(fractions[0]) + "; " + Value(fractions[1]) + "; " + Value(fractions[2]);
}
std::string EquilibriumTemperatureExample() {
    return Value(AdiabaticFlameTemperature(FlameNames, FlameMoles, 298.15, 101.325));
}

// How the temperature is found, said in full for the first of the four functions.
#define KELVARAN_ROOT_METHOD                                                                                        \
    " <b>Method.</b> Between two ends of intervals the enthalpy is one polynomial expression whose slope is " \
    "the specific heat. The sign of the specific heat is decided exactly, from the Bernstein coefficients of " \
    "its polynomial, so the range splits into stretches on which the enthalpy only rises or only falls, and a " \
    "stretch holds the value exactly when the value lies between its end values: no root is missed. The " \
    "stretches are walked from the lowest temperature up; on the first that holds the value, Halley's steps " \
    "with the specific heat and its slope, kept inside the bracket by bisection, find the temperature in a " \
    "bounded number of steps. Wherever the enthalpy rises, a temperature taken to it and back returns within " \
    "1e-9 of itself, relative. A value inside a jump of the enthalpy, at the end of an interval or where a " \
    "name passes from one phase to another (<tt>Isooctane</tt> is the liquid to 380 K and the gas above), " \
    "gives the temperature of the jump; where a fit turns, the lowest temperature that reaches the value."

struct ArgumentNote {
    const char* name;
    const char* meaning;
};

const ArgumentNote ArgumentNotes[] = {
    {"number", "atomic number, a whole number from 1 to " KELVARAN_TEXT(KELVARAN_ELEMENT_COUNT)},
    {"index", "position of the substance in the species catalogue (chapter 6), a whole number "
              "from 1 to the number of substances"},
    {"name", "label or common name of a substance; for <tt>Weight</tt> also the name or symbol of "
             "an element. Typed in an entry's exact letter case it is that entry; otherwise letters "
             "A to Z match in either case"},
    {"names", "a range or array constant of at least two texts, the names of the members"},
    {"mfrac", "a range or array constant of the same shape as <i>names</i>: one mole fraction per "
              "member, none negative, not all zero; they need not add up to 1"},
    {"temperature", "temperature in kelvin (K)"},
    {"enthalpy", "enthalpy in kJ/kg, heat of formation included, as <tt>Enthalpy</tt> and "
                 "<tt>MixEnthalpy</tt> give it"},
    {"entropy", "entropy in kJ/(kg\u00b7K), as <tt>Entropy</tt> and <tt>MixEntropy</tt> give it"},
    {"moles", "a range or array constant of the same shape as <i>names</i>: the starting amounts, on any "
              "scale, above 0 for the reactants and 0 for the species that may form; none negative"},
    {"pressure", "pressure in kPa, from " KELVARAN_TEXT(KELVARAN_LOWEST_PRESSURE) " to " KELVARAN_TEXT(
                     KELVARAN_HIGHEST_PRESSURE) "; 101.325 kPa is one standard atmosphere"},
};

}  // namespace

const FunctionNote FunctionNotes[] = {
    {"Element", "an element by atomic number", "text, text, g/mol",
     "A row of three values: the element's name, its symbol and its atomic weight in g/mol. "
     "Entered in one cell the formula shows the name; entered as an array formula over three "
     "cells of a row (select them, type the formula, press Ctrl+Shift+Enter) it shows all three.",
     "Element(26)", ElementExample},
    {"Substance", "a substance by its number in the catalogue", "text, code, g/mol, kJ/kg",
     "A row of four values from the substance's first temperature interval: its label, its phase "
     "code (0 gas, 1 to 5 condensed), its molecular weight in g/mol and its heat of formation in "
     "kJ/kg. One cell shows the label; an array formula over four cells shows all four.",
     "Substance(609)", SubstanceExample},
    {"Weight", "molecular weight", "g/mol",
     "The molecular weight in g/mol. Element names and symbols are searched first, then the "
     "substances. A name in the exact letter case of some entry is that entry: "
     "<tt>Weight(\"CO\")</tt> is carbon monoxide, <tt>Weight(\"Co\")</tt> cobalt. A name that "
     "matches nothing exactly is looked up in either case, elements first: "
     "<tt>Weight(\"co\")</tt> is cobalt.",
     "Weight(\"N2\")", WeightExample},
    {"MixWeight", "molecular weight of a mixture", "g/mol",
     "The mean molecular weight of the mixture in g/mol, \u03a3x<sub>i</sub>M<sub>i</sub> / "
     "\u03a3x<sub>i</sub>, each member's weight found as by <tt>Weight</tt>.",
     "MixWeight({\"N2\",\"O2\"}, {0.79,0.21})", MixWeightExample},
    {"Formation", "heat of formation", "kJ/kg",
     "The heat of formation at 298.15 K per unit mass, in kJ/kg (equal to J/g): the database's "
     "molar value divided by the molecular weight. Only substances are searched, not the element "
     "table.",
     "Formation(\"H2O\")", FormationExample},
    {"SpecificHeat", "specific heat c<sub>p</sub>", "kJ/(kg\u00b7K)",
     "The specific heat at constant pressure at the temperature, in kJ/(kg\u00b7K).",
     "SpecificHeat(\"H2O\", 1000)", SpecificHeatExample},
    {"MixSpecificHeat", "specific heat of a mixture", "kJ/(kg\u00b7K)",
     "The specific heat of the mixture in kJ/(kg\u00b7K): the members' specific heats weighted by "
     "their mass shares.",
     "MixSpecificHeat({\"N2\",\"O2\"}, {0.79,0.21}, 1000)", MixSpecificHeatExample},
    {"Enthalpy", "enthalpy h", "kJ/kg",
     "The enthalpy at the temperature in kJ/kg, heat of formation included, so that at 298.15 K it "
     "equals the heat of formation. The heat taken up between two temperatures is the difference "
     "of two calls.",
     "Enthalpy(\"H2O\", 1000) - Enthalpy(\"H2O\", 298)", EnthalpyExample},
    {"MixEnthalpy", "enthalpy of a mixture", "kJ/kg",
     "The enthalpy of the mixture in kJ/kg: the members' enthalpies weighted by their mass shares.",
     "MixEnthalpy({\"N2\",\"O2\"}, {0.79,0.21}, 1000) - MixEnthalpy({\"N2\",\"O2\"}, {0.79,0.21}, 298)",
     MixEnthalpyExample},
    {"Entropy", "entropy s", "kJ/(kg\u00b7K)",
     "The absolute entropy at the temperature and pressure in kJ/(kg\u00b7K).",
     "Entropy(\"CH4\", 1000, 101.325)", EntropyExample},
    {"MixEntropy", "entropy of a mixture", "kJ/(kg\u00b7K)",
     "The entropy of the ideal mixture in kJ/(kg\u00b7K): each member's entropy at its partial "
     "pressure, weighted by its mass share; this includes the entropy of mixing. Members whose "
     "partial pressure falls below " KELVARAN_TEXT(KELVARAN_LOWEST_PRESSURE) " kPa are left out; when that leaves none, the result is "
     "<tt>moles&lt;=0</tt>.",
     "MixEntropy({\"N2\",\"O2\"}, {0.79,0.21}, 1000, 101.325)", MixEntropyExample},
    {"TemperatureFromEnthalpy", "temperature from enthalpy", "K",
     "The temperature in K at which <tt>Enthalpy</tt> gives the enthalpy, within the name's intervals."
     KELVARAN_ROOT_METHOD,
     "TemperatureFromEnthalpy(\"H2O\", -11000)", TemperatureFromEnthalpyExample},
    {"MixTemperatureFromEnthalpy", "temperature of a mixture from enthalpy", "K",
     "The temperature in K at which <tt>MixEnthalpy</tt> gives the enthalpy, within the range where every "
     "member has an interval, found as by <tt>TemperatureFromEnthalpy</tt> on the members' enthalpies "
     "weighted by their mass shares, whose slope is the mixture's specific heat. As the enthalpies are per "
     "unit mass and mass is conserved, the products of a burner reach the enthalpy of the reactants at the "
     "adiabatic flame temperature, their composition held fixed. The fractions are mole fractions, as in every "
     "mixture function, and may be the mole numbers of the reaction: the example burns methane with 25 % "
     "more air than it needs.",
     "MixTemperatureFromEnthalpy({\"CO2\",\"H2O\",\"O2\",\"N2\"}, {1,2,0.5,9.4}, "
     "MixEnthalpy({\"CH4\",\"O2\",\"N2\"}, {1,2.5,9.4}, 298.15))",
     MixTemperatureFromEnthalpyExample},
    {"TemperatureFromEntropy", "temperature from entropy and pressure", "K",
     "The temperature in K at which <tt>Entropy</tt> at the pressure gives the entropy, within the name's "
     "intervals, found as by <tt>TemperatureFromEnthalpy</tt> on the entropy, whose slope is the specific "
     "heat divided by <i>T</i>. With the entropy of a gas at one pressure it is the end state of an isentropic "
     "compression or expansion to another: the example compresses nitrogen from 300 K and 100 kPa to "
     "1000 kPa. The pressure is checked first, as by <tt>Entropy</tt>.",
     "TemperatureFromEntropy(\"N2\", Entropy(\"N2\", 300, 100), 1000)", TemperatureFromEntropyExample},
    {"MixTemperatureFromEntropy", "temperature of a mixture from entropy and pressure", "K",
     "The temperature in K at which <tt>MixEntropy</tt> at the pressure gives the entropy, within the range "
     "where every member that counts at its partial pressure has an interval, found as by "
     "<tt>TemperatureFromEnthalpy</tt>; the pressure and the lists are checked first, as by "
     "<tt>MixEntropy</tt>. The example compresses air isentropically from 300 K and 100 kPa to 1000 kPa.",
     "MixTemperatureFromEntropy({\"N2\",\"O2\"}, {0.79,0.21}, MixEntropy({\"N2\",\"O2\"}, {0.79,0.21}, "
     "300, 100), 1000)",
     MixTemperatureFromEntropyExample},
    {"Equilibrium", "mole fractions at chemical equilibrium", "mol/mol",
     "An array of the shape of <i>names</i>: each name's amount at chemical equilibrium at the temperature "
     "and pressure, as a fraction of all moles, condensed species included (as NASA's CEA prints them). "
     "Entered as an array formula over as many cells as there are names (Excel 365 spills it by itself); one "
     "cell shows the first name's fraction. The elements are those of the names with moles above 0, in "
     "their proportions; every name is a species that may exist, and one that holds an element none of "
     "them brings is 0. A name given twice shows its fraction at both places. "
     "<b>Method.</b> The amounts minimise the Gibbs energy of the mixture under the element balances, by "
     "the Newton iteration of Gordon and McBride (NASA RP-1311), on the same data as CEA: its unknowns are "
     "a potential per element, the amount of each condensed species present and the logarithm of the "
     "moles of gas, whatever the number of species; each gas follows from them, "
     "ln n<sub>j</sub> = \u2212g\u00b0<sub>j</sub>/RT \u2212 ln(P/P\u00b0) + ln n + \u03a3 "
     "a<sub>ij</sub>\u03c0<sub>i</sub>, with g\u00b0/RT from the polynomials in their dimensionless form, "
     "h\u00b0/RT \u2212 s\u00b0/R. Steps are damped so that no amount falls below 0. A condensed species "
     "is a pure phase of activity 1: it enters when it lowers the Gibbs energy and leaves when its amount "
     "would fall below 0 (graphite in a rich mixture, liquid water below the dew point). The iteration "
     "stops after a fixed number of steps; one that has not settled by then gives <tt>no convergence</tt>, "
     "never a wrong number. On a table of 41 cases the fractions agree with CEA's within 3e-5 of "
     "themselves, the smallest (below 1e-6) within 1e-12. <b>Standard state.</b> The Gibbs energies take "
     "the data's standard state, P\u00b0 = 1 bar (100 kPa), as CEA does; <tt>Entropy</tt> and "
     "<tt>MixEntropy</tt> refer the pressure to 101.325 kPa instead, so that the entropy they give a gas "
     "at a pressure is higher by R ln(101.325/100), 0.109 J/(mol\u00b7K), than on the 1-bar scale. The "
     "example heats air to "
     "2000 K, where some nitric oxide forms.",
     "Equilibrium({\"N2\";\"O2\";\"NO\"}, {0.79;0.21;0}, 2000, 101.325)", EquilibriumExample},
    {"EquilibriumTemperature", "adiabatic flame temperature at chemical equilibrium", "K",
     "The adiabatic flame temperature in K at constant pressure: the names with moles above 0, the "
     "reactants, taken at the temperature and brought to chemical equilibrium among all the names at the "
     "same enthalpy, dissociation included. It is found by the iteration of <tt>Equilibrium</tt> with the "
     "logarithm of the temperature as one more unknown and the enthalpy balance as one more equation; the "
     "flame stays where every gas of the list has data. <tt>Equilibrium</tt> at the temperature it gives "
     "is the flame's composition. On the table of cases the flames agree with CEA's within 0.0002 K. The "
     "example burns methane in air with the oxygen it needs.",
     "EquilibriumTemperature({\"CH4\";\"O2\";\"N2\";\"CO2\";\"H2O\";\"CO\";\"H2\";\"OH\";\"H\";"
     "\"O\";\"NO\"}, {1;2;7.52;0;0;0;0;0;0;0;0}, 298.15, 101.325)",
     EquilibriumTemperatureExample},
    {nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
};

#undef KELVARAN_ROOT_METHOD

const FunctionNote* FindFunctionNote(const char* name) {
    for (const FunctionNote* note = FunctionNotes; note->name; ++note) {
        if (std::strcmp(note->name, name) == 0) return note;
    }
    return nullptr;
}

const char* ArgumentMeaning(const char* argumentName) {
    for (const ArgumentNote& note : ArgumentNotes) {
        if (std::strcmp(note.name, argumentName) == 0) return note.meaning;
    }
    return nullptr;
}

const char* ArgumentKind(char typeLetter) {
    switch (typeLetter) {
        case 'I': return "whole number";
        case 'C': return "text";
        case 'B': return "number";
        case 'R': return "range or array";
        default: return "?";
    }
}

bool IsMixture(const FunctionRecord& function) {
    for (const ArgumentRecord& argument : function.arguments) {
        if (argument.type == 'R') return true;
    }
    return false;
}

std::string ReturnedBy(Message message, bool codeFont) {
    std::vector<const char*> giving, others, mixturesNotGiving;
    bool onlyMixtures = true;
    for (const FunctionRecord& function : FunctionTable) {
        const bool mixture = IsMixture(function);
        const bool gives = Gives(function.messages, message);
        (gives ? giving : others).push_back(function.name);
        if (mixture && !gives) mixturesNotGiving.push_back(function.name);
        if (!mixture && gives) onlyMixtures = false;
    }
    if (onlyMixtures && mixturesNotGiving.empty()) return "mixtures";
    // The shortest of the three: the mixtures but some, all but some, or the functions by name.
    std::string text = "";
    const std::vector<const char*>* named = &giving;
    if (onlyMixtures && mixturesNotGiving.size() < giving.size()) {
        text = "mixtures but ", named = &mixturesNotGiving;
    } else if (others.size() < giving.size()) {
        text = "all but ", named = &others;
    }
    for (size_t k = 0; k < named->size(); ++k) {
        const std::string name = (*named)[k];
        text += (k > 0 ? ", " : "") + (codeFont ? "<tt>" + name + "</tt>" : name);
    }
    return text;
}
