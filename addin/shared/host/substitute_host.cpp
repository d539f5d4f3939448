/*
 * Stands in for Excel's side of the C API. Excel4 and Excel4v pass every call through Dispatch,
 * which counts it and sends xlGetName, xlFree, xlCoerce, xlcAlert and xlfRegister to their
 * handlers; any other function gets xlretInvXlfn. All state lives in one State reached through
 * Host(): the sheet of cells that references read, the recorded registrations and alerts, the
 * misuse found, and the set of blocks handed out. Strings and arrays given to callers are
 * allocated with new and entered in that set, and xlFree removes and deletes them, so
 * HostOutstanding shows what a caller has yet to give back.
 */
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "host_api.h"

namespace {

// Larger conversions fail as if Excel ran out of memory.
constexpr long MostCoercedCells = 1000000;
constexpr int MostArguments = 255;

// A sheet cell whose value holds the type and scalar payload, while a string's counted bytes are
// kept in text; CoerceRange hands out a fresh copy from text and never uses the string pointer
// copied into value.
struct Cell {
    XLOPER value;  // strings live in text
    std::string text;
    bool uncalculated = false;
};

struct Alert {
    std::string text;  // counted
    int type;
};

// registrations and registrationIsText grow together, one entry per xlfRegister call, so index i
// of each describes the same call.
struct State {
    std::string modulePath = "C:\\Kelvaran\\Kelvaran.xll";
    int failRegistration = 0;
    // Counts xlfRegister calls since the last reset, including failed ones; Register compares
    // failRegistration with it after each increment, and 0 never matches.
    int registrationsSeen = 0;
    std::map<std::pair<int, int>, Cell> cells;
    std::vector<std::vector<std::string>> registrations;  // counted strings
    std::vector<std::vector<bool>> registrationIsText;
    std::vector<Alert> alerts;
    std::map<int, int> callCounts;
    std::vector<std::string> problems;
    // Addresses of blocks from HandOutCounted and HandOutArray not yet released; HostReset keeps
    // this set, so memory handed out before a reset still counts.
    std::set<const void*> handedOut;
};

// Built on first use and shared by every handler and Host function in this file.
State& Host() {
    static State state;
    return state;
}

// Copies the length byte and that many bytes, so a first byte of 5 gives 6 bytes; a null pointer
// gives a lone zero length byte.
std::string CountedBytes(const char* counted) {
    if (counted == nullptr) return std::string(1, '\0');
    return std::string(counted, 1 + static_cast<unsigned char>(counted[0]));
}

// Allocates exactly the counted bytes, with no terminator, and records the block so that only
// Release can delete it.
char* HandOutCounted(const std::string& counted) {
    char* block = new char[counted.size()];
    std::memcpy(block, counted.data(), counted.size());
    Host().handedOut.insert(block);
    return block;
}

XLOPER* HandOutArray(size_t cells) {
    XLOPER* array = new XLOPER[cells]();
    Host().handedOut.insert(array);
    return array;
}

// A block not in the set, including one already freed, is noted as a problem and left alone, so a
// second xlFree of the same block shows in HostProblem instead of being deleted twice.
void Release(const void* block, bool isArray) {
    State& host = Host();
    if (host.handedOut.erase(block) == 0) {
        host.problems.push_back("xlFree of memory the host never handed out");
        return;
    }
    if (isArray) {
        delete[] static_cast<const XLOPER*>(block);
    } else {
        delete[] static_cast<const char*>(block);
    }
}

// A copy of one value as an array element, strings handed out anew.
XLOPER ElementCopy(const XLOPER& value) {
    XLOPER copy = value;
    copy.xltype = TypeOf(value);
    // A string element gets its own handed-out copy, so freeing the result never touches the
    // caller's text.
    if (copy.xltype == xltypeStr) copy.val.str = HandOutCounted(CountedBytes(value.val.str));
    if (copy.xltype == xltypeMulti || copy.xltype == xltypeRef || copy.xltype == xltypeSRef) {
        copy.xltype = xltypeErr;  // Excel flattens nested structures into errors
        copy.val.err = xlerrValue;
    }
    return copy;
}

void SetArray(XLOPER& result, XLOPER* array, int rows, int columns) {
    result.xltype = xltypeMulti;
    result.val.array.lparray = array;
    result.val.array.rows = static_cast<uint16_t>(rows);
    result.val.array.columns = static_cast<uint16_t>(columns);
}

// A reversed rectangle, or one of more than MostCoercedCells cells, fails; any uncalculated cell
// inside it gives xlretUncalced before anything is allocated.
int CoerceRange(const XLREF& ref, XLOPER& result) {
    if (ref.rwLast < ref.rwFirst || ref.colLast < ref.colFirst) return xlretFailed;
    const int rows = ref.rwLast - ref.rwFirst + 1, columns = ref.colLast - ref.colFirst + 1;
    if (long(rows) * columns > MostCoercedCells) return xlretFailed;
    const State& host = Host();
    for (const auto& entry : host.cells) {
        const int r = entry.first.first, c = entry.first.second;
        if (entry.second.uncalculated && r >= ref.rwFirst && r <= ref.rwLast && c >= ref.colFirst && c <= ref.colLast)
            return xlretUncalced;
    }
    XLOPER* array = HandOutArray(size_t(rows) * columns);
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < columns; ++c) {
            // Elements are row-major: rows 2 to 4 and columns 1 to 2 give a 3 by 2 array, and cell
            // (3, 2) lands at index 1 * 2 + 1 = 3.
            XLOPER& element = array[r * columns + c];
            auto found = host.cells.find({ref.rwFirst + r, ref.colFirst + c});
            if (found == host.cells.end()) {
                element.xltype = xltypeNil;
            } else {
                element = found->second.value;
                // The string is handed out anew from the stored bytes, so each coercion owns its
                // strings and must free them.
                if (element.xltype == xltypeStr) element.val.str = HandOutCounted(found->second.text);
            }
        }
    }
    SetArray(result, array, rows, columns);
    return xlretSuccess;
}

