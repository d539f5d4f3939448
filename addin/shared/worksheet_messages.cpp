#include "worksheet_messages.h"

const MessageDescription MessageDescriptions[] = {
    {AtomicNumberOutOfRange, MsgAtomicNumberOutOfRange, "Element", "number below 1 or above 118"},
    {SubstanceIndexOutOfRange, MsgSubstanceIndexOutOfRange, "Substance", "index below 1 or above the number of substances (2035)"},
    {NotFound, MsgNotFound, "all but Element, Substance", "the name (for mixtures, the member's name) is in no table"},
    {TemperatureOutOfRange, MsgTemperatureOutOfRange, "SpecificHeat, Enthalpy, Entropy",
     "the name is known, but none of its intervals contains the temperature"},
    {PressureOutOfRange, MsgPressureOutOfRange, "Entropy, MixEntropy", "pressure below 1e-9 or above 99999999 kPa"},
    {NamesNotString, MsgNamesNotString, "mixtures",
     "names is neither a range nor an array: a number or text typed directly, or missing"},
    {TooFewSubstances, MsgTooFewSubstances, "mixtures", "fewer than 2 names, or a cell of names that is not text"},
    {FractionsNotValue, MsgFractionsNotValue, "mixtures",
     "mfrac is neither a range nor an array: a number or text typed directly, or missing"},
    {TooFewFractions, MsgTooFewFractions, "mixtures", "fewer than 2 fractions, or a cell of fractions that is not a number"},
    {RowsDiffer, MsgRowsDiffer, "mixtures", "names and fractions have different numbers of rows"},
    {ColumnsDiffer, MsgColumnsDiffer, "mixtures", "names and fractions have different numbers of columns"},
    {NegativeFraction, MsgNegativeFraction, "mixtures", "the member's mole fraction is negative"},
    {MolesNotPositive, MsgMolesNotPositive, "mixtures",
     "the mole fractions sum to zero; for MixEntropy also when every member's partial pressure "
     "is below 1e-9 kPa, so that no member is left"},
    {MemberTemperatureOutOfRange, MsgMemberTemperatureOutOfRange, "MixSpecificHeat, MixEnthalpy, MixEntropy",
     "none of the member's intervals contains the temperature"},
    {MemberPressureOutOfRange, MsgMemberPressureOutOfRange, "MixEntropy", "the member's partial pressure is out of range"},
    {ResultOutOfRange, MsgResultOutOfRange, "mixtures",
     "the result is no finite number: mole fractions so large (near 1e308) that their sums overflow"},
    {MessageCount, nullptr, nullptr, nullptr},
};

const MessageDescription& DescriptionOf(Message id) {
    const MessageDescription* message = MessageDescriptions;
    while (message->text != nullptr && message->id != id) ++message;
    return *message;
}
