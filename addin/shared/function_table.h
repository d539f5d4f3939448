// The one description of the worksheet functions: each function is one record of
// FunctionTable, holding its name, its name in Python, its help, its arguments and the
// texts it can give in place of a number. Every caller walks this table: the registration
// with Excel, the export list, the Calc interface, the binding of the callers outside
// Excel (generated from it when the add-in is built), Python, the command line, the
// reference paper and the tests. A new function is its record here and its code.
#pragma once

#include <cstddef>

#include "addin/data/constant_text.h"
#include "addin/data/element_table.h"
#include "addin/data/name_keys.h"
#include "addin/engine/same_name.h"
#include "worksheet_messages.h"

struct ArgumentRecord {
    char type;          // registration letter: 'I' 16-bit integer, 'C' text, 'B' double, 'R' a range,
                        // an array or a value typed directly
    const char* name;   // as Excel and Calc show it
    const char* help;
    const char* python;                   // the parameter's name in Python
    const char* pythonDefault = nullptr;  // its default there, a Python expression; null for none
    char cells = 0;     // of a list ('R'): the letter its cells are read as, 'C' names or 'B' numbers
};

// A constant list: what a record says in order, by pointer and count, so that a test can
// hand the registration a record of its own making.
template <typename Item>
struct ConstantList {
    const Item* items;
    int count;
    constexpr const Item* begin() const { return items; }
    constexpr const Item* end() const { return items + count; }
    constexpr const Item& operator[](int k) const { return items[k]; }
};

using ArgumentList = ConstantList<ArgumentRecord>;
using MessageList = ConstantList<Message>;

struct FunctionRecord {
    const char* name;    // the export's name, as Excel and Calc show the function
    const char* python;  // its name in Python
    const char* help;
    ArgumentList arguments;
    MessageList messages;  // in the order of its checks (see ArgumentCheckCount), then the engine's
    // Of a function that gives a row: the Python names of its cells, separated by blanks,
    // ":int" after a cell that Python gives as a whole number. Null for a number.
    const char* row = nullptr;
    // Of a function that gives an array of the shape of one of its lists, a number per
    // cell of the list: that argument's place. -1 for a number or a row.
    int shapeOf = -1;
};

// Arguments<A, B> and Messages<X, Y>: the lists of a record, kept in static storage.
template <const ArgumentRecord&... Argument>
struct ArgumentArray {
    static constexpr ArgumentRecord items[sizeof...(Argument) + 1] = {Argument..., {}};
};
template <const ArgumentRecord&... Argument>
constexpr ArgumentList Arguments{ArgumentArray<Argument...>::items, int(sizeof...(Argument))};

template <Message... Text>
struct MessageArray {
    static constexpr Message items[sizeof...(Text) + 1] = {Text..., MessageCount};
};
template <Message... Text>
constexpr MessageList Messages{MessageArray<Text...>::items, int(sizeof...(Text))};

// A counted string of a literal: byte 0 holds the length, a zero byte follows the text.
template <size_t Size>
struct CountedLiteral {
    char bytes[Size + 1];
};

template <size_t Size>
constexpr CountedLiteral<Size> Counted(const char (&text)[Size]) {
    static_assert(Size - 1 <= 255, "a counted string holds at most 255 characters");
    CountedLiteral<Size> literal{};
    literal.bytes[0] = static_cast<char>(Size - 1);
    for (size_t k = 0; k < Size; ++k) literal.bytes[k + 1] = text[k];
    return literal;
}

// Category, Add-in Manager name and the alerts' title; as Excel takes it, counted.
inline constexpr char AddinTitle[] = "Kelvaran Properties V1.00";
inline constexpr auto CountedAddinTitle = Counted(AddinTitle);

// At most this many arguments per function.
constexpr int MaxArguments = 30;

// Texts are Windows-1252 bytes: "\xB0" is the degree sign.
#define KELVARAN_DEGREE_K "\xB0K"

// The arguments the functions share.
inline constexpr ArgumentRecord AtomicNumber{'I', "number", "atomic number (1-" KELVARAN_TEXT(KELVARAN_ELEMENT_COUNT) ")",
                                             "number"};
// The number of substances; a test holds it to the table.
inline constexpr ArgumentRecord SubstanceIndex{'I', "index", "index (1-2035)", "index"};
// A name typed in the exact letter case of an entry is that entry; any other case finds
// the first entry that matches ignoring case.
inline constexpr ArgumentRecord ElementOrSpeciesName{
    'C', "name", "element name or symbol, common name or formula; exact letter case first, else any case", "name"};
inline constexpr ArgumentRecord SpeciesName{'C', "name", "common name or formula; exact letter case first, else any case",
                                            "name"};
