// Objects that are called by dispatch id, and the driver through which a client calls them.
#pragma once

#include "platform/com/variant.h"

#include <span>
#include <vector>

using DISPID = std::int32_t;

enum class InvokeKind { Method, PropertyGet, PropertyPut };

// One call as the object sees it. The new value of a property is the last argument.
struct DispatchCall {
    DISPID member;
    InvokeKind kind;
    std::span<const Variant> arguments;

    // Throws CComError when the call has no such argument.
    const Variant& Argument(std::size_t index) const;
    // Throws CComError unless the call is of this kind and has this many arguments.
    void Expect(InvokeKind expectedKind, std::size_t argumentCount) const;
    // What an object throws for a member that it does not have.
    CComError UnknownMember() const;
};

class IDispatch {
public:
    IDispatch() = default;
    IDispatch(const IDispatch&) = delete;
    IDispatch& operator=(const IDispatch&) = delete;
    virtual ~IDispatch() = default;

    // Reports a failure by throwing CComError.
    virtual Variant Invoke(const DispatchCall& call) = 0;
};

// Holds a reference to an object. A call that fails, or that has no object to go to, throws CComError.
class COleDispatchDriver {
public:
    COleDispatchDriver() = default;
    explicit COleDispatchDriver(DispatchPtr object) : m_object(std::move(object)) {}
    // Holds the object that a call returned.
    explicit COleDispatchDriver(const Variant& result) : m_object(result.AsDispatch()) {}

    // False when the class is not registered or its server cannot be loaded.
    bool CreateDispatch(std::string_view progId);
    void ReleaseDispatch() { m_object.reset(); }

    Variant Invoke(DISPID member, InvokeKind kind, std::span<const Variant> arguments) const;
    Variant Call(DISPID member, const std::vector<Variant>& arguments = {}) const;
    Variant GetProperty(DISPID member) const;
    void SetProperty(DISPID member, const Variant& value) const;

private:
    DispatchPtr m_object;
};
