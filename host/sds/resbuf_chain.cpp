/*
 * Carries single values between the host's Value and the result union of a resbuf. In both
 * directions the node's restype picks the union member, so the type must be set before a value is
 * stored or read. Builders append a typed node to a ResbufChain and then fill it through SetValue;
 * ValueOf is the way back.
 */
#include "host/sds/resbuf_chain.h"

#include "host/sds/names.h"

namespace host {

void ResbufChain::Append(int type, const Value& value)
{
    SetValue(Append(type), value);
}

void SetValue(resbuf& node, const Value& value)
{
    switch (sds_kindof(node.restype)) {
    case sds_kind::point:
        node.resval.rpoint = ToSdsPoint(value.Point());
        break;
    case sds_kind::real:
        node.resval.rreal = value.Real();
        break;
    case sds_kind::int16:
        node.resval.rint = static_cast<short>(value.Int());
        break;
    case sds_kind::int32:
        node.resval.rlong = value.Int();
        break;
    case sds_kind::string:
        // The node gets a copy of its own, so it does not depend on how long `value` lives.
        node.resval.rstring = sds_strdup(value.Text().c_str());
        break;
    case sds_kind::name:
        node.resval.rlname = NameOf(value.Pointer());
        break;
    case sds_kind::binary:
        node.resval.rbinary = CopyBinary(value.Text());
        break;
    case sds_kind::none:
        break;
    }
}

Value ValueOf(const resbuf& node)
{
    const sds_value& value = node.resval;
    switch (sds_kindof(node.restype)) {
    case sds_kind::point:
        return ToVec3(value.rpoint);
    case sds_kind::real:
        return value.rreal;
    case sds_kind::int16:
        return value.rint;
    case sds_kind::int32:
        return value.rlong;
    case sds_kind::string:
        return value.rstring ? value.rstring : "";
    case sds_kind::name:
        if (const Object* object = ObjectNamedEvenErased(value.rlname))
            return object->GetHandle();
        // A name that is set but finds no object gives an empty value; a null name gives a null
        // handle, which is a value too.
        return value.rlname ? Value() : Handle{};
    case sds_kind::binary:
        if (value.rbinary.bytes && value.rbinary.length > 0)
            return std::string_view(value.rbinary.bytes, static_cast<std::size_t>(value.rbinary.length));
        return "";
    default:
        return {};
    }
}

} // namespace host