inline constexpr ArgumentRecord Names{'R', "names", "array of names", "names", nullptr, 'C'};
inline constexpr ArgumentRecord MoleFractions{'R', "mfrac", "array of mole fractions", "fractions", nullptr, 'B'};
inline constexpr ArgumentRecord Temperature{'B', "temperature", "temperature [" KELVARAN_DEGREE_K "]", "T"};
inline constexpr ArgumentRecord Pressure{'B', "pressure", "pressure [kPa]", "P", "REFERENCE_PRESSURE"};
// The values whose temperature the inverse functions find.
inline constexpr ArgumentRecord EnthalpyValue{'B', "enthalpy", "enthalpy [kJ/kg]", "h"};
inline constexpr ArgumentRecord EntropyValue{'B', "entropy", "entropy [kJ/kg/" KELVARAN_DEGREE_K "]", "s"};
// The starting amounts of an equilibrium, on any scale.
inline constexpr ArgumentRecord Moles{'R', "moles", "array of starting moles (0 for products)", "moles", nullptr, 'B'};
inline constexpr ArgumentRecord ReactantTemperature{'B', "temperature", "temperature of the reactants [" KELVARAN_DEGREE_K "]",
                                                    "T"};

// The checks every mixture makes of its two lists, in order.
#define KELVARAN_LIST_CHECKS                                                                                  \
    NamesNotString, TooManySubstances, TooFewSubstances, FractionsNotValue, TooManyFractions, TooFewFractions, \
        RowsDiffer, ColumnsDiffer

// What the engine's statuses of an equilibrium become, in the order of its checks.
#define KELVARAN_EQUILIBRIUM_STATUSES \
    MolesNotFinite, NegativeMoles, NotFound, TooManySpecies, NoElements, MemberTemperatureOutOfRange, NotConverged, \
        ResultOutOfRange

inline constexpr FunctionRecord FunctionTable[] = {
    {"Element", "element", "name, symbol and atomic weight [g/mol] of an element",
     Arguments<AtomicNumber>,
     Messages<AtomicNumberOutOfRange>,
     "name symbol weight"},

    {"Substance", "substance", "label, phase, molecular weight [g/mol] and heat of formation [kJ/kg] of a substance",
     Arguments<SubstanceIndex>,
     Messages<SubstanceIndexOutOfRange>,
     "formula phase:int weight heat_of_formation"},

    {"Weight", "molecular_weight", "molecular weight [g/mol] of an element or a substance",
     Arguments<ElementOrSpeciesName>,
     Messages<NotFound>},

    {"MixWeight", "mixture_weight", "molecular weight of mixture [g/mol]",
     Arguments<Names, MoleFractions>,
     Messages<KELVARAN_LIST_CHECKS, NotFound, NegativeFraction, MolesNotPositive, ResultOutOfRange>},

    {"Formation", "heat_of_formation", "heat of formation [kJ/kg]",
     Arguments<SpeciesName>,
     Messages<NotFound>},

    {"SpecificHeat", "specific_heat", "specific heat [kJ/kg/" KELVARAN_DEGREE_K "]",
     Arguments<SpeciesName, Temperature>,
     Messages<NotFound, TemperatureOutOfRange>},

    {"MixSpecificHeat", "mixture_specific_heat", "specific heat of mixture [kJ/kg/" KELVARAN_DEGREE_K "]",
     Arguments<Names, MoleFractions, Temperature>,
     Messages<KELVARAN_LIST_CHECKS, NotFound, NegativeFraction, MolesNotPositive, MemberTemperatureOutOfRange,
              ResultOutOfRange>},

    {"Enthalpy", "enthalpy", "enthalpy [kJ/kg]",
     Arguments<SpeciesName, Temperature>,
     Messages<NotFound, TemperatureOutOfRange>},

    {"MixEnthalpy", "mixture_enthalpy", "enthalpy of mixture [kJ/kg]",
     Arguments<Names, MoleFractions, Temperature>,
     Messages<KELVARAN_LIST_CHECKS, NotFound, NegativeFraction, MolesNotPositive, MemberTemperatureOutOfRange,
              ResultOutOfRange>},

    {"Entropy", "entropy", "entropy [kJ/kg/" KELVARAN_DEGREE_K "]",
     Arguments<SpeciesName, Temperature, Pressure>,
     Messages<NotFound, TemperatureOutOfRange, PressureOutOfRange>},

    {"MixEntropy", "mixture_entropy", "entropy of mixture [kJ/kg/" KELVARAN_DEGREE_K "]",
     Arguments<Names, MoleFractions, Temperature, Pressure>,
     Messages<PressureOutOfRange, KELVARAN_LIST_CHECKS, NotFound, NegativeFraction, MolesNotPositive,
              MemberTemperatureOutOfRange, MemberPressureOutOfRange, ResultOutOfRange>},

    // The temperatures at which the functions above give a value: their checks, then the
    // value's own message where no temperature of the range reaches it. A temperature
    // found is always a finite number, and partial pressures never rise above the
    // pressure, so neither "result out of range" nor "(x*P)[%s] out of range" can come.
    {"TemperatureFromEnthalpy", "temperature_from_enthalpy", "temperature [" KELVARAN_DEGREE_K "] from enthalpy",
     Arguments<SpeciesName, EnthalpyValue>,
     Messages<NotFound, EnthalpyOutOfRange>},

    {"MixTemperatureFromEnthalpy", "mixture_temperature_from_enthalpy",
     "temperature of mixture [" KELVARAN_DEGREE_K "] from enthalpy",
     Arguments<Names, MoleFractions, EnthalpyValue>,
     Messages<KELVARAN_LIST_CHECKS, NotFound, NegativeFraction, MolesNotPositive, MemberTemperatureOutOfRange,
              EnthalpyOutOfRange>},

    {"TemperatureFromEntropy", "temperature_from_entropy",
     "temperature [" KELVARAN_DEGREE_K "] from entropy and pressure",
     Arguments<SpeciesName, EntropyValue, Pressure>,
     Messages<NotFound, PressureOutOfRange, EntropyOutOfRange>},

    {"MixTemperatureFromEntropy", "mixture_temperature_from_entropy",
     "temperature of mixture [" KELVARAN_DEGREE_K "] from entropy and pressure",
     Arguments<Names, MoleFractions, EntropyValue, Pressure>,
     Messages<PressureOutOfRange, KELVARAN_LIST_CHECKS, NotFound, NegativeFraction, MolesNotPositive,
              MemberTemperatureOutOfRange, EntropyOutOfRange>},
    // Chemical equilibrium among the names, the elements brought by the members with moles
    // above 0: the pressure and the lists checked as by MixEntropy, then the engine's
    // statuses in its order. Equilibrium gives a fraction per name, an array of the
    // names' shape.
    {"Equilibrium", "equilibrium", "mole fractions at chemical equilibrium",
     Arguments<Names, Moles, Temperature, Pressure>,
     Messages<PressureOutOfRange, KELVARAN_LIST_CHECKS, KELVARAN_EQUILIBRIUM_STATUSES>,
     nullptr, 0},

    {"EquilibriumTemperature", "equilibrium_temperature",
     "adiabatic flame temperature [" KELVARAN_DEGREE_K "] at chemical equilibrium",
     Arguments<Names, Moles, ReactantTemperature, Pressure>,
     Messages<PressureOutOfRange, KELVARAN_LIST_CHECKS, KELVARAN_EQUILIBRIUM_STATUSES>},
};

