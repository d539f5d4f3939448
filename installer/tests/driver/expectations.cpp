/*
 * Holds the checks that scenarios run against a live installer process and the files it leaves:
 * the expected detection rows, the fatal error box, written files and the shortcut, and the
 * window's geometry, styles, colours and logo pixels. Expected values are derived from the Setup:
 * the system counts as 32-bit only when its notepad is a 32-bit program, and the add-in's bitness
 * follows from that and from setup.excel. Each function reports through Check, CheckText and
 * CheckNumber, and returns early when a check guarding later reads fails. Functions that read
 * screen pixels sleep first so painting can finish. The layout checks recompute the installer's
 * placement from the system font and the banner's header rather than from fixed numbers.
 */
#include "expectations.h"

#include <cstdlib>
#include <cstring>

#include <objidl.h>
#include <shlguid.h>
#include <shobjidl.h>

#include "check.h"
#include "installer/win_error_text.h"

// The captions the rows hold before detection fills them. CheckRows expects these in any of the
// first seven rows not yet set; the last two entries are empty.
const char* const RowCaptions[10] = {"Operating System", "Architecture", "Microsoft Office Version", "MS Office Path",
                                      "MS Office Bits",   "Add-In Name",  "Add-In Path",              "Status",
                                      "",                 ""};

namespace {

// The setup's notepad stands for the system's bitness: a 32-bit notepad means a 32-bit system, and
// any other kind counts as 64.
int SystemBits(const Setup& setup) { return setup.notepad == ProgramFile::Bits32 ? 32 : 64; }

// A 32-bit system forces 32 whatever setup.excel says. Otherwise only a Bits32 excel gives 32, so
// excel set to DosProgram, Text or None on a 64-bit system still yields 64.
int OfficeBits(const Setup& setup) {
    return SystemBits(setup) == 32 || setup.excel == ProgramFile::Bits32 ? 32 : 64;
}

}  // namespace

// The file name ends in the office bitness, so a 32-bit office gives a name ending "32.xll".
std::string AddInFileFor(const Setup& setup) { return "Kelvaran" + std::to_string(OfficeBits(setup)) + ".xll"; }

// Returns seven strings in row order. The operating system and version texts come from the caller;
// every other row is built from the setup.
std::vector<std::string> ExpectedDetectionRows(const Setup& setup, const DetectionRows& rows) {
    const std::string bits = std::to_string(OfficeBits(setup));
    return {rows.operatingSystem,
            SystemBits(setup) == 32 ? "Architecture: 32-bit" : "Architecture: 64-bit",
            rows.officeVersion,
            "Microsoft Office Path: " + setup.officeFolder,
            "Microsoft Office Bitness: " + bits + "-bit",
            "Add-In: " + AddInFileFor(setup),
            "Add-In Path: " + AddInFolderFor(setup.profile)};
}

// Stops after one report unless there are exactly ten rows. Only rows 1 to 7 are compared: rows
// below setRows must hold the expected detection text and the rest their captions. With setRows 3,
// rows 1 to 3 are filled and rows 4 to 7 still show captions; rows 8 to 10 are left to
// CheckStatusRows.
void CheckRows(InstallerProcess& installer, const std::vector<std::string>& expected, int setRows) {
    const std::vector<std::string> actual = installer.RowTexts();
    if (!CheckNumber("number of rows", static_cast<long long>(actual.size()), 10)) return;
    for (int row = 0; row < 7; ++row) {
        const std::string want = row < setRows ? expected[row] : RowCaptions[row];
        Check(actual[row] == want, "row %d reads \"%s\", expected \"%s\"", row + 1, actual[row].c_str(), want.c_str());
    }
}

void CheckStatusRows(InstallerProcess& installer, const char* status, const char* advice, const char* prompt) {
    const std::vector<std::string> actual = installer.RowTexts();
    // Returns without a report when there are not ten rows, so indexing 7 to 9 stays in range.
    if (actual.size() != 10) return;
    CheckText("status row", actual[7], status);
    CheckText("advice row", actual[8], advice);
    CheckText("prompt row", actual[9], prompt);
}

