/*
 * Reads the comma-separated values of the configuration file, writes single entries back and turns
 * colour names into indexes. ReadEntityDefineFields does the parsing for the other readers.
 */
#include "sheets/entity_define.h"

#include "hostlib/sysvars.h"
#include "modulekit/ini_file.h"

int ReadEntityDefineList(const CString& key, CStringArray& fields)
{
    CString comment;
    return ReadEntityDefineFields(key, fields, comment);
}

int ReadEntityDefineFields(const CString& key, CStringArray& fields, CString& comment)
{
    const CString value = CMechIniFile(kMechConfigFile).GetString(kEntityDefineSection, key);
    if (value.empty())
        return RTERROR;

    const std::size_t commentStart = value.find(';');
    if (commentStart != CString::npos)
        comment = value.substr(commentStart);
    // "a,,b;c" gives the fields a and b and the comment ";c". Without a semicolon npos makes
    // substr take the whole value.
    for (const CString& field : Split(value.substr(0, commentStart), ',')) {
        if (!field.empty())
            fields.push_back(field);
    }
    return RTNORM;
}

int GetEntityDefineColor(const CString& key, CString& color)
{
    CStringArray fields;
    const int status = ReadEntityDefineList(key, fields);
    // Empty fields were dropped before counting, so "x,,3" has 3 as its second field. Fields keep
    // their blanks until trimmed here.
    color = fields.size() >= 2 ? Trim(fields[1]) : CString();
    if (color.empty())
        color = GetSysVarString("CECOLOR");
    return status;
}

int WriteMechConfigString(const CString& key, const CString& value, const CString& section)
{
    return CMechIniFile(kMechConfigFile).WriteString(section, key, value) ? RTNORM : RTERROR;
}

int ColorIndexOf(const CString& color)
{
    if (EqualsNoCase(color, "BYLAYER"))
        return kColorByLayer;
    return EqualsNoCase(color, "BYBLOCK") ? kColorByBlock : LeadingInt(color);
}
