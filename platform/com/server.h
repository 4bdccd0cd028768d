// In-process servers: libraries that enter their classes in the registry and are loaded on demand.
#pragma once

#include "platform/com/classes.h"
#include "platform/system/loader.h"

#include <optional>

// The four functions that a server defines and exports.
extern "C" {
VELDA_EXPORT HRESULT DllRegisterServer();
VELDA_EXPORT HRESULT DllUnregisterServer();
// CLASS_E_CLASSNOTAVAILABLE for a class that is not the server's.
VELDA_EXPORT HRESULT DllGetClassObject(const char* clsid, ClassObject* classObject);
// S_OK when none of the server's objects is alive, else S_FALSE.
VELDA_EXPORT HRESULT DllCanUnloadNow();
}

// A class as the registry knows it. Identifiers are GUIDs in braces.
struct ServerClass {
    CString progId;
    CString clsid;
    CString serverPath;
    CString typeLibraryId = {};
};

// What a server's DllRegisterServer and DllUnregisterServer do for each of its classes. A registration that
// cannot be stored fails, and still holds until the process ends.
HRESULT RegisterServerClass(const ServerClass& entry);
HRESULT UnregisterServerClass(const ServerClass& entry);
std::optional<ServerClass> FindServerClass(std::string_view progId);

// What an installer does: these load the library and let it register or unregister itself.
HRESULT RegisterServer(std::string_view path);
HRESULT UnregisterServer(std::string_view path);
