#include "platform/com/dispatch.h"

#include "platform/com/classes.h"

const Variant& DispatchCall::Argument(std::size_t index) const
{
    if (index >= arguments.size())
        throw CComError(DISP_E_BADPARAMCOUNT, Format("Member %d needs more arguments", member));
    return arguments[index];
}

void DispatchCall::Expect(InvokeKind expectedKind, std::size_t argumentCount) const
{
    if (kind != expectedKind)
        throw UnknownMember();
    if (arguments.size() != argumentCount)
        throw CComError(DISP_E_BADPARAMCOUNT, Format("Member %d takes %zu arguments", member, argumentCount));
}

CComError DispatchCall::UnknownMember() const
{
    return {DISP_E_MEMBERNOTFOUND, Format("The object has no member %d of this kind", member)};
}

bool COleDispatchDriver::CreateDispatch(std::string_view progId)
{
    return CoCreateInstance(progId, m_object) == S_OK;
}

Variant COleDispatchDriver::Invoke(DISPID member, InvokeKind kind, std::span<const Variant> arguments) const
{
    if (!m_object)
        throw CComError(E_POINTER, "There is no object to call");
    return m_object->Invoke({member, kind, arguments});
}

Variant COleDispatchDriver::Call(DISPID member, const std::vector<Variant>& arguments) const
{
    return Invoke(member, InvokeKind::Method, arguments);
}

Variant COleDispatchDriver::GetProperty(DISPID member) const
{
    return Invoke(member, InvokeKind::PropertyGet, {});
}

void COleDispatchDriver::SetProperty(DISPID member, const Variant& value) const
{
    Invoke(member, InvokeKind::PropertyPut, {&value, 1});
}
