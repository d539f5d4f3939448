// The texts that the worksheet functions return in place of a number. Formats take the
// name as typed (%s) or the number of substances (%i).
#pragma once

#include "function_messages.h"

constexpr const char* MsgAtomicNumberOutOfRange = "atomic number out of range (1-118)";
constexpr const char* MsgSubstanceIndexOutOfRange = "substance index out of range (1-%i)";
constexpr const char* MsgNotFound = "[%s] not found";
constexpr const char* MsgTemperatureOutOfRange = "T out of range";
constexpr const char* MsgPressureOutOfRange = "P out of range";
constexpr const char* MsgNamesNotString = "name(s) not string";
constexpr const char* MsgTooFewSubstances = "<2 substances";
constexpr const char* MsgFractionsNotValue = "mol.frac. not value";
constexpr const char* MsgTooFewFractions = "<2 mol.frac";
constexpr const char* MsgRowsDiffer = "#rows<>match";
constexpr const char* MsgColumnsDiffer = "#cols<>match";
constexpr const char* MsgNegativeFraction = "mol.frac[%s]<0";
constexpr const char* MsgMolesNotPositive = "moles<=0";
constexpr const char* MsgMemberTemperatureOutOfRange = "T[%s] out of range";
constexpr const char* MsgMemberPressureOutOfRange = "(x*P)[%s] out of range";
constexpr const char* MsgResultOutOfRange = "result out of range";

// Each message with the functions that can return it and its cause, in the order of the
// reference documentation.
struct MessageDescription {
    Message id;
    const char* text;
    const char* functions;
    const char* cause;
};
extern const MessageDescription MessageDescriptions[];  // ended by a null text

// The description of a message.
const MessageDescription& DescriptionOf(Message id);
