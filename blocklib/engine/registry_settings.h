// A program's text values in the user's part of the registry.
#pragma once

#include "platform/system/registry.h"

class RegistrySettings {
public:
    // The three words name the root key below Software.
    RegistrySettings(const char* company, const char* product, const char* version);

    // A missing value is written with the default. One that is no text gives the default and stays.
    CString GetValue(const char* subKey, const char* name, const char* fallback) const;
    // A null name deletes the sub-key, and null data the value.
    bool SetValue(const char* subKey, const char* name, const char* data) const;

private:
    std::optional<RegistryKey> OpenRootKey() const;
    std::optional<RegistryKey> OpenSubKey(const char* subKey) const;

    CString m_root;
};
