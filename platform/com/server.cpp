#include "platform/com/server.h"

#include "platform/system/registry.h"

#include <map>

namespace {

// Classes whose registration could not be stored: they are known until the process ends.
std::map<CString, ServerClass, LessNoCase>& UnstoredClasses()
{
    static std::map<CString, ServerClass, LessNoCase> classes;
    return classes;
}

CString ClassKey(const CString& clsid)
{
    return "CLSID\\" + clsid;
}

bool SetDefaultValue(const CString& path, const CString& text)
{
    const auto key = RegistryKey::Create(Hive::ClassesRoot, path);
    return key && key->SetString("", text);
}

std::optional<CString> GetDefaultValue(const CString& path)
{
    const auto key = RegistryKey::Open(Hive::ClassesRoot, path);
    return key ? key->GetString("") : std::nullopt;
}

bool DeleteKeyIfPresent(const CString& path)
{
    if (!RegistryKey::Open(Hive::ClassesRoot, path))
        return true;
    const auto root = RegistryKey::Create(Hive::ClassesRoot, "");
    return root && root->DeleteSubKey(path);
}

HRESULT CallServer(std::string_view path, const char* entryName)
{
    const HMODULE library = LoadLibrary(path);
    if (!library)
        return CO_E_DLLNOTFOUND;
    const auto entry = reinterpret_cast<HRESULT (*)()>(GetProcAddress(library, entryName));
    const HRESULT result = entry ? entry() : CO_E_ERRORINDLL;
    FreeLibrary(library);
    return result;
}

} // namespace

HRESULT RegisterServerClass(const ServerClass& entry)
{
    const CString classKey = ClassKey(entry.clsid);
    const bool written =
        SetDefaultValue(classKey + "\\InprocServer32", entry.serverPath) &&
        SetDefaultValue(classKey + "\\ProgID", entry.progId) &&
        (entry.typeLibraryId.empty() || SetDefaultValue(classKey + "\\TypeLib", entry.typeLibraryId)) &&
        SetDefaultValue(entry.progId + "\\CLSID", entry.clsid);
    if (written)
        UnstoredClasses().erase(entry.progId);
    else
        UnstoredClasses().insert_or_assign(entry.progId, entry);
    return written ? S_OK : E_FAIL;
}

HRESULT UnregisterServerClass(const ServerClass& entry)
{
    UnstoredClasses().erase(entry.progId);
    return DeleteKeyIfPresent(entry.progId) && DeleteKeyIfPresent(ClassKey(entry.clsid)) ? S_OK : E_FAIL;
}

std::optional<ServerClass> FindServerClass(std::string_view progId)
{
    if (const auto unstored = UnstoredClasses().find(CString(progId)); unstored != UnstoredClasses().end())
        return unstored->second;
    const auto clsid = GetDefaultValue(CString(progId) + "\\CLSID");
    const auto path = clsid ? GetDefaultValue(ClassKey(*clsid) + "\\InprocServer32") : std::nullopt;
    if (!path)
        return std::nullopt;
    return ServerClass{CString(progId), *clsid, *path,
                       GetDefaultValue(ClassKey(*clsid) + "\\TypeLib").value_or("")};
}

HRESULT RegisterServer(std::string_view path)
{
    return CallServer(path, "DllRegisterServer");
}

HRESULT UnregisterServer(std::string_view path)
{
    return CallServer(path, "DllUnregisterServer");
}