int CoerceToArray(const XLOPER& source, XLOPER& result) {
    switch (TypeOf(source)) {
        case xltypeMulti: {
            const int rows = source.val.array.rows, columns = source.val.array.columns;
            if (source.val.array.lparray == nullptr || long(rows) * columns > MostCoercedCells) return xlretFailed;
            XLOPER* array = HandOutArray(size_t(rows) * columns);
            for (long k = 0; k < long(rows) * columns; ++k) array[k] = ElementCopy(source.val.array.lparray[k]);
            SetArray(result, array, rows, columns);
            return xlretSuccess;
        }
        case xltypeSRef:
            return CoerceRange(source.val.sref.ref, result);
        case xltypeRef:
            // Only the first area of a multi-area reference is read.
            if (source.val.mref.lpmref == nullptr || source.val.mref.lpmref->count < 1) return xlretFailed;
            return CoerceRange(source.val.mref.lpmref->reftbl[0], result);
        case xltypeNum:
        case xltypeStr:
        case xltypeBool:
        case xltypeErr:
        // A single value becomes a 1 by 1 array.
        case xltypeInt: {
            XLOPER* array = HandOutArray(1);
            array[0] = ElementCopy(source);
            SetArray(result, array, 1, 1);
            return xlretSuccess;
        }
        default:
            return xlretFailed;
    }
}

int CoerceToInteger(const XLOPER& source, XLOPER& result) {
    double value;
    switch (TypeOf(source)) {
        case xltypeInt: value = source.val.w; break;
        case xltypeNum: value = source.val.num; break;
        case xltypeBool: value = source.val.xbool ? 1 : 0; break;
        default: return xlretFailed;
    }
    // The negated test also refuses NaN, whose comparisons are all false; the cast then truncates
    // toward zero, so 2.7 gives 2 and -2.7 gives -2.
    if (!(value >= -32768 && value <= 32767)) return xlretFailed;
    result.xltype = xltypeInt;
    result.val.w = static_cast<int16_t>(value);
    return xlretSuccess;
}

int Coerce(XLOPER* result, int count, XLOPER** args) {
    if (result == nullptr || count != 2 || args[0] == nullptr || args[1] == nullptr) return xlretInvCount;
    // The wanted type must arrive as an integer; of its values only xltypeMulti and xltypeInt are
    // converted.
    if (TypeOf(*args[1]) != xltypeInt) return xlretInvXloper;
    switch (args[1]->val.w) {
        case xltypeMulti: return CoerceToArray(*args[0], *result);
        case xltypeInt: return CoerceToInteger(*args[0], *result);
        default: return xlretFailed;
    }
}

// Null arguments are skipped. An array's string elements are released only when the array itself
// was handed out here; the array block then goes to Release, which notes a problem for one that
// was not.
int Free(int count, XLOPER** args) {
    for (int k = 0; k < count; ++k) {
        XLOPER* value = args[k];
        if (value == nullptr) continue;
        if (TypeOf(*value) == xltypeStr) Release(value->val.str, false);
        if (TypeOf(*value) == xltypeMulti) {
            XLOPER* array = value->val.array.lparray;
            if (Host().handedOut.count(array) != 0) {
                for (long i = 0; i < long(value->val.array.rows) * value->val.array.columns; ++i)
                    if (array[i].xltype == xltypeStr) Release(array[i].val.str, false);
            }
            Release(array, true);
        }
    }
    return xlretSuccess;
}

// The arguments are recorded before the outcome is decided, so a failed registration still shows;
// a non-string argument is kept as an empty string with isText false, which HostRegistrationText
// reports as null.
int Register(XLOPER* result, int count, XLOPER** args) {
    State& host = Host();
    std::vector<std::string> texts;
    std::vector<bool> isText;
    for (int k = 0; k < count; ++k) {
        const bool text = args[k] != nullptr && TypeOf(*args[k]) == xltypeStr;
        texts.push_back(text ? CountedBytes(args[k]->val.str) : std::string());
        isText.push_back(text);
    }
    host.registrations.push_back(texts);
    host.registrationIsText.push_back(isText);
    // With failRegistration 5 the fifth call since the reset fails; on success the result is the
    // call's number as a double.
    if (++host.registrationsSeen == host.failRegistration) return xlretFailed;
    if (result != nullptr) {
        result->xltype = xltypeNum;
        result->val.num = host.registrationsSeen;
    }
    return xlretSuccess;
}

