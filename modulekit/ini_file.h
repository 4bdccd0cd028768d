// A settings file in the module's folder.
#pragma once

#include "platform/system/profile.h"

constexpr const char* kMechConfigFile = "Mechcofig.ini";

// The default by which a reader tells a missing key from an empty one.
constexpr const char* kMissingValue = "VLERROR!";

inline bool IsMissingValue(std::string_view value)
{
    return EqualsNoCase(value, kMissingValue);
}

// Adds to the profile calls (GetString, WriteString, GetInt, GetStruct, DeleteKey, ...) the suite's own.
class CMechIniFile : public ProfileFile {
public:
    // ".ini" is added to a name that lacks it.
    explicit CMechIniFile(std::string_view name);

    bool WriteInt(std::string_view section, std::string_view key, int value) const;
    int GetKeyInt(std::string_view key, int fallback, std::string_view section) const;
    bool WriteKeyInt(std::string_view key, int value, std::string_view section) const;

    int GetSectionNames(CStringArray& names) const;
    // An entry without "=" is all value.
    int GetSection(std::string_view section, CStringArray& keys, CStringArray& values) const;

    // These stop at the first failure.
    bool DeleteSectionKeys(std::string_view section) const;
    bool DeleteAllSections() const;
};
