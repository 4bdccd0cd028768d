// The section [EntityDefine] of Mechcofig.ini, whose values are fields between commas and a ";" comment.
#pragma once

#include "platform/system/text.h"

constexpr const char* kEntityDefineSection = "EntityDefine";
constexpr const char* kTrimmingLineKey = "OutFrameLine";

// The readers answer RTERROR when the value is missing or empty, and else RTNORM.

// Appends the fields that are not empty.
int ReadEntityDefineList(const CString& key, CStringArray& fields);
// The same; a comment, if there is one, is given with its ";".
int ReadEntityDefineFields(const CString& key, CStringArray& fields, CString& comment);
// Gives the second field or, when there is none, the current entity colour.
int GetEntityDefineColor(const CString& key, CString& color);

int WriteMechConfigString(const CString& key, const CString& value, const CString& section);

constexpr int kColorByBlock = 0;
constexpr int kColorByLayer = 256;

// The index that a number, "BYLAYER" or "BYBLOCK" names.
int ColorIndexOf(const CString& color);
