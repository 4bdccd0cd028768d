// The host's system variables, read and written by value type. A number is read by the type that the host
// reports, a real rounded to a short and a short widened to a real. An unknown variable, or one of another
// kind, reads as zero or empty, and the functions with a result always answer 1.
#pragma once

#include "host/include/sds.h"
#include "platform/system/text.h"

int GetSysVarShort(const CString& name);
int SetSysVarShort(const CString& name, short value);

CString GetSysVarString(const CString& name);
int SetSysVarString(const CString& name, const CString& value);

double GetSysVarReal(const CString& name);
int SetSysVarReal(const CString& name, double value);

int GetSysVarPoint(const CString& name, sds_point& point);
int SetSysVarPoint(const CString& name, const sds_point& point);
