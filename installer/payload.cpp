#include "installer/payload.h"

#include "installer/fatal_error.h"

Payload LoadPayload(HMODULE module, const char* name, const char* type) {
    HRSRC found = FindResourceA(module, name, type);
    if (found == nullptr) FatalLastError(Report::ResourceNotFound, "can't find resource %s", name);
    HGLOBAL loaded = LoadResource(module, found);
    if (loaded == nullptr) FatalLastError(Report::ResourceNotLoaded, "can't load resource %s", name);
    const void* locked = LockResource(loaded);
    if (locked == nullptr) FatalLastError(Report::ResourceNotLocked, "can't lock resource %s", name);
    return Payload{SizeofResource(module, found), static_cast<const unsigned char*>(locked)};
}
