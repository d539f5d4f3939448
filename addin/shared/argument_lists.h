// The two argument lists of the mixture functions. Each lives for the whole process and
// serves every call; its storage only grows, so ranges of ordinary size cost one
// allocation in the life of the add-in.
#pragma once

#include "xlcall.h"

constexpr int NameSlotSize = 256;  // a name of at most 255 characters and its zero

struct NameListRecord {
    int columns;
    int rows;
    int capacity;     // entries for which storage exists
    char** pointers;  // entry k points at slot k; the entry after the last name is null
    char* slots;      // capacity slots of NameSlotSize bytes
};

struct FractionListRecord {
    int columns;
    int rows;
    int capacity;
    double* values;  // one mole fraction per name, in the same order
};

extern NameListRecord NameList;
extern FractionListRecord FractionList;

// Each converts a range or array argument into its list, row by row. Returns -1 when the
// argument is neither a reference nor an array; otherwise the number of entries, which is
// 0 when Excel has not calculated the cells yet, when a cell has the wrong type (text for
// names, a number for fractions) or when memory is exhausted.
int ReadNameList(LPXLOPER argument, NameListRecord& list);
int ReadFractionList(LPXLOPER argument, FractionListRecord& list);
