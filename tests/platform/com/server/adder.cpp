// An in-process server whose one class adds two numbers.
#include "platform/com/server.h"

namespace {

// Counts the living Adder objects. Their code lies in this library, so DllCanUnloadNow must refuse
// while the count is above 0.
int liveObjects = 0;

class Adder : public IDispatch {
public:
    Adder() { ++liveObjects; }
    ~Adder() override { --liveObjects; }

    Variant Invoke(const DispatchCall& call) override
    {
        // Checked before the arguments, so an unknown member is reported as such whatever is
        // passed to it.
        if (call.member != 1)
            throw call.UnknownMember();
        call.Expect(InvokeKind::Method, 2);
        return call.Argument(0).AsInt() + call.Argument(1).AsInt();
    }
};

ServerClass AdderClass()
{
    // The address of a variable in this library leads to the file it was loaded from, so a copy
    // registers its own path.
    return {"Test.Adder", "{6B0C1F52-3A7E-4D19-9C44-0E5D2A81B7F3}", GetModuleFileNameAt(&liveObjects)};
}

} // namespace

HRESULT DllRegisterServer()
{
    return RegisterServerClass(AdderClass());
}

HRESULT DllUnregisterServer()
{
    return UnregisterServerClass(AdderClass());
}

HRESULT DllGetClassObject(const char* clsid, ClassObject* classObject)
{
    if (clsid != AdderClass().clsid)
        return CLASS_E_CLASSNOTAVAILABLE;
    *classObject = [] { return std::make_shared<Adder>(); };
    return S_OK;
}

HRESULT DllCanUnloadNow()
{
    return liveObjects == 0 ? S_OK : S_FALSE;
}
