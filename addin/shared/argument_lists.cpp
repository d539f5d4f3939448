#include "argument_lists.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>

NameListRecord NameList;
FractionListRecord FractionList;

namespace {

constexpr int FirstCapacity = 1000;

// Beyond this many cells the lists would need more than a gigabyte: treated as exhausted
// memory, which also keeps every size computation far from overflow.
constexpr int64_t MostCells = 2000000;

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

void Release(XLOPER& array) {
    Excel4(xlFree, nullptr, 1, &array);
}

// Room for n names and the closing null entry.
bool ReserveNames(NameListRecord& list, int n) {
    if (list.pointers != nullptr && list.capacity >= n + 1) return true;
    const int capacity = list.pointers == nullptr ? (n + 1 > FirstCapacity ? n + 1 : FirstCapacity) : 2 * n + 2;
    std::free(list.slots);
    std::free(list.pointers);
    list.slots = static_cast<char*>(std::calloc(size_t(capacity), NameSlotSize));
    list.pointers = static_cast<char**>(std::calloc(size_t(capacity), sizeof(char*)));
    if (list.slots == nullptr || list.pointers == nullptr) {
        std::free(list.slots);
        std::free(list.pointers);
        list.slots = nullptr;
        list.pointers = nullptr;
        list.capacity = 0;
        return false;
    }
    list.capacity = capacity;
    return true;
}

bool ReserveFractions(FractionListRecord& list, int n) {
    if (list.values != nullptr && list.capacity >= n) return true;
    const int capacity = list.values == nullptr ? (n > FirstCapacity ? n : FirstCapacity) : 2 * n;
    std::free(list.values);
    list.values = static_cast<double*>(std::calloc(size_t(capacity), sizeof(double)));
    list.capacity = list.values == nullptr ? 0 : capacity;
    return list.values != nullptr;
}

// The names as zero-terminated texts, ended by a null entry. Readers stop at that entry
// and at each name's zero, so nothing beyond them is cleared: a mixture is called again
// and again over the same lists, and its lookups should be the cost, not this copy.
bool CopyNames(const XLOPER& array, NameListRecord& list, int n) {
    for (int k = 0; k < n; ++k) {
        const XLOPER& cell = array.val.array.lparray[k];
        list.pointers[k] = nullptr;
        if (TypeOf(cell) != xltypeStr) return false;
        char* slot = list.slots + size_t(k) * NameSlotSize;
        const size_t length = cell.val.str != nullptr ? static_cast<unsigned char>(cell.val.str[0]) : 0;
        if (length > 0) std::memcpy(slot, cell.val.str + 1, length);
        slot[length] = '\0';
        list.pointers[k] = slot;
    }
    list.pointers[n] = nullptr;
    return true;
}

bool CopyFractions(const XLOPER& array, FractionListRecord& list, int n) {
    for (int k = 0; k < n; ++k) {
        const XLOPER& cell = array.val.array.lparray[k];
        if (TypeOf(cell) != xltypeNum) return false;
        list.values[k] = cell.val.num;
    }
    return true;
}

// The steps both lists share; Reserve and Copy are the list's own.
template <typename List, typename Reserve, typename Copy>
int ReadList(LPXLOPER argument, List& list, Reserve reserve, Copy copy) {
    list.rows = 0;
    list.columns = 0;
    if (!IsRangeOrArray(argument)) return -1;
    XLOPER array;
    int count = 0;
    if (CoerceToArray(argument, array)) {
        const int64_t cells = CellCount(array);
        if (cells >= 1 && cells <= MostCells) {
            const int n = static_cast<int>(cells);
            if (reserve(list, n) && copy(array, list, n)) {
                list.rows = array.val.array.rows;
                list.columns = array.val.array.columns;
                count = n;
            }
        }
    }
    Release(array);
    return count;
}

}  // namespace

int ReadNameList(LPXLOPER argument, NameListRecord& list) {
    return ReadList(argument, list, ReserveNames, CopyNames);
}

int ReadFractionList(LPXLOPER argument, FractionListRecord& list) {
    return ReadList(argument, list, ReserveFractions, CopyFractions);
}