void CheckFatalReport(InstallerProcess& installer, int report, const std::string& message) {
    // Nothing else is checked when no box appears, because there is nothing to read or close.
    if (!Check(installer.WaitForErrorBox(), "no error box came up for report %d", report)) return;
    const ErrorBox box = installer.ReadErrorBox();
    CheckText("error box caption", box.caption, "Fatal Error Code " + std::to_string(report));
    Check(box.topmost && box.icon && box.buttonIds == std::vector<int>{IDOK},
          "error box: topmost %s, icon %s, %zu buttons; expected a system-modal box with an icon and OK alone",
          box.topmost ? "yes" : "no", box.icon ? "yes" : "no", box.buttonIds.size());
    // When the expected message ends in the code marker, the number after it is whatever Windows
    // left. Only the prefix is compared; the number is then read back from the box, and the rest
    // must be that number, ": " and its table text. For example, a box ending "Win Err Code 5:
    // access denied" parses to 5 and is rebuilt from WinErrText(5).
    const std::string codeLine = "\nWin Err Code ";
    // Gives npos when the message is shorter than the marker, so the unsigned subtraction cannot
    // wrap.
    const size_t at = message.size() >= codeLine.size() ? message.size() - codeLine.size() : std::string::npos;
    if (at != std::string::npos && message.compare(at, std::string::npos, codeLine) == 0) {
        // The code is whatever Windows left; its text must be the one that belongs to it.
        if (Check(box.text.compare(0, message.size(), message) == 0, "error box text is \"%s\", expected it to begin \"%s\"",
                  box.text.c_str(), message.c_str())) {
            const int code = std::atoi(box.text.c_str() + message.size());
            CheckText("error box text", box.text, message + std::to_string(code) + ": " + WinErrText(code));
        }
    } else {
        CheckText("error box text", box.text, message);
    }
    installer.CloseErrorBox();
    // Closing the box must end the installer with exit code 1.
    CheckNumber("exit code after the error box", installer.WaitForExit(), 1);
}

// Reports the first byte offset where the files differ. When one file is a prefix of the other, it
// reports the two sizes instead. It stops early when either file cannot be read.
void CheckSameFile(const std::string& written, const std::string& payload) {
    std::string actual;
    std::string expected;
    if (!Check(ReadWholeFile(written, &actual), "%s was not written", written.c_str())) return;
    if (!Check(ReadWholeFile(payload, &expected), "cannot read the payload %s", payload.c_str())) return;
    const size_t common = std::min(actual.size(), expected.size());
    size_t at = 0;
    while (at < common && actual[at] == expected[at]) ++at;
    if (at < common) {
        Check(false, "%s differs from %s first at byte %zu", written.c_str(), payload.c_str(), at);
    } else {
        Check(actual.size() == expected.size(), "%s has %zu bytes, %s has %zu", written.c_str(), actual.size(),
              payload.c_str(), expected.size());
    }
}

void CheckAbsent(const std::string& path) {
    Check(GetFileAttributesA(path.c_str()) == INVALID_FILE_ATTRIBUTES, "%s exists but should not", path.c_str());
}

// Loads the shortcut through the shell link object. It checks the raw (unexpanded) target, the
// working directory, the description, empty arguments and a normal show command.
void CheckLink(const std::string& link, const std::string& target, const std::string& workingDirectory,
               const std::string& description) {
    CoInitialize(nullptr);
    IShellLinkA* shellLink = nullptr;
    IPersistFile* file = nullptr;
    WCHAR widePath[MAX_PATH];
    MultiByteToWideChar(CP_ACP, 0, link.c_str(), -1, widePath, MAX_PATH);
    // The three Checks are chained with &&, so a failed step stops before a null interface is
    // used. Only the interfaces actually obtained are released below.
    if (Check(SUCCEEDED(CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_IShellLinkA,
                                         reinterpret_cast<void**>(&shellLink))),
              "cannot make a shell link object") &&
        Check(SUCCEEDED(shellLink->QueryInterface(IID_IPersistFile, reinterpret_cast<void**>(&file))),
              "shell link has no IPersistFile") &&
        Check(SUCCEEDED(file->Load(widePath, STGM_READ)), "cannot load the link %s", link.c_str())) {
        char text[MAX_PATH] = "";
        shellLink->GetPath(text, MAX_PATH, nullptr, SLGP_RAWPATH);
        CheckText("link target", text, target);
        // The buffer is cleared before each getter, so a getter that writes nothing compares as an
        // empty string rather than as the previous field.
        text[0] = '\0';
        shellLink->GetWorkingDirectory(text, MAX_PATH);
        CheckText("link working directory", text, workingDirectory);
        text[0] = '\0';
        shellLink->GetDescription(text, MAX_PATH);
        CheckText("link description", text, description);
        text[0] = '\0';
        shellLink->GetArguments(text, MAX_PATH);
        CheckText("link arguments", text, "");
        int show = -1;
        shellLink->GetShowCmd(&show);
        CheckNumber("link show command", show, SW_SHOWNORMAL);
    }
    if (file != nullptr) file->Release();
    if (shellLink != nullptr) shellLink->Release();
    CoUninitialize();
}

