// The value that goes into and comes out of a call by dispatch id.
#pragma once

#include "platform/com/error.h"

#include <memory>
#include <utility>
#include <variant>

class IDispatch;
using DispatchPtr = std::shared_ptr<IDispatch>;

// Stands for an optional argument that is left out.
struct MissingArgument {};

class Variant {
public:
    Variant() = default;
    Variant(MissingArgument missing) : m_value(missing) {}
    Variant(bool flag) : m_value(flag) {}
    Variant(int number) : m_value(number) {}
    Variant(const char* text) : m_value(CString(text)) {}
    Variant(CString text) : m_value(std::move(text)) {}
    template <class Object>
    Variant(std::shared_ptr<Object> object) : m_value(DispatchPtr(std::move(object)))
    {
    }

    bool IsEmpty() const { return std::holds_alternative<std::monostate>(m_value); }
    bool IsMissing() const { return std::holds_alternative<MissingArgument>(m_value); }

    // Flags and numbers pass for each other, and an empty variant for an empty text.
    // Any other mismatch throws CComError.
    bool AsBool() const { return AsInt() != 0; }
    int AsInt() const;
    CString AsString() const;
    DispatchPtr AsDispatch() const;

private:
    std::variant<std::monostate, MissingArgument, bool, int, CString, DispatchPtr> m_value;
};
