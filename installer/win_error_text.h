// Windows error codes as short fixed texts, for the second line of a fatal report.
#pragma once

struct WinErrTextRow {
    int code;
    const char* text;
};

// The text of a Windows error code (or an LZ expansion code below zero). A code outside the
// table gives "unknown error code N" in one shared buffer, valid until the next such lookup.
const char* WinErrText(int code);

// The whole table in ascending order of code, for checks of its shape.
const WinErrTextRow* WinErrTextTable(int* rowCount);