namespace {

struct BannerSize {
    int width = 0;
    int height = 0;
};

// The info header starts after the 14-byte file header and is 40 bytes long. A shorter file is
// reported and gives a 0 by 0 size.
BannerSize ReadBannerSize(const std::string& banner) {
    std::string bytes;
    BannerSize size;
    if (!Check(ReadWholeFile(banner, &bytes) && bytes.size() >= 14 + 40, "cannot read the banner %s", banner.c_str())) {
        return size;
    }
    const BITMAPINFOHEADER* header = reinterpret_cast<const BITMAPINFOHEADER*>(bytes.data() + 14);
    size.width = header->biWidth;
    size.height = header->biHeight;
    return size;
}

// Compares position plus width and height rather than right and bottom, so the message shows both
// sides in the same terms.
void CheckRect(const char* what, const RECT& actual, int x, int y, int width, int height) {
    Check(actual.left == x && actual.top == y && actual.right - actual.left == width && actual.bottom - actual.top == height,
          "%s at (%ld, %ld) size %ld x %ld, expected (%d, %d) size %d x %d", what, actual.left, actual.top,
          actual.right - actual.left, actual.bottom - actual.top, x, y, width, height);
}

RECT WindowRect(HWND window) {
    RECT rect = {};
    GetWindowRect(window, &rect);
    return rect;
}

}  // namespace

void CheckLayout(InstallerProcess& installer, const std::string& banner) {
    const BannerSize logo = ReadBannerSize(banner);
    HWND main = installer.Main();
    RECT client;
    GetClientRect(main, &client);
    // The client rectangle always starts at 0, so its right edge is the client width.
    const int clientWidth = client.right;

    HDC context = GetDC(main);
    SIZE line = {};
    SIZE button = {};
    // Measuring every printable ASCII character gives a height that covers the tallest and lowest
    // glyphs of the font in the window's device context.
    const char lineSample[] = "!#$%&'()*+,-./0123456789:;<=>?@ABCDEFGHIJKLMNOPQRSTUVWXYZ[\\]^_`abcdefghijklmnopqrstuvwxyz{|}~";
    GetTextExtentPoint32A(context, lineSample, static_cast<int>(std::strlen(lineSample)), &line);
    GetTextExtentPoint32A(context, "**Install**", 11, &button);
    ReleaseDC(main, context);
    Check(line.cy > 0 && button.cx > 0, "cannot measure the system font");

    CheckRect("logo", ChildRect(installer.Logo(), main), (clientWidth - logo.width) / 2, 0, logo.width, logo.height);
    int y = logo.height + 2;
    for (int row = 0; row < 10; ++row) {
        const std::string what = "row " + std::to_string(row + 1);
        CheckRect(what.c_str(), ChildRect(installer.Row(row), main), 2, y, clientWidth - 4, line.cy);
        y += line.cy + 2;
    }
    y += line.cy / 2;
    const int buttonHeight = button.cy * 3 / 2;
    CheckRect("Install button", ChildRect(installer.InstallButton(), main), clientWidth / 2 - button.cx - 8, y,
              button.cx, buttonHeight);
    CheckRect("Exit button", ChildRect(installer.ExitButton(), main), clientWidth / 2 + 8, y, button.cx, buttonHeight);
    const int content = y + buttonHeight * 3 / 2;

    // The height of 316 is kept when the content fits in it with at most 16 to spare. Otherwise
    // the window height is content plus both dialog frames plus the caption. Content of 305 keeps
    // 316; content of 290 or 326 recomputes it.
    int height = 316;
    if (!(content <= height && height - content <= 16)) {
        height = content + 2 * GetSystemMetrics(SM_CYDLGFRAME) + GetSystemMetrics(SM_CYCAPTION);
    }
    const int screenWidth = GetSystemMetrics(SM_CXSCREEN);
    const int screenHeight = GetSystemMetrics(SM_CYSCREEN);
    CheckRect("main window", WindowRect(main), (screenWidth - 640) / 2, (screenHeight - height) / 2, 640, height);
}

