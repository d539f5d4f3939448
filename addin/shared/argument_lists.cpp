#include "argument_lists.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>

NameList::~NameList() {
    std::free(block);
}

NumberList::~NumberList() {
    std::free(block);
}

namespace {

bool IsRangeOrArray(LPXLOPER argument) {
    if (argument == nullptr) return false;
    const uint16_t type = TypeOf(*argument);
    return type == xltypeRef || type == xltypeSRef || type == xltypeMulti;
}

// Asks Excel for the argument as an array. Returns false when the cells are not yet
// calculated; a failed conversion leaves the record without cells.
bool CoerceToArray(LPXLOPER argument, XLOPER& array) {
    std::memset(&array, 0, sizeof array);
    XLOPER wanted;
    std::memset(&wanted, 0, sizeof wanted);
    wanted.xltype = xltypeInt;
    wanted.val.w = xltypeMulti;
    return Excel4(xlCoerce, &array, 2, argument, &wanted) != xlretUncalced;
}

int64_t CellCount(const XLOPER& array) {
    if (TypeOf(array) != xltypeMulti || array.val.array.lparray == nullptr) return 0;
    return int64_t(array.val.array.rows) * array.val.array.columns;
}

int64_t CellCount(const XLREF& area) {
    if (area.rwLast < area.rwFirst || area.colLast < area.colFirst) return 0;
    return (int64_t(area.rwLast) - area.rwFirst + 1) * (int64_t(area.colLast) - area.colFirst + 1);
}

// The cells of a reference as its address gives them (its first area, the one Excel's
// conversion takes), of an array as its size gives them.
int64_t AddressedCells(const XLOPER& argument) {
    switch (TypeOf(argument)) {
        case xltypeSRef: return CellCount(argument.val.sref.ref);
        case xltypeRef: {
            const XLMREF* areas = argument.val.mref.lpmref;
            return areas != nullptr && areas->count >= 1 ? CellCount(areas->reftbl[0]) : 0;
        }
        default: return CellCount(argument);
    }
}

// The count of a list with more cells than it takes.
constexpr int TooLong = MostListCells + 1;

void Release(XLOPER& array) {
    Excel4(xlFree, nullptr, 1, &array);
}

size_t CountedLength(const XLOPER& cell) {
    return cell.val.str != nullptr ? static_cast<unsigned char>(cell.val.str[0]) : 0;
}

// The names as zero-terminated texts, one after the other, ended by a null entry.
bool CopyNames(const XLOPER& array, NameList& list, int n) {
    size_t textBytes = 0;
    for (int k = 0; k < n; ++k) {
        const XLOPER& cell = array.val.array.lparray[k];
        if (TypeOf(cell) != xltypeStr) return false;
        textBytes += CountedLength(cell) + 1;
    }
    char* text = list.textInRecord;
    list.pointers = list.inRecord;
    if (n > ListCellsInRecord || textBytes > sizeof list.textInRecord) {
        const size_t pointerBytes = (size_t(n) + 1) * sizeof(char*);
        list.block = static_cast<char*>(std::malloc(pointerBytes + textBytes));
        if (list.block == nullptr) return false;
        list.pointers = reinterpret_cast<char**>(list.block);
        text = list.block + pointerBytes;
    }
    for (int k = 0; k < n; ++k) {
        const XLOPER& cell = array.val.array.lparray[k];
        const size_t length = CountedLength(cell);
        if (length > 0) std::memcpy(text, cell.val.str + 1, length);
        text[length] = '\0';
        list.pointers[k] = text;
        text += length + 1;
    }
    list.pointers[n] = nullptr;
    return true;
}

bool CopyNumbers(const XLOPER& array, NumberList& list, int n) {
    for (int k = 0; k < n; ++k) {
        if (TypeOf(array.val.array.lparray[k]) != xltypeNum) return false;
    }
    list.values = list.inRecord;
    if (n > ListCellsInRecord) {
        list.block = static_cast<double*>(std::malloc(size_t(n) * sizeof(double)));
        if (list.block == nullptr) return false;
        list.values = list.block;
    }
    for (int k = 0; k < n; ++k) list.values[k] = array.val.array.lparray[k].val.num;
    return true;
}

// The steps both lists share; Copy is the list's own.
template <typename List, typename Copy>
int ReadList(LPXLOPER argument, List& list, Copy copy) {
    std::free(list.block);
    list.block = nullptr;
    list.rows = 0;
    list.columns = 0;
    if (!IsRangeOrArray(argument)) return -1;
    const int64_t addressed = AddressedCells(*argument);
    if (addressed > MostListCells) return TooLong;
    XLOPER array;
    int count = 0;
    if (CoerceToArray(argument, array)) {
        const int64_t cells = CellCount(array);
        if (cells > MostListCells) {
            count = TooLong;
        } else if (cells >= 1 && copy(array, list, static_cast<int>(cells))) {
            list.rows = array.val.array.rows;
            list.columns = array.val.array.columns;
            count = static_cast<int>(cells);
        }
    }
    Release(array);
    return count;
}

}  // namespace

int ReadNameList(LPXLOPER argument, NameList& list) {
    return ReadList(argument, list, CopyNames);
}

int ReadNumberList(LPXLOPER argument, NumberList& list) {
    return ReadList(argument, list, CopyNumbers);
}
