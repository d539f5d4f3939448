// Every text that a worksheet function returns in place of a number, in one table: its
// name in code, the text itself, byte for byte, its cause as the reference paper states
// it, and the kind of failure it is, which is the class of the exception Python raises
// for it. A text is a format: %s takes the name as typed (for mixtures the member's), %i
// the number of substances. The paper lists the messages in the order of the table.
#pragma once

#include <cstdint>

#include "addin/data/constant_text.h"
#include "addin/data/element_table.h"
#include "addin/engine/thermo_constants.h"
#include "argument_lists.h"

#define KELVARAN_ELEMENTS KELVARAN_TEXT(KELVARAN_ELEMENT_COUNT)
#define KELVARAN_LOWEST KELVARAN_TEXT(KELVARAN_LOWEST_PRESSURE)
#define KELVARAN_HIGHEST KELVARAN_TEXT(KELVARAN_HIGHEST_PRESSURE)
#define KELVARAN_MOST_CELLS KELVARAN_TEXT(KELVARAN_MOST_LIST_CELLS)
#define KELVARAN_MOST_SPECIES KELVARAN_TEXT(KELVARAN_MOST_EQUILIBRIUM_SPECIES)
#define KELVARAN_MOST_ELEMENTS KELVARAN_TEXT(KELVARAN_MOST_EQUILIBRIUM_ELEMENTS)

// The kinds of failure; Python raises each as the exception class of that name.
enum FailureKind : uint8_t { NotFoundError, OutOfRangeError, BadMixtureError, NotConvergedError };
constexpr const char* FailureClasses[] = {"NotFound", "OutOfRange", "BadMixture", "NotConverged"};

