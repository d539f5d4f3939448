// The files that the installer carries, reached as resources of its own module.
#pragma once

#include <windows.h>

struct Payload {
    DWORD size;
    const unsigned char* data;  // owned by the loaded module, valid for the whole run
};

// Finds, loads and locks one resource of the module; any failure is a fatal report that
// names the resource.
Payload LoadPayload(HMODULE module, const char* name, const char* type);
