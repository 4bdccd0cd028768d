#include "modulekit/ini_file.h"

#include "modulekit/module_frame.h"

#include <algorithm>

CMechIniFile::CMechIniFile(std::string_view name)
    : ProfileFile(ModuleFile(TrimLeft(name) + (EndsWithNoCase(name, ".ini") ? "" : ".ini")))
{
}

bool CMechIniFile::WriteInt(std::string_view section, std::string_view key, int value) const
{
    return WriteString(section, key, std::to_string(value));
}

int CMechIniFile::GetKeyInt(std::string_view key, int fallback, std::string_view section) const
{
    return GetInt(section, key, fallback);
}

bool CMechIniFile::WriteKeyInt(std::string_view key, int value, std::string_view section) const
{
    return WriteInt(section, key, value);
}

int CMechIniFile::GetSectionNames(CStringArray& names) const
{
    names = ProfileFile::GetSectionNames();
    return static_cast<int>(names.size());
}

int CMechIniFile::GetSection(std::string_view section, CStringArray& keys, CStringArray& values) const
{
    keys.clear();
    values.clear();
    for (const CString& entry : ProfileFile::GetSection(section)) {
        const std::size_t equals = entry.find('=');
        const bool hasKey = equals != CString::npos;
        keys.push_back(hasKey ? entry.substr(0, equals) : "");
        values.push_back(hasKey ? entry.substr(equals + 1) : entry);
    }
    return static_cast<int>(keys.size());
}

bool CMechIniFile::DeleteSectionKeys(std::string_view section) const
{
    CStringArray keys;
    CStringArray values;
    GetSection(section, keys, values);
    return std::ranges::all_of(keys, [&](const CString& key) { return DeleteKey(section, key); });
}

bool CMechIniFile::DeleteAllSections() const
{
    return std::ranges::all_of(ProfileFile::GetSectionNames(),
                               [this](const CString& name) { return DeleteSection(name); });
}
