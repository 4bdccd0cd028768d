#include "platform/com/variant.h"

int Variant::AsInt() const
{
    if (const auto* flag = std::get_if<bool>(&m_value))
        return *flag ? 1 : 0;
    if (const auto* number = std::get_if<int>(&m_value))
        return *number;
    throw CComError(DISP_E_TYPEMISMATCH, "The value is not a number");
}

CString Variant::AsString() const
{
    if (const auto* text = std::get_if<CString>(&m_value))
        return *text;
    if (IsEmpty())
        return {};
    throw CComError(DISP_E_TYPEMISMATCH, "The value is not a text");
}

DispatchPtr Variant::AsDispatch() const
{
    if (const auto* object = std::get_if<DispatchPtr>(&m_value))
        return *object;
    throw CComError(DISP_E_TYPEMISMATCH, "The value is not an object");
}
