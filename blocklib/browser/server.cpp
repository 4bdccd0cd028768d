// The four entry points through which Tessary is registered, asked for its class and unloaded.
#include "platform/com/server.h"

#include "blocklib/browser/mech_tuku.h"

namespace {

constexpr char kClassId[] = "{DF954B8D-E882-438E-BCF9-5F7DA581391B}";
constexpr char kTypeLibraryId[] = "{4BF1FC03-57CE-4C66-9168-2F5603F21A10}";

// Registering and unregistering both use this description, so the same identifiers that were
// entered are taken out again.
ServerClass BrowserClass()
{
    return {"Tessary.MechTuku", kClassId, GetModuleFileNameAt(kClassId), kTypeLibraryId};
}

} // namespace

HRESULT DllRegisterServer()
{
    return RegisterServerClass(BrowserClass());
}

HRESULT DllUnregisterServer()
{
    return UnregisterServerClass(BrowserClass());
}

HRESULT DllGetClassObject(const char* clsid, ClassObject* classObject)
{
    if (!clsid || !classObject)
        return E_POINTER;
    // Class ids are hexadecimal text and may arrive in either case.
    if (!EqualsNoCase(clsid, kClassId))
        return CLASS_E_CLASSNOTAVAILABLE;
    *classObject = [] { return std::make_shared<MechTuku>(); };
    return S_OK;
}

HRESULT DllCanUnloadNow()
{
    // S_FALSE keeps the module loaded while a MechTuku lives, as its code would otherwise vanish
    // beneath it.
    return MechTuku::AnyAlive() ? S_FALSE : S_OK;
}
