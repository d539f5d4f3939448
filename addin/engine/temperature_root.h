// The temperature at which the members' enthalpy or entropy, each member evaluated by its
// forward function's own choice of interval and summed as the mixture functions sum
// them, reaches a value.
#pragma once

#include "member_list.h"

// The lowest temperature in [low, high] that reaches the value, or, where the function
// jumps over the value at a temperature (between the intervals of a record, or from one
// phase to another within a name), that temperature; a value within rounding of the
// function's value at a joint or an end is reached there. *found is false when no
// temperature of the range reaches the value (a value that is not finite included); the
// result is then NoValue. low and high bound the range where every member has a record; the
// list's members must all have records throughout it.
double RootTemperature(const MemberList& list, double value, double low, double high, bool* found);
