// The list arguments of the mixture functions (names, mole fractions): a range, or an
// array typed into the formula, read into the form the engine takes. A list lives for one
// call, as a local of the worksheet function that reads it: a list of ordinary size is
// held in the record itself, a longer one in one heap block that the record frees.
#pragma once

#include "xlcall.h"

// The most cells a list takes: one column of an XLOPER array, whose count of rows is 16
// bits. A longer list is refused for its length, never read in part; a macro as well, for
// the texts that quote it (worksheet_messages.h).
#define KELVARAN_MOST_LIST_CELLS 65535
constexpr int MostListCells = KELVARAN_MOST_LIST_CELLS;

// Lists that fit here take no allocation.
constexpr int ListCellsInRecord = 64;
constexpr int NameBytesInRecord = 2048;

struct NameList {
    int rows = 0;
    int columns = 0;
    char** pointers = nullptr;  // one per name, each a zero-terminated text, then a null entry
    char* block = nullptr;      // the heap storage of a long list, else null
    char* inRecord[ListCellsInRecord + 1];
    char textInRecord[NameBytesInRecord];

    NameList() = default;
    NameList(const NameList&) = delete;
    NameList& operator=(const NameList&) = delete;
    ~NameList();
};

struct NumberList {
    int rows = 0;
    int columns = 0;
    double* values = nullptr;  // one per cell
    double* block = nullptr;
    double inRecord[ListCellsInRecord];

    NumberList() = default;
    NumberList(const NumberList&) = delete;
    NumberList& operator=(const NumberList&) = delete;
    ~NumberList();
};

// Each reads a range or array argument into its list, row by row. Returns -1 when the
// argument is neither a reference nor an array; MostListCells + 1 when it has more cells
// than a list takes (a reference is measured before Excel is asked for its
// cells); otherwise the number of cells, which is 0 when Excel has not calculated the
// cells yet, when a cell has the wrong type (a number among names, a text among numbers)
// or when memory is exhausted. Rows and columns are 0 whenever the list was not read.
int ReadNameList(LPXLOPER argument, NameList& list);
int ReadNumberList(LPXLOPER argument, NumberList& list);
