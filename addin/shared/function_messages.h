// Which texts each worksheet function can give in place of a number, in the order in
// which its checks come (the first failing check gives its text). The worksheet functions
// derive from these lists which engine statuses they turn into texts; the binding hands
// them to the command line, the reference paper and the Calc add-in.
#pragma once

#include <cstdint>

// Every text of worksheet_messages.h, by name, in the order of MessageDescriptions.
enum Message : uint8_t {
    AtomicNumberOutOfRange,
    SubstanceIndexOutOfRange,
    NotFound,
    TemperatureOutOfRange,
    PressureOutOfRange,
    NamesNotString,
    TooFewSubstances,
    FractionsNotValue,
    TooFewFractions,
    RowsDiffer,
    ColumnsDiffer,
    NegativeFraction,
    MolesNotPositive,
    MemberTemperatureOutOfRange,
    MemberPressureOutOfRange,
    ResultOutOfRange,
    MessageCount,  // ends every list
};

namespace function_messages {

// The checks every mixture makes of its two lists, in order.
#define KELVARAN_LIST_CHECKS NamesNotString, TooFewSubstances, FractionsNotValue, TooFewFractions, RowsDiffer, ColumnsDiffer

constexpr Message Element[] = {AtomicNumberOutOfRange, MessageCount};
constexpr Message Substance[] = {SubstanceIndexOutOfRange, MessageCount};
constexpr Message Lookup[] = {NotFound, MessageCount};
constexpr Message Temperature[] = {NotFound, TemperatureOutOfRange, MessageCount};
constexpr Message Entropy[] = {NotFound, TemperatureOutOfRange, PressureOutOfRange, MessageCount};
constexpr Message MixWeight[] = {KELVARAN_LIST_CHECKS, NotFound, NegativeFraction, MolesNotPositive,
                                 ResultOutOfRange, MessageCount};
constexpr Message MixTemperature[] = {KELVARAN_LIST_CHECKS, NotFound, NegativeFraction, MolesNotPositive,
                                      MemberTemperatureOutOfRange, ResultOutOfRange, MessageCount};
constexpr Message MixEntropy[] = {PressureOutOfRange, KELVARAN_LIST_CHECKS, NotFound, NegativeFraction,
                                  MolesNotPositive, MemberTemperatureOutOfRange, MemberPressureOutOfRange,
                                  ResultOutOfRange, MessageCount};

#undef KELVARAN_LIST_CHECKS

}  // namespace function_messages

constexpr bool Gives(const Message* list, Message message) {
    for (; *list != MessageCount; ++list) {
        if (*list == message) return true;
    }
    return false;
}
