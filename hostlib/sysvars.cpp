#include "hostlib/sysvars.h"

#include "hostlib/owners.h"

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

int Write(const CString& name, short type, const sds_value& value)
{
    sds_setvar(name, {.restype = type, .resval = value});
    return 1;
}

} // namespace

int GetSysVarShort(const CString& name)
{
    return SysVar(name).buffer.resval.rint;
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
    return SysVar(name).buffer.resval.rreal;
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
