/* A library planted beside the installer under the name of one that Windows' own code loads
 * by name (version.dll, uxtheme.dll, ...). Loading it leaves a mark, the file
 * "<its own path>.loaded", which says whether it was loaded at the start of the process, as
 * the import of another library ("static"), or later by name ("dynamic"). Then it ends the
 * process: it exports nothing, and its caller would fail on it. */
#include <windows.h>

BOOL WINAPI DllMain(HINSTANCE self, DWORD reason, LPVOID reserved) {
    if (reason == DLL_PROCESS_ATTACH) {
        char path[MAX_PATH + 8];
        DWORD length = GetModuleFileNameA(self, path, MAX_PATH);
        if (length > 0 && length < MAX_PATH) {
            const char* how = reserved != NULL ? "static" : "dynamic";
            DWORD written = 0;
            HANDLE mark;
            lstrcpyA(path + length, ".loaded");
            mark = CreateFileA(path, GENERIC_WRITE, 0, NULL, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, NULL);
            if (mark != INVALID_HANDLE_VALUE) {
                WriteFile(mark, how, lstrlenA(how), &written, NULL);
                CloseHandle(mark);
            }
        }
        TerminateProcess(GetCurrentProcess(), 86);
    }
    return TRUE;
}
