// The host's system variables, read and written by value type. An unknown variable reads as zero or empty,
// and the functions with a result always answer 1.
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