// MESSAGE(name, text, cause, kind)
#define KELVARAN_MESSAGE_TABLE(MESSAGE)                                                                                           \
    MESSAGE(AtomicNumberOutOfRange, "atomic number out of range (1-" KELVARAN_ELEMENTS ")",                                       \
            "number below 1 or above " KELVARAN_ELEMENTS, OutOfRangeError)                                                        \
    MESSAGE(SubstanceIndexOutOfRange, "substance index out of range (1-%i)",                                                      \
            "index below 1 or above the number of substances (%i)", OutOfRangeError)                                              \
    MESSAGE(NotFound, "[%s] not found", "the name (for mixtures, the member's name) is in no table", NotFoundError)               \
    MESSAGE(TemperatureOutOfRange, "T out of range",                                                                              \
            "the name is known, but none of its intervals contains the temperature", OutOfRangeError)                             \
    MESSAGE(PressureOutOfRange, "P out of range",                                                                                 \
            "pressure below " KELVARAN_LOWEST " or above " KELVARAN_HIGHEST " kPa", OutOfRangeError)                              \
    MESSAGE(NamesNotString, "name(s) not string",                                                                                 \
            "names is neither a range nor an array: a number or text typed directly, or missing", BadMixtureError)                \
    MESSAGE(TooManySubstances, ">" KELVARAN_MOST_CELLS " substances",                                                            \
            "more than " KELVARAN_MOST_CELLS " cells of names, the most one column of an XLOPER array holds", BadMixtureError)   \
    MESSAGE(TooFewSubstances, "<2 substances", "fewer than 2 names, or a cell of names that is not text", BadMixtureError)        \
    MESSAGE(FractionsNotValue, "mol.frac. not value",                                                                             \
            "mfrac is neither a range nor an array: a number or text typed directly, or missing", BadMixtureError)                \
    MESSAGE(TooManyFractions, ">" KELVARAN_MOST_CELLS " mol.frac",                                                                \
            "more than " KELVARAN_MOST_CELLS " cells of fractions, the most one column of an XLOPER array holds", BadMixtureError)\
    MESSAGE(TooFewFractions, "<2 mol.frac",                                                                                       \
            "fewer than 2 fractions, or a cell of fractions that is not a number", BadMixtureError)                               \
    MESSAGE(RowsDiffer, "#rows<>match", "names and fractions have different numbers of rows", BadMixtureError)                    \
    MESSAGE(ColumnsDiffer, "#cols<>match", "names and fractions have different numbers of columns", BadMixtureError)              \
    MESSAGE(NegativeFraction, "mol.frac[%s]<0", "the member's mole fraction is negative", BadMixtureError)                        \
    MESSAGE(MolesNotPositive, "moles<=0",                                                                                         \
            "the mole fractions sum to zero; for MixEntropy also when every member's partial pressure "                           \
            "is below " KELVARAN_LOWEST " kPa, so that no member is left", BadMixtureError)                                       \
    MESSAGE(MemberTemperatureOutOfRange, "T[%s] out of range",                                                                    \
            "none of the member's intervals contains the temperature", OutOfRangeError)                                           \
    MESSAGE(MemberPressureOutOfRange, "(x*P)[%s] out of range", "the member's partial pressure is out of range", OutOfRangeError) \
    MESSAGE(EnthalpyOutOfRange, "enthalpy out of range",                                                                          \
            "no temperature of the name's intervals (for mixtures, of the members' common range) gives the enthalpy",             \
            OutOfRangeError)                                                                                                      \
    MESSAGE(EntropyOutOfRange, "entropy out of range",                                                                            \
            "no temperature of the name's intervals (for mixtures, of the members' common range) gives the entropy "              \
            "at the pressure", OutOfRangeError)                                                                                   \
    MESSAGE(ResultOutOfRange, "result out of range",                                                                              \
            "the result is no finite number: mole fractions (or an equilibrium's starting moles) so large (near 1e308) "          \
            "that their sums overflow", OutOfRangeError)                                                                          \
    MESSAGE(MolesNotFinite, "moles[%s] not finite", "the member's starting moles are infinite or not a number",                   \
            BadMixtureError)                                                                                                      \
    MESSAGE(NegativeMoles, "moles[%s]<0", "the member's starting moles are negative", BadMixtureError)                            \
    MESSAGE(NoElements, "all moles 0",                                                                                            \
            "no member has moles above 0, so that the members bring no element to form anything from", BadMixtureError)           \
    MESSAGE(TooManySpecies, ">" KELVARAN_MOST_SPECIES " names or >" KELVARAN_MOST_ELEMENTS " elements",                           \
            "more names than an equilibrium holds, or more elements in the members with moles above 0 (an electron "              \
            "counts as one where ions may form)", BadMixtureError)                                                                \
    MESSAGE(NotConverged, "no convergence",                                                                                       \
            "the equilibrium was not found within the fixed number of steps; mostly the names cannot hold the elements "          \
            "in the proportions of the moles (a member with moles above 0 that cannot exist at the temperature and no other "     \
            "name that takes its place)", NotConvergedError)

enum Message : uint8_t {
#define KELVARAN_MESSAGE_NAME(name, text, cause, kind) name,
    KELVARAN_MESSAGE_TABLE(KELVARAN_MESSAGE_NAME)
#undef KELVARAN_MESSAGE_NAME
    MessageCount,  // ends every list of messages
};

struct MessageRecord {
    Message id;
    const char* text;
    const char* cause;
    FailureKind kind;
};

// Indexed by Message, in the order of the table.
constexpr MessageRecord MessageTable[] = {
#define KELVARAN_MESSAGE_RECORD(name, text, cause, kind) {name, text, cause, kind},
    KELVARAN_MESSAGE_TABLE(KELVARAN_MESSAGE_RECORD)
#undef KELVARAN_MESSAGE_RECORD
};

constexpr const char* MessageText(Message message) {
    return MessageTable[message].text;
}

#undef KELVARAN_MESSAGE_TABLE
#undef KELVARAN_ELEMENTS
#undef KELVARAN_LOWEST
#undef KELVARAN_HIGHEST
#undef KELVARAN_MOST_CELLS
#undef KELVARAN_MOST_SPECIES
#undef KELVARAN_MOST_ELEMENTS
