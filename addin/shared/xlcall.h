// The part of Excel's C API that the add-in uses: the pre-2007 XLOPER record in the
// SDK's layout for the build's pointer size, its type codes, the callback numbers and
// return codes, and the two callbacks Excel4 and Excel4v of XLCall32.dll. This header is
// the only place that knows the record layout.
#pragma once

#include <cstddef>
#include <cstdint>

// Calling convention of the callbacks and of every export: __stdcall in the 32-bit
// Windows build, the platform's one elsewhere.
#if defined(_WIN32) && !defined(_WIN64)
#define XLAPI __stdcall
#define XLCDECL __cdecl
#else
#define XLAPI
#define XLCDECL
#endif

#if defined(_WIN32)
#define XLEXPORT extern "C" __declspec(dllexport)
#else
#define XLEXPORT extern "C" __attribute__((visibility("default")))
#endif

struct XLREF {
    uint16_t rwFirst;
    uint16_t rwLast;
    uint8_t colFirst;
    uint8_t colLast;
};

struct XLMREF {
    uint16_t count;
    XLREF reftbl[1];
};

struct XLOPER {
    union {
        double num;
        char* str;  // counted string: byte 0 holds the length
        uint16_t xbool;
        uint16_t err;
        int16_t w;
        struct {
            uint16_t count;
            XLREF ref;
        } sref;
        struct {
            XLMREF* lpmref;
            uint32_t idSheet;
        } mref;
        struct {
            XLOPER* lparray;  // rows x columns records, row by row
            uint16_t rows;
            uint16_t columns;
        } array;
        struct {
            union {
                int16_t level;
                int16_t tbctrl;
                uint32_t idSheet;
            } valflow;
            uint16_t rw;
            uint8_t col;
            uint8_t xlflow;
        } flow;
        struct {
            union {
                uint8_t* lpbData;
                void* hdata;
            } h;
            int32_t cbData;
        } bigdata;
    } val;
    uint16_t xltype;
};

using LPXLOPER = XLOPER*;

// Type codes.
constexpr uint16_t xltypeNum = 0x0001;
constexpr uint16_t xltypeStr = 0x0002;
constexpr uint16_t xltypeBool = 0x0004;
constexpr uint16_t xltypeRef = 0x0008;
constexpr uint16_t xltypeErr = 0x0010;
constexpr uint16_t xltypeFlow = 0x0020;
constexpr uint16_t xltypeMulti = 0x0040;
constexpr uint16_t xltypeMissing = 0x0080;
constexpr uint16_t xltypeNil = 0x0100;
constexpr uint16_t xltypeSRef = 0x0400;
constexpr uint16_t xltypeInt = 0x0800;
// Memory-ownership bits: set by Excel or the add-in on records whose memory the other
// side must release. The add-in's results never carry them.
constexpr uint16_t xlbitXLFree = 0x1000;
constexpr uint16_t xlbitDLLFree = 0x4000;

// A record's type without the memory-ownership bits.
inline uint16_t TypeOf(const XLOPER& value) {
    return value.xltype & ~(xlbitXLFree | xlbitDLLFree);
}

// Error values.
constexpr uint16_t xlerrNull = 0;
constexpr uint16_t xlerrDiv0 = 7;
constexpr uint16_t xlerrValue = 15;
constexpr uint16_t xlerrRef = 23;
constexpr uint16_t xlerrName = 29;
constexpr uint16_t xlerrNum = 36;
constexpr uint16_t xlerrNA = 42;

// Callback function numbers.
constexpr int xlFree = 0x4000;
constexpr int xlCoerce = 0x4002;
constexpr int xlGetName = 0x4009;
constexpr int xlcAlert = 0x8076;
constexpr int xlfRegister = 149;

// Callback return codes.
constexpr int xlretSuccess = 0;
constexpr int xlretAbort = 1;
constexpr int xlretInvXlfn = 2;
constexpr int xlretInvCount = 4;
constexpr int xlretInvXloper = 8;
constexpr int xlretStackOvfl = 16;
constexpr int xlretFailed = 32;
constexpr int xlretUncalced = 64;

// Ordinals 2 and 3 of XLCall32.dll (or the substitute host's twins).
extern "C" int XLCDECL Excel4(int xlfn, LPXLOPER operRes, int count, ...);
extern "C" int XLAPI Excel4v(int xlfn, LPXLOPER operRes, int count, LPXLOPER opers[]);

// The record layout Excel expects, pinned per build.
#if defined(_WIN32) && !defined(_WIN64)
static_assert(sizeof(XLOPER) == 16, "32-bit XLOPER is 16 bytes");
static_assert(offsetof(XLOPER, xltype) == 8, "32-bit xltype at offset 8");
#elif defined(_WIN64) || UINTPTR_MAX == UINT64_MAX
static_assert(sizeof(XLOPER) == 24, "64-bit XLOPER is 24 bytes");
static_assert(offsetof(XLOPER, xltype) == 16, "64-bit xltype at offset 16");
#endif
static_assert(sizeof(XLREF) == 6, "XLREF is 6 bytes");