int Alert(int count, XLOPER** args) {
    if (count < 1 || args[0] == nullptr || TypeOf(*args[0]) != xltypeStr) return xlretInvXloper;
    // Type 2 unless the second argument is an integer.
    int type = 2;
    if (count > 1 && args[1] != nullptr && TypeOf(*args[1]) == xltypeInt) type = args[1]->val.w;
    Host().alerts.push_back({CountedBytes(args[0]->val.str), type});
    return xlretSuccess;
}

int GetName(XLOPER* result) {
    if (result == nullptr) return xlretInvXloper;
    // The path's length goes first as the length byte; the string is handed out, so the caller
    // must free it with xlFree.
    std::string counted(1, static_cast<char>(Host().modulePath.size()));
    counted += Host().modulePath;
    result->xltype = xltypeStr;
    result->val.str = HandOutCounted(counted);
    return xlretSuccess;
}

int Dispatch(int xlfn, XLOPER* result, int count, XLOPER** args) {
    // Counted before the argument check, so calls refused with xlretInvCount still show in
    // HostCallCount.
    ++Host().callCounts[xlfn];
    if (count < 0 || count > MostArguments || (count > 0 && args == nullptr)) return xlretInvCount;
    switch (xlfn) {
        case xlGetName: return GetName(result);
        case xlFree: return Free(count, args);
        case xlCoerce: return Coerce(result, count, args);
        case xlcAlert: return Alert(count, args);
        case xlfRegister: return Register(result, count, args);
        default: return xlretInvXlfn;
    }
}

}  // namespace

extern "C" int XLCDECL Excel4(int xlfn, LPXLOPER operRes, int count, ...) {
    XLOPER* args[MostArguments];
    // count is checked before any va_arg, so at most MostArguments pointers are read into args.
    if (count < 0 || count > MostArguments) return xlretInvCount;
    va_list list;
    va_start(list, count);
    for (int k = 0; k < count; ++k) args[k] = va_arg(list, XLOPER*);
    va_end(list);
    return Dispatch(xlfn, operRes, count, args);
}

extern "C" int XLAPI Excel4v(int xlfn, LPXLOPER operRes, int count, LPXLOPER opers[]) {
    return Dispatch(xlfn, operRes, count, opers);
}

// Moves the handed-out set aside, rebuilds State from its defaults, module path and
// failRegistration included, and moves the set back.
void HostReset(void) {
    State& host = Host();
    std::set<const void*> stillOut;
    stillOut.swap(host.handedOut);
    host = State();
    host.handedOut.swap(stillOut);
}

void HostSetModulePath(const char* path) {
    Host().modulePath = path;
}

void HostFailRegistration(int k) {
    // Turns a count from now into an absolute call number: with 3 registrations seen, k = 2 makes
    // the 5th call fail.
    Host().failRegistration = k == 0 ? 0 : Host().registrationsSeen + k;
}

void HostSetCell(int row, int column, const XLOPER* value) {
    Cell cell;
    cell.value = *value;
    cell.value.xltype = TypeOf(*value);
    if (cell.value.xltype == xltypeStr) cell.text = CountedBytes(value->val.str);
    // Replaces the whole cell, so setting a value also clears an uncalculated mark.
    Host().cells[{row, column}] = cell;
}

void HostSetUncalculated(int row, int column) {
    // Creates an empty cell if none was set, so any range over it gives xlretUncalced.
    Host().cells[{row, column}].uncalculated = true;
}

int HostRegistrationCount(void) {
    return static_cast<int>(Host().registrations.size());
}

int HostRegistrationArgumentCount(int i) {
    return static_cast<int>(Host().registrations.at(size_t(i)).size());
}

const char* HostRegistrationText(int i, int k) {
    // at throws std::out_of_range for a call or argument index past the recording.
    if (!Host().registrationIsText.at(size_t(i)).at(size_t(k))) return nullptr;
    return Host().registrations.at(size_t(i)).at(size_t(k)).data();
}

int HostAlertCount(void) {
    return static_cast<int>(Host().alerts.size());
}

const char* HostAlertText(int i) {
    return Host().alerts.at(size_t(i)).text.data();
}

int HostAlertType(int i) {
    return Host().alerts.at(size_t(i)).type;
}

int HostCallCount(int xlfn) {
    // operator[] adds a zero entry for a function never called, so the answer is 0.
    return Host().callCounts[xlfn];
}

int HostOutstanding(void) {
    return static_cast<int>(Host().handedOut.size());
}

int HostProblemCount(void) {
    return static_cast<int>(Host().problems.size());
}

const char* HostProblem(int i) {
    return Host().problems.at(size_t(i)).c_str();
}
