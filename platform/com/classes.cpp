#include "platform/com/classes.h"

#include "platform/com/control.h"
#include "platform/com/server.h"

#include <algorithm>
#include <set>

namespace {

struct Apartment {
    int depth = 0;
    std::vector<const ClassRegistration*> classes;
    std::set<HMODULE> servers; // one reference to each
};

Apartment& TheApartment()
{
    static Apartment apartment;
    return apartment;
}

HRESULT LoadClassObject(std::string_view progId, ClassObject& classObject)
{
    const auto entry = FindServerClass(progId);
    if (!entry)
        return REGDB_E_CLASSNOTREG;
    const HMODULE server = LoadLibrary(entry->serverPath);
    if (!server)
        return CO_E_DLLNOTFOUND;
    if (!TheApartment().servers.insert(server).second)
        FreeLibrary(server);

    const auto get =
        reinterpret_cast<decltype(&DllGetClassObject)>(GetProcAddress(server, "DllGetClassObject"));
    return get ? get(entry->clsid.c_str(), &classObject) : CO_E_ERRORINDLL;
}

bool UnloadIfUnused(HMODULE server)
{
    const auto canUnload =
        reinterpret_cast<decltype(&DllCanUnloadNow)>(GetProcAddress(server, "DllCanUnloadNow"));
    return canUnload && canUnload() == S_OK && FreeLibrary(server);
}

} // namespace

HRESULT CoInitialize()
{
    return TheApartment().depth++ == 0 ? S_OK : S_FALSE;
}

void CoUninitialize()
{
    Apartment& apartment = TheApartment();
    if (apartment.depth > 0 && --apartment.depth == 0)
        std::erase_if(apartment.servers, UnloadIfUnused);
}

HRESULT CoCreateInstance(std::string_view progId, DispatchPtr& object)
{
    object.reset();
    const Apartment& apartment = TheApartment();
    if (apartment.depth == 0)
        return CO_E_NOTINITIALIZED;

    ClassObject classObject;
    const auto local = std::find_if(apartment.classes.rbegin(), apartment.classes.rend(),
                                    [&](const auto* entry) { return EqualsNoCase(entry->m_progId, progId); });
    if (local != apartment.classes.rend())
        classObject = (*local)->m_classObject;
    else if (const HRESULT result = LoadClassObject(progId, classObject); result != S_OK)
        return result;

    object = classObject();
    return object ? S_OK : E_FAIL;
}

std::shared_ptr<IControl> CreateControl(std::string_view progId)
{
    DispatchPtr object;
    CoCreateInstance(progId, object);
    return std::dynamic_pointer_cast<IControl>(object);
}

ClassRegistration::ClassRegistration(CString progId, ClassObject classObject)
    : m_progId(std::move(progId)), m_classObject(std::move(classObject))
{
    TheApartment().classes.push_back(this);
}

ClassRegistration::~ClassRegistration()
{
    std::erase(TheApartment().classes, this);
}
