#include "installer/shell_link.h"

#include <objidl.h>
#include <shlguid.h>
#include <shobjidl.h>

namespace {

bool Present(const char* text) { return text != nullptr; }
bool NotEmpty(const char* text) { return text != nullptr && text[0] != '\0'; }

}  // namespace

HRESULT CreateShellLink(const char* targetPath, const char* arguments, const char* linkPath, const char* description,
                        int showCommand, const char* workingDirectory, const char* iconPath, int iconIndex) {
    if (!NotEmpty(targetPath) || !Present(arguments) || !NotEmpty(linkPath) || !Present(description) ||
        showCommand < 0 || !Present(workingDirectory) || !Present(iconPath) || iconIndex < 0) {
        return E_INVALIDARG;
    }
    IShellLinkA* link = nullptr;
    if (FAILED(CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_IShellLinkA,
                                reinterpret_cast<void**>(&link)))) {
        return E_INVALIDARG;
    }
    link->SetPath(targetPath);
    link->SetArguments(arguments);
    if (description[0] != '\0') link->SetDescription(description);
    if (showCommand > 0) link->SetShowCmd(showCommand);
    if (workingDirectory[0] != '\0') link->SetWorkingDirectory(workingDirectory);
    if (iconPath[0] != '\0') link->SetIconLocation(iconPath, iconIndex);

    IPersistFile* file = nullptr;
    HRESULT result = link->QueryInterface(IID_IPersistFile, reinterpret_cast<void**>(&file));
    if (FAILED(result)) {
        link->Release();
        return result;
    }
    WCHAR widePath[MAX_PATH];
    if (MultiByteToWideChar(CP_ACP, 0, linkPath, -1, widePath, MAX_PATH) == 0) {
        // Never save under a name that was cut short or left unterminated.
        result = HRESULT_FROM_WIN32(GetLastError());
    } else {
        result = file->Save(widePath, TRUE);
    }
    file->Release();
    link->Release();
    return result;
}