#undef KELVARAN_EQUILIBRIUM_STATUSES

constexpr int FunctionCount = int(sizeof FunctionTable / sizeof FunctionTable[0]);

// The function of that name in any letter case, or null.
constexpr const FunctionRecord* FindFunctionRecord(const char* name) {
    for (const FunctionRecord& function : FunctionTable) {
        if (SameName(function.name, name)) return &function;
    }
    return nullptr;
}

// The record of the function of exactly that name, for a worksheet function to read its
// own: a name that is no function's stops the build.
const FunctionRecord& NoSuchFunction();
constexpr const FunctionRecord& RecordOf(const char* name) {
    for (const FunctionRecord& function : FunctionTable) {
        if (SameBytes(function.name, name)) return function;
    }
    return NoSuchFunction();
}

constexpr bool Gives(MessageList list, Message message) {
    for (Message m : list) {
        if (m == message) return true;
    }
    return false;
}

// The texts of the checks that a mixture can make of its own arguments before it calls
// the engine. Those it makes open its list, in the order it makes them; the rest of a list
// is what the engine's statuses become.
inline constexpr MessageList ArgumentChecks = Messages<PressureOutOfRange, KELVARAN_LIST_CHECKS>;

// The number of checks of its own arguments that open a function's list.
constexpr int ArgumentCheckCount(MessageList list) {
    int n = 0;
    while (n < list.count && Gives(ArgumentChecks, list[n])) ++n;
    return n;
}

// No two functions share a name, even ignoring case: callers find them in any case.
constexpr bool NamesAreDistinct() {
    for (int i = 0; i < FunctionCount; ++i) {
        for (int j = i + 1; j < FunctionCount; ++j) {
            if (SameName(FunctionTable[i].name, FunctionTable[j].name) ||
                SameBytes(FunctionTable[i].python, FunctionTable[j].python)) {
                return false;
            }
        }
    }
    return true;
}
static_assert(NamesAreDistinct(), "two worksheet functions share a name");

// A function that gives an array takes the shape of one of its lists, and gives no row.
constexpr bool ArraysTakeTheShapeOfAList() {
    for (const FunctionRecord& function : FunctionTable) {
        if (function.shapeOf == -1) continue;
        if (function.row != nullptr || function.shapeOf < 0 || function.shapeOf >= function.arguments.count ||
            function.arguments[function.shapeOf].type != 'R') {
            return false;
        }
    }
    return true;
}
static_assert(ArraysTakeTheShapeOfAList(), "a function's array takes the shape of no list argument of its own");
