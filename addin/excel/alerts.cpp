/*
 * Shows information alerts in Excel through xlcAlert. Each entry point copies a text whose first
 * byte is a placeholder into a local buffer. It then lets FillLengthPlaceholder give that byte the
 * text's length and passes the buffer to ShowAlert as a counted string.
 */
#include "alerts.h"

#include <cstdio>
#include <cstring>

#include "addin/shared/counted_string.h"
#include "addin/shared/function_table.h"
#include "addin/shared/xlcall.h"

namespace {

constexpr int AlertInformation = 2;

void ShowAlert(char* counted) {
    XLOPER text, type;
    text.xltype = xltypeStr;
    text.val.str = counted;
    type.xltype = xltypeInt;
    type.val.w = AlertInformation;
    Excel4(xlcAlert, nullptr, 2, &text, &type);
}

}  // namespace

void ShowStoredAlert(const char* stored) {
    char message[1 + MaxCountedLength + 1];
    std::snprintf(message, sizeof message, "%s", stored);
    FillLengthPlaceholder(message, std::strlen(message));
    ShowAlert(message);
}

void ShowBuildAlert(const char* format) {
    char message[256];
    // A negative result means formatting failed, and then no alert is shown.
    if (std::snprintf(message, sizeof message, format, AddinTitle, __DATE__, __TIME__) < 0) return;
    FillLengthPlaceholder(message, std::strlen(message));
    ShowAlert(message);
}
