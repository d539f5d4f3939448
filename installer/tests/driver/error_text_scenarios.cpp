// The error-text table and the error box, through the same code the installer uses.
#include <cstring>
#include <set>
#include <string>

#include "check.h"
#include "installer/bounded_text.h"
#include "installer/win_error_text.h"
#include "scenarios.h"

namespace {

// Walks the table once. Codes must be strictly ascending, so no code repeats; every text must be
// distinct, 3 to 33 characters, single-line and without closing punctuation; and codes must lie in
// -8..6118. Negative codes count as LZ expansion codes and codes from 1 up as system codes. With
// 576 rows, 8 negative and 567 positive, exactly one row is left for code 0.
void CheckTableShape() {
    BeginScenario("error texts: table shape");
    int count = 0;
    const WinErrTextRow* rows = WinErrTextTable(&count);
    CheckNumber("rows", count, 576);
    std::set<std::string> texts;
    int lzCodes = 0;
    int systemCodes = 0;
    for (int at = 0; at < count; ++at) {
        const WinErrTextRow& row = rows[at];
        const size_t length = std::strlen(row.text);
        // The at == 0 test short-circuits, so rows[-1] is never read.
        Check(at == 0 || rows[at - 1].code < row.code, "code %d is not above the one before it", row.code);
        Check(texts.insert(row.text).second, "text \"%s\" of code %d is used twice", row.text, row.code);
        Check(length >= 3 && length <= 33, "text of code %d has %zu characters", row.code, length);
        Check(std::strpbrk(row.text, "\r\n") == nullptr && std::strchr(".!?:;,", row.text[length - 1]) == nullptr,
              "text of code %d has a line break or ends in punctuation", row.code);
        if (row.code < 0) ++lzCodes;
        if (row.code >= 1) ++systemCodes;
        Check(row.code >= -8 && row.code <= 6118, "code %d is outside -8 to 6118", row.code);
    }
    CheckNumber("LZ expansion codes", lzCodes, 8);
    CheckNumber("system error codes", systemCodes, 567);
}

// Compares lookups with fixed texts. It covers table codes at both ends of the range, gaps inside
// it, the neighbours -9 and 6119, and INT_MIN, which the fallback prints in full as a signed
// decimal.
void CheckLookups() {
    BeginScenario("error texts: lookups");
    const struct {
        int code;
        const char* text;
    } known[] = {
        {-8, "LZ unknown alg"}, {-1, "LZ bad in handle"}, {0, "no error or error success"}, {2, "file not found"},
        {14, "outofmemory"}, {23, "CRC"}, {197, "IOPL  not enabled"}, {1011, "can't open"},
        {1816, "not enough quota"}, {6118, "no browser servers found"},
        {35, "unknown error code 35"}, {37, "unknown error code 37"}, {40, "unknown error code 40"},
        {163, "unknown error code 163"}, {1000, "unknown error code 1000"}, {1729, "unknown error code 1729"},
        {1897, "unknown error code 1897"}, {-9, "unknown error code -9"}, {6119, "unknown error code 6119"},
        {-2147483647 - 1, "unknown error code -2147483648"},
    };
    for (const auto& row : known) {
        CheckText(("text of code " + std::to_string(row.code)).c_str(), WinErrText(row.code), row.text);
    }
    // One buffer serves every code outside the table.
    const char* first = WinErrText(35);
    const char* second = WinErrText(37);
    Check(first == second, "two unknown codes got two buffers");
    CheckText("first unknown text after a second lookup", first, "unknown error code 37");
    Check(WinErrText(23) != first, "a known code used the fallback buffer");
    CheckText("fallback after a known lookup", first, "unknown error code 37");
}

// The fixed-buffer text helpers at their limits, with a guard behind the buffer.
void CheckBoundedText() {
    // Placing the guard right after the 8-byte buffer means an overrun lands in the 'G' bytes
    // checked below.
    BeginScenario("bounded text: limits");
    struct {
        char buffer[8];
        char guard[8];
    } area;
    std::memset(area.guard, 'G', sizeof area.guard);
    std::strcpy(area.buffer, "abc");
    // "abc" plus "defg" is 7 characters and a terminator, exactly 8 bytes. One more character
    // would need 9, so that append must fail and leave the text as it was.
    Check(AppendText(area.buffer, "defg") && std::strcmp(area.buffer, "abcdefg") == 0, "7 characters do not fit 8 bytes");
    Check(!AppendText(area.buffer, "h") && std::strcmp(area.buffer, "abcdefg") == 0, "8 characters were taken into 8 bytes");
    Check(AppendText(area.buffer, ""), "an empty tail does not fit a full buffer");
    std::memset(area.buffer, 'x', sizeof area.buffer);  // no terminator at all
    // With no terminator inside the 8 bytes, even an empty tail is refused.
    Check(!AppendText(area.buffer, ""), "an unterminated buffer was appended to");
    Check(std::memcmp(area.guard, "GGGGGGGG", 8) == 0, "a write went past the buffer");
    // Case is ignored, but a subject shorter than the prefix never matches.
    Check(StartsWithNoCase("c:\\USERS\\x", "C:\\Users") && !StartsWithNoCase("C:\\Use", "C:\\Users"),
          "prefix test is wrong");
    Check(EqualNoCase("PATH", "Path") && !EqualNoCase("Paths", "Path") && !EqualNoCase("Pat", "Path"),
          "name comparison is wrong");
    Check(EndsWithBackslash("C:\\") && !EndsWithBackslash("C:") && !EndsWithBackslash(""), "backslash test is wrong");
}

// Repeats a to z, with every 64th character (positions 63, 127, ...) a line break, so long
// messages span many lines.
std::string ProbeMessage(int length) {
    std::string message;
    for (int at = 0; at < length; ++at) message.push_back(at % 64 == 63 ? '\n' : static_cast<char>('a' + at % 26));
    return message;
}

// Runs the probe program with the given arguments and expects the installer's fatal box for the
// given report number. When the probe cannot be started, nothing more is checked.
void CheckProbe(const Context& context, const char* name, const std::string& arguments, int report,
                const std::string& message) {
    BeginScenario(std::string("error box: ") + name);
    InstallerProcess probe;
    if (!probe.Start(context.probe, arguments, "C:\\users\\kelvaran")) return;
    CheckFatalReport(probe, report, message);
}

// A 1024-character message must not reach the installer's own box. The probe must end through the
// runtime's abort box instead, whose caption does not begin "Fatal Error Code", and after closing
// it the wait must return something other than -1.
void CheckAbort(const Context& context) {
    BeginScenario("error box: message of 1024 characters aborts");
    InstallerProcess probe;
    if (!probe.Start(context.probe, "message 1024", "C:\\users\\kelvaran")) return;
    if (!Check(probe.WaitForErrorBox(), "no fatal application exit box came up")) return;
    const ErrorBox box = probe.ReadErrorBox();
    CheckText("fatal exit text", box.text, "Abort(): buffer overflow");
    Check(box.caption.compare(0, 16, "Fatal Error Code") != 0, "the installer's own error box came up: \"%s\"",
          box.caption.c_str());
    probe.CloseErrorBox();
    Check(probe.WaitForExit() != -1, "the probe did not end after the fatal exit");
}

}  // namespace

void RunErrorTextScenarios(const Context& context) {
    CheckTableShape();
    CheckLookups();
    CheckBoundedText();
    // A 1023-character message shown in full, next to the 1024 case aborting, pins the message
    // limit between the two.
    CheckProbe(context, "message of 1023 characters shown in full", "message 1023", 900, ProbeMessage(1023));
    CheckAbort(context);
    CheckProbe(context, "last error 0", "last-error 0", 901, "probe call failed\nWin Err Code 0: no error or error success");
    CheckProbe(context, "last error 5", "last-error 5", 901, "probe call failed\nWin Err Code 5: access denied");
    // 0xE0000001 is read as a signed int, giving 3758096385 - 2^32 = -536870911, which is not in
    // the table.
    CheckProbe(context, "last error with the top bit set", "last-error 0xE0000001", 901,
               "probe call failed\nWin Err Code -536870911: unknown error code -536870911");
}
