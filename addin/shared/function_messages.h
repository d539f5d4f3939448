// Each worksheet function with the texts it can give in place of a number, one row per
// function in the order of RegistrationTable. A list names the texts in the order the
// function's checks come: first the checks of its arguments, each made before the next
// and before the engine is called (the mixtures make theirs by walking this list), then
// what the engine's statuses become. The worksheet functions read their own lists; the
// binding (function_binding.cpp) makes of each row the function's call, so that every
// caller outside Excel takes up a new row with no further edit.
#pragma once

#include "worksheet_messages.h"

// The checks every mixture makes of its two lists, in order.
#define KELVARAN_LIST_CHECKS \
    NamesNotString, TooFewSubstances, FractionsNotValue, TooFewFractions, RowsDiffer, ColumnsDiffer

// FUNCTION(name of the export, its messages...)
#define KELVARAN_WORKSHEET_FUNCTIONS(FUNCTION)                                                              \
    FUNCTION(Element, AtomicNumberOutOfRange)                                                               \
    FUNCTION(Substance, SubstanceIndexOutOfRange)                                                           \
    FUNCTION(Weight, NotFound)                                                                              \
    FUNCTION(MixWeight, KELVARAN_LIST_CHECKS, NotFound, NegativeFraction, MolesNotPositive, ResultOutOfRange) \
    FUNCTION(Formation, NotFound)                                                                           \
    FUNCTION(SpecificHeat, NotFound, TemperatureOutOfRange)                                                 \
    FUNCTION(MixSpecificHeat, KELVARAN_LIST_CHECKS, NotFound, NegativeFraction, MolesNotPositive,           \
             MemberTemperatureOutOfRange, ResultOutOfRange)                                                 \
    FUNCTION(Enthalpy, NotFound, TemperatureOutOfRange)                                                     \
    FUNCTION(MixEnthalpy, KELVARAN_LIST_CHECKS, NotFound, NegativeFraction, MolesNotPositive,               \
             MemberTemperatureOutOfRange, ResultOutOfRange)                                                 \
    FUNCTION(Entropy, NotFound, TemperatureOutOfRange, PressureOutOfRange)                                  \
    FUNCTION(MixEntropy, PressureOutOfRange, KELVARAN_LIST_CHECKS, NotFound, NegativeFraction,              \
             MolesNotPositive, MemberTemperatureOutOfRange, MemberPressureOutOfRange, ResultOutOfRange)

// The texts of the checks that a mixture can make of its own arguments before it calls
// the engine. Those it makes open its list, in the order it makes them; the rest of a list
// is what the engine's statuses become.
constexpr Message ArgumentChecks[] = {PressureOutOfRange, KELVARAN_LIST_CHECKS, MessageCount};

// function_messages::Weight and so on, each ended by MessageCount.
namespace function_messages {
#define KELVARAN_MESSAGE_LIST(function, ...) constexpr Message function[] = {__VA_ARGS__, MessageCount};
KELVARAN_WORKSHEET_FUNCTIONS(KELVARAN_MESSAGE_LIST)
#undef KELVARAN_MESSAGE_LIST
}  // namespace function_messages

constexpr bool Gives(const Message* list, Message message) {
    for (; *list != MessageCount; ++list) {
        if (*list == message) return true;
    }
    return false;
}

// The number of checks of its own arguments that open a function's list.
constexpr int ArgumentCheckCount(const Message* list) {
    int n = 0;
    while (list[n] != MessageCount && Gives(ArgumentChecks, list[n])) ++n;
    return n;
}
