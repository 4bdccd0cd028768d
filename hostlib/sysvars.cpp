#include "hostlib/sysvars.h"

#include "hostlib/owners.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// A variable's value, with its string, if it has one, taken out of the buffer.
struct SysVar {
    explicit SysVar(const CString& name)
    {
        if (sds_getvar(name, buffer) == RTNORM && buffer.restype == RTSTR) {
            text.reset(buffer.resval.rstring);
            buffer.resval = {};
        }
    }

    resbuf buffer;
    HostString text;
};

// A number of any type; 0 for a value that is no number.
double NumberOf(const resbuf& value)
{
    switch (sds_kindof(value.restype)) {
    case sds_kind::real:
        return value.resval.rreal;
    case sds_kind::int16:
        return value.resval.rint;
    case sds_kind::int32:
        return value.resval.rlong;
    default:
        return 0;
    }
}

short RoundedToShort(double value)
{
    if (std::isnan(value))
        return 0;
    using Limits = std::numeric_limits<short>;
    return static_cast<short>(std::lround(std::clamp(value, double{Limits::min()}, double{Limits::max()})));
}

int Write(const CString& name, short type, const sds_value& value)
{
    sds_setvar(name, {.restype = type, .resval = value});
    return 1;
}

} // namespace

int GetSysVarShort(const CString& name)
{
    return RoundedToShort(NumberOf(SysVar(name).buffer));
}

int SetSysVarShort(const CString& name, short value)
{
    if (SysVar(name).buffer.restype == RTLONG)
        return Write(name, RTLONG, {.rlong = value});
    return Write(name, RTSHORT, {.rint = value});
}

CString GetSysVarString(const CString& name)
{
    const SysVar variable(name);
    return variable.text ? variable.text.get() : "";
}

int SetSysVarString(const CString& name, const CString& value)
{
    CString text = value;
    return Write(name, RTSTR, {.rstring = text.data()});
}

double GetSysVarReal(const CString& name)
{
    return NumberOf(SysVar(name).buffer);
}

int SetSysVarReal(const CString& name, double value)
{
    return Write(name, RTREAL, {.rreal = value});
}

int GetSysVarPoint(const CString& name, sds_point& point)
{
    point = SysVar(name).buffer.resval.rpoint;
    return 1;
}

int SetSysVarPoint(const CString& name, const sds_point& point)
{
    return Write(name, RTPOINT, {.rpoint = point});
}