// Moves and resizes the window past the screen's edges and expects the installer to pull it back
// while keeping its size. A window at screenWidth - 100 ends flush with the right edge, negative
// coordinates clamp to 0,0, and a larger size is refused while the new position stays. It is
// finally moved back.
void CheckStaysOnScreen(InstallerProcess& installer) {
    HWND main = installer.Main();
    const RECT before = WindowRect(main);
    const int width = before.right - before.left;
    const int height = before.bottom - before.top;
    const int screenWidth = GetSystemMetrics(SM_CXSCREEN);
    const int screenHeight = GetSystemMetrics(SM_CYSCREEN);

    SetWindowPos(main, nullptr, screenWidth - 100, 40, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    CheckRect("window moved past the right edge", WindowRect(main), screenWidth - width, 40, width, height);
    SetWindowPos(main, nullptr, -50, -30, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    CheckRect("window moved past the top left corner", WindowRect(main), 0, 0, width, height);
    SetWindowPos(main, nullptr, 10, 20, width + 200, height + 100, SWP_NOZORDER | SWP_NOACTIVATE);
    CheckRect("window resized", WindowRect(main), 10, 20, width, height);
    SetWindowPos(main, nullptr, before.left, before.top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    CheckRect("window moved back", WindowRect(main), before.left, before.top, width, height);
    (void)screenHeight;
}

void CheckMinimisedLayout(InstallerProcess& installer) {
    HWND main = installer.Main();
    const RECT before = ChildRect(installer.Row(0), main);
    ShowWindow(main, SW_MINIMIZE);
    if (!Check(IsIconic(main) != 0, "the window did not minimise")) return;
    // A minimised window has no client area to lay out in.
    SendMessageA(main, WM_SIZE, SIZE_RESTORED, 0);
    const RECT after = ChildRect(installer.Row(0), main);
    Check(EqualRect(&before, &after) != 0,
          "a size notification while minimised moved row 1 from (%ld, %ld)-(%ld, %ld) to (%ld, %ld)-(%ld, %ld)", before.left,
          before.top, before.right, before.bottom, after.left, after.top, after.right, after.bottom);
    ShowWindow(main, SW_RESTORE);
}

// Reads the visible screen, so the rows must not be covered. Inside the top-left corner of rows 1
// and 2 must be white, and each row must contain at least one black pixel; the scan stops at the
// first one found.
void CheckColours(InstallerProcess& installer) {
    Sleep(300);  // let the window finish painting
    HDC screen = GetDC(nullptr);
    for (int row = 0; row < 2; ++row) {
        const RECT rect = WindowRect(installer.Row(row));
        Check(GetPixel(screen, rect.left + 1, rect.top + 1) == RGB(255, 255, 255), "row %d background is not white", row + 1);
        bool black = false;
        for (int x = rect.left; x < rect.right && !black; ++x) {
            for (int y = rect.top; y < rect.bottom && !black; ++y) black = GetPixel(screen, x, y) == RGB(0, 0, 0);
        }
        Check(black, "row %d shows no black text", row + 1);
    }
    ReleaseDC(nullptr, screen);
}

namespace {

void CheckStyle(const char* what, HWND window, LONG mask, LONG expected) {
    const LONG style = GetWindowLongA(window, GWL_STYLE);
    Check((style & mask) == expected, "%s has style %#lx, expected %#lx in the bits %#lx", what, style & mask, expected,
          mask);
}

}  // namespace

void CheckWindowMakeUp(InstallerProcess& installer) {
    HWND main = installer.Main();
    CheckText("main window class", ClassName(main), "MAIN");
    CheckText("main window caption", WindowText(main), "Kelvaran Properties Excel Add-In Installer");
    // The mask gathers the window-kind and frame bits, so bits outside it may vary. The main
    // window must be a visible popup with a border, a dialog frame and a system menu, and no thick
    // frame, minimise or maximise box.
    const LONG frame = WS_POPUP | WS_CHILD | WS_VISIBLE | WS_DISABLED | WS_BORDER | WS_DLGFRAME | WS_SYSMENU |
                       WS_THICKFRAME | WS_MINIMIZEBOX | WS_MAXIMIZEBOX;
    CheckStyle("main window", main, frame, WS_POPUP | WS_VISIBLE | WS_BORDER | WS_DLGFRAME | WS_SYSMENU);
    const LONG extended = GetWindowLongA(main, GWL_EXSTYLE);
    Check((extended & (WS_EX_DLGMODALFRAME | WS_EX_TOPMOST)) == (WS_EX_DLGMODALFRAME | WS_EX_TOPMOST),
          "main window has extended style %#lx, without a modal frame or not topmost", extended);
    Check(GetParent(main) == nullptr && GetMenu(main) == nullptr, "main window has a parent or a menu");

    CheckText("logo window class", ClassName(installer.Logo()), "LOGO");
    CheckText("logo window text", WindowText(installer.Logo()), "");
    CheckStyle("logo window", installer.Logo(), frame, WS_CHILD | WS_VISIBLE);
    CheckNumber("logo window id", GetDlgCtrlID(installer.Logo()), 0);
    for (HWND window : {main, installer.Logo()}) {
        // Both window classes must have exactly horizontal and vertical redraw as their class
        // style.
        CheckNumber(("class style of " + ClassName(window)).c_str(), static_cast<long long>(GetClassLongPtrA(window, GCL_STYLE)),
                    CS_HREDRAW | CS_VREDRAW);
    }
    for (int row = 0; row < 10; ++row) {
        const std::string what = "row " + std::to_string(row + 1);
        // Adding the type mask also requires the rows to be centred static text.
        CheckStyle(what.c_str(), installer.Row(row), frame | SS_TYPEMASK, WS_CHILD | WS_VISIBLE | SS_CENTER);
        CheckNumber((what + " id").c_str(), GetDlgCtrlID(installer.Row(row)), 0);
    }
    const struct {
        HWND window;
        const char* text;
    } buttons[] = {{installer.InstallButton(), "Install"}, {installer.ExitButton(), "Exit"}};
    for (const auto& button : buttons) {
        CheckText("button text", WindowText(button.window), button.text);
        CheckStyle(button.text, button.window, frame | BS_TYPEMASK, WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON);
    }

    MINMAXINFO limits = {};
    // The message is sent directly with a zeroed structure. The window procedure must write a
    // minimum tracking size of 560 by 480.
    SendMessageA(main, WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&limits));
    Check(limits.ptMinTrackSize.x == 560 && limits.ptMinTrackSize.y == 480, "minimum tracking size is %ld x %ld",
          limits.ptMinTrackSize.x, limits.ptMinTrackSize.y);
}

namespace {

// The screen's pixels in a rectangle, as 0xRRGGBB values, top row first.
std::vector<unsigned> ScreenPixels(const RECT& rect) {
    // Copies the screen into a 32-bit DIB section of the rectangle's size and returns width *
    // height values row by row.
    const int width = rect.right - rect.left;
    const int height = rect.bottom - rect.top;
    HDC screen = GetDC(nullptr);
    HDC memory = CreateCompatibleDC(screen);
    BITMAPINFO info = {};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = width;
    // A negative height makes the DIB top-down, so index y * width + x is row y from the top.
    info.bmiHeader.biHeight = -height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    void* bits = nullptr;
    HBITMAP bitmap = CreateDIBSection(screen, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    HGDIOBJ old = SelectObject(memory, bitmap);
    BitBlt(memory, 0, 0, width, height, screen, rect.left, rect.top, SRCCOPY);
    // The bitmap is deselected before its pixels are copied and before it is deleted, as GDI
    // requires for a bitmap still held by a DC.
    SelectObject(memory, old);
    std::vector<unsigned> pixels(static_cast<const unsigned*>(bits), static_cast<const unsigned*>(bits) + width * height);
    // The top byte of a 32-bit DIB pixel is unused, so it is masked off before comparing with
    // 0xRRGGBB values.
    for (unsigned& pixel : pixels) pixel &= 0xFFFFFF;
    DeleteObject(bitmap);
    DeleteDC(memory);
    ReleaseDC(nullptr, screen);
    return pixels;
}

}  // namespace

// Decodes the banner file itself and compares every logo pixel on screen with its palette colour.
// It stops at the first mismatch so one offset does not flood the report.
void CheckLogo(InstallerProcess& installer, const std::string& banner) {
    std::string file;
    if (!Check(ReadWholeFile(banner, &file) && file.size() >= 14 + 40 + 64, "cannot read the banner %s", banner.c_str())) {
        return;
    }
    // The banner is 4 bits a pixel with 16 colours, rows bottom-up, each padded to 4 bytes.
    const BITMAPINFOHEADER* header = reinterpret_cast<const BITMAPINFOHEADER*>(file.data() + 14);
    const unsigned char* palette = reinterpret_cast<const unsigned char*>(file.data()) + 14 + 40;
    const unsigned char* rows = palette + 4 * 16;
    const int width = header->biWidth;
    const int height = header->biHeight;
    // Bits per row rounded up to a multiple of 32, in bytes. A width of 101 needs 404 bits, which
    // rounds to 416 bits, or 52 bytes.
    const size_t stride = (static_cast<size_t>(width) * 4 + 31) / 32 * 4;
    if (!Check(header->biBitCount == 4 && file.size() >= 14 + 40 + 64 + stride * height, "the banner is not 4 bits a pixel")) {
        return;
    }
    Sleep(300);  // let the window finish painting
    RECT rect = {};
    GetWindowRect(installer.Logo(), &rect);
    if (!Check(rect.right - rect.left == width && rect.bottom - rect.top == height, "logo window is not the banner's size")) {
        return;
    }
    const std::vector<unsigned> shown = ScreenPixels(rect);
    for (int y = 0; y < height; ++y) {
        // File rows run bottom-up, so screen row y reads file row height - 1 - y.
        const unsigned char* row = rows + stride * (height - 1 - y);
        for (int x = 0; x < width; ++x) {
            // Each byte holds two pixels: the high nibble for the even column and the low nibble
            // for the odd one.
            const int index = (x % 2 == 0) ? row[x / 2] >> 4 : row[x / 2] & 0x0F;
            const unsigned char* colour = palette + 4 * index;
            // Palette entries are stored blue, green, red, reserved; they are reordered to
            // 0xRRGGBB to match ScreenPixels.
            const unsigned expected = (colour[2] << 16) | (colour[1] << 8) | colour[0];
            if (shown[static_cast<size_t>(y) * width + x] != expected) {
                Check(false, "logo pixel (%d, %d) is %06x, the banner's is %06x", x, y, shown[static_cast<size_t>(y) * width + x],
                      expected);
                return;
            }
        }
    }
}

// Captures the whole main window, frame included, and writes it as a 32-bit top-down bitmap file.
// A failed write is not reported.
void SaveScreenshot(InstallerProcess& installer, const std::string& path) {
    Sleep(300);  // let the window finish painting
    const RECT rect = WindowRect(installer.Main());
    const std::vector<unsigned> pixels = ScreenPixels(rect);
    // A 32-bit bitmap file, rows top-down, each pixel 0x00RRGGBB as the screen gave it.
    BITMAPINFOHEADER header = {};
    header.biSize = sizeof header;
    header.biWidth = rect.right - rect.left;
    header.biHeight = -(rect.bottom - rect.top);
    header.biPlanes = 1;
    header.biBitCount = 32;
    BITMAPFILEHEADER file = {};
    // The standard "BM" bitmap signature, read as a little-endian 16-bit value.
    file.bfType = 0x4D42;
    // A 32-bit bitmap has no palette, so the pixels follow the two headers directly.
    file.bfOffBits = sizeof file + sizeof header;
    file.bfSize = static_cast<DWORD>(file.bfOffBits + pixels.size() * sizeof pixels[0]);
    std::string bytes(reinterpret_cast<const char*>(&file), sizeof file);
    bytes.append(reinterpret_cast<const char*>(&header), sizeof header);
    bytes.append(reinterpret_cast<const char*>(pixels.data()), pixels.size() * sizeof pixels[0]);
    WriteWholeFile(path, bytes);
}
