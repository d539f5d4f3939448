// Every text that a worksheet function returns in place of a number, in one table: its
// name in code, the text itself, byte for byte, and its cause as the reference paper
// states it. A text is a format: %s takes the name as typed (for mixtures the member's),
// %i the number of substances. The paper lists the messages in the order of the table.
#pragma once

#include <cstdint>

#include "addin/data/constant_text.h"
#include "addin/data/element_table.h"
#include "addin/engine/thermo_constants.h"

#define KELVARAN_ELEMENTS KELVARAN_TEXT(KELVARAN_ELEMENT_COUNT)
#define KELVARAN_LOWEST KELVARAN_TEXT(KELVARAN_LOWEST_PRESSURE)
#define KELVARAN_HIGHEST KELVARAN_TEXT(KELVARAN_HIGHEST_PRESSURE)

// MESSAGE(name, text, cause)
#define KELVARAN_MESSAGE_TABLE(MESSAGE)                                                                     \
    MESSAGE(AtomicNumberOutOfRange, "atomic number out of range (1-" KELVARAN_ELEMENTS ")",                \
            "number below 1 or above " KELVARAN_ELEMENTS)                                                  \
    MESSAGE(SubstanceIndexOutOfRange, "substance index out of range (1-%i)",                               \
            "index below 1 or above the number of substances (%i)")                                        \
    MESSAGE(NotFound, "[%s] not found", "the name (for mixtures, the member's name) is in no table")       \
    MESSAGE(TemperatureOutOfRange, "T out of range",                                                       \
            "the name is known, but none of its intervals contains the temperature")                       \
    MESSAGE(PressureOutOfRange, "P out of range",                                                          \
            "pressure below " KELVARAN_LOWEST " or above " KELVARAN_HIGHEST " kPa")                        \
    MESSAGE(NamesNotString, "name(s) not string",                                                          \
            "names is neither a range nor an array: a number or text typed directly, or missing")          \
    MESSAGE(TooFewSubstances, "<2 substances", "fewer than 2 names, or a cell of names that is not text")  \
    MESSAGE(FractionsNotValue, "mol.frac. not value",                                                      \
            "mfrac is neither a range nor an array: a number or text typed directly, or missing")          \
    MESSAGE(TooFewFractions, "<2 mol.frac",                                                                \
            "fewer than 2 fractions, or a cell of fractions that is not a number")                         \
    MESSAGE(RowsDiffer, "#rows<>match", "names and fractions have different numbers of rows")              \
    MESSAGE(ColumnsDiffer, "#cols<>match", "names and fractions have different numbers of columns")        \
    MESSAGE(NegativeFraction, "mol.frac[%s]<0", "the member's mole fraction is negative")                  \
    MESSAGE(MolesNotPositive, "moles<=0",                                                                  \
            "the mole fractions sum to zero; for MixEntropy also when every member's partial pressure "   \
            "is below " KELVARAN_LOWEST " kPa, so that no member is left")                                 \
    MESSAGE(MemberTemperatureOutOfRange, "T[%s] out of range",                                             \
            "none of the member's intervals contains the temperature")                                     \
    MESSAGE(MemberPressureOutOfRange, "(x*P)[%s] out of range", "the member's partial pressure is out of range") \
    MESSAGE(ResultOutOfRange, "result out of range",                                                       \
            "the result is no finite number: mole fractions so large (near 1e308) that their sums overflow")

enum Message : uint8_t {
#define KELVARAN_MESSAGE_NAME(name, text, cause) name,
    KELVARAN_MESSAGE_TABLE(KELVARAN_MESSAGE_NAME)
#undef KELVARAN_MESSAGE_NAME
    MessageCount,  // ends every list of messages
};

struct MessageRecord {
    Message id;
    const char* text;
    const char* cause;
};

// Indexed by Message, in the order of the table.
constexpr MessageRecord Messages[] = {
#define KELVARAN_MESSAGE_RECORD(name, text, cause) {name, text, cause},
    KELVARAN_MESSAGE_TABLE(KELVARAN_MESSAGE_RECORD)
#undef KELVARAN_MESSAGE_RECORD
};

constexpr const char* MessageText(Message message) {
    return Messages[message].text;
}

#undef KELVARAN_MESSAGE_TABLE
#undef KELVARAN_ELEMENTS
#undef KELVARAN_LOWEST
#undef KELVARAN_HIGHEST
